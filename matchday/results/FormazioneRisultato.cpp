/*
 * Lays out a team's line-up in rows and lets the manual substitutions on it be edited inside a
 * database level. Carica reads the rules and players, sizes and fills m_righe, restores stored
 * choices and then opens m_livello; the other methods work on those rows, so it must come first.
 * Each change of a choice ends in aggiornaConteggi, whose results Verifica judges. Conferma writes
 * the choices and ends the level, while Annulla drops it.
 */
#include "matchday/results/FormazioneRisultato.h"

#include "common/Numbers.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "db/teams/MatchSheetFormat.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "matchday/results/VistaIncontro.h"
#include "platform/dao/DaoError.h"

#include <QSet>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Rows 1 to 11 are starter slots and the list of substitutes starts at row 12; the conversions
// between rows and list entries all rest on this number.
constexpr int kPosti = 11;

} // namespace THIS_FILE
} // namespace

FormazioneRisultato::FormazioneRisultato(LeagueDb &db, const ContestoVoti &contesto)
    : m_db(db)
    , m_contesto(contesto)
{
}

FormazioneRisultato::~FormazioneRisultato() = default;

bool FormazioneRisultato::Carica(qint32 idLega, qint16 giornataDiA, qint32 idIncontro, qint32 idCompetizione,
                                 qint32 idSquadra)
{
    m_idLega = idLega;
    m_giornata = giornataDiA;
    m_idIncontro = idIncontro;
    m_idSquadra = idSquadra;
    m_competizione = cCompetizione{};
    m_competizione.ID = idCompetizione;
    LeggiCompetizione(m_db, m_competizione);
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(m_db, idCompetizione, m_moduli, ammessi);
    m_utilizzaTutti6 = GetParametroLega(m_db, ParametroLega::UtilizzaTutti6).toBool();

    QList<RigaFormazioneConPunteggio> formazione;
    CaricaFormazioneConPunteggio(m_db, idIncontro, idSquadra, idLega, formazione);
    // The first entry is not treated as a player; CorreggiVoto skips it too, by starting at index
    // 1.
    if (!formazione.isEmpty())
        formazione.removeFirst();
    bool manuale = false;
    int ultimaPanchina = 0;
    int titolari[5] = {};
    // One pass for what must be known before any row is filled: whether a manual choice is stored,
    // the last bench place, and the starters per role. Place 0 is a starter, a positive one the
    // bench, a negative one not fielded.
    for (const RigaFormazioneConPunteggio &g : formazione) {
        manuale = manuale || g.Manuale != 0;
        ultimaPanchina = std::max<int>(ultimaPanchina, g.Pos);
        if (g.Pos == 0 && g.Ruolo <= 4)
            ++titolari[g.Ruolo];
    }
    // Bench rows are addressed by place, so the highest place sets the size and gaps stay as empty
    // rows: places 1, 2 and 7 make 18 rows.
    m_righe = QList<RigaRisForm>(THIS_FILE::kPosti + ultimaPanchina);
    scegliModulo(titolari);
    // By role, then in the loader's order; a player without a role (his league file is
    // missing) comes last.
    for (int ruolo : {1, 2, 3, 4, 0})
        for (const RigaFormazioneConPunteggio &g : formazione)
            if (g.Ruolo == ruolo || (ruolo == 0 && g.Ruolo > 4))
                inserisci(g);

    m_manuale = false;
    if (manuale) {
        // Must come before the stored choices are put back, because switching on clears the choice
        // of every starter.
        ImpostaManuale(true);
        // The stored choices, as far as their starter and their substitute are still listed.
        for (const RigaFormazioneConPunteggio &g : formazione) {
            if (g.Manuale == 0)
                continue;
            for (int r = 1; r <= THIS_FILE::kPosti; ++r) {
                RigaRisForm &riga = m_righe[r - 1];
                if (riga.idGiocatore != g.IDGiocatore)
                    continue;
                if (g.Manuale == -1) {
                    // The official reserve is the entry after the last listed player: with 18 rows
                    // it is 18 - 11 + 1 = 8, and entries 1 to 7 are rows 12 to 18.
                    riga.voce = NumeroRighe() - THIS_FILE::kPosti + 1;
                    riga.sostituto = -1;
                } else {
                    for (int s = THIS_FILE::kPosti + 1; s <= NumeroRighe(); ++s)
                        if (m_righe[s - 1].idGiocatore == g.Manuale) {
                            riga.voce = s - THIS_FILE::kPosti;
                            riga.sostituto = g.Manuale;
                            break;
                        }
                }
                break;
            }
        }
    }
    // Needed again here, as the choices were written straight into the rows after ImpostaManuale
    // had counted.
    aggiornaConteggi();
    // Opened last, after all the reading. When it does not open, m_livello goes back to null,
    // which makes Conferma refuse.
    m_livello = std::make_unique<LivelloComando>(m_db);
    if (!m_livello->aperto()) {
        m_livello.reset();
        return false;
    }
    return true;
}

