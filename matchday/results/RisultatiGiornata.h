#pragma once
// The results of one Serie A matchday, as the results window computes, reviews and stores
// them, without a display: the list of the matchday's matches (those with a faulty line-up
// left out), one transaction level for the object's life, each chosen match computed by the
// match calculation and stored at once (its match row, who played, both match sheets; who
// played and a sheet only when they differ from what the matchday's reads found), the
// custom modifiers and the substitution choices kept per entry, and the confirmation that
// computes what was not seen, regenerates the fixtures and commits. The window, the
// recalculation and the results report all drive this class.
//
//     RisultatiGiornata r(db, contesto);
//     if (!r.Inizia()) return;                  // five levels open: refused, already said
//     r.CaricaGiornata(12, escluse);            // the list, the grades consolidated, entry 0
//     r.Scegli(3);                              // computes and stores entry 3
//     r.Conferma(nullptr) ? ok : r.Errore();    // the rest, the fixtures, the commit
#include "db/core/LivelloComando.h"
#include "engine/match/LineupCheck.h"
#include "engine/match/MatchTypes.h"
#include "engine/match/StoredMatch.h"
#include "matchday/results/VistaIncontro.h"

#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/MatchdaySheets.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace qvr {

class LeagueDb;
class RegistroEntrati;
class TabellaTabellini;
struct ContestoVoti;

class RisultatiGiornata
{
public:
    // The context and the league outlive the object.
    RisultatiGiornata(LeagueDb &db, const ContestoVoti &contesto);
    // An object still holding its level rolls it back.
    ~RisultatiGiornata();

    // Begins the object's transaction level. False when the league refuses it (five levels
    // open; the league has said so): nothing is open, nothing may be done.
    bool Inizia();

    // Builds the list (only the competitions of `filtro`, IDs each followed by "\", when it is
    // not blank), consolidates the matchday's grades unless `automatico`, and chooses entry 0.
    // The matchday's line-ups and stored sheets are read together once, unless the caller hands
    // them over (`automatico` only: read by CaricaFormazioniGiornataConPunteggio and
    // CaricaTabelliniGiornata, nothing written to them since but what `tabellini` was told).
    void CaricaGiornata(qint16 giornataDiA, const QList<FormazioneErrata> &escluse, const QString &filtro = {},
                        bool automatico = false, std::optional<FormazioniConPunteggio> caricate = std::nullopt,
                        std::optional<TabelliniGiornata> tabellini = std::nullopt);

    qint16 Giornata() const { return m_giornata; }
    const ContestoVoti &Contesto() const { return m_contesto; }
    int NumeroVoci() const { return int(m_voci.size()); }
    QString TestoVoce(int p) const { return m_voci[p].testo; }
    qint32 IDIncontroVoce(int p) const { return m_lista[m_voci[p].indice].ID; }
    const RigaIncontro &IncontroVoce(int p) const { return m_lista[m_voci[p].indice]; }
    bool Calcolato(int p) const { return m_voci[p].calcolato; }
    // The entry chosen last, -1 before any; the entry Vista() shows, -1 when the last
    // computation answered an error.
    int Scelta() const { return m_scelta; }
    int VoceMostrata() const { return m_voceMostrata; }

    // Chooses entry p: computes its match and stores it. False when the calculation answers
    // an error: Errore() names the match, nothing of it was stored and it stays uncomputed.
    bool Scegli(int p);
    // Computes the chosen match again.
    bool Ricalcola();
    const std::optional<QString> &Errore() const { return m_errore; }

    // What the window shows of the chosen match, and what the calculation returned for it.
    const VistaIncontro &Vista() const { return m_vista; }
    const EsitoIncontro &Esito() const { return m_esito; }
    // The rows of a side's line-up as loaded (element 0 unused), in the calculation's order.
    const QList<RigaFormazioneConPunteggio> &Formazione(int lato) const { return m_formazioni[size_t(lato)]; }
    const cCompetizione &Competizione() const { return m_competizione; }
    bool UtilizzaTutti6() const { return m_utilizzaTutti6; }
    double FattoreCampoSupplementari() const;

    // A custom modifier box of the chosen match changed (n 1 to 3; side 0 also for a Grand
    // Prix): a text that is not blank is kept in the entry and counts from the next
    // computation; a blank one keeps the entry's value.
    void ImpostaPersonale(int lato, int n, const QString &testo);

