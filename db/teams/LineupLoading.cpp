#include "db/teams/LineupLoading.h"

#include "common/Sorting.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/Rosters.h"
#include "db/teams/SeparateLeague.h"
#include "platform/ui/Ui.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <type_traits>

namespace qvr {

namespace {

enum class Tipo { Base, ConPunteggio, Attuale };

// The columns every loader reads, in this order; the grade record's follow.
const char *const kColonneComuni =
    "GiocatoreA.ID, GiocatoreA.CodiceDudud, GiocatoreA.Extracom, GiocatoreA.Nome, Formazione.Pos, Formazione.Rig, "
    "Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, SquadraDiA.Nome, SquadraDiA.ID, "
    "Formazione.IDLega";
constexpr int kNumeroComuni = 12;
const char *const kColonnePunteggio =
    ", Punteggio.ID, Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, "
    "Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, Punteggio.GolPareggio, "
    "Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, "
    "Punteggio.Def3, Punteggio.RigSba, Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, "
    "Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, Punteggio.Esp, "
    "Punteggio.Finder1, Punteggio.Finder2";

// The statement of one loader: the line-up rows with their player, Serie A team and grade
// record. The registrations are read apart (registrazioni below): joined here, the engine
// would search the whole table for each row.
QString statement(Tipo tipo, bool legaAperta)
{
    QString sql = QStringLiteral("SELECT ");
    if (!legaAperta)
        sql += QStringLiteral("DISTINCT ");
    sql += QLatin1String(kColonneComuni);
    if (tipo == Tipo::ConPunteggio)
        sql += QLatin1String(kColonnePunteggio);
    QString from = QStringLiteral("((((Formazione INNER JOIN GiocatoreA ON GiocatoreA.ID = Formazione.IDGioc) INNER "
                                  "JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
                                  "(GiocaIn.Giornata = Incontro.GiornataDiA AND GiocaIn.IDGiocatore = GiocatoreA.ID)) "
                                  "INNER JOIN SquadraDiA ON SquadraDiA.ID = GiocaIn.IDSquadra)");
    if (tipo == Tipo::ConPunteggio)
        from = QStringLiteral("(%1 INNER JOIN Punteggio ON Punteggio.ID = GiocaIn.IDPunteggio)").arg(from);
    // The match picks the rows through its index; the team and league only filter them.
    sql += QStringLiteral(" FROM ") + from
        + QStringLiteral(" WHERE Formazione.IDIncontro=%1 AND Formazione.IDSquadra+0=%2 AND Formazione.IDLega+0=%3");
    if (!legaAperta && tipo == Tipo::Attuale)
        sql += QStringLiteral(" ORDER BY GiocatoreA.Nome");
    return sql + u';';
}

// One registration of a player in the team.
struct Registrazione
{
    qint32 id = 0;
    quint8 ruolo = 0;
    bool venduto = false;
    bool infortunato = false;
};

QMultiHash<qint32, Registrazione> registrazioni(LeagueDb &db, qint32 idSquadra)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGiocatore, Ruolo, ID, Venduto, InizioInfortunio FROM Tesserato WHERE IDSquadra=%1;")
            .arg(idSquadra),
        dao::dbOpenForwardOnly);
    QMultiHash<qint32, Registrazione> perGiocatore;
    for (; !rs.Eof(); rs.MoveNext())
        perGiocatore.insert(rs[0].Value().toInt(), {rs[2].Value().toInt(), quint8(rs[1].Value().toInt()),
                                                    rs[3].Value().toBool(), rs[4].Value().toInt() != -1});
    rs.Close();
    return perGiocatore;
}

template <class Riga>
void leggiComuni(const dao::Recordset &rs, Riga &r)
{
    r.IDGiocatore = rs[0].Value().toInt();
    r.CodiceDudud = rs[1].Value().toInt();
    r.Extracom = rs[2].Value().toBool();
    r.Nome = rs[3].Value().toString();
    r.Pos = qint16(rs[4].Value().toInt());
    r.Rig = qint16(rs[5].Value().toInt());
    r.Entrato = rs[6].Value().toBool();
    r.EntratoRiserva = rs[7].Value().toBool();
    r.Manuale = rs[8].Value().toInt();   // Null reads 0
    r.NomeSquadra = rs[9].Value().toString();
    r.IDSquadraDiA = rs[10].Value().toInt();
    r.IDLega = rs[11].Value().toInt();
}