void FormazioneRisultato::scegliModulo(const int conteggi[5])
{
    // Takes the first allowed formation with room for the starters of each role, not an exact
    // match, so that an incomplete eleven still gets its blocks. With 4 defenders, 3 midfielders
    // and 2 forwards, a 4-4-2 fits and leaves one midfield slot empty.
    m_disposizione.reset();
    // Each formation has a single goalkeeper slot; with two there is no layout, and inserisci
    // fills from the top.
    if (conteggi[1] > 1)
        return;
    for (const cModulo &m : m_moduli)
        if (m.NumDife >= conteggi[2] && m.NumCent >= conteggi[3] && m.NumAtta >= conteggi[4]) {
            m_disposizione = m;
            return;
        }
}

void FormazioneRisultato::inserisci(const RigaFormazioneConPunteggio &g)
{
    int indice = -1;
    if (g.Pos == 0) {
        // The first free slot of the role's block; without a formation that holds the
        // starters, the first free slot from the top.
        int primo = 1;
        if (m_disposizione && g.Ruolo >= 1 && g.Ruolo <= 4) {
            // First row of each role's block. In a 4-4-2 the goalkeeper has row 1, defenders start
            // at 2, midfielders at 2 + 4 = 6 and forwards at 2 + 4 + 4 = 10.
            const int blocchi[5] = {1, 1, 2, 2 + m_disposizione->NumDife,
                                    2 + m_disposizione->NumDife + m_disposizione->NumCent};
            primo = blocchi[g.Ruolo];
        }
        // A slot is free while its name is empty. Starters without a role come in Carica's last
        // pass, so they take what the blocks left over.
        for (int r = primo; r <= THIS_FILE::kPosti && indice < 0; ++r)
            if (m_righe[r - 1].nome.isEmpty())
                indice = r - 1;
    } else if (g.Pos > 0) {
        indice = THIS_FILE::kPosti + g.Pos - 1;
    }
    // Players not fielded, and a starter for whom no slot is left, go below the bench, where they
    // lengthen the list of substitutes.
    if (indice < 0) {
        m_righe.append(RigaRisForm{});
        indice = int(m_righe.size()) - 1;
    }
    RigaRisForm &riga = m_righe[indice];
    riga = RigaRisForm{};
    riga.idGiocatore = g.IDGiocatore;
    riga.ruolo = g.Ruolo;
    const AspettoRuolo aspetto = aspettoRuolo(g.Ruolo);
    riga.ruoloTesto = aspetto.lettera;
    riga.coloreRuolo = aspetto.colore;
    riga.titolare = g.Pos == 0;
    riga.nonSchierato = g.Pos < 0;
    riga.nome = riga.titolare ? g.Nome.trimmed()
                              : g.Nome.trimmed() + QStringLiteral(" (") + g.NomeSquadra.trimmed() + u')';
    mostraVoto(riga, g);
}

