#include "db/teams/LineupRowReading.h"

#include "db/records/cFormazione.h"
#include "platform/dao/Dao.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace qvr::formazioni {

namespace {
namespace THIS_FILE {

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
constexpr int kNumeroPunteggio = 28;

template <class Riga>
void leggiComuni(const Campi &campi, Riga &r)
{
    r.IDGiocatore = campi[0].toInt();
    r.CodiceDudud = campi[1].toInt();
    r.Extracom = campi[2].toBool();
    r.Nome = campi[3].toString();
    r.Pos = qint16(campi[4].toInt());
    r.Rig = qint16(campi[5].toInt());
    r.Entrato = campi[6].toBool();
    r.EntratoRiserva = campi[7].toBool();
    r.Manuale = campi[8].toInt();   // Null reads 0
    r.NomeSquadra = campi[9].toString();
    r.IDSquadraDiA = campi[10].toInt();
    r.IDLega = campi[11].toInt();
}

// One row as a line-up may show it: a row as read (by its place in the rows read) with one
// registration of its player. Rows are copied only once chosen and ordered.
struct Candidata
{
    qint32 giocatore = 0;
    int riga = 0;
    quint8 ruolo = 0;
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
QList<Candidata> registrazioniValide(const QList<Candidata> &candidate, Tipo tipo)
{
    // The usual side: one registration per player, none ended. Every one counts, as the rules
    // below would find, without their tables.
    if (tipo != Tipo::Attuale
        && std::none_of(candidate.begin(), candidate.end(), [](const Candidata &c) { return c.venduto; })) {
        std::vector<qint32> giocatori;
        giocatori.reserve(std::size_t(candidate.size()));
        for (const Candidata &c : candidate)
            giocatori.push_back(c.giocatore);
        std::sort(giocatori.begin(), giocatori.end());
        if (std::adjacent_find(giocatori.begin(), giocatori.end()) == giocatori.end())
            return candidate;
    }
    QHash<qint32, bool> haCorrente;
    QHash<qint32, qint32> ultimoFinito;
    QHash<qint32, QSet<int>> ruoliFiniti;
    for (const Candidata &c : candidate) {
        if (!c.venduto) {
            haCorrente[c.giocatore] = true;
        } else {
            ruoliFiniti[c.giocatore].insert(c.ruolo);
            ultimoFinito[c.giocatore] = std::max(ultimoFinito.value(c.giocatore), c.idTesserato);
        }
    }
    QList<Candidata> tenute;
    tenute.reserve(candidate.size());
    QSet<QPair<qint32, int>> giaViste;
    QHash<qint32, int> righePerGiocatore;
    for (const Candidata &c : candidate) {
        bool tieni;
        if (tipo == Tipo::Attuale)
            tieni = !c.venduto && !c.infortunato;
        else if (haCorrente.value(c.giocatore))
            tieni = !c.venduto;
        else
            tieni = c.idTesserato == ultimoFinito.value(c.giocatore);
        if (!tieni || giaViste.contains({c.giocatore, int(c.ruolo)}))
            continue;
        giaViste.insert({c.giocatore, int(c.ruolo)});
        ++righePerGiocatore[c.giocatore];
        tenute << c;
    }
    if (ruoliFiniti.isEmpty())
        return tenute;
    QList<Candidata> valide;
    valide.reserve(tenute.size());
    for (const Candidata &c : tenute) {
        if (righePerGiocatore.value(c.giocatore) > 1 && ruoliFiniti.value(c.giocatore).contains(c.ruolo))
            continue;
        valide << c;
    }
    return valide;
}

} // namespace THIS_FILE
} // namespace

const char *const kColonneRegistrazioni =
    "Tesserato.IDSquadra, Tesserato.IDGiocatore, Tesserato.Ruolo, Tesserato.ID, Tesserato.Venduto, "
    "Tesserato.InizioInfortunio";

const char *const kColonneGiocatore = "GiocatoreA.CodiceDudud, GiocatoreA.Extracom, GiocatoreA.Nome";

QString colonnePunteggio()
{
    // Without the separator that follows the common columns.
    return QLatin1String(THIS_FILE::kColonnePunteggio).mid(2);
}

QString colonne(Tipo tipo)
{
    QString sql = QLatin1String(THIS_FILE::kColonneComuni);
    if (tipo == Tipo::ConPunteggio)
        sql += QLatin1String(THIS_FILE::kColonnePunteggio);
    return sql;
}

int numeroColonne(Tipo tipo)
{
    return THIS_FILE::kNumeroComuni + (tipo == Tipo::ConPunteggio ? THIS_FILE::kNumeroPunteggio : 0);
}

QString origine(Tipo tipo)
{
    QString from = QStringLiteral("((((Formazione INDEXED BY IDIncontro INNER JOIN GiocatoreA ON GiocatoreA.ID = Formazione.IDGioc) INNER "
                                  "JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
                                  "(GiocaIn.Giornata = Incontro.GiornataDiA AND GiocaIn.IDGiocatore = GiocatoreA.ID)) "
                                  "INNER JOIN SquadraDiA ON SquadraDiA.ID = GiocaIn.IDSquadra)");
    if (tipo == Tipo::ConPunteggio)
        from = QStringLiteral("(%1 INNER JOIN Punteggio ON Punteggio.ID = GiocaIn.IDPunteggio)").arg(from);
    return from;
}

Campi::Campi(const dao::Recordset &rs, int numero)
{
    m_campi.reserve(std::size_t(numero));
    for (int i = 0; i < numero; ++i)
        m_campi.push_back(rs[i]);
}

void leggiRiga(const Campi &campi, RigaFormazione &r)
{
    THIS_FILE::leggiComuni(campi, r);
}

void leggiRiga(const Campi &campi, RigaFormazioneConPunteggio &r)
{
    THIS_FILE::leggiComuni(campi, r);
    leggiPunteggio(campi, THIS_FILE::kNumeroComuni, r);
}

template <class Valori>
void leggiPunteggio(const Valori &campi, int prima, RigaFormazioneConPunteggio &r)
{
    const int c = prima;
    const auto byte = [&](int i) { return quint8(campi[c + i].toInt()); };
    const auto flag = [&](int i) { return campi[c + i].toBool(); };
    const auto dec = [&](int i) { return campi[c + i].toDouble(); };
    r.IDPunteggio = campi[c].toInt();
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
    r.Finder1 = campi[c + 26].toInt();
    r.Finder2 = campi[c + 27].toInt();
}

template void leggiPunteggio(const Campi &, int, RigaFormazioneConPunteggio &);
template void leggiPunteggio(const dao::Row &, int, RigaFormazioneConPunteggio &);

namespace {
namespace THIS_FILE {

// The registrations row by row, by team. A team's registrations mostly come one after another
// (a roster is bought at once), so its entry is looked up again only when the team changes;
// no other team is added in between, which could move it.
class LettoreRegistrazioni
{
public:
    explicit LettoreRegistrazioni(QHash<qint32, DatiGiocatore> *giocatori) : m_giocatori(giocatori) {}

