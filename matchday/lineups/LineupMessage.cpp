/*
 * Turns the selected line-up into a message with a readable part and a code block, and reads such
 * a message back into the database. The writer walks the model's text list, so an entry's place in
 * the code is its row in that list, and the reader rebuilds the positions from it. Reading puts
 * its checks before its writes: the keys are parsed, league, matchday and entry are compared with
 * the model, the caller's filter is asked, the entry is selected and the compile time compared,
 * and then the rows are written.
 */
#include "matchday/lineups/LineupMessage.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/fixtures/Matchdays.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/codec/Cp1252.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kCrLf = QStringLiteral("\r\n");

QString lettera(int ruolo)
{
    // Element 0 is padding so that role codes 1 to 4 index directly; an empty result makes the
    // writer leave the letter out.
    static const QString lettere[] = {QString(), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("C"),
                                      QStringLiteral("A")};
    return ruolo >= 1 && ruolo <= 4 ? lettere[ruolo] : QString();
}

// The text of one key: from right after it to the next "\" after it.
struct Chiave
{
    // Missing and unclosed are kept apart because the reader treats them differently: a missing
    // key ends quietly, an unclosed one is reported as an error.
    bool presente = false;
    bool chiusa = false;
    QString valore;
};

Chiave chiave(const QString &testo, const QString &nome)
{
    Chiave c;
    // The first occurrence counts, in upper or lower case: "[IDSQUADRA]=7\" gives "7". Without a
    // closing backslash valore stays empty and chiusa false.
    const qsizetype i = testo.indexOf(nome, 0, Qt::CaseInsensitive);
    if (i < 0)
        return c;
    c.presente = true;
    const qsizetype inizio = i + nome.size();
    const qsizetype fine = testo.indexOf(QLatin1Char('\\'), inizio);
    if (fine < 0)
        return c;
    c.chiusa = true;
    c.valore = testo.mid(inizio, fine - inizio);
    return c;
}

