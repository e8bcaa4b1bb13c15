/*
 * Turns typed letters or a whole text into line-up places. Recognition writes straight to the
 * database: it takes the selected entry's players out, matches each cleaned line against the
 * roster names, asks the user where the match is not unique, stores the choice under a running
 * number n, and finally has the model reload. The fast insert goes through the model instead and
 * keeps its letters in m_prefisso between keys.
 */
#include "matchday/lineups/LineupText.h"

#include "common/MouseInAttesa.h"
#include "common/Scrambler.h"
#include "common/TextHelpers.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QList>

namespace qvr {

namespace {
namespace THIS_FILE {

// Every line end as CR LF: texts from this desktop's clipboard and files end lines with LF.
QString righeCrLf(const QString &testo)
{
    QString t = testo;
    // CR LF has to shrink to LF first; otherwise its CR would become a second line end.
    // "a\r\nb\rc" ends as "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString prefissoRuolo(int ruolo)
{
    static const char *prefissi[] = {"", "P: ", "D: ", "C: ", "A: "};
    return QString::fromLatin1(ruolo >= 1 && ruolo <= 4 ? prefissi[ruolo] : "");
}

} // namespace THIS_FILE
} // namespace

QString PulisciLineaFormazione(const QString &linea)
{
    QString l = RimuoviCifreESimboli(RimuoviParentesi(RimuoviACapo(linea))).trimmed().toUpper();
    // The size check guards at(1). "D BIANCHI" becomes "BIANCHI", while "DBIANCHI" keeps its D for
    // want of the space.
    if (l.size() >= 2 && QStringLiteral("PDCAR1234").contains(l.at(0)) && l.at(1) == QLatin1Char(' '))
        l = l.mid(2);
    return l;
}

QString TestoIncollato(const QString &appunti)
{
    if (appunti.contains(QStringLiteral("RECEIVED:"), Qt::CaseInsensitive))
        return appunti;
    // The header search passes over the first character and stops at an empty line. The "*" gives
    // it the one and the blank line the other, before the pasted text begins.
    return QStringLiteral("*\r\n \r\n") + appunti;
}

void RiconosciFormazioneDaTesto(ModelloFormazioni &m, DialoghiRiconoscimento &dialoghi, const QString &testoDato)
{
    const VoceFormazioni *voce = m.voce();
    if (!voce)
        return;
    const VoceFormazioni v = *voce;
    LeagueDb &db = m.db();
    MouseInAttesa attesa(m.ui());
    const QString testo = THIS_FILE::righeCrLf(testoDato);
    try {
        // Stores one player's place: pos -1 is out of the line-up, 0 a starter, 1 and up the
        // reserve's number.
        const auto scrivi = [&](qint32 idGiocatore, qint16 pos, int rig) {
            cFormazione f;
            f.IDGIoc = idGiocatore;
            f.IDIncontro = v.idIncontro;
            f.IDSquadra = v.idSquadra;
            f.IDLega = v.idLega;
            f.pos = pos;
            f.Rig = quint8(rig);
            AggiornaFormazione(db, f);
        };
        QList<RigaFormazione> caricate;
        CaricaFormazione(db, v.idIncontro, v.idSquadra, v.idLega, caricate);
        for (int i = 1; i < caricate.size(); ++i)
            scrivi(caricate.at(i).IDGiocatore, -1, 0);

        // The roster's names (cut before " ("), and the pick list of those not recognised.
        const QList<RigaFormazione> &rosa = m.righe();
        QStringList nomi;
        QList<QPair<QString, int>> lista;
        for (int i = 1; i < rosa.size(); ++i) {
            const QString col2 = m.testoRosa(i);
            QString nome = col2.trimmed().toUpper();
            // Cuts the space before the bracket too: in "BIANCHI (ABC)" p is 8 and the first 7
            // characters stay. A bracket at position 0 leaves an empty name, which no line fits.
            if (const qsizetype p = nome.indexOf(QLatin1Char('(')); p >= 0)
                nome = nome.left(std::max<qsizetype>(0, p - 1));
            nomi << nome;
            // The roster row travels with the text, because removals shift the list's own indexes.
            lista << qMakePair(THIS_FILE::prefissoRuolo(rosa.at(i).Ruolo) + col2, i);
        }
        const auto togliDallaLista = [&](int riga) {
            for (int k = 0; k < lista.size(); ++k)
                if (lista.at(k).second == riga) {
                    lista.removeAt(k);
                    return;
                }
        };

        // The mail's headers: up to the first empty line, read from the second character.
        const qint32 L = qint32(testo.size());
        // Stays 0 when no empty line turns up, and the text is then read from its start.
        qint32 inizio = 0;
        for (qint32 dopo = 1;;) {
            qint32 cr = 0;
            const QString riga = LeggiRiga(testo, dopo, cr);
            if (cr == 0)
                break;
            if (RimuoviACapo(riga).trimmed().isEmpty()) {
                inizio = cr;
                break;
            }
            dopo = cr + 1;
        }

        // The added CR gives the last line an end to be found by.
        const QString imbottito = QLatin1Char(' ') + testo + QLatin1Char('\r');
        const bool tutti = m.tuttiRigoristi();
        int n = 0;
        qint32 cr = 0;
        for (qint32 dopo = inizio;; dopo = cr + 1) {
            const QString riga = LeggiRiga(imbottito, dopo, cr);
            if (cr == 0)
                break;
            const QString linea = PulisciLineaFormazione(riga);
            if (!linea.isEmpty()) {
                QList<int> adatte;
                // The line must be part of the name, not the reverse: "BIANC" fits "BIANCHI",
                // "BIANCHI M" does not. nomi has no row 0, hence k + 1.
                for (int k = 0; k < nomi.size(); ++k)
                    if (nomi.at(k).contains(linea, Qt::CaseInsensitive))
                        adatte << k + 1;
                int scelta = -1;
                bool automatica = false;
                if (adatte.size() == 1) {
                    scelta = adatte.first();
                    automatica = true;
                } else if (adatte.size() > 1) {
                    QStringList candidati;
                    for (int r : std::as_const(adatte))
                        candidati << m.testoRosa(r);
                    const int k = dialoghi.scegliTraPiu(linea, candidati);
                    if (k >= 0 && k < adatte.size()) {
                        scelta = adatte.at(k);
                        automatica = true;
                    }
                }
                bool ferma = false;
                // Also reached when the user declined the choice among several, so that line gets
                // a second question over the remaining roster.
                if (scelta < 0) {
                    QStringList testi;
                    for (const auto &voceLista : std::as_const(lista))
                        testi << voceLista.first;
                    const int k = dialoghi.scegliNonRiconosciuto(linea, testi, ferma);
                    if (k >= 0 && k < lista.size()) {
                        scelta = lista.at(k).second;
                        lista.removeAt(k);
                    }
                }
                if (scelta > 0) {
                    ++n;
                    const qint32 id = rosa.at(scelta).IDGiocatore;
                    // The first player gets Rig 11 and the eleventh 1. The twelfth gets pos 1,
                    // with Rig 12 if tutti is set and 0 otherwise.
                    if (n <= 11)
                        scrivi(id, 0, 12 - n);
                    else
                        scrivi(id, qint16(n - 11), tutti ? n : 0);
                    // A pick from the second dialog has already left the list.
                    if (automatica)
                        togliDallaLista(scelta);
                }
                // Checked after storing, so a player chosen together with the stop still counts.
                if (ferma)
                    break;
            }
            if (cr >= L - 2)
                break;
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("frmFormazioni"));
    }
    // The rows were written past the model; selecting the same entry again reloads them, and the
    // limits are checked on the result.
    m.SelezionaVoce(m.voceScelta());
    m.AvvisaLimitiSuperati();
}

InserimentoVeloce::Esito InserimentoVeloce::tasto(ModelloFormazioni &m, QChar tasto, QString &nome,
                                                  qint32 &idGiocatore)
{
    if (tasto == QLatin1Char('\b'))
        m_prefisso.chop(1);
    else
        m_prefisso += tasto;
    // Letters outlive the call only while several players fit. With Bianchi and Bruni available,
    // "B" is ambiguous and "BR" inserts Bruni; "BX" fits nobody and clears the letters.
    const QString cercato = m_prefisso.toUpper();
    int trovate = 0, ultima = 0;
    for (int i = 1; i < m.righe().size(); ++i) {
        if (m.inFormazione(m.righe().at(i).IDGiocatore))
            continue;
        if (m.testoRosa(i).left(cercato.size()).toUpper() == cercato) {
            ++trovate;
            ultima = i;
        }
    }
    if (trovate == 1) {
        // Name and id are taken before Inserisci changes the model; on the other outcomes both
        // arguments stay untouched.
        nome = m.righe().at(ultima).Nome.trimmed();
        idGiocatore = m.righe().at(ultima).IDGiocatore;
        m.Inserisci(idGiocatore);
        m_prefisso.clear();
        return Esito::Inserito;
    }
    if (trovate == 0) {
        m_prefisso.clear();
        return Esito::NonTrovato;
    }
    return Esito::Ambiguo;
}

} // namespace qvr