    template <class Valori>
    void riga(const Valori &c)
    {
        // Room for a whole roster at once: growing a team's table a row at a time moved it
        // several times.
        constexpr qsizetype kRegistrazioniDiUnaRosa = 32;
        const qint32 squadra = c[0].toInt();
        if (!m_squadra || squadra != m_idSquadra) {
            auto it = m_perSquadra.find(squadra);
            if (it == m_perSquadra.end()) {
                it = m_perSquadra.insert(squadra, {});
                it->reserve(kRegistrazioniDiUnaRosa);
            }
            m_squadra = &*it;
            m_idSquadra = squadra;
        }
        const qint32 giocatore = c[1].toInt();
        m_squadra->insert(giocatore, {c[3].toInt(), quint8(c[2].toInt()), c[4].toBool(), c[5].toInt() != -1});
        if (m_giocatori && !m_giocatori->contains(giocatore))
            m_giocatori->insert(giocatore, {c[6].toInt(), c[7].toBool(), c[8].toString()});
    }

    QHash<qint32, RegistrazioniSquadra> perSquadra() { return std::move(m_perSquadra); }

private:
    QHash<qint32, RegistrazioniSquadra> m_perSquadra;
    QHash<qint32, DatiGiocatore> *m_giocatori;
    qint32 m_idSquadra = 0;
    RegistrazioniSquadra *m_squadra = nullptr;
};

} // namespace THIS_FILE
} // namespace

QHash<qint32, RegistrazioniSquadra> leggiRegistrazioni(dao::Recordset &rs, QHash<qint32, DatiGiocatore> *giocatori)
{
    THIS_FILE::LettoreRegistrazioni lettore(giocatori);
    const Campi c(rs, giocatori ? 9 : 6);
    for (; !rs.Eof(); rs.MoveNext())
        lettore.riga(c);
    rs.Close();
    return lettore.perSquadra();
}

QHash<qint32, RegistrazioniSquadra> leggiRegistrazioni(dao::QueryDef &q, QHash<qint32, DatiGiocatore> *giocatori)
{
    THIS_FILE::LettoreRegistrazioni lettore(giocatori);
    q.ReadRows([&lettore](const dao::Row &c) { lettore.riga(c); });
    return lettore.perSquadra();
}

template <class Riga>
QList<Riga> righeConRuolo(const QList<Riga> &lette, const RegistrazioniSquadra &registrazioni, Tipo tipo,
                          qsizetype vuoteInTesta)
{
    QList<THIS_FILE::Candidata> candidate;
    candidate.reserve(lette.size());
    for (int i = 0; i < lette.size(); ++i) {
        const qint32 giocatore = lette[i].IDGiocatore;
        for (auto it = registrazioni.constFind(giocatore); it != registrazioni.constEnd() && it.key() == giocatore; ++it)
            candidate << THIS_FILE::Candidata{giocatore, i, it->ruolo, it->id, it->venduto, it->infortunato};
    }
    QList<THIS_FILE::Candidata> valide = THIS_FILE::registrazioniValide(candidate, tipo);
    std::stable_sort(valide.begin(), valide.end(), [&lette](const THIS_FILE::Candidata &a, const THIS_FILE::Candidata &b) {
        if (a.ruolo != b.ruolo)
            return a.ruolo < b.ruolo;
        return QString::compare(lette[a.riga].Nome, lette[b.riga].Nome, Qt::CaseInsensitive) < 0;
    });
    QList<Riga> righe(vuoteInTesta);
    righe.reserve(vuoteInTesta + valide.size());
    for (const THIS_FILE::Candidata &c : valide) {
        righe << lette[c.riga];
        righe.last().Ruolo = c.ruolo;
    }
    return righe;
}

template QList<RigaFormazione> righeConRuolo(const QList<RigaFormazione> &, const RegistrazioniSquadra &, Tipo,
                                             qsizetype);
template QList<RigaFormazioneConPunteggio> righeConRuolo(const QList<RigaFormazioneConPunteggio> &,
                                                          const RegistrazioniSquadra &, Tipo, qsizetype);
template QList<PosizioneFormazione> righeConRuolo(const QList<PosizioneFormazione> &, const RegistrazioniSquadra &,
                                                  Tipo, qsizetype);

} // namespace qvr::formazioni
