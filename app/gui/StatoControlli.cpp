/*
 * Saves and restores what each named control of a view window shows, in a folder named by the
 * window's number. Both directions collect the controls with the same walk, give each one an ini
 * section under its object name, and choose the keys by the control's type, so the branches of the
 * saving and the loading must stay in step. Grids and image combos also get a file of their own
 * beside the ini file. The ini file is held open for the whole pass, and a save counts as done
 * once that hold is released successfully. The side bar, which is no control, is handled after the
 * walk in a section of its own.
 */
#include "app/gui/StatoControlli.h"

#include "common/gui/frmTemp.h"
#include "common/IniValori.h"
#include "common/RuntimeError.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ini/IniFile.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qvr {

namespace {
namespace THIS_FILE {

// Picture positions are stored in twips at this fixed ratio: x = 20 pixels is written as 300 and
// comes back as 300 / 15 = 20.
constexpr double kTwipsPerPixel = 15;
// Default handed to the reads of numbered items: getting it back means that the key is absent,
// which ends the list.
const QString kNoMore = QStringLiteral("***NOMORE***");

// Labels and combos whose visibility the standings and Top & Flop windows keep.
QStringList visibiliDelTipo(const QString &tipo)
{
    // The match is exact, so callers pass the kind trimmed and upper-cased.
    if (tipo == tipo_vista::Classifica)
        return {QStringLiteral("lblCompetizione"), QStringLiteral("lblSerieDa"), QStringLiteral("lblSerieA"),
                QStringLiteral("lblGirone"), QStringLiteral("lblGiornata"), QStringLiteral("cmbComp"),
                QStringLiteral("cmbGir"), QStringLiteral("cmbGiornata"), QStringLiteral("cmbDa"), QStringLiteral("cmbA")};
    if (tipo == tipo_vista::TopFlop)
        return {QStringLiteral("lblGiornata"), QStringLiteral("lblSerieDa"), QStringLiteral("lblSerieA"),
                QStringLiteral("cmbGiornata"), QStringLiteral("cmbDa"), QStringLiteral("cmbA")};
    // For other kinds no label or combo has a Visible key written or read, so its visibility stays
    // as the window set it.
    return {};
}

// Packs a colour with red in the lowest byte, then green, then blue; alpha is dropped. Red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023.
qint32 coloreWindows(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Inverse of coloreWindows: 33023 gives back 255, 128, 0. The bits above the lowest 24 are ignored
// and the colour is opaque.
QColor coloreQt(qint32 v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Reads both the word and the number form of a flag: "true" in any letter case and "-1" are true,
// while "False", "0", an empty text and a text that is no number are false.
bool aBooleano(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t.isEmpty())
        return false;
    return t.toDouble() != 0;
}

// Accepts a comma or a point as decimal sign and rounds halves away from zero: "2,5" gives 3. An
// empty or unreadable text gives the default.
int aIntero(const QString &testo, int predefinito = 0)
{
    bool ok = false;
    const double v = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? int(std::lround(v)) : predefinito;
}

// A composite control's own parts are not controls of the window.
bool parteInterna(const QObject *o, const QObject *finestra)
{
    // Walks up from the parent and stops at the window, so a control placed in plain frames or
    // tabs is kept, while the line edit inside an editable combo is dropped: its combo saves that
    // text itself.
    for (const QObject *p = o->parent(); p && p != finestra; p = p->parent()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const grid::GridView *>(p) || qobject_cast<const QChartView *>(p)
            || qobject_cast<const QListWidget *>(p))
            return true;
    }
    return false;
}

// The controls of the window in the order of its list of controls.
QList<QObject *> controlli(VistaFinestra &finestra)
{
    QList<QObject *> elenco;
    for (QObject *o : finestra.findChildren<QObject *>()) {
        // The name becomes the ini section, so an unnamed object could not be found again. The qt_
        // prefix marks helper objects that Qt creates inside its own widgets.
        const QString nome = o->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            continue;
        // Timers are the one kind of non-widget kept, because whether they run is part of the
        // saved state; layouts, actions and the like are passed over.
        if (!o->isWidgetType() && !qobject_cast<QTimer *>(o))
            continue;
        if (parteInterna(o, &finestra))
            continue;
        elenco.append(o);
    }
    return elenco;
}

// One control's section of the window's file, which the saving or the loading holds.
class Sezione
{
public:
    // Keeps a reference to the file, not a copy, so the IniFile must outlive the section. The
    // routines below make a short-lived one for each control.
    Sezione(ini::IniFile &file, QString nome)
        : m_file(file)
        , m_nome(std::move(nome))
    {
    }
    void scrivi(const QString &chiave, const ValoreOpzione &v) const { ScriviValoreIni(m_file, m_nome, chiave, v); }
    void scrivi(const QString &chiave, const QString &v) const { scrivi(chiave, ValoreOpzione::testo(v)); }
    void scrivi(const QString &chiave, qint64 v) const { scrivi(chiave, ValoreOpzione::intero(v)); }
    // Has a name of its own because a bool given to scrivi would convert to qint64 and be stored
    // as a whole number.
    void scriviB(const QString &chiave, bool v) const { scrivi(chiave, ValoreOpzione::booleano(v)); }
    QString leggi(const QString &chiave, const QString &predefinito) const
    {
        return LeggiValoreIni(m_file, m_nome, chiave, predefinito);
    }
    int leggiI(const QString &chiave, int predefinito) const
    {
        // The default serves twice: as the text returned for a missing key, and as the result when
        // the stored text is not a number.
        return aIntero(leggi(chiave, QString::number(predefinito)), predefinito);
    }
    bool leggiB(const QString &chiave, bool predefinito) const
    {
        return aBooleano(LeggiValoreIni(m_file, m_nome, chiave, ValoreOpzione::booleano(predefinito)));
    }

private:
    ini::IniFile &m_file;
    QString m_nome;
};

// Asks the widget for its own colour roles, since the palette entry used for background or text
// can differ between widgets. leggiColori must write to the same roles.
void scriviColori(const Sezione &s, const QWidget *w)
{
    s.scrivi(QStringLiteral("BackColor"), coloreWindows(w->palette().color(w->backgroundRole())));
    s.scrivi(QStringLiteral("ForeColor"), coloreWindows(w->palette().color(w->foregroundRole())));
}

// Missing keys give a mid grey background (8421504 unpacks to 128, 128, 128) and black text. Both
// colours go into one palette copy, so the widget gets a single palette change.
void leggiColori(const Sezione &s, QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), coloreQt(s.leggiI(QStringLiteral("BackColor"), 8421504)));
    p.setColor(w->foregroundRole(), coloreQt(s.leggiI(QStringLiteral("ForeColor"), 0)));
    w->setPalette(p);
}

