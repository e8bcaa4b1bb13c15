/*
 * Imports a Serie A calendar from a database file into the archive. The file is first read whole
 * into memory and closed, then its rows are checked for range and for teams used twice, and only
 * then is the archive changed. Rows name teams by position, which idSquadre turns into archive
 * IDs. Unless the user has the old matches deleted, the check is repeated together with the
 * matches already stored for those matchdays.
 */
#include "matchday/archive/ImportaCalendario.h"

#include "common/Paths.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/BarraPercentuale.h"
#include "platform/dao/Database.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// Holds numbers as the file gives them; casa and fuori are not team IDs and may be out of range
// until ImportaCalendarioA has checked them.
struct RigaCalendario
{
    int giornata = 0;
    int casa = 0;   // positions in the team list, from 1
    int fuori = 0;
};

std::optional<int> intero(const dao::Variant &v)
{
    // A cell counts only if it is a number without decimals: 3.0 gives 3, while 3.5, a null or a
    // text gives nullopt.
    if (v.isNull() || !v.isNumeric())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != double(qint64(d)))
        return std::nullopt;
    return int(d);
}

// Every row of the file's calendar, or nullopt when the file cannot be read as one.
std::optional<QList<RigaCalendario>> leggiCalendario(LeagueDb &db, const QString &percorso)
{
    // Declared outside the try so that the catch can still close it.
    dao::Database calendario;
    QList<RigaCalendario> righe;
    try {
        QString file = percorso.trimmed();
        file.replace(u'\\', u'/');
        if (!QFileInfo(file).isFile())
            return std::nullopt;
        // The two flags open the file shared and read-only, so the import cannot change it.
        calendario = db.WorkspaceSeparato().OpenDatabase(QFileInfo(file).absoluteFilePath(), false, true);
        dao::Recordset rs = calendario.OpenRecordset(QStringLiteral("SELECT * FROM Calendario ORDER BY Giornata;"),
                                                     dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto g = intero(rs[QStringLiteral("Giornata")].Value());
            const auto c = intero(rs[QStringLiteral("CASA")].Value());
            const auto f = intero(rs[QStringLiteral("FUORI")].Value());
            // One unusable cell refuses the whole file, so a calendar is never imported in part
            // because of it.
            if (!g || !c || !f) {
                calendario.Close();
                return std::nullopt;
            }
            righe.append({*g, *c, *f});
        }
        rs.Close();
        calendario.Close();
    } catch (const dao::DaoError &) {
        // When the opening itself failed there is no database to close.
        if (!calendario.isNothing())
            calendario.Close();
        return std::nullopt;
    }
    return righe;
}