QString senzaACapo(QString s)
{
    // Removing line breaks rejoins a number that was wrapped in transit: "50", a line end and "1"
    // read as 501.
    return s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

std::optional<qint64> numero(const QString &testo)
{
    bool ok = false;
    const qint64 n = senzaACapo(testo).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

struct VoceCodice
{
    qint32 idGiocatore = 0; // 0: an empty place
    int rigorista = 0;
};

// The whole code, or nullopt when any entry cannot be read.
std::optional<QList<VoceCodice>> leggiCodice(const QString &codice)
{
    QList<VoceCodice> voci;
    // The added "-" gives one empty last piece, which the loop leaves out. "501--502" thus yields
    // three entries, the middle one empty.
    const QStringList parti = QString(codice + QLatin1Char('-')).split(QLatin1Char('-'));
    for (int k = 0; k + 1 < parti.size(); ++k) {
        const QString voce = senzaACapo(parti.at(k));
        VoceCodice v;
        if (voce.trimmed().isEmpty()) {
            // An empty place is kept as an entry with player 0, since the entries after it would
            // otherwise move up a row.
            voci << v;
            continue;
        }
        // In "511R1" the R is at 3, so the player is 511 and the order 1; without an R the whole
        // entry is the player and the order stays 0.
        const qsizetype r = voce.indexOf(QLatin1Char('R'), 0, Qt::CaseInsensitive);
        const auto id = numero(r < 0 ? voce : voce.left(r));
        // The range is checked on the 64-bit value, before the cast could cut it to a different
        // player.
        if (!id || *id <= 0 || *id > std::numeric_limits<qint32>::max())
            return std::nullopt;
        v.idGiocatore = qint32(*id);
        if (r >= 0) {
            const auto rig = numero(voce.mid(r + 1));
            // A penalty order is one byte: anything else refuses the whole message.
            if (!rig || *rig < 0 || *rig > 255)
                return std::nullopt;
            v.rigorista = int(*rig);
        }
        voci << v;
    }
    return voci;
}

QDateTime leggiData(const QString &testo)
{
    // The formats are tried in turn, the second one accepting an hour without its leading zero. An
    // invalid result makes the reader skip the comparison of compile times.
    QDateTime d = QDateTime::fromString(testo, kFormatoDataMessaggio);
    if (!d.isValid())
        d = QDateTime::fromString(testo, QStringLiteral("dd/MM/yyyy H:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(testo, Qt::ISODate);
    return d;
}

} // namespace THIS_FILE
} // namespace

QString NomeFileLegaMessaggio(const QString &fileLega)
{
    // Five characters go for "data\" and four for ".qvr", nine in all: "data\Amici-08-2008.qvr"
    // has 22, so 13 remain from position 5. The lower bound of 0 matters because mid takes a
    // negative length as the whole rest.
    return fileLega.mid(5, std::max<qsizetype>(0, fileLega.size() - 9));
}

bool ContieneMessaggioFormazione(const QString &testo)
{
    return testo.contains(QStringLiteral("[FRMCODE]="), Qt::CaseInsensitive);
}

MessaggioFormazione ScriviMessaggioFormazione(const ModelloFormazioni &m, const QDateTime &ora)
{
    MessaggioFormazione msg;
    const VoceFormazioni *v = m.voce();
    if (!v)
        return msg;
    LeagueDb &db = m.db();
    cCompetizione competizione;
    competizione.ID = v->idCompetizione;
    LeggiCompetizione(db, competizione);
    const cIncontro incontro = m.incontro();
    cGiornata giornata;
    giornata.ID = incontro.IDGiornata;
    LeggiGiornata(db, giornata);
    const QString lega = GetParametroLega(db, ParametroLega::Nome).toString().trimmed();
    const QString giornataDiA = QString::number(m.giornataDiA());

    msg.oggetto = QStringLiteral("Formazione %1, %2, %3 [MessaggioFrmQVR:%4]")
                      .arg(v->testo.trimmed(), competizione.Nome.trimmed(), lega, giornataDiA);
    QStringList righe;
    righe << QStringLiteral("Lega: ") + lega << QStringLiteral("Squadra: ") + v->testo.trimmed()
          << QStringLiteral("Giornata: ") + giornata.Desc.trimmed()
          << QStringLiteral("Data e ora compilazione: ") + ora.toString(kFormatoDataMessaggio) << QString()
          << QStringLiteral("--- Titolari ---");
    QStringList codice;
    const QList<RigaElencoFormazione> &elenco = m.elenco();
    for (int i = 0; i < elenco.size(); ++i) {
        if (i == 11)
            righe << QStringLiteral("--- Riserve ---");
        const RigaElencoFormazione &e = elenco.at(i);
        // A starter place shows its band's role even when empty; a bench place its player's.
        const QString l = THIS_FILE::lettera(i < 11 ? m.bande()[std::size_t(i)] : (e.vuota() ? 0 : e.ruolo));
        QString riga = l.isEmpty() ? QString() : l + QLatin1Char(' ');
        riga += e.nomeSquadra.trimmed();
        QString voce = e.vuota() ? QString() : QString::number(e.idGiocatore);
        if (m.paginaRigori() && !e.vuota()) {
            bool primo = true;
            // A player found at several places among the takers gets each order in the readable
            // line, but only the first in the code, where an entry has room for one.
            for (int k = 0; k < m.rigoristi().size(); ++k)
                if (m.rigoristi().at(k) == e.idGiocatore) {
                    riga += QStringLiteral(" [R: %1]").arg(k + 1);
                    if (primo)
                        voce += QStringLiteral("R%1").arg(k + 1);
                    primo = false;
                }
        }
        righe << riga;
        // Empty rows add an empty code entry as well, which keeps each entry at its row number.
        codice << voce;
    }
    righe << QString() << QStringLiteral("CODICI IDENTIFICATIVI QVR [*NON MODIFICARE*]")
          << QStringLiteral("[LEGA]=%1\\").arg(NomeFileLegaMessaggio(db.legaCorrente().FileLega))
          << QStringLiteral("[IDSQUADRA]=%1\\").arg(v->idSquadra) << QStringLiteral("[GIORNATADIA]=%1\\").arg(giornataDiA)
          << QStringLiteral("[IDINCONTRO]=%1\\").arg(v->idIncontro)
          << QStringLiteral("[FRMCODE]=%1\\").arg(codice.join(QLatin1Char('-'))) << QString()
          << QStringLiteral("Comunicazioni: ");
    msg.testo = righe.join(THIS_FILE::kCrLf);
    return msg;
}

QString FormaAppuntiMessaggio(const MessaggioFormazione &messaggio)
{
    return QStringLiteral("Oggetto: ") + messaggio.oggetto + THIS_FILE::kCrLf +
           QStringLiteral("ATTENZIONE: se il ricevente utilizza l'auto-importazione di ") + ui::appTitle() + THIS_FILE::kCrLf +
           QStringLiteral("la linea precedente deve essere spostata nell'OGGETTO del messaggio.") + THIS_FILE::kCrLf + THIS_FILE::kCrLf +
           messaggio.testo;
}

qint16 DecodificaMessaggioFormazione(ModelloFormazioni &m, const QString &testo,
                                     const std::function<bool(const VoceFormazioni &)> &ammessa)
{
    LeagueDb &db = m.db();
    // Waiting mode is ended before the message box appears; the 0 is the result that the reader
    // passes on.
    const auto errore = [&m]() -> qint16 {
        m.ui().setBusy(false);
        m.ui().exclamation(kErroreDecodifica);
        return 0;
    };

    // The compile time: after the label and its colon, up to the end of the line.
    QString ora;
    const QString etichetta = QStringLiteral("Data e ora compilazione");
    // A text without the label is still read: ora stays empty and no compile time is compared. The
    // extra 1 below steps over the colon.
    if (const qsizetype i = testo.indexOf(etichetta, 0, Qt::CaseInsensitive); i >= 0) {
        const qsizetype inizio = i + etichetta.size() + 1;
        const qsizetype fine = testo.indexOf(QLatin1Char('\n'), inizio);
        if (fine < 0)
            return errore();
        ora = testo.mid(inizio, fine - inizio).trimmed();
    }

    // The order of the names is fixed, because the values are read below as chiavi[0] to
    // chiavi[4].
    const QStringList nomi = {QStringLiteral("[LEGA]="), QStringLiteral("[IDSQUADRA]="),
                              QStringLiteral("[GIORNATADIA]="), QStringLiteral("[IDINCONTRO]="),
                              QStringLiteral("[FRMCODE]=")};
    QList<THIS_FILE::Chiave> chiavi;
    for (const QString &n : nomi) {
        chiavi << THIS_FILE::chiave(testo, n);
        if (!chiavi.last().presente)
            return 0;
    }
    // Done after all five keys were found, so that a text lacking one of them ends quietly even if
    // another is unclosed.
    for (const THIS_FILE::Chiave &c : chiavi)
        if (!c.chiusa)
            return errore();
    const auto idSquadra = THIS_FILE::numero(chiavi[1].valore);
    const auto giornata = THIS_FILE::numero(chiavi[2].valore);
    const auto idIncontro = THIS_FILE::numero(chiavi[3].valore);
    // Casting and comparing finds numbers too large for their field: matchday 70000 would become
    // 4464 in 16 bits and is refused.
    if (!idSquadra || !giornata || !idIncontro || qint32(*idSquadra) != *idSquadra ||
        qint16(*giornata) != *giornata || qint32(*idIncontro) != *idIncontro)
        return errore();
    const auto codice = THIS_FILE::leggiCodice(chiavi[4].valore);
    if (!codice)
        return errore();

    const QString lega = NomeFileLegaMessaggio(db.legaCorrente().FileLega).toUpper().trimmed();
    if (chiavi[0].valore.toUpper().trimmed() != lega)
        return -3;
    if (*giornata != m.giornataDiA())
        return -1;

    int trovata = -1;
    for (int k = 0; k < m.voci().size(); ++k) {
        const VoceFormazioni &v = m.voci().at(k);
        // Only entries with league 0 can match, and the writes below use that same league.
        if (v.idIncontro == *idIncontro && v.idSquadra == *idSquadra && v.idLega == 0)
            trovata = k;
    }
    // Only the line-ups of this matchday's entries are written.
    if (trovata < 0) {
        m.ui().setBusy(false);
        m.ui().exclamation(kMessaggioFuoriElenco);
        return 0;
    }
    // Asked before SelezionaVoce, which can itself write when it aligns or resets a line-up, and
    // before the compile time is noted, so a refused message has no effect on later ones.
    if (ammessa && !ammessa(m.voci().at(trovata)))
        return 0;
    m.SelezionaVoce(trovata);
    if (const QDateTime data = THIS_FILE::leggiData(ora); data.isValid()) {
        QDateTime &ultima = m.DataUltimoMessaggio[trovata];
        // An equal time counts as old, so reading the same message twice applies it once. The
        // entry stays selected even when its message is dropped here.
        if (ultima.isValid() && data <= ultima)
            return 0;
        ultima = data;
    }

    try {
        QList<RigaFormazione> righe;
        CaricaFormazione(db, qint32(*idIncontro), qint32(*idSquadra), 0, righe);
        // The record is written without being read first, so fields not set here go out with the
        // values of a new cFormazione.
        const auto scrivi = [&](qint32 idGiocatore, qint16 pos, int rig) {
            cFormazione f;
            f.IDGIoc = idGiocatore;
            f.IDIncontro = qint32(*idIncontro);
            f.IDSquadra = qint32(*idSquadra);
            f.IDLega = 0;
            f.pos = pos;
            f.Rig = quint8(rig);
            AggiornaFormazione(db, f);
        };
        // The whole roster is taken out first; players the code does not name therefore end up
        // outside the line-up.
        for (int i = 1; i < righe.size(); ++i)
            scrivi(righe.at(i).IDGiocatore, -1, 0);
        for (int j = 1; j <= codice->size(); ++j) {
            const THIS_FILE::VoceCodice &v = codice->at(j - 1);
            if (v.idGiocatore == 0)
                continue;
            // A player who is not among the loaded rows is passed over, and the others are still
            // written.
            bool inRosa = false;
            for (int i = 1; i < righe.size() && !inRosa; ++i)
                inRosa = righe.at(i).IDGiocatore == v.idGiocatore;
            // Entries 1 to 11 are starters with position 0, entry 12 is bench position 1 and entry
            // 14 position 3, even if entry 13 was empty.
            if (inRosa)
                scrivi(v.idGiocatore, qint16(j <= 11 ? 0 : j - 11), v.rigorista);
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("frmFormazioni"));
    }
    return qint16(trovata);
}

QString SalvaFileMessaggio(const QString &cartella, const QString &appunti)
{
    const QString percorso = QDir(cartella).filePath(kFileMessaggioFormazione);
    QFile::remove(percorso);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(codec::toCp1252(appunti + QStringLiteral("\r\n"))) < 0)
        return {};
    return percorso;
}

} // namespace qvr