// Items of a list or a combo: text and a whole number each.
template <typename AddItem>
void leggiVoci(const Sezione &s, AddItem aggiungi)
{
    // Items are numbered from 0 without gaps, and the first missing number ends the list: with
    // Item0 and Item1 present and Item2 absent, two are added. Keys left by an earlier, longer
    // list would be read as items too, so the saving relies on its caller having emptied the
    // folder, as SalvaStatoFinestre does.
    for (int i = 0;; ++i) {
        const QString dato = s.leggi(QStringLiteral("Item") + QString::number(i), kNoMore);
        const QString testo = s.leggi(QStringLiteral("List") + QString::number(i), kNoMore);
        // The end is tested on the number, not on the text, so an item whose text happens to equal
        // the marker does not cut the list short.
        if (dato == kNoMore)
            break;
        aggiungi(testo, aIntero(dato));
    }
}

// The grid as it was saved. The widths it brings back that the user did not choose were fitted
// to the texts of that fill, or are the window's own: they show until the window fits its
// columns again, from the widths it gave them before.
void caricaGriglia(grid::GridView &vista, const QByteArray &contenuto)
{
    // Columns count from 1 and the vector from 0, hence c - 1 below. The widths must be taken
    // before the load, which overwrites them.
    grid::Grid &griglia = vista.grid();
    std::vector<double> primaDelFile;
    for (int c = 1; c <= griglia.MaxCols(); ++c)
        primaDelFile.push_back(griglia.ColWidth(c));
    grid::GridFile::load(griglia, contenuto, nullptr);
    // The file may bring a different number of columns; those beyond the old count have no earlier
    // width to return to and keep the loaded one.
    const int colonne = std::min(int(primaDelFile.size()), griglia.MaxCols());
    for (int c = 1; c <= colonne; ++c) {
        // The saved width is read before it is replaced. If a column was 80 before the load and
        // 120 in the file, its width goes back to 80 and 120 is handed to the view as the
        // remembered one.
        const double salvata = griglia.ColWidth(c);
        griglia.setColWidth(c, primaDelFile[std::size_t(c - 1)]);
        vista.setRememberedColumnWidth(c, salvata);
    }
}

