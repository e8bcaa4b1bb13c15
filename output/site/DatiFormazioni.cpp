#include "output/site/DatiFormazioni.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/MatchdaySheets.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

#include <QDir>
#include <QHash>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

bool ConOrdineRigori(qint32 tipo)
{
    return tipo == 6 || tipo == 7 || tipo == 8;
}

void EliminaFilePhase(const ContestoSito &c, const QString &modello)
{
    QDir cartella(c.cartella);
    for (const QString &nome : cartella.entryList({modello}, QDir::Files)) {
        if (!cartella.remove(nome))
            throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile eliminare il file '%1'.").arg(nome));
    }
}

template <class ScriviGiornata>
void CicloGiornate(ContestoSito &c, const QString &modello, ScriviGiornata scriviGiornata, bool lasciaEventi)
{
    const int ultima = UltimaGiornataDiA(c.db);
    EliminaFilePhase(c, modello);
    if (ultima > 0)
        c.avanzamento.massimo(ultima);
    for (int g = 1; g <= ultima; ++g) {
        c.avanzamento.etichetta(QStringLiteral("Giornata %1...").arg(g));
        scriviGiornata(c, g);
        c.avanzamento.valore(g);
        if (lasciaEventi)
            c.avanzamento.lasciaEventi();
        if (c.interrotta)
            break;
    }
    c.avanzamento.valore(0);
}

QString Opzionale(bool esiste, double valore)
{
    return esiste ? NumeroJs(valore) : QStringLiteral("\"x\"");
}

// Every player's Serie A team on the matchday, read at once; the matchday is the statement's
// parameter, so that one text, translated once, serves every matchday.
QHash<qint32, qint32> SquadreDiAGiornata(ContestoSito &c, int giornata)
{
    QHash<qint32, qint32> squadre;
    dao::QueryDef q = c.db.archiveHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [P1] Byte; SELECT IDGiocatore, IDSquadra FROM GiocaIn WHERE Giornata=[P1];"));
    q.SetParameter(QStringLiteral("P1"), giornata);
    q.ReadRows([&squadre](const dao::Row &r) { squadre.insert(r[0].value().toInt(), r[1].value().toInt()); });
    return squadre;
}

// The Serie A team of each player of the "%"-joined list on that matchday (0 when none).
QString SquadreDiALista(const QHash<qint32, qint32> &squadreDiA, const QString &lista)
{
    if (lista.isEmpty())
        return {};
    // The parts are read in place, without a list of their own.
    QString squadre;
    squadre.reserve(lista.size());
    qsizetype inizio = 0;
    for (;;) {
        qsizetype fine = lista.indexOf(QLatin1Char('%'), inizio);
        if (fine < 0)
            fine = lista.size();
        const QStringView parte = QStringView(lista).sliced(inizio, fine - inizio);
        bool ok = false;
        const qint32 id = parte.toInt(&ok);
        if (!ok)
            throw ErroreSito(kErroreDatiSito,
                             QStringLiteral("Il tabellino contiene un giocatore non valido: '%1'.").arg(parte));
        if (inizio > 0)
            squadre += u'%';
        AccodaIntero(squadre, squadreDiA.value(id, 0));
        if (fine == lista.size())
            return squadre;
        inizio = fine + 1;
    }
}

QStringList ValoriTabellino(const QHash<qint32, qint32> &squadreDiA, const cTabellino &t)
{
    const auto q = [](const QString &s) { return TestoJs(s); };
    const auto qv = [](const QString &s) { return TestoJs(ConvertiVirgole(s)); };
    return {QString::number(t.IDIncontro),
            QString::number(t.IDSquadra),
            QString::number(t.IDLega),
            q(t.Lista),
            q(SquadreDiALista(squadreDiA, t.Lista)),
            q(t.Ruolo),
            qv(t.Voto),
            qv(t.Modif),
            qv(t.Tot),
            BoolJs(t.Supplementari),
            q(t.ListaSupplementari),
            qv(t.VotoSupplementari),
            NumeroJs(t.ParzialeSquadraSupplementari),
            NumeroJs(t.FattoreCampoSupplementari),
            QString::number(t.GolSupplementari),
            BoolJs(t.Rigori),
            q(t.ListaRigori),
            qv(t.VotoRigori),
            QString::number(t.GolRigori),
            Opzionale(t.ParzialeSquadraEsiste, t.ParzialeSquadra),
            Opzionale(t.FattoreCampoEsiste, t.FattoreCampo),
            Opzionale(t.ModPortiereEsiste, t.ModPortiere),
            Opzionale(t.ModDifesaEsiste, t.ModDifesa),
            Opzionale(t.ModCentrocampoEsiste, t.ModCentrocampo),
            Opzionale(t.ModAttaccoEsiste, t.ModAttacco),
            Opzionale(t.ModModuloEsiste, t.ModModulo),
            Opzionale(t.ModM1PersEsiste, t.ModM1Pers),
            Opzionale(t.ModM2PersEsiste, t.ModM2Pers),
            Opzionale(t.ModM3PersEsiste, t.ModM3Pers),
            Opzionale(t.TotaleSquadraEsiste, t.TotaleSquadra),
            t.GolEsiste ? QString::number(t.Gol) : QStringLiteral("\"x\"")};
}

} // namespace THIS_FILE
} // namespace