void FormazioneRisultato::mostraVoto(RigaRisForm &riga, const RigaFormazioneConPunteggio &g) const
{
    const cCompetizione &c = m_competizione;
    const cPunteggio p = CreaPunteggioDaRiga(g);
    // The rounded grade goes through its text and back, so that the total below is built on the
    // figure as shown.
    const double voto = StrToDbl(NumeroTabellino(Arrotonda3Decimali(
        CalcolaVotoIncontro(m_contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1, c.UsaQuot2,
                            c.UsaQuot3, m_utilizzaTutti6, p, g.IDSquadraDiA, m_giornata, false)
            .Somma,
        m_db.ApprossimaLega)));
    // 0 and -1 both stand for no grade here; the points are then not computed at all, and events
    // without a grade show nothing.
    if (voto == 0 || voto == -1) {
        riga.voto = riga.tot = QStringLiteral("S.V.");
        riga.modif = QStringLiteral("-");
        riga.coloreVoto = riga.coloreTot = kColoreNero;
        return;
    }
    const double punti = Arrotonda3Decimali(
        CalcolaFantapuntiDettaglio(m_contesto, c.UsaTabellino, c.ID, p, riga.ruolo, g.IDSquadraDiA, m_giornata,
                                   c.UsaQuot1, c.UsaQuot2, c.UsaQuot3, m_utilizzaTutti6),
        m_db.ApprossimaLega);
    riga.voto = NumeroTabellino(voto);
    riga.coloreVoto = coloreVoto(riga.voto);
    riga.modif = NumeroTabellino(punti);
    // Adds the two rounded figures and rounds once more, so the total agrees with the grade and
    // points beside it.
    riga.tot = NumeroTabellino(Arrotonda3Decimali(voto + punti, m_db.ApprossimaLega));
    riga.coloreTot = coloreVoto(riga.tot);
}

void FormazioneRisultato::ImpostaManuale(bool attivo)
{
    // Switching off leaves the choices in the rows, but the counts, Verifica and Conferma then
    // ignore them; switching on again starts from none.
    m_manuale = attivo;
    if (attivo)
        prepara();
    aggiornaConteggi();
}

void FormazioneRisultato::prepara()
{
    for (int r = 1; r <= std::min(THIS_FILE::kPosti, NumeroRighe()); ++r) {
        m_righe[r - 1].voce = 0;
        m_righe[r - 1].sostituto = 0;
    }
}

QStringList FormazioneRisultato::VociSostituzione() const
{
    QStringList voci{QStringLiteral("Non sostituire")};
    // Empty bench rows give an entry too, with blank text: entry k must remain row 11 + k.
    for (int r = THIS_FILE::kPosti + 1; r <= NumeroRighe(); ++r)
        voci << m_righe[r - 1].nome.trimmed();
    voci << QStringLiteral("Riserva d'Ufficio");
    return voci;
}

void FormazioneRisultato::ScegliSostituto(int r, int voce)
{
    // An empty slot has nobody to replace, so the call is ignored; an entry out of range is
    // brought to the nearest end instead.
    if (r < 1 || r > THIS_FILE::kPosti || m_righe[r - 1].idGiocatore == 0)
        return;
    const int ultima = NumeroRighe() - THIS_FILE::kPosti + 1;
    RigaRisForm &riga = m_righe[r - 1];
    riga.voce = std::clamp(voce, 0, ultima);
    if (riga.voce == 0)
        riga.sostituto = 0;
    else if (riga.voce == ultima)
        riga.sostituto = -1;
    else
        riga.sostituto = m_righe[THIS_FILE::kPosti + riga.voce - 1].idGiocatore;
    aggiornaConteggi();
}

// Rebuilds the count, the formation text and its verdict from the first eleven rows, which must
// exist. A substitute counts under his own role: a midfielder for a defender turns 1-4-4-2 into
// 1-3-5-2.
void FormazioneRisultato::aggiornaConteggi()
{
    int ruoli[5] = {};
    m_sostituzioni = 0;
    for (int r = 1; r <= THIS_FILE::kPosti; ++r) {
        const RigaRisForm &riga = m_righe[r - 1];
        // The official reserve (-1) is not counted as a substitution, and the starter's own role
        // stands.
        if (m_manuale && riga.sostituto != 0 && riga.sostituto != -1) {
            ++m_sostituzioni;
            ++ruoli[std::min<int>(m_righe[THIS_FILE::kPosti + riga.voce - 1].ruolo, 4)];
        } else if (riga.idGiocatore != 0) {
            ++ruoli[std::min<int>(riga.ruolo, 4)];
        }
    }
    m_modulo = QStringLiteral("%1-%2-%3-%4").arg(ruoli[1]).arg(ruoli[2]).arg(ruoli[3]).arg(ruoli[4]);
    // Players of unknown role fall in ruoli[0], outside the sum, so they too make the formation
    // read as incomplete.
    if (ruoli[1] + ruoli[2] + ruoli[3] + ruoli[4] < THIS_FILE::kPosti)
        m_modulo += QStringLiteral(" (I)");
    // Here the match must be exact, unlike in scegliModulo, where spare room is accepted.
    m_moduloAmmesso = ruoli[1] == 1 && std::any_of(m_moduli.begin(), m_moduli.end(), [&ruoli](const cModulo &m) {
                          return m.NumDife == ruoli[2] && m.NumCent == ruoli[3] && m.NumAtta == ruoli[4];
                      });
}