// The first matching type decides which keys are written, so the order of the tests matters: the
// image combo comes before the plain combo, and the test on the "pic" name comes last, for widgets
// that no earlier branch claims. A file that cannot be written raises and ends the whole walk.
void salvaControllo(QObject *o, const Sezione &s, const QString &cartella, const QStringList &visibili)
{
    const QString nome = o->objectName();
    if (auto *g = qobject_cast<grid::GridView *>(o)) {
        QString errore;
        if (!grid::GridFile::writeAtomically(QDir(cartella).filePath(nome + QStringLiteral(".ss3")),
                                             grid::GridFile::save(g->grid(), false), &errore))
            throw RuntimeError(RuntimeError::PathFileAccess, errore);
        // Hidden columns and the scroll position go into the ini file, apart from the snapshot,
        // and the loading applies them after it.
        for (int c = 1; c <= g->grid().MaxCols(); ++c)
            s.scriviB(QStringLiteral("Col") + QString::number(c) + QStringLiteral("Hidden"), g->grid().isColHidden(c));
        s.scrivi(QStringLiteral("LeftCol"), qint64(g->grid().LeftCol()));
        s.scrivi(QStringLiteral("TopRow"), qint64(g->grid().TopRow()));
    } else if (auto *t = qobject_cast<QTimer *>(o)) {
        // For a timer, Enabled means running; for the widgets at the end of this routine the same
        // key means open to input.
        s.scriviB(QStringLiteral("Enabled"), t->isActive());
        return;
    } else if (auto *b = qobject_cast<QPushButton *>(o)) {
        s.scriviB(QStringLiteral("Value"), b->isChecked());
        s.scrivi(QStringLiteral("Caption"), b->text());
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        s.scrivi(QStringLiteral("Caption"), l->text());
        scriviColori(s, l);
        // isHidden tells the control's own flag. isVisible would also be false when just the
        // window or the tab page around it is not showing, and the control would then come back
        // hidden.
        if (visibili.contains(nome))
            s.scriviB(QStringLiteral("Visible"), !l->isHidden());
    } else if (auto *tab = qobject_cast<QTabWidget *>(o)) {
        // Stored counting from 1: the first tab is 1, and 0 stands for no tab.
        s.scrivi(QStringLiteral("SelectedTabIndex"), qint64(tab->currentIndex() + 1));
    } else if (auto *e = qobject_cast<QLineEdit *>(o)) {
        s.scrivi(QStringLiteral("Text"), e->text());
        scriviColori(s, e);
    } else if (auto *grafico = qobject_cast<QChartView *>(o)) {
        // The 3-D settings are dynamic properties of the chart view, kept as whole thousandths:
        // 1.5 is written as 1500 and read back as 1500 / 1000.0. A property that was never set is
        // written as 0.
        for (const char *p : {"DepthToHeightRatio", "WidthToHeightRatio", "Elevation", "Rotation"})
            s.scrivi(QString::fromLatin1(p), qint64(std::lround(grafico->property(p).toDouble() * 1000)));
    } else if (auto *lista = qobject_cast<QListWidget *>(o)) {
        for (int i = 0; i < lista->count(); ++i) {
            s.scrivi(QStringLiteral("List") + QString::number(i), lista->item(i)->text());
            s.scrivi(QStringLiteral("Item") + QString::number(i), qint64(lista->item(i)->data(Qt::UserRole).toInt()));
        }
        s.scrivi(QStringLiteral("Listindex"), qint64(lista->currentRow()));
    } else if (auto *immagini = qobject_cast<ImageCombo *>(o)) {
        QFile file(QDir(cartella).filePath(nome + QStringLiteral(".imc")));
        // The file is opened without text mode, so the line ends written below reach the disk
        // unchanged on every platform.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (int i = 0; i < immagini->count(); ++i)
            out << RecordImmagineCombo(immagini->testo(i), immagini->chiave(i), immagini->immagine(i),
                                       immagini->rientro(i))
                << "\r\n";
        out.flush();
        // Counts from 1, with 0 for no selection, unlike the Listindex of lists and plain combos,
        // which counts from 0 and uses -1.
        s.scrivi(QStringLiteral("SelectedIndex"), qint64(immagini->currentIndex() + 1));
    } else if (auto *combo = qobject_cast<QComboBox *>(o)) {
        for (int i = 0; i < combo->count(); ++i) {
            s.scrivi(QStringLiteral("List") + QString::number(i), combo->itemText(i));
            s.scrivi(QStringLiteral("Item") + QString::number(i), qint64(combo->itemData(i).toInt()));
        }
        s.scrivi(QStringLiteral("Listindex"), qint64(combo->currentIndex()));
        if (visibili.contains(nome))
            s.scriviB(QStringLiteral("Visible"), !combo->isHidden());
        // In an editable combo the user may have typed a text that matches no item, which the
        // index alone could not bring back.
        if (combo->isEditable())
            s.scrivi(QStringLiteral("Text"), combo->currentText());
    } else if (auto *r = qobject_cast<QRadioButton *>(o)) {
        s.scrivi(QStringLiteral("Value"), qint64(r->isChecked() ? 1 : 0));
    } else if (auto *k = qobject_cast<QCheckBox *>(o)) {
        // 0 is unchecked, 1 checked and 2 partially checked; the loading maps the same three
        // numbers back.
        s.scrivi(QStringLiteral("Value"), qint64(k->checkState() == Qt::Checked ? 1 : k->checkState() == Qt::PartiallyChecked ? 2 : 0));
    } else if (auto *cursore = qobject_cast<QAbstractSlider *>(o); cursore && !qobject_cast<QScrollBar *>(o)) {
        s.scrivi(QStringLiteral("Min"), qint64(cursore->minimum()));
        s.scrivi(QStringLiteral("Max"), qint64(cursore->maximum()));
        s.scrivi(QStringLiteral("Value"), qint64(cursore->value()));
    } else if (auto *w = qobject_cast<QWidget *>(o); w && nome.startsWith(QLatin1String("pic"))) {
        s.scrivi(QStringLiteral("Left"), qint64(std::lround(w->x() * kTwipsPerPixel)));
        s.scrivi(QStringLiteral("Top"), qint64(std::lround(w->y() * kTwipsPerPixel)));
    }
    if (auto *w = qobject_cast<QWidget *>(o))
        s.scriviB(QStringLiteral("Enabled"), w->isEnabled());
}

