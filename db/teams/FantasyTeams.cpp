#include "db/teams/FantasyTeams.h"

#include "db/records/cFantasquadra.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"
#include "db/teams/RecordValues.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kTabellaFantasquadre = QStringLiteral("Fantasquadra");

void scriviFantasquadra(dao::Recordset &rs, const cFantasquadra &s)
{
    rs["NumeroSquadra"].SetValue(int(s.NumeroSquadra));
    rs["Nome"].SetValue(campi::testoONull(s.Nome));
    rs["Presidente"].SetValue(campi::testoONull(s.Presidente));
    rs["Telef1"].SetValue(campi::testoONull(s.Telef1));
    rs["Telef2"].SetValue(campi::testoONull(s.Telef2));
    rs["Telef3"].SetValue(campi::testoONull(s.Telef3));
    rs["Email"].SetValue(campi::testoONull(s.Email));
    rs["Codice"].SetValue(campi::testoONull(s.Codice));
    rs["Password"].SetValue(campi::testoONull(s.Password));
    rs["OperazioniP"].SetValue(int(s.OperazioniP));
    rs["OperazioniDCA"].SetValue(int(s.OperazioniDCA));
    rs["CreditiBonus"].SetValue(s.CreditiBonus);
    rs["PresGioc"].SetValue(s.PresGioc);
    rs["CMTerminato"].SetValue(s.CMTerminato);
    rs["TipoMaglia"].SetValue(s.TipoMaglia);
    rs["TipoPantaloncino"].SetValue(s.TipoPantaloncino);
    rs["TipoCalzettone"].SetValue(s.TipoCalzettone);
    rs["ColoreMaglia1"].SetValue(s.ColoreMaglia1);
    rs["ColoreMaglia2"].SetValue(s.ColoreMaglia2);
    rs["ColoreMaglia3"].SetValue(s.ColoreMaglia3);
    rs["ColorePantaloncino1"].SetValue(s.ColorePantaloncino1);
    rs["ColorePantaloncino2"].SetValue(s.ColorePantaloncino2);
    rs["ColoreCalzettone1"].SetValue(s.ColoreCalzettone1);
    rs["ColoreCalzettone2"].SetValue(s.ColoreCalzettone2);
    rs["IDDIvisione"].SetValue(s.IDDIvisione);
}

} // namespace THIS_FILE
} // namespace

void LeggiFantasquadraDaRiga(const dao::Recordset &rs, cFantasquadra &s, bool contatoriEDivisione)
{
    s.ID = interoRichiesto(rs["ID"]);
    s.NumeroSquadra = qint16(interoRichiesto(rs["NumeroSquadra"]));
    s.Nome = rs["Nome"].Value().toString();
    s.Presidente = rs["Presidente"].Value().toString();
    s.Telef1 = rs["Telef1"].Value().toString();
    s.Telef2 = rs["Telef2"].Value().toString();
    s.Telef3 = rs["Telef3"].Value().toString();
    s.Email = rs["Email"].Value().toString();
    s.Codice = rs["Codice"].Value().toString();
    s.Password = rs["Password"].Value().toString();
    if (contatoriEDivisione) {
        s.OperazioniP = quint8(rs["OperazioniP"].Value().toInt());
        s.OperazioniDCA = quint8(rs["OperazioniDCA"].Value().toInt());
    }
    s.CreditiBonus = interoRichiesto(rs["CreditiBonus"]);
    s.PresGioc = booleanoRichiesto(rs["PresGioc"]);
    s.CMTerminato = booleanoRichiesto(rs["CMTerminato"]);
    s.TipoMaglia = interoRichiesto(rs["TipoMaglia"]);
    s.TipoPantaloncino = interoRichiesto(rs["TipoPantaloncino"]);
    s.TipoCalzettone = interoRichiesto(rs["TipoCalzettone"]);
    s.ColoreMaglia1 = interoRichiesto(rs["ColoreMaglia1"]);
    s.ColoreMaglia2 = interoRichiesto(rs["ColoreMaglia2"]);
    s.ColoreMaglia3 = interoRichiesto(rs["ColoreMaglia3"]);
    s.ColorePantaloncino1 = interoRichiesto(rs["ColorePantaloncino1"]);
    s.ColorePantaloncino2 = interoRichiesto(rs["ColorePantaloncino2"]);
    s.ColoreCalzettone1 = interoRichiesto(rs["ColoreCalzettone1"]);
    s.ColoreCalzettone2 = interoRichiesto(rs["ColoreCalzettone2"]);
    if (contatoriEDivisione)
        s.IDDIvisione = rs["IDDIvisione"].Value().toInt();
}

bool LeggiFantasquadra(LeagueDb &db, cFantasquadra &squadra)
{
    bool letta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("LeggiFantasquadra"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {squadra.ID}))
            return;
        LeggiFantasquadraDaRiga(rs, squadra, true);
        letta = true;
    });
    return letta;
}

bool AggiornaFantasquadra(LeagueDb &db, const cFantasquadra &squadra)
{
    bool scritta = false;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("AggiornaFantasquadra"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, {squadra.ID}))
            return;
        rs.Edit();
        THIS_FILE::scriviFantasquadra(rs, squadra);
        rs.Update();
        scritta = true;
    });
    return scritta;
}

bool AggiungiFantasquadra(LeagueDb &db, cFantasquadra &squadra)
{
    bool aggiunta = false;
    qint32 nuovoID = 0;
    suTabellaRecord(db, THIS_FILE::kTabellaFantasquadre, QStringLiteral("AggiungiFantasquadra"), [&](dao::Recordset &rs) {
        rs.AddNew();
        nuovoID = rs["ID"].Value().toInt();
        THIS_FILE::scriviFantasquadra(rs, squadra);
        rs.Update();
        aggiunta = true;
    });
    // A row that was not saved leaves no ID behind.
    if (aggiunta)
        squadra.ID = nuovoID;
    return aggiunta;
}

qint32 PrimoNumeroSquadraLibero(LeagueDb &db)
{
    // One query for all numbers in use; the first gap from 1 is the answer.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT NumeroSquadra FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
    qint32 candidato = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 numero = rs[0].Value().toInt();
        if (numero == candidato)
            ++candidato;
        else if (numero > candidato)
            break;
    }
    rs.Close();
    return candidato;
}

bool CercaFantasquadraPerNome(LeagueDb &db, cFantasquadra &squadra)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS pNome Text; SELECT ID FROM Fantasquadra WHERE Nome=[pNome];"));
    q.SetParameter(QStringLiteral("pNome"), squadra.Nome.trimmed());
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    const bool trovata = !rs.Eof();
    const qint32 id = trovata ? rs[0].Value().toInt() : 0;
    rs.Close();
    q.Close();
    if (!trovata)
        return false;
    cFantasquadra letta = squadra;
    letta.ID = id;
    if (!LeggiFantasquadra(db, letta))
        return false;
    squadra = letta;
    return true;
}

} // namespace qvr