void leggiPunteggio(const dao::Recordset &rs, int c, RigaFormazioneConPunteggio &r)
{
    const auto byte = [&](int i) { return quint8(rs[c + i].Value().toInt()); };
    const auto flag = [&](int i) { return rs[c + i].Value().toBool(); };
    const auto dec = [&](int i) { return rs[c + i].Value().toDouble(); };
    r.IDPunteggio = rs[c].Value().toInt();
    r.GolFatti1 = byte(1);
    r.GolFatti2 = byte(2);
    r.GolFatti3 = byte(3);
    r.GolFattiSuRigore1 = byte(4);
    r.GolFattiSuRigore2 = byte(5);
    r.GolFattiSuRigore3 = byte(6);
    r.GolVittoria = flag(7);
    r.GolPareggio = flag(8);
    r.Voto1 = dec(9);
    r.Voto2 = dec(10);
    r.Voto3 = dec(11);
    r.ValoreSpeciale = dec(12);
    r.Def1 = flag(13);
    r.Def2 = flag(14);
    r.Def3 = flag(15);
    r.RigSba = byte(16);
    r.RigPar = byte(17);
    r.Autogol1 = byte(18);
    r.Autogol2 = byte(19);
    r.Autogol3 = byte(20);
    r.GolSubiti = byte(21);
    r.GolSubitiSuRigore = byte(22);
    r.Assist = byte(23);
    r.Amm = flag(24);
    r.Esp = flag(25);
    r.Finder1 = rs[c + 26].Value().toInt();
    r.Finder2 = rs[c + 27].Value().toInt();
}

void leggiPunteggio(const dao::Recordset &, int, RigaFormazione &) {}

// One row of the open league's statement: the line-up row and the registration behind it.
template <class Riga>
struct RigaConTesserato
{
    Riga riga;
    qint32 idTesserato = 0;
    bool venduto = false;
    bool infortunato = false;
};

// Which registrations count, as the line-up shows them:
//   - a player with a registration that has not ended shows those (one row per role);
//     with the current roster only (Attuale), those neither ended nor injured;
//   - a player whose registrations have all ended shows the latest one (not for Attuale);
//   - a player left with rows of two roles loses the rows of a role he held in an ended
//     registration of the team.
template <class Riga>
QList<Riga> registrazioniValide(const QList<RigaConTesserato<Riga>> &lette, Tipo tipo)
{
    QHash<qint32, bool> haCorrente;
    QHash<qint32, qint32> ultimoFinito;
    QHash<qint32, QSet<int>> ruoliFiniti;
    for (const auto &l : lette) {
        const qint32 g = l.riga.IDGiocatore;
        if (!l.venduto) {
            haCorrente[g] = true;
        } else {
            ruoliFiniti[g].insert(l.riga.Ruolo);
            ultimoFinito[g] = std::max(ultimoFinito.value(g), l.idTesserato);
        }
    }
    QList<Riga> tenute;
    QSet<QPair<qint32, int>> giaViste;
    QHash<qint32, int> righePerGiocatore;
    for (const auto &l : lette) {
        const qint32 g = l.riga.IDGiocatore;
        bool tieni;
        if (tipo == Tipo::Attuale)
            tieni = !l.venduto && !l.infortunato;
        else if (haCorrente.value(g))
            tieni = !l.venduto;
        else
            tieni = l.idTesserato == ultimoFinito.value(g);
        if (!tieni || giaViste.contains({g, int(l.riga.Ruolo)}))
            continue;
        giaViste.insert({g, int(l.riga.Ruolo)});
        ++righePerGiocatore[g];
        tenute << l.riga;
    }
    QList<Riga> righe;
    for (const Riga &r : tenute) {
        if (righePerGiocatore.value(r.IDGiocatore) > 1 && ruoliFiniti.value(r.IDGiocatore).contains(r.Ruolo))
            continue;
        righe << r;
    }
    return righe;
}

