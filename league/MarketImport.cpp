/*
 * Brings a roster from another league file into a team of this league. SmistaRosaDaImportare
 * splits the foreign roster by whether this league's archive knows each name, and ImportaComeAltro
 * gives an unknown player an archive identity. The chosen players then go to
 * AvvisoTroppiGiocatori, which only returns a warning text, and to RegistraImportazione, which
 * empties the team and writes everything in a single level.
 */
#include "league/MarketImport.h"

#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/LivelloComando.h"
#include "league/MarketOperations.h"

namespace qvr {

QString TestoContrattoImportato(qint16 contratto)
{
    return contratto >= 101 ? QString::number(contratto - 100) + u'P' : QString::number(contratto);
}

RosaImportata SmistaRosaDaImportare(LeagueDb &db, const QList<RigaRosa> &rosa)
{
    RosaImportata r;
    for (qsizetype i = 1; i < rosa.size(); ++i) {
        const RigaRosa &riga = rosa[i];
        if (riga.AnnoDiContratto == kContrattoSostituto || riga.AnnoDiContratto == kContrattoPrestito)
            continue;
        GiocatoreImportato g;
        g.contratto = riga.AnnoDiContratto;
        g.costo = riga.CostoAcq;
        const QString contratto = QStringLiteral(" [") + TestoContrattoImportato(riga.AnnoDiContratto) + u']';
        cGiocatoreA trovato;
        trovato.Nome = riga.NomeGiocatore.trimmed();
        // The search goes by name and fills the rest of trovato, so id, role and displayed name
        // come from this league's archive. For a name not found, idGiocatore and ruolo stay 0
        // until ImportaComeAltro sets them.
        if (CercaGiocatorePerNome(db, trovato)) {
            g.idGiocatore = trovato.ID;
            g.ruolo = trovato.Ruolo;
            g.testo = LetteraRuolo(int(trovato.Ruolo)) + QStringLiteral(": ") + trovato.Nome.trimmed() + contratto;
            r.trovati << g;
        } else {
            g.testo = riga.NomeGiocatore.trimmed() + contratto;
            r.nonTrovati << g;
        }
    }
    return r;
}

GiocatoreImportato ImportaComeAltro(const GiocatoreImportato &nonTrovato, qint32 id, quint8 ruolo, const QString &nome)
{
    // Starting from a copy keeps the other league's contract and cost; only identity, role and
    // text are replaced.
    GiocatoreImportato g = nonTrovato;
    g.idGiocatore = id;
    g.ruolo = ruolo;
    g.testo = LetteraRuolo(int(ruolo)) + QStringLiteral(": ") + nome.trimmed() + QStringLiteral(" [")
              + QString::number(nonTrovato.contratto) + u']';
    return g;
}

qint16 ContrattoImportato(qint16 contratto, bool decrementa)
{
    // The sum is made as int, so 32767 + 1 does not overflow before qMin caps it at the 16-bit
    // maximum.
    if (!decrementa)
        return qint16(qMin(contratto + 1, 32767));
    // The floor depends on the kind of contract: 103 gives 102 and 101 stays 101, while 3 gives 2
    // and 1 stays 1.
    const qint16 minimo = contratto >= 101 ? 101 : 1;
    return contratto - 1 < minimo ? minimo : qint16(contratto - 1);
}

QString AvvisoTroppiGiocatori(const RegoleMercato &r, const QList<GiocatoreImportato> &scelti)
{
    if (r.RoseLibere)
        return {};
    std::array<int, 4> n{0, 0, 0, 0};
    // A role outside 1 to 4, such as the 0 of an unmatched player, is not counted, as it would
    // index outside the array.
    for (const GiocatoreImportato &g : scelti)
        if (g.ruolo >= 1 && g.ruolo <= 4)
            ++n[size_t(g.ruolo - 1)];
    bool troppi = false;
    // One role over its limit is enough for the warning, which then lists all four counts; a role
    // filled exactly does not trigger it.
    for (size_t k = 0; k < 4; ++k)
        troppi = troppi || n[k] > r.DimensioniRosa[k];
    if (!troppi)
        return {};
    static const char *const ruoli[] = {"Portieri: ", "Difensori: ", "Centrocampisti: ", "Attaccanti: "};
    QString testo = QStringLiteral("Stai importando più giocatori di quelli ammessi nelle rose della nuova lega: ");
    for (size_t k = 0; k < 4; ++k)
        testo += u'\r' + QString::fromLatin1(ruoli[k]) + QString::number(n[k]) + QStringLiteral(" [Max: ")
                 + QString::number(r.DimensioniRosa[k]) + u']';
    return testo;
}

bool RegistraImportazione(LeagueDb &db, qint32 idSquadra, const QList<GiocatoreImportato> &scelti, bool decrementa,
                          const std::optional<cFantasquadra> &datiSquadra)
{
    return InLivelloProprio(db, QStringLiteral("ImportaSquadra"), [&] {
        // The emptying belongs to the same level as the writes, so a later failure gives the team
        // its old contents back.
        SvuotaFantasquadra(db, idSquadra);
        if (datiSquadra) {
            // The team's row is read after the emptying and only the fields listed below are
            // replaced, so everything else in it is written back as it stands now.
            cFantasquadra s;
            s.ID = idSquadra;
            if (!LeggiFantasquadra(db, s))
                return false;
            const cFantasquadra &d = *datiSquadra;
            s.Nome = d.Nome;
            s.Presidente = d.Presidente;
            s.Email = d.Email;
            s.Telef1 = d.Telef1;
            s.Telef2 = d.Telef2;
            s.Telef3 = d.Telef3;
            s.Codice = d.Codice;
            s.Password = d.Password;
            s.TipoMaglia = d.TipoMaglia;
            s.TipoPantaloncino = d.TipoPantaloncino;
            s.TipoCalzettone = d.TipoCalzettone;
            s.ColoreMaglia1 = d.ColoreMaglia1;
            s.ColoreMaglia2 = d.ColoreMaglia2;
            s.ColoreMaglia3 = d.ColoreMaglia3;
            s.ColorePantaloncino1 = d.ColorePantaloncino1;
            s.ColorePantaloncino2 = d.ColorePantaloncino2;
            s.ColoreCalzettone1 = d.ColoreCalzettone1;
            s.ColoreCalzettone2 = d.ColoreCalzettone2;
            if (!AggiornaFantasquadra(db, s))
                return false;
        }
        for (const GiocatoreImportato &g : scelti) {
            cTesserato t;
            t.IDSquadra = idSquadra;
            t.IDGiocatore = g.idGiocatore;
            t.Ruolo = g.ruolo;
            t.AnnoDiContratto = ContrattoImportato(g.contratto, decrementa);
            t.CostoAcq = g.costo;
            t.CostoCess = 0;
            t.Venduto = false;
            t.InizioInfortunio = -1;
            t.IDSostituito = 0;
            // The registration goes in first because its ledger entry carries t.ID. The cost is
            // always entered as money out: 12 becomes -12.
            if (!AggiungiTesserato(db, t)
                || !AggiungiVoceMercato(db, idSquadra, QStringLiteral("Conferma di ") + g.testo.trimmed(),
                                        -qAbs(g.costo), t.ID))
                return false;
        }
        return true;
    });
}

} // namespace qvr
