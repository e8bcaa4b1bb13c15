#include "db/teams/MatchSheets.h"

#include "db/records/cTabellino.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/MatchSheetTable.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {

const QString kTabella = QStringLiteral("Tabellino");
constexpr int kLarghezzaColonna = 254;

QList<dao::Variant> chiaveTabellino(const cTabellino &t)
{
    return {t.IDIncontro, t.IDSquadra, t.IDLega};
}

// A main list: its first 254 characters in the column, the rest, whole, in the continuation.
void scriviLista(dao::Recordset &rs, const QString &colonna, const QString &testo)
{
    const QString t = testo.trimmed();
    rs[colonna].SetValue(testoONull(t.left(kLarghezzaColonna)));
    rs[colonna + u'2'].SetValue(testoONull(t.mid(kLarghezzaColonna)));
}

QString leggiLista(const dao::Recordset &rs, const QString &colonna)
{
    return rs[colonna].Value().toString() + rs[colonna + u'2'].Value().toString();
}

// The lists without continuation: a text the column cannot hold is refused by the engine
// (and reported), never cut.
void scriviTesto(dao::Recordset &rs, const QString &colonna, const QString &testo)
{
    rs[colonna].SetValue(testoONull(testo.trimmed()));
}

// The values that come with a presence flag (the column of the same name and "Esiste").
struct ValoreConFlag
{
    const char *colonna;
    double cTabellino::*valore;
    bool cTabellino::*esiste;
};

const ValoreConFlag kValori[] = {
    {"ParzialeSquadra", &cTabellino::ParzialeSquadra, &cTabellino::ParzialeSquadraEsiste},
    {"FattoreCampo", &cTabellino::FattoreCampo, &cTabellino::FattoreCampoEsiste},
    {"ModPortiere", &cTabellino::ModPortiere, &cTabellino::ModPortiereEsiste},
    {"ModDifesa", &cTabellino::ModDifesa, &cTabellino::ModDifesaEsiste},
    {"ModCentrocampo", &cTabellino::ModCentrocampo, &cTabellino::ModCentrocampoEsiste},
    {"ModAttacco", &cTabellino::ModAttacco, &cTabellino::ModAttaccoEsiste},
    {"ModModulo", &cTabellino::ModModulo, &cTabellino::ModModuloEsiste},
    {"ModM1Pers", &cTabellino::ModM1Pers, &cTabellino::ModM1PersEsiste},
    {"ModM2Pers", &cTabellino::ModM2Pers, &cTabellino::ModM2PersEsiste},
    {"ModM3Pers", &cTabellino::ModM3Pers, &cTabellino::ModM3PersEsiste},
    {"TotaleSquadra", &cTabellino::TotaleSquadra, &cTabellino::TotaleSquadraEsiste},
};

qint16 intero16(const dao::Field &campo)
{
    return qint16(dao::roundHalfEven(decimaleRichiesto(campo)));
}

} // namespace

namespace {

void aggiungiTabellino(dao::Recordset &rs, const cTabellino &t)
{
    rs.AddNew();
    rs["IDSquadra"].SetValue(t.IDSquadra);
    rs["IDLega"].SetValue(t.IDLega);
    rs["IDIncontro"].SetValue(t.IDIncontro);
    scriviLista(rs, QStringLiteral("Lista"), t.Lista);
    scriviLista(rs, QStringLiteral("Ruolo"), t.Ruolo);
    scriviLista(rs, QStringLiteral("Voto"), t.Voto);
    scriviLista(rs, QStringLiteral("Modif"), t.Modif);
    scriviLista(rs, QStringLiteral("Tot"), t.Tot);
    rs["Supplementari"].SetValue(t.Supplementari);
    scriviTesto(rs, QStringLiteral("ListaSupplementari"), t.ListaSupplementari);
    scriviTesto(rs, QStringLiteral("VotoSupplementari"), t.VotoSupplementari);
    rs["ParzialeSquadraSupplementari"].SetValue(t.ParzialeSquadraSupplementari);
    rs["FattoreCampoSupplementari"].SetValue(t.FattoreCampoSupplementari);
    rs["GolSupplementari"].SetValue(int(t.GolSupplementari));
    rs["Rigori"].SetValue(t.Rigori);
    scriviTesto(rs, QStringLiteral("ListaRigori"), t.ListaRigori);
    scriviTesto(rs, QStringLiteral("VotoRigori"), t.VotoRigori);
    rs["GolRigori"].SetValue(int(t.GolRigori));
    for (const ValoreConFlag &v : kValori) {
        const QString colonna = QString::fromLatin1(v.colonna);
        rs[colonna].SetValue(t.*v.valore);
        rs[colonna + QStringLiteral("Esiste")].SetValue(t.*v.esiste);
    }
    rs["Gol"].SetValue(int(t.Gol));
    rs["GolEsiste"].SetValue(t.GolEsiste);
    rs.Update();
}

// True when the key had a row.
bool elimina(dao::Recordset &rs, const cTabellino &t)
{
    const bool trovato = cercaChiave(rs, chiaveTabellino(t));
    eliminaPerChiave(rs, chiaveTabellino(t));
    return trovato;
}

bool leggiTabellino(dao::Recordset &rs, cTabellino &t)
{
    if (!cercaChiave(rs, chiaveTabellino(t)))
        return false;
    LeggiCampiTabellino(rs, t);
    return true;
}

} // namespace