std::optional<QString> FormazioneRisultato::Verifica() const
{
    if (!m_manuale)
        return std::nullopt;
    // The checks run in a fixed order and the first failure gives the message, so the count of
    // substitutions is reported before formation and duplicates.
    if (!SostituzioniAmmesse())
        return QStringLiteral("Sono state fatte più sostituzioni di quelle ammesse. Correggere prima di premere Ok.");
    bool completa = true;
    QSet<qint32> visti;
    bool doppio = false;
    for (int r = 1; r <= THIS_FILE::kPosti; ++r) {
        const RigaRisForm &riga = m_righe[r - 1];
        completa = completa && riga.idGiocatore != 0;
        // Starters and substitutes share one set, which catches a substitute chosen twice as well
        // as one who is already a starter. 0 and -1 are skipped: the official reserve may stand in
        // for several starters.
        for (qint32 id : {riga.idGiocatore, riga.sostituto}) {
            if (id == 0 || id == -1)
                continue;
            doppio = doppio || visti.contains(id);
            visti.insert(id);
        }
    }
    // An eleven with empty slots cannot be held to a formation, so this check is left out for it.
    if (completa && !m_moduloAmmesso)
        return QStringLiteral("Il modulo risultante dalle sostituzioni effettuate non è ammesso. Correggere prima di "
                              "premere Ok.");
    if (doppio)
        return QStringLiteral("Uno o più giocatori sono stati inseriti più di una volta. Verificare prima di premere "
                              "Ok.");
    return std::nullopt;
}

bool FormazioneRisultato::Conferma()
{
    // A refusal here leaves the level open: the choices can be corrected and confirmed again.
    if (!m_livello || Verifica())
        return false;
    bool scritto = true;
    try {
        // Clearing everything first means that starters without a substitute need no write, and
        // that with manual mode off the loop below has nothing to do.
        AzzeraManuale(m_db, m_idIncontro, m_idSquadra, m_idLega);
        for (int r = 1; m_manuale && r <= THIS_FILE::kPosti; ++r) {
            const RigaRisForm &riga = m_righe[r - 1];
            if (riga.idGiocatore == 0 || riga.sostituto == 0)
                continue;
            cFormazione f;
            f.IDGIoc = riga.idGiocatore;
            f.IDIncontro = m_idIncontro;
            f.IDSquadra = m_idSquadra;
            f.IDLega = m_idLega;
            // The stored record is read before it is changed, so that the update carries its other
            // fields along. A player with no record is passed over without counting as a failure.
            if (!LeggiFormazione(m_db, f))
                continue;
            f.Manuale = riga.sostituto;
            // The update stands to the left of &&, so it is attempted for each starter even after
            // an earlier one failed.
            scritto = AggiornaFormazione(m_db, f) && scritto;
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmRisForm"));
        scritto = false;
    }
    if (!scritto) {
        // One failed write undoes the whole level, so the cleared values do not remain without the
        // new choices.
        m_livello.reset();
        return false;
    }
    const bool confermato = m_livello->Conferma();
    // The level is dropped whether or not the commit succeeded; a second Conferma then returns
    // false until Carica opens another.
    m_livello.reset();
    return confermato;
}

void FormazioneRisultato::Annulla()
{
    m_livello.reset();
}

void FormazioneRisultato::CorreggiVoto(int r)
{
    if (r < 1 || r > NumeroRighe() || m_righe[r - 1].idGiocatore == 0)
        return;
    QList<RigaFormazioneConPunteggio> formazione;
    CaricaFormazioneConPunteggio(m_db, m_idIncontro, m_idSquadra, m_idLega, formazione);
    // Refreshes the grade, points, total and their colours of this one row, keeping its place and
    // its chosen substitute. The line-up is read anew because the correction changed the database,
    // not the rows held here.
    for (int i = 1; i < formazione.size(); ++i)
        if (formazione[i].IDGiocatore == m_righe[r - 1].idGiocatore) {
            mostraVoto(m_righe[r - 1], formazione[i]);
            return;
        }
}

} // namespace qvr
