// The league cup of the competition wizard: one fixed format for each number of teams from 4
// to 16 (FormatoCoppaPer), written as groups, entries, matchdays, pairing templates, placings
// and passes; the fixture engine makes the matches later.
#include "league/WizardGeneration.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"
#include "db/records/cCompetizione.h"
#include "league/WizardPresets.h"

namespace qvr {

class GenerazioneWizard::Coppa
{
public:
    Coppa(GenerazioneWizard &g, const QList<cFantasquadra> &squadre, const FormatoCoppa &formato)
        : g(g), m_squadre(squadre), m_formato(formato)
    {
        // The competition, its rules and divisions, then the draw of its positions.
        cCompetizione competizione;
        m_id = g.creaCompetizione(QStringLiteral("Coppa di Lega"), false, false, competizione);
        for (int k = 1; k <= formato.squadre; ++k)
            m_sorteggio.append(qint16(k));
        g.m_mescola(m_sorteggio, m_id);
    }

    qint32 costruisci()
    {
        switch (m_formato.squadre) {
        case 4: case 7: case 8: case 15: case 16:
            return eliminazione();
        case 5: return gironiPoiFinali({2, 3});
        case 6: return gironiPoiFinali({3, 3});
        case 9: return gironiConGironeFinale();
        case 10: return gironiPoiFinali({2, 3, 2, 3});
        case 11: return gironiPoiFinali({2, 3, 3, 3});
        case 12: return gironiPoiFinali({3, 3, 3, 3});
        case 13: return gironiPoiFinali({3, 3, 3, 4});
        default: return gironiPoiFinali({3, 4, 3, 4});
        }
    }

private:
    struct Giornate
    {
        QList<qint32> id;
        QList<qint16> giornateA;
    };

    qint32 girone(const QString &nome = {})
    {
        cGirone girone;
        girone.IDCompetizione = m_id;
        girone.Nome = nome;
        girone.Supplementari = girone.Rigori = girone.Sorteggia = girone.TotaleSquadraED = true;
        g.verifica(AggiungiGirone(g.m_db, girone));
        g.verifica(CollegaClassificheCoppa(g.m_db, girone.ID));
        return girone.ID;
    }

    QList<qint32> gironi(int quanti)
    {
        QList<qint32> id;
        for (int k = 0; k < quanti; ++k)
            id.append(girone());
        return id;
    }

    // The round's matchdays, stored all first, then each given the next cup row's Serie A matchday.
    Giornate giornateTurno(int turno)
    {
        const TurnoCoppa &t = m_formato.turni[turno];
        const bool dueGambe = g.m_scelte.piano.gambe(turno) != 0;
        QStringList nomi;
        if (!t.gironi) {
            nomi = dueGambe ? QStringList{t.nome + QStringLiteral(" Andata"), t.nome + QStringLiteral(" Ritorno")}
                            : QStringList{t.nome};
        } else {
            for (const QString &gamba : dueGambe ? QStringList{QStringLiteral(" Andata"), QStringLiteral(" Ritorno")}
                                                : QStringList{QString()})
                for (int k = 1; k <= 3; ++k)
                    nomi.append(QStringLiteral("%1a ").arg(k) + t.nome + gamba);
        }
        Giornate giornate{g.creaGiornate(nomi), {}};
        for (qsizetype k = 0; k < giornate.id.size(); ++k) {
            g.m_assegnazione.ProssimaGiornataCoppa(m_cursore);
            giornate.giornateA.append(g.m_assegnazione.GiornataDiA(m_cursore));
        }
        return giornate;
    }

    void iscrivi(qint32 idGirone, qint16 posizione, int estratta)
    {
        cIscritta iscritta;
        iscritta.IDGirone = idGirone;
        iscritta.InPosizione = posizione;
        iscritta.IDSquadra = m_squadre[m_sorteggio[estratta - 1] - 1].ID;
        g.verifica(AggiungiIscritta(g.m_db, iscritta));
    }

    void passa(qint32 partenza, qint16 xesimo, qint32 destinazione, qint16 posizione)
    {
        cPassaGirone passaggio;
        passaggio.IDGirPart = partenza;
        passaggio.Xesimo = xesimo;
        passaggio.IDGirDest = destinazione;
        passaggio.InPosizione = posizione;
        m_passaggi.append(passaggio);
    }

    // The final and the third-place match between the two semi-finals' winners and losers.
    // The smaller cups store each final group's placings right after it.
    qint32 finali(qint32 semi1, qint32 semi2, int turno)
    {
        const bool subito = m_formato.squadre <= 7;
        const qint32 primo = girone(QStringLiteral("1o/2o posto"));
        if (subito) {
            g.piazza(primo, 1, 1);
            g.piazza(primo, 2, 2);
        }
        const qint32 terzo = girone(QStringLiteral("3o/4o posto"));
        if (!subito)
            for (const auto &[girone, classificata, piazzamento] :
                 {std::tuple{primo, 1, 1}, std::tuple{primo, 2, 2}, std::tuple{terzo, 1, 3}, std::tuple{terzo, 2, 4}})
                g.piazza(girone, qint16(classificata), qint16(piazzamento));
        else {
            g.piazza(terzo, 1, 3);
            g.piazza(terzo, 2, 4);
        }
        const Giornate giornate = giornateTurno(turno);
        g.accoppiaCoppia(primo, giornate.id, giornate.giornateA);
        g.accoppiaCoppia(terzo, giornate.id, giornate.giornateA);
        passa(semi1, 1, primo, 1);
        passa(semi2, 1, primo, 2);
        passa(semi1, 2, terzo, 1);
        passa(semi2, 2, terzo, 2);
        salvaPassaggi();
        return primo;
    }

