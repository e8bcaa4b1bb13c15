#pragma once
// "Punteggio giocatore": the grade record of one Serie A player for one Serie A matchday, the
// grade and goals of each of the three sources and the events common to them. Opened by the
// grades register, the results window, its match-sheet window and the player card.
//
// Use: make the window (it begins a transaction level), write the player's ID into txtID,
// the matchday into txtGiornata (which loads the record), show lblAttacco when the match's
// competition uses the attack rule, exec(), read confermato() (true: a record was stored and
// the membership points at it), destroy the window. OK commits the
// level, Annulla and the close box roll it back; a window destroyed with its level still
// open rolls it back. Or in one call: frmModGioc::modifica.
//
// Grade records are shared and never changed: OK finds or adds the record the boxes describe
// and points this player's membership at it; the other players keep theirs.
#include "matchday/gui/FinestraArchivio.h"
#include "common/gui/WidgetsFwd.h"

#include <array>
#include <memory>
#include <functional>

namespace qvr {

class LeagueDb;
class LivelloComando;
struct TestiPunteggio;

class frmModGioc : public FinestraArchivio
{
    Q_OBJECT
public:
    frmModGioc(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);
    ~frmModGioc() override;

    // Loads, shows modally and answers whether a record was stored.
    static bool modifica(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, qint32 idGiocatore, qint16 giornata,
                         bool attacco, QWidget *parent = nullptr);

    // Hidden fields.
    QLineEdit *txtID;
    QLineEdit *txtGiornata;
    QLabel *lblAttacco;

    QLabel *lblNome;
    // Element i - 1 is the control array's element i, named "<name>i".
    std::array<QLabel *, 3> lblNomeQuot{};
    std::array<QLineEdit *, 3> txtVoto{};
    std::array<QLineEdit *, 3> txtGol{};
    std::array<QLineEdit *, 3> txtGolRig{};
    std::array<QLineEdit *, 3> txtAGol{};
    QLineEdit *txtGSub;
    QLineEdit *txtGSubRig;
    QLineEdit *txtRigpar;
    QLineEdit *txtRigsba;
    QLineEdit *txtAssist;
    QCheckBox *chkAmm;
    QCheckBox *chkEsp;
    QCheckBox *chkGPar;
    QCheckBox *chkGVit;
    QLabel *lblSpec;
    QLineEdit *txtSpeciale;

protected:
    // OK stores the record and commits the window's level; nothing stored, it closes as
    // Annulla, which rolls the level back.
    bool confermabile() override;
    void annullamento() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void carica();
    void mostraTesti(const TestiPunteggio &t);
    TestiPunteggio leggiTesti() const;
    void coloraVoti();

    LeagueDb &m_db;
    std::unique_ptr<LivelloComando> m_livello;
};

// How a window of another subsystem opens the editor; tests put a scripted one in its place.
using ApriModGioc = std::function<bool(qint32 idGiocatore, qint16 giornata, bool attacco)>;

} // namespace qvr