// Roles of another league's players from that league's own file; false, after the error
// box, when the file cannot be found.
template <class Riga>
bool ruoliDaAltraLega(LeagueDb &db, qint32 idSquadra, qint32 idLega, QList<Riga> &righe, Tipo tipo)
{
    cCacheNomelega lega;
    lega.IDLega = idLega;
    LeggiCacheNomeLega(db, lega);
    const QString file = CercaFileLegaPerID(db, lega);
    if (file.isEmpty()) {
        db.ui().critical(QStringLiteral("Non è stato possibile trovare un file di un'altra lega per una formazione."));
        return false;
    }
    LegaSeparata altra(db.cartellaDati(), file);
    // Later queries overwrite earlier ones: a current registration wins over an ended one,
    // and an ended one over one of an injured player.
    const QStringList query = tipo == Tipo::Attuale
                                  ? QStringList{QStringLiteral("Rosa")}
                                  : QStringList{QStringLiteral("RosaInfortunati"), QStringLiteral("RosaVenduti"),
                                                QStringLiteral("Rosa")};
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
    if (tipo == Tipo::Base) {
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
void carica(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega, QList<Riga> &righe, Tipo tipo)
{
    righe = {Riga{}};
    const bool legaAperta = idLega == 0;
    // Only numbers enter the text. Bound parameters would cost a fresh analysis of the whole
    // statement on every call, where a text met before is served from the engine's cache.
    const QString sql = statement(tipo, legaAperta).arg(idIncontro).arg(idSquadra).arg(idLega);
    dao::Recordset rs = db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
    QList<Riga> lette{Riga{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        Riga r;
        leggiComuni(rs, r);
        leggiPunteggio(rs, kNumeroComuni, r);
        lette << r;
    }
    rs.Close();
    if (!legaAperta) {
        if (ruoliDaAltraLega(db, idSquadra, idLega, lette, tipo))
            ordinaPerRuoloENome(lette);
        righe = std::move(lette);
        return;
    }
    // One row per registration of the player in the team; a player the team never
    // registered is left out.
    const QMultiHash<qint32, Registrazione> perGiocatore = registrazioni(db, idSquadra);
    QList<RigaConTesserato<Riga>> conTesserato;
    for (int i = 1; i < lette.size(); ++i)
        for (auto it = perGiocatore.constFind(lette[i].IDGiocatore);
             it != perGiocatore.constEnd() && it.key() == lette[i].IDGiocatore; ++it) {
            RigaConTesserato<Riga> l{lette[i]};
            l.riga.Ruolo = it->ruolo;
            l.idTesserato = it->id;
            l.venduto = it->venduto;
            l.infortunato = it->infortunato;
            conTesserato << l;
        }
    QList<Riga> valide = registrazioniValide(conTesserato, tipo);
    // By role, then by name in the engine's text order (letter case aside).
    std::stable_sort(valide.begin(), valide.end(), [](const Riga &a, const Riga &b) {
        if (a.Ruolo != b.Ruolo)
            return a.Ruolo < b.Ruolo;
        return QString::compare(a.Nome, b.Nome, Qt::CaseInsensitive) < 0;
    });
    righe += valide;
}

} // namespace

void CaricaFormazione(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega, QList<RigaFormazione> &righe)
{
    carica(db, idIncontro, idSquadra, idLega, righe, Tipo::Base);
}

void CaricaFormazioneConPunteggio(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                                  QList<RigaFormazioneConPunteggio> &righe)
{
    carica(db, idIncontro, idSquadra, idLega, righe, Tipo::ConPunteggio);
}

void CaricaFormazioneAttuale(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega,
                             QList<RigaFormazione> &righe)
{
    carica(db, idIncontro, idSquadra, idLega, righe, Tipo::Attuale);
}

} // namespace qvr
