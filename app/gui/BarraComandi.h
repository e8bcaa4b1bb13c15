#pragma once
// The main window's menus and toolbars, built from the command catalogue. Each tool is one
// QAction whose objectName is the tool's id; its entries in menus and toolbars are actions of
// their own with the entry's caption that follow the tool's enabled state and trigger it.
// The combo boxes and the search box are widgets named by their ids on their toolbar.
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QAction;
class QMainWindow;

namespace qvr {

struct ContenitoreCatalogo;

class BarraComandi : public QObject
{
    Q_OBJECT
public:
    explicit BarraComandi(QMainWindow &finestra);

    // Lookups by id, letter case ignored; nullptr when there is none.
    QAction *strumento(const QString &id) const;
    QMenu *menu(const QString &id) const;
    QComboBox *combo(const QString &id) const;
    QLineEdit *testoRicerca() const { return m_testo; }
    QToolBar *barra(const QString &nome) const;

    // A command runs only once its window exists: until then it stays disabled whatever
    // state the league asks for.
    void impostaDisponibile(std::function<bool(const QString &id)> disponibile);
    // The state asked by the league; the tool shows it only when its command is available.
    void impostaAbilitato(const QString &id, bool abilitato);
    bool abilitatoRichiesto(const QString &id) const;
    // The tip a catalogue tool shows, in place of its own, while it is not offered for the
    // reason given; an empty reason gives the catalogue's tip back.
    void impostaMotivo(const QString &id, const QString &motivo);
    // Applies availability again after commands have been added.
    void aggiornaDisponibilita();

    // A tool made at run time, with its value; it raises clic like the built-in ones.
    QAction *creaStrumento(const QString &id, const QString &didascalia, const QVariant &tag);
    // Removes a run-time tool and its menu entries; false when there is none.
    bool rimuoviStrumento(const QString &id);

signals:
    // A tool was clicked, through any of its entries.
    void clic(QAction *strumento);

private:
    void creaStrumenti();
    void riempiMenu();
    void creaBarre();
    void creaBarra(const ContenitoreCatalogo &contenitore);
    // The entry of a tool in a menu or toolbar.
    QAction *voce(const QString &id, const QString &didascalia, QObject *genitore);
    void applica(QAction *strumento);

    QMainWindow &m_finestra;
    QHash<QString, QAction *> m_strumenti; // by lower-case id
    QHash<QString, QMenu *> m_menu;
    QHash<QString, QComboBox *> m_combo;
    QHash<QString, QToolBar *> m_barre;
    QLineEdit *m_testo = nullptr;
    std::function<bool(const QString &)> m_disponibile;
};

} // namespace qvr