namespace {
namespace THIS_FILE {

// The open league's sides read together by `lettore`; another league's, one by one from its
// own file.
void scriviFormazioniGiornata(ContestoSito &c, LettoreFormazioniGiornate &lettore, int giornata)
{
    QList<cIncontro> incontri;
    ListaIncontriGiornata(c.db, qint16(giornata), incontri);
    const FormazioniConPunteggio formazioni = lettore.SenzaVoti(qint16(giornata));
    TestoDati t;
    t.apriArray(QStringLiteral("arrFormazioni"));
    QList<RigaFormazione> righe;
    QString valori;
    for (const cIncontro &inc : incontri) {
        const auto lato = [&](qint32 idSquadra, qint32 idLega) {
            if (idLega == 0)
                righe = formazioni.formazioneSenzaVoti(inc.ID, idSquadra);
            else
                CaricaFormazione(c.db, inc.ID, idSquadra, idLega, righe);
            // The side's own values are written once for all its rows; the loader's element 0 is
            // empty, the rows follow it. Each row's values are written into one text kept for
            // them all, whose room stays from row to row.
            QString lato;
            AccodaIntero(lato, inc.ID);
            lato += u',';
            AccodaIntero(lato, idSquadra);
            lato += u',';
            AccodaIntero(lato, idLega);
            lato += QLatin1StringView(",xg");
            for (qsizetype i = 1; i < righe.size(); ++i) {
                const RigaFormazione &r = righe[i];
                valori.resize(0);
                valori += lato;
                AccodaIntero(valori, r.IDGiocatore);
                valori += QLatin1StringView(",xa");
                AccodaIntero(valori, r.IDSquadraDiA);
                valori += u',';
                AccodaIntero(valori, CodiceRuoloJs(r.Ruolo));
                valori += u',';
                AccodaIntero(valori, r.Pos);
                valori += u',';
                AccodaIntero(valori, ConOrdineRigori(inc.IDTipo) ? r.Rig : 0);
                t.voceUnita(QStringLiteral("Z"), valori);
            }
        };
        lato(inc.IDCasa, inc.IDLegaCasa);
        if (inc.IDTipo != tipoIncontro::GranPremio)
            lato(inc.IDFuori, inc.IDLegaFuori);
    }
    t.vuota();
    t.scrivi(c.percorso(QStringLiteral("qvrFormazioniDati%1.js").arg(giornata)));
}

} // namespace THIS_FILE
} // namespace

void ScriviTabelliniGiornata(ContestoSito &c, int giornata)
{
    QList<cIncontro> incontri;
    ListaIncontriGiornata(c.db, qint16(giornata), incontri);
    const QHash<qint32, qint32> squadreDiA = THIS_FILE::SquadreDiAGiornata(c, giornata);
    // The matchday's sheets in one statement; one that cannot be read is reported when its side
    // comes, as the one-sheet reader reports it.
    TabelliniGiornata tabellini;
    try {
        tabellini = CaricaTabelliniGiornata(c.db, qint16(giornata));
    } catch (const dao::DaoError &e) {
        c.db.GestisciErroreDB(e, QStringLiteral("LeggiTabellino"));
    }
    TestoDati t;
    t.apriArray(QStringLiteral("arrTabellini"));
    for (const cIncontro &inc : incontri) {
        const auto lato = [&](qint32 idSquadra, qint32 idLega) {
            if (const dao::DaoError *errore = tabellini.errore(inc.ID, idSquadra, idLega))
                c.db.GestisciErroreDB(*errore, QStringLiteral("LeggiTabellino"));
            // A side without a stored sheet is written with its own keys and nothing else.
            cTabellino tab;
            if (const cTabellino *memorizzato = tabellini.tabellino(inc.ID, idSquadra, idLega))
                tab = *memorizzato;
            tab.IDIncontro = inc.ID;
            tab.IDSquadra = idSquadra;
            tab.IDLega = idLega;
            t.voce(QStringLiteral("T"), THIS_FILE::ValoriTabellino(squadreDiA, tab));
        };
        lato(inc.IDCasa, inc.IDLegaCasa);
        if (inc.IDTipo != tipoIncontro::GranPremio)
            lato(inc.IDFuori, inc.IDLegaFuori);
    }
    t.vuota();
    t.scrivi(c.percorso(QStringLiteral("qvrRisultatiDati%1.js").arg(giornata)));
}

void ScriviDatiFormazioni(ContestoSito &c)
{
    // The run reads inside one read level: the registrations are read once for every matchday.
    LettoreFormazioniGiornate lettore(c.db);
    THIS_FILE::CicloGiornate(
        c, QStringLiteral("qvrFormazioniDati*.js"),
        [&lettore](ContestoSito &contesto, int giornata) { THIS_FILE::scriviFormazioniGiornata(contesto, lettore, giornata); },
        true);
}

void ScriviDatiTabellini(ContestoSito &c)
{
    THIS_FILE::CicloGiornate(c, QStringLiteral("qvrRisultatiDati*.js"), ScriviTabelliniGiornata, false);
}

} // namespace qvr::sito
