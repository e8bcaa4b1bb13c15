#include "db/teams/MatchSheets.h"

#include "db/records/cTabellino.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {

const QString kTabella = QStringLiteral("Tabellino");
constexpr int kLarghezzaColonna = 254;

QList<dao::Variant> chiave(const cTabellino &t)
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

qint16 intero16(const dao::Field &campo)
{
    return qint16(dao::roundHalfEven(decimaleRichiesto(campo)));
}

} // namespace

bool AggiungiTabellino(LeagueDb &db, const cTabellino &t)
{
    bool aggiunto = false;
    suTabellaRecord(db, kTabella, QStringLiteral("AggiungiTabellino"), [&](dao::Recordset &rs) {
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
        const auto valore = [&](const char *nome, double v, bool esiste) {
            const QString colonna = QString::fromLatin1(nome);
            rs[colonna].SetValue(v);
            rs[colonna + QStringLiteral("Esiste")].SetValue(esiste);
        };
        valore("ParzialeSquadra", t.ParzialeSquadra, t.ParzialeSquadraEsiste);
        valore("FattoreCampo", t.FattoreCampo, t.FattoreCampoEsiste);
        valore("ModPortiere", t.ModPortiere, t.ModPortiereEsiste);
        valore("ModDifesa", t.ModDifesa, t.ModDifesaEsiste);
        valore("ModCentrocampo", t.ModCentrocampo, t.ModCentrocampoEsiste);
        valore("ModAttacco", t.ModAttacco, t.ModAttaccoEsiste);
        valore("ModModulo", t.ModModulo, t.ModModuloEsiste);
        valore("ModM1Pers", t.ModM1Pers, t.ModM1PersEsiste);
        valore("ModM2Pers", t.ModM2Pers, t.ModM2PersEsiste);
        valore("ModM3Pers", t.ModM3Pers, t.ModM3PersEsiste);
        valore("TotaleSquadra", t.TotaleSquadra, t.TotaleSquadraEsiste);
        rs["Gol"].SetValue(int(t.Gol));
        rs["GolEsiste"].SetValue(t.GolEsiste);
        rs.Update();
        aggiunto = true;
    });
    return aggiunto;
}

bool LeggiTabellino(LeagueDb &db, cTabellino &t)
{
    bool letto = false;
    suTabellaRecord(db, kTabella, QStringLiteral("LeggiTabellino"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, chiave(t)))
            return;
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
        const auto valore = [&](const char *nome, double &v, bool &esiste) {
            const QString colonna = QString::fromLatin1(nome);
            v = decimaleRichiesto(rs[colonna]);
            esiste = booleanoRichiesto(rs[colonna + QStringLiteral("Esiste")]);
        };
        valore("ParzialeSquadra", t.ParzialeSquadra, t.ParzialeSquadraEsiste);
        valore("FattoreCampo", t.FattoreCampo, t.FattoreCampoEsiste);
        valore("ModPortiere", t.ModPortiere, t.ModPortiereEsiste);
        valore("ModDifesa", t.ModDifesa, t.ModDifesaEsiste);
        valore("ModCentrocampo", t.ModCentrocampo, t.ModCentrocampoEsiste);
        valore("ModAttacco", t.ModAttacco, t.ModAttaccoEsiste);
        valore("ModModulo", t.ModModulo, t.ModModuloEsiste);
        valore("ModM1Pers", t.ModM1Pers, t.ModM1PersEsiste);
        valore("ModM2Pers", t.ModM2Pers, t.ModM2PersEsiste);
        valore("ModM3Pers", t.ModM3Pers, t.ModM3PersEsiste);
        valore("TotaleSquadra", t.TotaleSquadra, t.TotaleSquadraEsiste);
        t.Gol = intero16(rs["Gol"]);
        t.GolEsiste = booleanoRichiesto(rs["GolEsiste"]);
        letto = true;
    });
    return letto;
}

bool EliminaTabellino(LeagueDb &db, const cTabellino &t)
{
    bool fatto = false;
    suTabellaRecord(db, kTabella, QStringLiteral("EliminaTabellino"), [&](dao::Recordset &rs) {
        const bool trovato = cercaChiave(rs, chiave(t));
        eliminaPerChiave(rs, chiave(t));
        fatto = trovato;
    });
    return fatto;
}

} // namespace qvr
