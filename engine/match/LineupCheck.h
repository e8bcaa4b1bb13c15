#pragma once
// The check of a Serie A matchday's line-ups before its matches are computed: a side whose
// starting line-up is missing or incomplete is an error (its matches are left out), a side
// whose bench is shorter than the competition allows is a warning. The findings are shown in
// "Controllo formazioni", where the user goes on or goes back to correct the line-ups.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

class FormazioniConPunteggio;
class LeagueDb;
struct RigaFormazione;

// A side left out of the computation: the key of its line-up in the match.
struct FormazioneErrata
{
    qint32 IDSquadra = 0;
    qint32 IDIncontro = 0;
    qint32 IDLega = 0;
};

// The window that shows the findings; the program's is frmCheckFormazioni, tests script one.
class FinestraControlloFormazioni
{
public:
    virtual ~FinestraControlloFormazioni() = default;
    // Shows both lists (an empty one disabled with its icon and label) and the first note
    // line modally; true when the user chose "&Ignora", false for "&Correggi".
    virtual bool mostra(const QStringList &errori, const QStringList &avvisi, const QString &nota) = 0;
};

inline constexpr char16_t kNotaErroriFormazioni[] =
    u"Sono stati rilevati errori nelle formazioni. Se li ignori verranno calcolati i risultati dei soli incontri con "
    u"formazioni corrette.";

struct OpzioniControlloFormazioni
{
    // Never show the window; the answer is "go on".
    bool silenzioso = false;
    // Competition identifiers, each followed by "\"; empty or blank: every match.
    QString filtroCompetizioni;
    // Also leave out the sides that play short-handed by declaration (only the results of
    // fully fielded sides are computed). Off, they are listed but computed.
    bool escludiInferiorita = false;
    // The matchday's line-ups read together beforehand, nothing written to them since: the
    // open-league sides are taken from there. Without them the check reads them together itself.
    const FormazioniConPunteggio *formazioni = nullptr;
};

// True when the loaded line-up (element 0 unused, as the loaders give it) has a row.
bool EsisteFormazione(const QList<RigaFormazione> &righe);

// The count check of one side. The caller sets the three findings to False first.
// A side declared short (8 to 10) is incomplete when its starters differ from the declared
// number; it is short-handed when they match.
void LeggiRegolePanchina(LeagueDb &db, qint32 idCompetizione, qint32 idIncontro, qint32 idSquadra,
                         const QList<RigaFormazione> &righe, bool &incompleta, bool &inferiorita,
                         bool &panchinaCorta);

// The same decision from plain numbers: the four per-role bench limits and the total (-1 no
// limit), the side's starters and bench players, and the starters it plays with (0 = 11).
void ValutaRegolePanchina(const qint16 limitiRuolo[4], qint16 limiteTotale, int titolari, int panchina,
                          int giocatoriDichiarati, bool &incompleta, bool &inferiorita, bool &panchinaCorta);

// Checks every match of the matchday (kind 2 left out) and fills `errate` with the sides to
// leave out. The window is shown whenever something was found (unless silent); the result
// is true when nothing was found, when silent, or when the user goes on.
bool ControllaFormazioni(LeagueDb &db, FinestraControlloFormazioni &finestra, qint16 giornataDiA,
                         QList<FormazioneErrata> &errate, const OpzioniControlloFormazioni &opzioni = {});

// The same over every match, shown only when there are errors (warnings alone answer true).
bool ControllaFormazioniTutte(LeagueDb &db, FinestraControlloFormazioni &finestra, qint16 giornataDiA,
                              QList<FormazioneErrata> &errate, bool escludiInferiorita = false);

} // namespace qvr