    void salvaPassaggi()
    {
        if (m_formato.squadre == 15) {
            // This format has always stored its passes from the end backwards, then the round of
            // sixteen forwards; kept so that a cup of 15 reads as it always has.
            const QList<int> ordine{14, 13, 12, 11, 10, 9, 8, 0, 1, 2, 3, 4, 5, 6, 7};
            QList<cPassaGirone> riordinati;
            for (int k : ordine)
                riordinati.append(m_passaggi[k]);
            m_passaggi = riordinati;
        }
        for (const cPassaGirone &p : m_passaggi)
            g.verifica(AggiungiPassaGirone(g.m_db, p));
    }

    // Knock-out pairs from the first round to the finals; with an odd count the last team drawn
    // skips the first round and enters the last group of the second at position 1.
    qint32 eliminazione()
    {
        const int n = m_formato.squadre;
        QList<qint32> turnoPrima = gironi(n / 2);
        Giornate giornate = giornateTurno(0);
        for (qint32 id : turnoPrima)
            g.accoppiaCoppia(id, giornate.id, giornate.giornateA);
        int estratta = 1;
        for (qint32 id : turnoPrima) {
            iscrivi(id, 1, estratta++);
            iscrivi(id, 2, estratta++);
        }
        bool esente = n % 2 == 1;
        const int ultimoTurno = int(m_formato.turni.size()) - 1;
        for (int t = 1; t < ultimoTurno; ++t) {
            const QList<qint32> turno = gironi(int(turnoPrima.size() + (esente ? 1 : 0)) / 2);
            giornate = giornateTurno(t);
            for (qint32 id : turno)
                g.accoppiaCoppia(id, giornate.id, giornate.giornateA);
            for (int i = 0; i < turnoPrima.size(); ++i) {
                const bool ultimo = esente && i == turnoPrima.size() - 1;
                passa(turnoPrima[i], 1, turno[i / 2], qint16(ultimo ? 2 : i % 2 + 1));
            }
            if (esente)
                iscrivi(turno.last(), 1, n);
            esente = false;
            turnoPrima = turno;
        }
        return finali(turnoPrima[0], turnoPrima[1], ultimoTurno);
    }

    // A first round of pairs and round robins of 3 or 4 (their sizes in order) on the same 3
    // (or 6) matchdays; then semi-finals when there are four groups, then the finals.
    qint32 gironiPoiFinali(const QList<int> &dimensioni)
    {
        const QList<qint32> primi = gironi(int(dimensioni.size()));
        const Giornate giornate = giornateTurno(0);
        for (int k = 0; k < primi.size(); ++k) {
            if (dimensioni[k] == 2)
                g.accoppiaCoppia(primi[k], giornate.id, giornate.giornateA);
            else
                g.accoppiaGirone(primi[k], dimensioni[k], giornate.id, giornate.giornateA);
        }
        int estratta = 1;
        for (int k = 0; k < primi.size(); ++k)
            for (int pos = 1; pos <= dimensioni[k]; ++pos)
                iscrivi(primi[k], qint16(pos), estratta++);
        if (primi.size() == 2)
            return finali(primi[0], primi[1], 1);
        const QList<qint32> semi = gironi(2);
        const Giornate giornateSemi = giornateTurno(1);
        for (qint32 id : semi)
            g.accoppiaCoppia(id, giornateSemi.id, giornateSemi.giornateA);
        for (int k = 0; k < 4; ++k)
            passa(primi[k], 1, semi[k / 2], qint16(k % 2 + 1));
        return finali(semi[0], semi[1], 2);
    }

    // Three round robins of 3 whose winners play a final round robin of 3.
    qint32 gironiConGironeFinale()
    {
        const QList<qint32> primi = gironi(3);
        const Giornate giornate = giornateTurno(0);
        for (qint32 id : primi)
            g.accoppiaGirone(id, 3, giornate.id, giornate.giornateA);
        int estratta = 1;
        for (qint32 id : primi)
            for (qint16 pos = 1; pos <= 3; ++pos)
                iscrivi(id, pos, estratta++);
        const qint32 finale = girone();
        for (qint16 posto = 1; posto <= 3; ++posto)
            g.piazza(finale, posto, posto);
        const Giornate giornateFinale = giornateTurno(1);
        g.accoppiaGirone(finale, 3, giornateFinale.id, giornateFinale.giornateA);
        for (int k = 0; k < 3; ++k)
            passa(primi[k], 1, finale, qint16(k + 1));
        salvaPassaggi();
        return finale;
    }

    GenerazioneWizard &g;
    const QList<cFantasquadra> &m_squadre;
    const FormatoCoppa &m_formato;
    qint32 m_id = 0;
    QList<qint16> m_sorteggio;
    qint16 m_cursore = 0;
    QList<cPassaGirone> m_passaggi;
};

qint32 GenerazioneWizard::creaCoppa(const QList<cFantasquadra> &squadre)
{
    const FormatoCoppa *formato = FormatoCoppaPer(m_scelte.piano.formatoCoppa);
    if (!formato || squadre.size() != formato->squadre)
        return 0; // no format fits the team list: the cup is built by hand
    return Coppa(*this, squadre, *formato).costruisci();
}

} // namespace qvr