// Mirrors salvaControllo branch by branch: a control must fall into the same branch in both, or it
// looks for keys that were never written. A new kind of control, or a new key, needs both routines
// changed.
void caricaControllo(QObject *o, const Sezione &s, const QString &cartella, const QStringList &visibili,
                     const QString &tipo)
{
    const QString nome = o->objectName();
    if (auto *g = qobject_cast<grid::GridView *>(o)) {
        QFile file(QDir(cartella).filePath(nome + QStringLiteral(".ss3")));
        // Without a snapshot the grid keeps its present contents, but the hidden flags and the
        // scroll position below are still applied.
        if (file.open(QIODevice::ReadOnly))
            caricaGriglia(*g, file.readAll());
        grid::Grid &griglia = g->grid();
        for (int c = 1; c <= griglia.MaxCols(); ++c) {
            // setColHidden takes no column number and acts on the current column, so setCol has to
            // come first. The loop leaves the last column as the current one.
            griglia.setCol(c);
            griglia.setColHidden(s.leggiB(QStringLiteral("Col") + QString::number(c) + QStringLiteral("Hidden"), false));
        }
        griglia.setLeftCol(s.leggiI(QStringLiteral("LeftCol"), 0));
        griglia.setTopRow(s.leggiI(QStringLiteral("TopRow"), 0));
    } else if (auto *t = qobject_cast<QTimer *>(o)) {
        if (s.leggiB(QStringLiteral("Enabled"), false))
            t->start();
        else
            t->stop();
        return;
    } else if (auto *b = qobject_cast<QPushButton *>(o)) {
        const bool valore = aBooleano(s.leggi(QStringLiteral("Value"), QStringLiteral("0")));
        if (b->isCheckable())
            b->setChecked(valore);
        b->setText(s.leggi(QStringLiteral("Caption"), QString()));
        // The icon is not saved: it is worked out from the window's kind and the button's caption,
        // so this must follow setText. When no image is found the button keeps the icon it has.
        if (nome == QLatin1String("btnTipo"))
            if (const auto icona = ImmagineTipoPulsante(tipo, b->text()))
                b->setIcon(*icona);
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(s.leggi(QStringLiteral("Caption"), QString()));
        leggiColori(s, l);
        if (visibili.contains(nome))
            l->setVisible(s.leggiB(QStringLiteral("Visible"), true));
    } else if (auto *tab = qobject_cast<QTabWidget *>(o)) {
        // Back to counting from 0. A stored 0, or a tab that no longer exists, fails the range
        // test and leaves the current tab alone.
        const int indice = s.leggiI(QStringLiteral("SelectedTabIndex"), 1) - 1;
        if (indice >= 0 && indice < tab->count())
            tab->setCurrentIndex(indice);
    } else if (auto *e = qobject_cast<QLineEdit *>(o)) {
        e->setText(s.leggi(QStringLiteral("Text"), QString()));
        leggiColori(s, e);
    } else if (auto *grafico = qobject_cast<QChartView *>(o)) {
        for (const char *p : {"DepthToHeightRatio", "WidthToHeightRatio", "Elevation", "Rotation"})
            grafico->setProperty(p, s.leggiI(QString::fromLatin1(p), 0) / 1000.0);
    } else if (auto *lista = qobject_cast<QListWidget *>(o)) {
        lista->clear();
        leggiVoci(s, [&](const QString &testo, int dato) {
            // Creating the item with the list as its parent also appends it, and the list owns and
            // deletes it.
            auto *voce = new QListWidgetItem(testo, lista);
            voce->setData(Qt::UserRole, dato);
        });
        lista->setCurrentRow(s.leggiI(QStringLiteral("Listindex"), 0));
    } else if (auto *immagini = qobject_cast<ImageCombo *>(o)) {
        immagini->clear();
        QFile file(QDir(cartella).filePath(nome + QStringLiteral(".imc")));
        if (file.open(QIODevice::ReadOnly)) {
            QTextStream in(&file);
            in.setEncoding(QStringConverter::Utf8);
            QString testo, chiave, immagine;
            int rientro = 0;
            while (!in.atEnd()) {
                // The first unreadable record ends the reading: the items before it stay and the
                // rest of the file is ignored.
                if (!LeggiRecordImmagineCombo(in.readLine(), testo, chiave, immagine, rientro))
                    break;
                immagini->aggiungiVoce(testo, chiave, immagine, rientro);
            }
        }
        // A stored 3 selects index 2. If just two items came back, index 2 is out of range and
        // nothing is selected.
        const int indice = s.leggiI(QStringLiteral("SelectedIndex"), 0) - 1;
        immagini->setCurrentIndex(indice >= 0 && indice < immagini->count() ? indice : -1);
    } else if (auto *combo = qobject_cast<QComboBox *>(o)) {
        combo->clear();
        leggiVoci(s, [&](const QString &testo, int dato) { combo->addItem(testo, dato); });
        const int indice = s.leggiI(QStringLiteral("Listindex"), 0);
        // A stored -1 passes through as no selection, and an index past the end becomes -1 too.
        combo->setCurrentIndex(indice < combo->count() ? indice : -1);
        if (visibili.contains(nome))
            combo->setVisible(s.leggiB(QStringLiteral("Visible"), true));
        // Must follow setCurrentIndex, because selecting an item replaces the text in the edit
        // field.
        if (combo->isEditable())
            combo->setEditText(s.leggi(QStringLiteral("Text"), QString()));
    } else if (auto *r = qobject_cast<QRadioButton *>(o)) {
        r->setChecked(s.leggiI(QStringLiteral("Value"), 0) != 0);
    } else if (auto *k = qobject_cast<QCheckBox *>(o)) {
        // The event lock is written but never read back: the restoring holds it.
        if (nome != QLatin1String("chkLockEvents")) {
            const int v = s.leggiI(QStringLiteral("Value"), 0);
            k->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    } else if (auto *cursore = qobject_cast<QAbstractSlider *>(o); cursore && !qobject_cast<QScrollBar *>(o)) {
        // The range goes in before the value, since a slider clamps its value to the range it has:
        // with an old maximum of 10, a saved 40 would be cut to 10.
        cursore->setMinimum(s.leggiI(QStringLiteral("Min"), 1));
        cursore->setMaximum(s.leggiI(QStringLiteral("Max"), 1));
        cursore->setValue(s.leggiI(QStringLiteral("Value"), 1));
    } else if (auto *w = qobject_cast<QWidget *>(o); w && nome.startsWith(QLatin1String("pic"))) {
        // A missing key gives 1 twip, which rounds to pixel 0, so the picture goes to the top left
        // corner of its parent.
        const int x = int(std::lround(s.leggiI(QStringLiteral("Left"), 1) / kTwipsPerPixel));
        const int y = int(std::lround(s.leggiI(QStringLiteral("Top"), 1) / kTwipsPerPixel));
        w->move(x, y);
    }
    if (auto *w = qobject_cast<QWidget *>(o))
        w->setEnabled(s.leggiB(QStringLiteral("Enabled"), true));
}

// The bar repaints itself at once whenever its value moves, which costs more than saving a
// control: it is repainted at most every tenth of a second or so. Its value at the window's
// end is where the next window starts from: set then, and painted with the next paint.
constexpr qint64 kIntervalloBarraMs = 150;

// Calls the step once for each control, in the same order for saving and loading. The list holds
// plain pointers collected beforehand, so a step must not delete a control that is still to come.
// An exception from the step ends the walk and leaves the bar where it was.
template <typename Passo>
void percorriControlli(VistaFinestra &finestra, QProgressBar *barra, Passo passo)
{
    const QList<QObject *> elenco = controlli(finestra);
    const int totale = int(elenco.size());
    // The window's share is counted from the value found here. With the bar at 200 and 40
    // controls, the tenth gives 200 + 25 = 225 and the last one 300.
    const int iniziale = barra ? barra->value() : 0;
    QElapsedTimer daUltimoPasso;
    daUltimoPasso.start();
    int k = 0;
    for (QObject *o : elenco) {
        passo(o);
        ++k;
        if (!barra)
            continue;
        // Computed from the running count and not added up, so values skipped between two repaints
        // lose nothing and rounding errors do not pile up. The total cannot be 0 inside the loop.
        const int valore = iniziale + int(std::lround(k * 100.0 / totale));
        if (daUltimoPasso.hasExpired(kIntervalloBarraMs)) {
            barra->setValue(valore);
            daUltimoPasso.start();
        } else if (k == totale) {
            // With updates off, setValue does not repaint at once; turning them on again schedules
            // an ordinary paint. Without this step the next window would start from a value short
            // of the full 100.
            barra->setUpdatesEnabled(false);
            barra->setValue(valore);
            barra->setUpdatesEnabled(true);
        }
    }
}

// The side bar is painted, not a control: its caption and colours have a section of their own.
const QString kSezioneBarra = QStringLiteral("BarraLaterale");

// A window without a side bar writes no section, which caricaBarra recognises by the missing
// caption. The colours are stored as the plain numbers the bar state holds, without coloreWindows.
void salvaBarra(const VistaFinestra &finestra, ini::IniFile &file)
{
    const std::optional<StatoBarraLaterale> barra = finestra.statoBarra();
    if (!barra)
        return;
    const Sezione s(file, kSezioneBarra);
    s.scrivi(QStringLiteral("Caption"), barra->didascalia);
    s.scrivi(QStringLiteral("StartColor"), qint64(barra->coloreIniziale));
    s.scrivi(QStringLiteral("EndColor"), qint64(barra->coloreFinale));
}

// A view saved without its bar (by an earlier version) keeps the one it opened with.
void caricaBarra(VistaFinestra &finestra, ini::IniFile &file)
{
    const Sezione s(file, kSezioneBarra);
    const QString assente = QStringLiteral("***NOBAR***");
    // The marker tells a missing caption from one saved empty: an empty caption is still restored.
    const QString didascalia = s.leggi(QStringLiteral("Caption"), assente);
    if (didascalia == assente || !finestra.statoBarra())
        return;
    const StatoBarraLaterale attuale = *finestra.statoBarra();
    // A missing colour key keeps the colour the bar has now.
    finestra.ripristinaBarra({didascalia, s.leggiI(QStringLiteral("StartColor"), attuale.coloreIniziale),
                              s.leggiI(QStringLiteral("EndColor"), attuale.coloreFinale)});
}

// A quote inside the text is doubled so that the reader can tell it from the closing one: a"b
// becomes "a""b".
QString campoVirgolettato(const QString &testo)
{
    return u'"' + QString(testo).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace THIS_FILE
} // namespace

// The text A, B with key k1, image img and indentation 2 gives "A, B","k1","img",2. The quotes
// keep the comma in the text from splitting the field.
QString RecordImmagineCombo(const QString &testo, const QString &chiave, const QString &immagine, int rientro)
{
    return THIS_FILE::campoVirgolettato(testo) + u',' + THIS_FILE::campoVirgolettato(chiave) + u',' + THIS_FILE::campoVirgolettato(immagine) + u','
           + QString::number(rientro);
}

// Goes through the line once, tracking whether it is inside quotes. On failure the three texts
// keep their old values, but the indentation may already have been overwritten.
bool LeggiRecordImmagineCombo(const QString &riga, QString &testo, QString &chiave, QString &immagine, int &rientro)
{
    QStringList campi;
    QString campo;
    bool virgolette = false;
    for (int i = 0; i < riga.size(); ++i) {
        const QChar ch = riga.at(i);
        if (virgolette) {
            // Two quotes in a row inside a quoted field stand for one; the index skips the second
            // so that it is not taken for the closing quote.
            if (ch == u'"' && i + 1 < riga.size() && riga.at(i + 1) == u'"') {
                campo += u'"';
                ++i;
            } else if (ch == u'"') {
                virgolette = false;
            } else {
                campo += ch;
            }
        } else if (ch == u'"') {
            virgolette = true;
        } else if (ch == u',') {
            campi.append(campo);
            campo.clear();
        } else {
            campo += ch;
        }
    }
    // The last field has no comma after it, so it is added here. An empty line yields one empty
    // field and fails the count of four.
    campi.append(campo);
    if (campi.size() != 4 || campi[0].isEmpty())
        return false;
    bool ok = false;
    rientro = campi[3].trimmed().toInt(&ok);
    if (!ok)
        return false;
    testo = campi[0];
    chiave = campi[1];
    immagine = campi[2];
    return true;
}

// The number in the window's Tag names both the folder and the ini file: window 3 is saved in
// 3/3.ini below the league's folder. The Tag must therefore be set, and differ between windows,
// before this is called.
void SalvaStatoControlli(VistaFinestra &finestra, const QString &cartellaLega, QProgressBar *barra)
{
    const QString numero = finestra.Tag().trimmed();
    const QString cartella = QDir(cartellaLega).filePath(numero);
    if (!QDir().mkpath(cartella))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    // Hundreds of keys (a standings window's file holds about 500): written to disk once.
    ini::IniFile fileIni(QDir(cartella).filePath(numero + QStringLiteral(".ini")));
    ini::IniHold tenuto(fileIni);
    const QStringList visibili = THIS_FILE::visibiliDelTipo(finestra.txtTipoFinestra()->text().trimmed().toUpper());
    THIS_FILE::percorriControlli(finestra, barra, [&](QObject *o) {
        THIS_FILE::salvaControllo(o, THIS_FILE::Sezione(fileIni, o->objectName()), cartella, visibili);
    });
    // The side bar is written before the release, so it goes to disk together with the controls.
    THIS_FILE::salvaBarra(finestra, fileIni);
    if (!tenuto.release())
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

// The caller locks the window's events first and sets the kind and the Tag again afterwards, as
// CaricaStatoFinestre does, because the text box holding the kind is restored like any other. A
// missing folder or file raises nothing here: the controls take their defaults.
void CaricaStatoControlli(VistaFinestra &finestra, const QString &cartellaLega, QProgressBar *barra)
{
    const QString numero = finestra.Tag().trimmed();
    const QString cartella = QDir(cartellaLega).filePath(numero);
    ini::IniFile fileIni(QDir(cartella).filePath(numero + QStringLiteral(".ini")));
    ini::IniHold tenuto(fileIni);   // read from disk once
    // Read before the walk, which may overwrite this very text box, so that every control is
    // restored by the kind the window was opened with.
    const QString tipo = finestra.txtTipoFinestra()->text().trimmed().toUpper();
    const QStringList visibili = THIS_FILE::visibiliDelTipo(tipo);
    THIS_FILE::percorriControlli(finestra, barra, [&](QObject *o) {
        THIS_FILE::caricaControllo(o, THIS_FILE::Sezione(fileIni, o->objectName()), cartella, visibili, tipo);
    });
    THIS_FILE::caricaBarra(finestra, fileIni);
}

} // namespace qvr
