#include "db/teams/LineupLoading.h"

#include "common/Sorting.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/Rosters.h"
#include "db/teams/LineupRowReading.h"
#include "db/teams/SeparateLeague.h"
#include "platform/ui/Ui.h"

#include <QHash>

#include <type_traits>
#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

// The statement of one loader for one side of one match.
QString statement(formazioni::Tipo tipo, bool legaAperta)
{
    QString sql = QStringLiteral("PARAMETERS pIncontro Long, pSquadra Long, pLega Long; SELECT ");
    if (!legaAperta)
        sql += QStringLiteral("DISTINCT ");
    // The match picks the rows through its index, which the origin names; the team and league
    // only filter them.
    sql += formazioni::colonne(tipo) + QStringLiteral(" FROM ") + formazioni::origine(tipo)
        + QStringLiteral(" WHERE Formazione.IDIncontro=[pIncontro] AND Formazione.IDSquadra=[pSquadra] AND Formazione.IDLega=[pLega]");
    if (!legaAperta && tipo == formazioni::Tipo::Attuale)
        sql += QStringLiteral(" ORDER BY GiocatoreA.Nome");
    return sql + u';';
}

formazioni::RegistrazioniSquadra registrazioni(LeagueDb &db, qint32 idSquadra)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS pSquadra Long; SELECT %1 FROM Tesserato WHERE IDSquadra=[pSquadra];")
                       .arg(QLatin1String(formazioni::kColonneRegistrazioni)));
    q.SetParameter(QStringLiteral("pSquadra"), idSquadra);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    return formazioni::leggiRegistrazioni(rs).value(idSquadra);
}

// Roles of another league's players from that league's own file; false, after the error
// box, when the file cannot be found.
template <class Riga>
bool ruoliDaAltraLega(LeagueDb &db, qint32 idSquadra, qint32 idLega, QList<Riga> &righe, formazioni::Tipo tipo)
{
    cCacheNomelega lega;
    lega.IDLega = idLega;
    if (!LeggiCacheNomeLega(db, lega))
        return false; // reported
    const QString file = CercaFileLegaPerID(db, lega);
    if (file.isEmpty()) {
        db.ui().critical(QStringLiteral("Non è stato possibile trovare un file di un'altra lega per una formazione."));
        return false;
    }
    LegaSeparata altra(db.cartellaDati(), file, AccessoAltraLega::Lettura);
    // Later queries overwrite earlier ones: a current registration wins over an ended one,
    // and an ended one over one of an injured player.
    const QStringList query =
        tipo == formazioni::Tipo::Attuale
            ? QStringList{QStringLiteral("Rosa")}
            : QStringList{QStringLiteral("RosaInfortunati"), QStringLiteral("RosaVenduti"), QStringLiteral("Rosa")};
    QHash<qint32, quint8> ruoli;
    for (const QString &q : query) {
        QList<RigaRosa> rosa;
        CaricaRosaDaQuery(altra.db(), q, idSquadra, rosa);
        for (int i = 1; i < rosa.size(); ++i)
            ruoli.insert(rosa[i].IDGiocatore, rosa[i].Ruolo);
    }
    for (int i = 1; i < righe.size(); ++i)
        righe[i].Ruolo = ruoli.value(righe[i].IDGiocatore, 0);
    // The plain loader falls back on the player's role in the other league's archive.
    if (tipo == formazioni::Tipo::Base) {
        for (int i = 1; i < righe.size(); ++i) {
            if (righe[i].Ruolo != 0)
                continue;
            dao::Recordset rs = altra.db().OpenRecordset(
                QStringLiteral("SELECT Ruolo FROM GiocatoreA WHERE ID=%1;").arg(righe[i].IDGiocatore),
                dao::dbOpenForwardOnly);
            if (!rs.Eof())
                righe[i].Ruolo = quint8(rs[0].Value().toInt());
            rs.Close();
        }
    }
    return true;
}

// By role, then by name within each role (character codes); rows without a role first.
template <class Riga>
void ordinaPerRuoloENome(QList<Riga> &righe)
{
    const int ultima = int(righe.size()) - 1;
    if (ultima < 1)
        return;
    if constexpr (std::is_same_v<Riga, RigaFormazioneConPunteggio>)
        OrdinaFormazionePerNumero(righe, 1, ultima, &Riga::Ruolo);
    else
        OrdinaElencoPerNumero(righe, 1, ultima, &Riga::Ruolo);
    int inizio = 1;
    while (inizio <= ultima) {
        int fine = inizio;
        while (fine < ultima && righe[fine + 1].Ruolo == righe[inizio].Ruolo)
            ++fine;
        if (righe[inizio].Ruolo != 0 && fine > inizio) {
            if constexpr (std::is_same_v<Riga, RigaFormazioneConPunteggio>)
                OrdinaFormazionePerNome(righe, inizio, fine, &Riga::Nome);
            else
                OrdinaElencoPerNome(righe, inizio, fine, &Riga::Nome);
        }
        inizio = fine + 1;
    }
}

template <class Riga>
void carica(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega, QList<Riga> &righe, formazioni::Tipo tipo)
{
    righe = {Riga{}};
    const bool legaAperta = idLega == 0;
    // Only numbers the program produced enter the text, so nothing typed can change the
    // statement.
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), statement(tipo, legaAperta));
    q.SetParameter(QStringLiteral("pIncontro"), idIncontro);
    q.SetParameter(QStringLiteral("pSquadra"), idSquadra);
    q.SetParameter(QStringLiteral("pLega"), idLega);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    QList<Riga> lette{Riga{}};
    const formazioni::Campi campi(rs, formazioni::numeroColonne(tipo));
    for (; !rs.Eof(); rs.MoveNext()) {
        Riga r;
        formazioni::leggiRiga(campi, r);
        lette << r;
    }
    rs.Close();
    if (!legaAperta) {
        if (ruoliDaAltraLega(db, idSquadra, idLega, lette, tipo))
            ordinaPerRuoloENome(lette);
        righe = std::move(lette);
        return;
    }
    lette.removeFirst();
    righe += formazioni::righeConRuolo(lette, registrazioni(db, idSquadra), tipo);
}

} // namespace THIS_FILE
} // namespace

void CaricaFormazione(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega, QList<RigaFormazione> &righe)
{
    THIS_FILE::carica(db, idIncontro, idSquadra, idLega, righe, formazioni::Tipo::Base);
}

void CaricaFormazioneConPunteggio(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                                  QList<RigaFormazioneConPunteggio> &righe)
{
    THIS_FILE::carica(db, idIncontro, idSquadra, idLega, righe, formazioni::Tipo::ConPunteggio);
}

void CaricaFormazioneAttuale(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                             QList<RigaFormazione> &righe)
{
    THIS_FILE::carica(db, idIncontro, idSquadra, idLega, righe, formazioni::Tipo::Attuale);
}

} // namespace qvr