    // The side's last substitution choice list of the chosen match (emptied when a match is
    // chosen) and whether the goalkeeper's official reserve came in for it. The window lets
    // the user change the ticks, then computes again.
    ProposteLato &Proposte(int lato) { return m_proposte[size_t(lato)]; }
    bool RiservaUfficioPortiere(int lato) const;

    // The extra-time and penalty notices, shown while `MostraSupplRigori` is set.
    void setAvvisi(AvvisiIncontro *avvisi) { m_avvisi = avvisi; }
    void setMostraSupplRigori(bool mostra) { m_mostraSupplRigori = mostra; }

    // After a confirmed grade correction of the player on row `riga` (1-11) of a side: the
    // row shows his new grade, points and total, and the chosen match counts as not computed,
    // so the confirmation computes it again.
    void CorreggiVoto(int lato, int riga);

    // OK: computes every entry not computed yet, in order, regenerates the fixtures
    // (progress 0 to 100) and commits. False, with Errore(), when a match answers an error
    // or something could not be stored: nothing is committed and the level stays open.
    bool Conferma(const std::function<void(int)> *progresso);
    // Computes the entries not computed yet (the recalculation's step before its own
    // regeneration); false on the first error. `continua` is asked before each match.
    bool CalcolaRestanti(const std::function<bool()> &continua = {});
    // Commits the level without anything more (the recalculation regenerates on its own).
    bool ConfermaLivello();
    // Cancel: rolls the level back.
    void Annulla();
    bool Aperta() const { return bool(m_livello); }

private:
    struct Voce
    {
        QString testo;
        int indice = 0;          // into m_lista
        bool calcolato = false;
    };
    struct RegoleCompetizione
    {
        cCompetizione c;
        bool moduloAttivo = false;
    };

    const RegoleCompetizione &regole(qint32 id);
    void costruisciLista(const QList<FormazioneErrata> &escluse, const QString &filtro);
    void leggiFormazioni(std::optional<FormazioniConPunteggio> caricate = std::nullopt);
    // Computes and stores the chosen entry; an engine error on the way is reported (see
    // fallito) and answers false.
    bool calcola();
    bool calcolaEMemorizza();
    // The engine met `errore` while the level's work was written: reported through the
    // shared error report, the level failed; nothing of it will be committed.
    void fallito(const dao::DaoError &errore);
    void mostraRiga(int lato, int k, const PostoInCampo &posto);
    void mostraFigure(const RegoleCompetizione &r);
    void scriviIncontro();
    void segnaEntrati(int lato);
    bool salvaTabellini();
    cTabellino tabellino(int lato) const;
    std::optional<QString> fallimento() const;

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    std::unique_ptr<ValutazioneGiocatori> m_valutazione;
    std::unique_ptr<CalcoloIncontri> m_calcolo;
    std::unique_ptr<LivelloComando> m_livello;   // the object's level while it is open
    // Who played and the sheets, written match after match on statements and a table kept open
    // while the level is (declared after it, so they go before it).
    std::unique_ptr<RegistroEntrati> m_entrati;
    std::unique_ptr<TabellaTabellini> m_tabellini;
    bool m_utilizzaTutti6 = false;
    qint16 m_giornata = 0;
    QList<RigaIncontro> m_lista;
    QList<Voce> m_voci;
    int m_scelta = -1;
    int m_voceMostrata = -1;
    QHash<qint32, RegoleCompetizione> m_regole;
    cCompetizione m_competizione;
    EsitoIncontro m_esito;
    std::array<QList<RigaFormazioneConPunteggio>, 2> m_formazioni;
    // The matchday's line-ups read together when the list was built; they serve every
    // computation and are read again once anything may have changed them (see calcola()).
    std::optional<FormazioniConPunteggio> m_caricate;
    // The workspace's count of changes when m_caricate was last what the file holds: at its
    // reading, and after each computation's own writes, which it is kept in step with.
    qint64 m_modificheLette = -1;
    // The matchday's sheets as stored, kept as the object stores them: a sheet computed as it
    // is stored is not stored again. None when they could not be read: every sheet is stored.
    std::optional<TabelliniGiornata> m_tabelliniMemorizzati;
    VistaIncontro m_vista;
    std::array<ProposteLato, 2> m_proposte;
    AvvisiIncontro *m_avvisi = nullptr;
    bool m_mostraSupplRigori = false;
    bool m_salvataggioFallito = false;
    std::optional<QString> m_errore;
};

} // namespace qvr