bool AggiungiTabellino(LeagueDb &db, const cTabellino &t)
{
    return suTabellaRecord(db, kTabella, QStringLiteral("AggiungiTabellino"),
                           [&](dao::Recordset &rs) { aggiungiTabellino(rs, t); });
}

void LeggiCampiTabellino(const dao::Recordset &rs, cTabellino &t)
{
    t.IDIncontro = interoRichiesto(rs["IDIncontro"]);
    t.IDSquadra = interoRichiesto(rs["IDSquadra"]);
    t.IDLega = interoRichiesto(rs["IDLega"]);
    t.Lista = leggiLista(rs, QStringLiteral("Lista"));
    t.Voto = leggiLista(rs, QStringLiteral("Voto"));
    t.Ruolo = leggiLista(rs, QStringLiteral("Ruolo"));
    t.Modif = leggiLista(rs, QStringLiteral("Modif"));
    t.Tot = leggiLista(rs, QStringLiteral("Tot"));
    t.ListaSupplementari = rs["ListaSupplementari"].Value().toString();
    t.VotoSupplementari = rs["VotoSupplementari"].Value().toString();
    t.ListaRigori = rs["ListaRigori"].Value().toString();
    t.VotoRigori = rs["VotoRigori"].Value().toString();
    t.Supplementari = booleanoRichiesto(rs["Supplementari"]);
    t.FattoreCampoSupplementari = decimaleRichiesto(rs["FattoreCampoSupplementari"]);
    t.ParzialeSquadraSupplementari = decimaleRichiesto(rs["ParzialeSquadraSupplementari"]);
    t.GolSupplementari = intero16(rs["GolSupplementari"]);
    t.Rigori = booleanoRichiesto(rs["Rigori"]);
    t.GolRigori = intero16(rs["GolRigori"]);
    for (const ValoreConFlag &v : kValori) {
        const QString colonna = QString::fromLatin1(v.colonna);
        t.*v.valore = decimaleRichiesto(rs[colonna]);
        t.*v.esiste = booleanoRichiesto(rs[colonna + QStringLiteral("Esiste")]);
    }
    t.Gol = intero16(rs["Gol"]);
    t.GolEsiste = booleanoRichiesto(rs["GolEsiste"]);
}

bool LeggiTabellino(LeagueDb &db, cTabellino &t)
{
    bool letto = false;
    suTabellaRecord(db, kTabella, QStringLiteral("LeggiTabellino"),
                    [&](dao::Recordset &rs) { letto = leggiTabellino(rs, t); });
    return letto;
}

bool EliminaTabellino(LeagueDb &db, const cTabellino &t)
{
    bool fatto = false;
    suTabellaRecord(db, kTabella, QStringLiteral("EliminaTabellino"), [&](dao::Recordset &rs) { fatto = elimina(rs, t); });
    return fatto;
}

TabellaTabellini::TabellaTabellini(LeagueDb &db)
    : m_db(db)
{
}

TabellaTabellini::~TabellaTabellini()
{
    dao::onErrorResumeNext([&] { m_rs.Close(); });
}

template <class Corpo>
bool TabellaTabellini::su(const QString &procedura, Corpo &&corpo)
{
    try {
        if (m_rs.isNothing())
            m_rs = m_db.leagueRecordHandle().OpenRecordset(kTabella, dao::dbOpenTable);
        corpo(m_rs);
        return true;
    } catch (const dao::DaoError &e) {
        // As the free procedures: the table is closed (an unsaved row dropped), to be opened
        // again by the next call.
        dao::onErrorResumeNext([&] { m_rs.Close(); });
        m_rs = {};
        m_db.GestisciErroreDB(e, procedura);
        return false;
    }
}

bool TabellaTabellini::Leggi(cTabellino &t)
{
    bool letto = false;
    su(QStringLiteral("LeggiTabellino"), [&](dao::Recordset &rs) { letto = leggiTabellino(rs, t); });
    return letto;
}

bool TabellaTabellini::Aggiungi(const cTabellino &t)
{
    return su(QStringLiteral("AggiungiTabellino"), [&](dao::Recordset &rs) { aggiungiTabellino(rs, t); });
}

bool TabellaTabellini::Elimina(const cTabellino &t)
{
    bool fatto = false;
    su(QStringLiteral("EliminaTabellino"), [&](dao::Recordset &rs) { fatto = elimina(rs, t); });
    return fatto;
}

} // namespace qvr