// No team twice in one matchday: the file's rows, and with them the matches the archive keeps
// (a row equal to a kept match is that match, not a second one).
bool squadreUnaVoltaPerGiornata(const QList<RigaCalendario> &righe, const QList<qint32> &idSquadre,
                                const QMap<int, QList<cIncontraInA>> &tenuti)
{
    // The pairs are kept in a set per matchday, so a file row equal to a kept match merges with it
    // and its teams are not counted twice.
    QMap<int, QSet<QPair<qint32, qint32>>> incontri;
    for (auto it = tenuti.cbegin(); it != tenuti.cend(); ++it)
        for (const cIncontraInA &i : it.value())
            incontri[it.key()].insert({i.IDCasa, i.IDFuori});
    // The set above would also swallow a row that the file repeats, so repeated rows are tracked
    // apart and refused.
    QSet<QPair<int, QPair<qint32, qint32>>> righeViste;
    for (const RigaCalendario &r : righe) {
        // The positions index the list directly; the caller must have checked their range.
        const QPair<qint32, qint32> coppia{idSquadre[r.casa], idSquadre[r.fuori]};
        if (righeViste.contains({r.giornata, coppia}))
            return false;
        righeViste.insert({r.giornata, coppia});
        incontri[r.giornata].insert(coppia);
    }
    // With 4-7 kept, a file row 4-7 leaves one pair and passes. A row 7-4 is a different pair, so
    // both teams appear twice and the matchday is refused.
    for (auto it = incontri.cbegin(); it != incontri.cend(); ++it) {
        QSet<qint32> squadre;
        for (const auto &[casa, fuori] : it.value()) {
            if (casa == fuori || squadre.contains(casa) || squadre.contains(fuori))
                return false;
            squadre.insert(casa);
            squadre.insert(fuori);
        }
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

QString MessaggioCalendarioNonValido()
{
    return QStringLiteral("L'archivio fornito non è valido o non è corretto.");
}

bool ImportaCalendarioA(LeagueDb &db, const QString &percorso, BarraPercentuale &barra)
{
    // Shared ending of each refusal: tell the user, reset the bar, return false. It is used only
    // before the first write.
    const auto rifiuta = [&] {
        db.ui().critical(MessaggioCalendarioNonValido());
        barra.setValue(0);
        return false;
    };
    const std::optional<QList<THIS_FILE::RigaCalendario>> righe = THIS_FILE::leggiCalendario(db, percorso);
    // The filler at 0 makes a file position its index here: position 1 is the first team of the
    // list.
    QList<qint32> idSquadre{0};
    try {
        QList<VoceSquadraDiA> squadre;
        ListaSquadreSerieA(db, squadre);
        for (qsizetype i = 1; i < squadre.size(); ++i)
            idSquadre.append(squadre[i].ID);
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("ImportaCalendarioA"));
        return false;
    }
    barra.setValue(0);
    barra.setVisible(true);
    // The result of the reading is judged only here, after the bar has been shown. An empty
    // calendar is refused too, so the total used for the percentage below is never 0.
    if (!righe || righe->isEmpty())
        return rifiuta();
    const int numeroSquadre = int(idSquadre.size()) - 1;
    // 255 is the highest matchday that fits the quint8 of the match record. The position limits
    // keep the indexing of idSquadre in bounds.
    for (const THIS_FILE::RigaCalendario &r : *righe)
        if (r.giornata < 1 || r.giornata > 255 || r.casa < 1 || r.casa > numeroSquadre || r.fuori < 1
            || r.fuori > numeroSquadre)
            return rifiuta();
    // The file is checked on its own first, so the user is not asked about deleting matches for a
    // calendar that cannot be used.
    if (!THIS_FILE::squadreUnaVoltaPerGiornata(*righe, idSquadre, {}))
        return rifiuta();

    // A Champions League calendar ("CalendarioC...") keeps the matches without asking; the
    // file's name decides, wherever the file lies.
    bool cancella = false;
    if (!EstraiNomeFile(percorso.trimmed()).toUpper().startsWith(QLatin1String("CALENDARIOC")))
        cancella = db.ui().message({QStringLiteral("Vuoi contemporaneamente cancellare tutti gli incontri reali già "
                                                   "definiti? (N.B.: verranno cancellati anche gli eventuali "
                                                   "risultati.)"),
                                    ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question})
            == ui::Answer::Yes;
    try {
        if (!cancella) {
            // Holds the stored matches of just the matchdays the file names, each loaded once
            // however many rows it has.
            QMap<int, QList<cIncontraInA>> tenuti;
            for (const THIS_FILE::RigaCalendario &r : *righe)
                if (!tenuti.contains(r.giornata)) {
                    QList<cIncontraInA> incontri;
                    CaricaIncontriGiornataDiA(db, incontri, qint16(r.giornata));
                    // Entry 0 of the loaded list is not a match; left in, it would enter the check
                    // as a pairing.
                    incontri.removeFirst();
                    tenuti.insert(r.giornata, incontri);
                }
            if (!THIS_FILE::squadreUnaVoltaPerGiornata(*righe, idSquadre, tenuti))
                return rifiuta();
        }
        // Deleting waits until the checks are passed, so a refused file leaves the old matches in
        // place.
        if (cancella)
            EliminaRisultatiSerieA(db);
        const qint64 totale = righe->size();
        qint64 fatte = 0;
        for (const THIS_FILE::RigaCalendario &r : *righe) {
            // Runs for each row, so also again for a matchday that an earlier row has already
            // prepared; the matchday has to be there before its match is added.
            if (!InizializzaGiornataDiA(db, qint16(r.giornata)))
                return false;
            // New matches start with 0 goals on both sides.
            const cIncontraInA incontro{idSquadre[r.casa], idSquadre[r.fuori], quint8(r.giornata), 0, 0};
            if (!AggiungiIncontroSerieASeAssente(db, incontro))
                return false;
            // Counted before the bar is set, so the last row reports the full total.
            ++fatte;
            barra.setValue(Percentuale(fatte, totale));
        }
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("ImportaCalendarioA"));
        barra.setValue(0);
        return false;
    }
    barra.setValue(0);
    return true;
}

} // namespace qvr
