#pragma once
// What the tests of the player archive's windows and imports share: a picture of the whole
// archive to compare before and after, the grade lines of a season matchday, the folders the
// imports read, and scripted dialogs.
#include "matchday/archive/BarraPercentuale.h"
#include "matchday/archive/DialoghiImportazione.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

class Season;
struct RigaVotiTest;

// Every row of the archive's own tables (teams, players, memberships, grade records,
// matchdays, matches, flat sixes, header), one text each, sorted: equal pictures, equal
// archives.
QStringList FotoArchivio(LeagueDb &db);

// DL\<archive year>\ and Rose\ of the data folder.
QString CartellaVoti(LeagueDb &db);
QString CartellaRose(LeagueDb &db);

// One line per player of a real team at the matchday, with his code, name, role and team and
// a grade of 6 from every column (the first, `conVoto`, players of each team; no grade for
// the others).
QList<RigaVotiTest> RigheStagione(LeagueDb &db, int giornata, int conVoto = 30);

// The ID, team and grade record of a player at a matchday.
struct Appartenenza
{
    qint32 idSquadra = 0;
    qint32 idPunteggio = 0;
};
std::optional<Appartenenza> AppartenenzaDi(LeagueDb &db, qint32 idGiocatore, int giornata);
qint32 IdGiocatorePerCodice(LeagueDb &db, qint32 codice);
int ContaPunteggi(LeagueDb &db);

// The dialogs and progress of an import, scripted: answers are taken in order (when they run
// out: "Non importare"); the lists answer `azioniNonTrovati` / `azioniRuoli` for every row
// (by default what the windows preselect: 1 and 0).
class DialoghiScritti : public SceltaImportazione, public ListaNonTrovati, public AvanzamentoImportazione
{
public:
    QList<SceltaGiocatore> risposte;
    QStringList chiesti;           // "code name" of each player asked about
    int preparazioni = 0;
    int chiusure = 0;
    QList<RigaNonTrovato> nonTrovatiMostrati;
    QList<RigaRuoloDiverso> ruoliMostrati;
    std::optional<int> azioneNonTrovati;
    std::optional<int> azioneRuoli;
    QList<int> valori;
    QStringList fasi;
    // Esc is pressed at the question of this number (from 1); 0: never.
    int escAllaDomanda = 0;
    int domandeEsc = 0;

    void prepara(const QList<GiocatoreRuolo> &giocatori) override;
    SceltaGiocatore chiedi(const QString &codice, const QString &nome) override;
    void chiudi() override { ++chiusure; }
    QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) override;
    QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) override;
    void mostra(const QString &fase) override;
    void fase(const QString &testo) override { fasi << testo; }
    void valore(int v) override { valori << v; }
    bool escPremuto() override { return escAllaDomanda > 0 && ++domandeEsc >= escAllaDomanda; }

    QList<GiocatoreRuolo> elencoPreparato;
};

} // namespace qvr::test
