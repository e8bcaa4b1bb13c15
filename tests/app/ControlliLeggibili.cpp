#include "tests/app/ControlliLeggibili.h"

#include "common/gui/EtichettaAccorciata.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/CelleLette.h"
#include "tests/support/TestiDisegnati.h"

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qvr::test {

namespace {

// Rounding of the font metrics and of the layouts: a pixel either way is not a cut letter.
constexpr int kTolleranza = 1;
// The arrow a list cell draws at its right edge, with its gap.
constexpr int kFrecciaCella = 16;
// The room a grid cell leaves on each side of its text.
constexpr int kMargineCella = 2;

// The text a control shows for its caption: "&x" underlines x, "&&" shows one "&".
QString senzaMnemonico(const QString &testo)
{
    QString uscita;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] == u'&' && i + 1 < testo.size()) {
            ++i;
            uscita += testo[i];
            continue;
        }
        if (testo[i] != u'&')
            uscita += testo[i];
    }
    return uscita;
}

QSize dimensioneTesto(const QFontMetrics &fm, const QString &testo)
{
    int larghezza = 0;
    const QStringList righe = testo.split(u'\n');
    for (const QString &riga : righe)
        larghezza = std::max(larghezza, fm.horizontalAdvance(riga));
    return {larghezza, int(righe.size()) * fm.height()};
}

QString nomeControllo(const QWidget *w)
{
    const QString classe = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
    return w->objectName().isEmpty() ? classe : w->objectName() + QStringLiteral(" (") + classe + u')';
}

QString tagliato(const QWidget *w, const QString &testo, int serve, int ha)
{
    return QStringLiteral("%1: \"%2\" tagliato (%3 px di testo in %4 px)")
        .arg(nomeControllo(w), testo)
        .arg(serve)
        .arg(ha);
}

QString fuoriVista(const QWidget *w, const QString &testo)
{
    return QStringLiteral("%1: \"%2\" esce dal suo contenitore").arg(nomeControllo(w), testo);
}

// The controls a person sees in `finestra`, its own, not those of windows it contains.
QList<QWidget *> controlliVisibili(QWidget *finestra)
{
    QList<QWidget *> controlli;
    for (QWidget *w : finestra->findChildren<QWidget *>()) {
        if (w->window() != finestra->window() || !w->isVisibleTo(finestra) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (!ParteVisibile(w).isValid())
            continue;
        controlli << w;
    }
    return controlli;
}

bool testoRicco(const QLabel *l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

QString testoSemplice(const QString &html)
{
    QTextDocument documento;
    documento.setHtml(html);
    return documento.toPlainText();
}

// The text a plain label shows: with a buddy "&" marks the mnemonic, without one it shows as
// it is.
QString testoMostrato(const QLabel *l)
{
    return l->buddy() ? senzaMnemonico(l->text()) : l->text();
}

// Where a label paints its text, in its own coordinates.
QRect rettangoloTestoEtichetta(const QLabel *l, QSize &serve, QRect &contenuto)
{
    contenuto = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int rientro = l->indent();
    if (rientro < 0)
        rientro = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    if (rientro > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            contenuto.setLeft(contenuto.left() + rientro);
        if (a & Qt::AlignRight)
            contenuto.setRight(contenuto.right() - rientro);
        if (a & Qt::AlignTop)
            contenuto.setTop(contenuto.top() + rientro);
        if (a & Qt::AlignBottom)
            contenuto.setBottom(contenuto.bottom() - rientro);
    }
    if (testoRicco(l)) {
        QTextDocument documento;
        documento.setDefaultFont(l->font());
        documento.setDocumentMargin(0);
        documento.setHtml(l->text());
        if (l->wordWrap())
            documento.setTextWidth(contenuto.width());
        serve = QSize(int(std::ceil(l->wordWrap() ? documento.size().width() : documento.idealWidth())),
                      int(std::ceil(documento.size().height())));
    } else if (l->wordWrap()) {
        const QRect r = l->fontMetrics().boundingRect(QRect(0, 0, contenuto.width(), 100000),
                                                      int(Qt::TextWordWrap | l->alignment()), testoMostrato(l));
        serve = r.size();
    } else {
        serve = dimensioneTesto(l->fontMetrics(), testoMostrato(l));
    }
    return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                               serve, contenuto);
}

void controllaEtichetta(QLabel *l, QStringList &difetti)
{
    // A path label shortens its text in the middle on purpose and carries it whole as its tip.
    if (l->text().trimmed().isEmpty() || dynamic_cast<EtichettaAccorciata *>(l))
        return;
    const QString mostrato = testoRicco(l) ? testoSemplice(l->text()) : testoMostrato(l);
    QSize serve;
    QRect contenuto;
    const QRect testo = rettangoloTestoEtichetta(l, serve, contenuto);
    if (serve.width() > contenuto.width() + kTolleranza)
        difetti << tagliato(l, mostrato, serve.width(), contenuto.width());
    else if (serve.height() > contenuto.height() + 2 * kTolleranza + 1)
        difetti << QStringLiteral("%1: \"%2\" tagliato in altezza (%3 px di testo in %4 px)")
                       .arg(nomeControllo(l), mostrato)
                       .arg(serve.height())
                       .arg(contenuto.height());
    else if (!ParteVisibile(l).contains(testo.intersected(contenuto).adjusted(kTolleranza, kTolleranza, -kTolleranza, -kTolleranza)))
        difetti << fuoriVista(l, mostrato);
    // A stored name or a typed text is shown as it is: read as markup, "<P>" or "<b>" vanish.
    if (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))
        difetti << QStringLiteral("%1: \"%2\" è letto come testo formattato").arg(nomeControllo(l), l->text());
    // Without a buddy a label shows its "&" as it is.
    static const QRegularExpression eCommerciale(QStringLiteral("&[^\\s&]"));
    if (!testoRicco(l) && !l->buddy() && eCommerciale.match(l->text()).hasMatch())
        difetti << QStringLiteral("%1: \"%2\" mostra una \"&\"").arg(nomeControllo(l), l->text());
}

// How much two colours stand apart to the eye: the ratio of their relative luminances, from 1
// (the same) to 21 (black and white).
double contrasto(const QColor &a, const QColor &b)
{
    const auto luminanza = [](const QColor &c) {
        const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
    };
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A side bar (a picture of flat bands across it) and the caption written upwards on it: where
// both ends of a row agree they give the band, and the caption's pixels are those that differ
// from it; ends that differ have a letter on one of them, cut by the bar's edge. The caption's
// strongest pixels must stand out from their band as text does.
void controllaBarraLaterale(QLabel *barra, QStringList &difetti)
{
    const QImage immagine = barra->pixmap().toImage();
    const int ultima = immagine.width() - 1;
    if (ultima < 2)
        return;
    int pixelDidascalia = 0;
    bool sulBordo = false;
    double massimo = 1;
    for (int y = 0; y < immagine.height(); ++y) {
        const QRgb banda = immagine.pixel(0, y);
        if (immagine.pixel(ultima, y) != banda) {
            sulBordo = true;
            continue;
        }
        for (int x = 1; x < ultima; ++x) {
            if (immagine.pixel(x, y) == banda)
                continue;
            ++pixelDidascalia;
            massimo = std::max(massimo, contrasto(immagine.pixelColor(x, y), QColor(banda)));
        }
    }
    // A caption longer than the bar runs out at its top, its last letters cut there.
    bool inCima = false;
    for (int y = 0; y < std::min(2, immagine.height()) && !inCima; ++y)
        for (int x = 1; x < ultima && !inCima; ++x)
            inCima = immagine.pixel(x, y) != immagine.pixel(0, y);
    if (sulBordo)
        difetti << QStringLiteral("%1: la didascalia è tagliata dal bordo della barra").arg(nomeControllo(barra));
    else if (inCima)
        difetti << QStringLiteral("%1: la didascalia esce dalla cima della barra").arg(nomeControllo(barra));
    else if (pixelDidascalia > 0 && massimo < 4.5)
        difetti << QStringLiteral("%1: la didascalia si legge appena sulla sfumatura (contrasto %2)")
                       .arg(nomeControllo(barra))
                       .arg(massimo, 0, 'f', 1);
}

void controllaPulsante(QAbstractButton *b, QStringList &difetti)
{
    const QString testo = senzaMnemonico(b->text());
    if (testo.trimmed().isEmpty())
        return;
    QStyleOptionButton opzioni;
    opzioni.initFrom(b);
    opzioni.text = b->text();
    opzioni.icon = b->icon();
    opzioni.iconSize = b->iconSize();
    QStyle::SubElement contenuto = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(b))
        contenuto = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        contenuto = QStyle::SE_RadioButtonContents;
    QRect spazio;
    int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    if (auto *strumento = qobject_cast<QToolButton *>(b)) {
        if (strumento->toolButtonStyle() == Qt::ToolButtonIconOnly
            || (strumento->toolButtonStyle() == Qt::ToolButtonFollowStyle && !b->icon().isNull()))
            return;
        if (strumento->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            icona = 0;
        spazio = b->rect().adjusted(3, 0, -3, 0);
        if (strumento->menu() && strumento->popupMode() == QToolButton::MenuButtonPopup)
            spazio.setRight(spazio.right() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b));
    } else {
        if (auto *p = qobject_cast<QPushButton *>(b); p && p->menu())
            icona += b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
        spazio = b->style()->subElementRect(contenuto, &opzioni, b);
    }
    const QSize serve = dimensioneTesto(b->fontMetrics(), testo) + QSize(icona, 0);
    if (serve.width() > spazio.width() + kTolleranza)
        difetti << tagliato(b, testo, serve.width(), spazio.width());
    else if (b->fontMetrics().ascent() + b->fontMetrics().descent() > b->height())
        difetti << QStringLiteral("%1: \"%2\" tagliato in altezza").arg(nomeControllo(b), testo);
    else if (!ParteVisibile(b).contains(spazio.adjusted(kTolleranza, 0, -kTolleranza, 0).intersected(b->rect())))
        difetti << fuoriVista(b, testo);
}

void controllaGruppo(QGroupBox *g, QStringList &difetti)
{
    const QString testo = senzaMnemonico(g->title());
    if (testo.trimmed().isEmpty())
        return;
    const int serve = g->fontMetrics().horizontalAdvance(testo) + (g->isCheckable() ? 20 : 0);
    const int ha = g->width() - 16;
    if (serve > ha + kTolleranza)
        difetti << tagliato(g, testo, serve, ha);
}

void controllaSchede(QTabBar *barra, QStringList &difetti)
{
    const QRect visibile = ParteVisibile(barra);
    for (int i = 0; i < barra->count(); ++i) {
        if (!barra->isTabVisible(i))
            continue;
        const QString testo = senzaMnemonico(barra->tabText(i));
        const QRect scheda = barra->tabRect(i);
        if (!visibile.contains(scheda.adjusted(kTolleranza, kTolleranza, -kTolleranza, -kTolleranza))) {
            difetti << QStringLiteral("%1: la scheda \"%2\" non si vede tutta").arg(nomeControllo(barra), testo);
            continue;
        }
        QStyleOptionTab opzioni;
        opzioni.initFrom(barra);
        opzioni.rect = scheda;
        opzioni.text = barra->tabText(i);
        opzioni.shape = barra->shape();
        opzioni.icon = barra->tabIcon(i);
        opzioni.iconSize = barra->iconSize();
        opzioni.documentMode = barra->documentMode();
        const QRect spazio = barra->style()->subElementRect(QStyle::SE_TabBarTabText, &opzioni, barra);
        const int serve = barra->fontMetrics().horizontalAdvance(testo);
        const bool verticale = barra->shape() == QTabBar::RoundedWest || barra->shape() == QTabBar::RoundedEast
                               || barra->shape() == QTabBar::TriangularWest || barra->shape() == QTabBar::TriangularEast;
        const int ha = verticale ? spazio.height() : spazio.width();
        if (serve > ha + kTolleranza)
            difetti << tagliato(barra, testo, serve, ha);
    }
}

// Whether `didascalia` is the first characters of `fonte`, the text it stands for, cut inside
// a word that follows a blank or a bracket: "1a (C" of "1a (Campionato)", "10a d" of
// "10a di Serie A". A caption of one word that is the beginning of its tip is taken for an
// abbreviation ("Andam", "A" for "Ammonizioni").
bool tagliataDentroUnaParola(const QString &didascalia, const QString &fonte)
{
    const QString d = didascalia.trimmed(), f = fonte.trimmed();
    if (d.isEmpty() || f.size() <= d.size() || !f.startsWith(d))
        return false;
    const int separatore = int(std::max(d.lastIndexOf(u' '), d.lastIndexOf(u'(')));
    return separatore >= 0 && separatore < d.size() - 1 && d.back().isLetterOrNumber() && f.at(d.size()).isLetterOrNumber();
}

// The tip a grid shows over its column header `sezione`; empty for another header.
QString suggerimentoIntestazione(QHeaderView *intestazione, int sezione)
{
    auto *vista = qobject_cast<grid::GridView *>(intestazione->parentWidget());
    if (!vista || intestazione->orientation() != Qt::Horizontal)
        return {};
    const QPoint dove = intestazione->viewport()->mapToGlobal(QPoint(intestazione->sectionViewportPosition(sezione) + 2, 2));
    QString testo;
    if (vista->showTipAt(sezione + 1, 0, dove))
        testo = QToolTip::text();
    QToolTip::hideText();
    return testo;
}

void controllaIntestazioni(QHeaderView *intestazione, QStringList &difetti)
{
    QAbstractItemModel *modello = intestazione->model();
    if (!modello)
        return;
    const bool orizzontale = intestazione->orientation() == Qt::Horizontal;
    const int margine = intestazione->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, intestazione);
    const QRect visibile = ParteVisibile(intestazione->viewport());
    const int lunghezza = orizzontale ? intestazione->viewport()->width() : intestazione->viewport()->height();
    for (int sezione = 0; sezione < intestazione->count(); ++sezione) {
        if (intestazione->isSectionHidden(sezione) || intestazione->sectionSize(sezione) <= 0)
            continue;
        const int inizio = intestazione->sectionViewportPosition(sezione);
        const int dimensione = intestazione->sectionSize(sezione);
        if (inizio < 0 || inizio + dimensione > lunghezza)
            continue; // scrolled away: a person scrolls to it
        const QString testo = modello->headerData(sezione, intestazione->orientation(), Qt::DisplayRole).toString();
        if (testo.trimmed().isEmpty())
            continue;
        const QVariant carattere = modello->headerData(sezione, intestazione->orientation(), Qt::FontRole);
        const QFontMetrics fm(carattere.isValid() ? carattere.value<QFont>() : intestazione->font());
        const QSize serve = dimensioneTesto(fm, testo) + QSize(2 * margine, 0);
        const QRect casella = orizzontale ? QRect(inizio, 0, dimensione, intestazione->height())
                                          : QRect(0, inizio, intestazione->width(), dimensione);
        const QString suggerimento = suggerimentoIntestazione(intestazione, sezione);
        // A header shortened by the view to its column carries its whole text as its tip.
        const bool interaNelSuggerimento = suggerimento.trimmed().contains(testo.trimmed());
        if (tagliataDentroUnaParola(testo, suggerimento))
            difetti << QStringLiteral("%1: intestazione \"%2\" più corta del suo testo \"%3\"")
                           .arg(nomeControllo(intestazione), testo.trimmed(), suggerimento.trimmed());
        if (serve.width() > casella.width() + kTolleranza) {
            if (!interaNelSuggerimento)
                difetti << QStringLiteral("%1: intestazione \"%2\" tagliata (%3 px di testo in %4 px)")
                               .arg(nomeControllo(intestazione), QString(testo).replace(u'\n', u' '))
                               .arg(serve.width())
                               .arg(casella.width());
        } else if (fm.ascent() + fm.descent() > casella.height() + kTolleranza)
            difetti << QStringLiteral("%1: intestazione \"%2\" tagliata in altezza")
                           .arg(nomeControllo(intestazione), QString(testo).replace(u'\n', u' '));
        else if (!visibile.contains(casella.adjusted(kTolleranza, kTolleranza, -kTolleranza, -kTolleranza)))
            difetti << fuoriVista(intestazione, testo);
    }
}

// A name the grid draws shortened to its cell, ending in "…", with the whole name as its tip: a
// person reads it under the mouse. A figure, or a choice of a list cell, is never read so.
bool accorciatoConSuggerimento(grid::GridView *vista, int colonna, int riga)
{
    const QString testo = vista->grid().shownText(colonna, riga);
    if (TestoDiCifre(testo) || !vista->cellShortened(colonna, riga))
        return false;
    const bool mostrato = vista->showTipAt(colonna, riga, vista->viewport()->mapToGlobal(QPoint(1, 1)));
    const bool intero = mostrato && QToolTip::text() == testo;
    QToolTip::hideText();
    return intero;
}

// The cells of the grid a person sees: each text within its column (a list cell with its
// arrow too), or a name shortened with its tip. A column cut in many rows is one fault, with
// its first cell.
void controllaCelle(grid::GridView *vista, QStringList &difetti)
{
    grid::Grid &g = vista->grid();
    const int primaRiga = vista->rowAt(0), ultimaRiga = vista->rowAt(vista->viewport()->height() - 1);
    const int primaColonna = vista->columnAt(0);
    if (primaRiga < 0 || primaColonna < 0)
        return;
    const int righe = ultimaRiga < 0 ? vista->model()->rowCount() - 1 : ultimaRiga;
    for (int c = primaColonna; c < vista->model()->columnCount(); ++c) {
        if (vista->isColumnHidden(c))
            continue;
        const int x = vista->columnViewportPosition(c);
        const int larghezza = vista->columnWidth(c);
        if (x + larghezza > vista->viewport()->width())
            break;
        QString primo;
        int serveAlPrimo = 0, tagliate = 0;
        bool primoElenco = false;
        for (int r = primaRiga; r <= righe; ++r) {
            if (vista->isRowHidden(r) || g.spanAt(c + 1, r + 1))
                continue;
            const grid::CellType tipo = g.cell(c + 1, r + 1).fmt().type;
            const bool elenco = tipo == grid::CellType::ComboBox;
            if (tipo == grid::CellType::Picture || tipo == grid::CellType::CheckBox || tipo == grid::CellType::Button
                || (!elenco && g.AllowCellOverflow()))
                continue;
            const QString testo = g.shownText(c + 1, r + 1);
            if (testo.trimmed().isEmpty() || testo.contains(u'\n'))
                continue;
            const QVariant carattere = vista->model()->index(r, c).data(Qt::FontRole);
            const QFontMetrics fm(carattere.isValid() ? carattere.value<QFont>() : vista->font());
            const int serve = fm.horizontalAdvance(testo) + (elenco ? kFrecciaCella : 2 * kMargineCella);
            if (serve <= larghezza + kTolleranza || (!elenco && accorciatoConSuggerimento(vista, c + 1, r + 1)))
                continue;
            if (tagliate++ == 0) {
                primo = QStringLiteral("\"%1\" della cella %2,%3").arg(testo).arg(c + 1).arg(r + 1);
                serveAlPrimo = serve;
                primoElenco = elenco;
            }
        }
        if (tagliate > 0)
            difetti << QStringLiteral("%1: colonna %2 di %3 px, %4 celle tagliate, la prima %5 (%6 px%7)")
                           .arg(nomeControllo(vista))
                           .arg(c + 1)
                           .arg(larghezza)
                           .arg(tagliate)
                           .arg(primo)
                           .arg(serveAlPrimo)
                           .arg(primoElenco ? QStringLiteral(" con la freccia") : QString());
    }
}

void controllaCampo(QLineEdit *campo, QStringList &difetti)
{
    const QString testo = campo->displayText();
    if (testo.trimmed().isEmpty() || campo->echoMode() != QLineEdit::Normal)
        return;
    const QMargins margini = campo->textMargins();
    int cornice = 0;
    if (campo->hasFrame() && !qobject_cast<QAbstractSpinBox *>(campo->parentWidget())
        && !qobject_cast<QComboBox *>(campo->parentWidget()))
        cornice = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, campo);
    const int ha = campo->contentsRect().width() - margini.left() - margini.right() - 2 * cornice - 4;
    const int serve = campo->fontMetrics().horizontalAdvance(testo);
    if (serve <= ha + kTolleranza)
        return;
    // A name longer than its field reads from its start, and on as the person moves in it; a
    // figure or a date reads whole.
    static const QRegularExpression lettera(QStringLiteral("\\p{L}"));
    if (!lettera.match(testo).hasMatch())
        difetti << tagliato(campo, testo, serve, ha);
    else if (const QString letto = NonLettoDalPrincipio(campo, testo); !letto.isEmpty())
        difetti << QStringLiteral("%1: \"%2\" mostra la fine senza il principio (%3)")
                       .arg(nomeControllo(campo), testo, letto);
}

void controllaCombo(QComboBox *combo, QStringList &difetti)
{
    if (combo->isEditable())
        return; // its text is the line edit's
    const QString testo = combo->currentText();
    if (testo.trimmed().isEmpty())
        return;
    QStyleOptionComboBox opzioni;
    opzioni.initFrom(combo);
    opzioni.editable = false;
    opzioni.frame = combo->hasFrame();
    opzioni.currentText = testo;
    opzioni.currentIcon = combo->itemIcon(combo->currentIndex());
    opzioni.iconSize = combo->iconSize();
    const QRect spazio =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, combo);
    const int icona = opzioni.currentIcon.isNull() ? 0 : combo->iconSize().width() + 4;
    const int larghezzaTesto = combo->fontMetrics().horizontalAdvance(testo);
    const int serve = larghezzaTesto + icona;
    // A name shortened where the box ends, whole as its tip, is read under the mouse.
    if (serve > spazio.width() + kTolleranza) {
        if (!NonLettoIntero(combo, testo).isEmpty())
            difetti << tagliato(combo, testo, serve, spazio.width());
        return;
    }
    // Whatever it holds now, a text longer than the box must read so too: the box is narrowed
    // for a moment to three quarters of its text, room for a few letters and "…", and looked at
    // again.
    if (testo.trimmed().size() < 6)
        return;
    const QRect geometria = combo->geometry();
    const QSize minimo = combo->minimumSize();
    combo->setMinimumSize(0, 0);
    combo->resize(geometria.width() - (spazio.width() - icona - larghezzaTesto * 3 / 4), geometria.height());
    const QString letto = NonLettoIntero(combo, testo);
    combo->setMinimumSize(minimo);
    combo->setGeometry(geometria);
    if (!letto.isEmpty())
        difetti << QStringLiteral("%1: \"%2\" in una casella più stretta non finisce in «…» col suo suggerimento (%3)")
                       .arg(nomeControllo(combo), testo, letto);
}

// The rectangle of the window that a control's text covers, in the window's coordinates.
QRect testoNellaFinestra(QWidget *w, QWidget *finestra)
{
    QRect testo = w->rect();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        QSize serve;
        QRect contenuto;
        testo = rettangoloTestoEtichetta(l, serve, contenuto).intersected(l->rect());
    }
    testo &= ParteVisibile(w);
    return QRect(w->mapTo(finestra, testo.topLeft()), testo.size());
}

bool contiene(const QWidget *antenato, const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p == antenato)
            return true;
    return false;
}

// Whether `sopra` is painted after `sotto`: of the two branches under their nearest common
// parent, the one later among that parent's children is drawn on top.
bool dipintoSopra(const QWidget *sopra, const QWidget *sotto)
{
    for (const QWidget *a = sopra; a; a = a->parentWidget())
        for (const QWidget *b = sotto; b; b = b->parentWidget())
            if (a->parentWidget() && a->parentWidget() == b->parentWidget()) {
                const QObjectList &figli = a->parentWidget()->children();
                return figli.indexOf(a) > figli.indexOf(b);
            }
    return false;
}

// A control that paints something of its own over the place it takes; bare containers
// (a page, a frame without a border) paint nothing a text could hide under.
bool dipingeIlSuoPosto(const QWidget *w)
{
    if (auto *cornice = qobject_cast<const QFrame *>(w);
        cornice && !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractScrollArea *>(w))
        return cornice->frameShape() != QFrame::NoFrame || w->autoFillBackground();
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabBar *>(w) || qobject_cast<const QTabWidget *>(w)
        || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QAbstractSlider *>(w))
        return true;
    return w->autoFillBackground();
}

// A picture under a caption: the caption is meant to stand on it.
bool sfondoDi(const QWidget *sotto, const QWidget *etichetta)
{
    const auto *l = qobject_cast<const QLabel *>(sotto);
    return l && !l->pixmap().isNull() && dipintoSopra(etichetta, sotto);
}

// A label's text painted over another control's text reads as one with it; a label's text
// that runs under a control (a grid, a button, a box) loses its last characters there.
void controllaSovrapposizioni(QWidget *finestra, const QList<QWidget *> &controlli, QStringList &difetti)
{
    struct Posto
    {
        QWidget *w;
        QRect r;
        bool testo; // a text a person reads: a label's, a button's, a field's
    };
    QList<Posto> posti;
    for (QWidget *w : controlli) {
        const auto *l = qobject_cast<QLabel *>(w);
        const bool conTesto = (l && !l->text().trimmed().isEmpty())
                              || (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractButton *>(w)->text().isEmpty())
                              || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w);
        if (qobject_cast<QLineEdit *>(w) && (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
            continue;
        if (conTesto)
            posti.append({w, testoNellaFinestra(w, finestra), true});
        else if (dipingeIlSuoPosto(w))
            posti.append({w, testoNellaFinestra(w, finestra), false});
    }
    for (qsizetype i = 0; i < posti.size(); ++i) {
        auto *etichetta = qobject_cast<QLabel *>(posti[i].w);
        if (!etichetta || !posti[i].testo)
            continue;
        for (qsizetype j = 0; j < posti.size(); ++j) {
            QWidget *altro = posti[j].w;
            if (i == j || contiene(etichetta, altro) || contiene(altro, etichetta) || sfondoDi(altro, etichetta))
                continue;
            // Two labels are one pair: report it once.
            if (posti[j].testo && qobject_cast<QLabel *>(altro) && j < i)
                continue;
            const QRect comune = posti[i].r.intersected(posti[j].r);
            if (comune.width() <= 2 * kTolleranza || comune.height() <= 2 * kTolleranza)
                continue;
            difetti << QStringLiteral("%1: \"%2\" %3 %4")
                           .arg(nomeControllo(etichetta), etichetta->text(),
                                posti[j].testo ? QStringLiteral("si sovrappone a") : QStringLiteral("finisce sotto"),
                                nomeControllo(altro));
        }
    }
}

// The texts a chart draws (its axes' labels, its titles): none under a control over the chart.
void controllaGrafico(QGraphicsView *vista, QWidget *finestra, const QList<QWidget *> &controlli, QStringList &difetti)
{
    if (!vista->scene())
        return;
    for (QGraphicsItem *voce : vista->scene()->items()) {
        QString testo;
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(voce))
            testo = t->toPlainText();
        else if (auto *t = dynamic_cast<QGraphicsSimpleTextItem *>(voce))
            testo = t->text();
        if (testo.trimmed().isEmpty() || !voce->isVisible())
            continue;
        const QRect nellaVista = vista->mapFromScene(voce->sceneBoundingRect()).boundingRect().intersected(vista->viewport()->rect());
        if (nellaVista.isEmpty())
            continue;
        const QRect r(vista->viewport()->mapTo(finestra, nellaVista.topLeft()), nellaVista.size());
        for (QWidget *w : controlli) {
            if (contiene(vista, w) || contiene(w, vista) || !dipingeIlSuoPosto(w) || !dipintoSopra(w, vista))
                continue;
            const QRect visibile = ParteVisibile(w);
            const QRect comune = r.intersected(QRect(w->mapTo(finestra, visibile.topLeft()), visibile.size()));
            if (comune.width() > kTolleranza && comune.height() > kTolleranza) {
                difetti << QStringLiteral("%1: il testo \"%2\" del grafico finisce sotto %3")
                               .arg(nomeControllo(vista), testo, nomeControllo(w));
                break;
            }
        }
    }
}

// The texts the grids and lists of `finestra` hold, on every page: where a person reads a
// legend's names in full.
QSet<QString> testiDellaFinestra(QWidget *finestra)
{
    QSet<QString> testi;
    for (grid::GridView *vista : finestra->findChildren<grid::GridView *>()) {
        const grid::Grid &g = vista->grid();
        for (int r = 0; r <= g.MaxRows(); ++r)
            for (int c = 0; c <= g.MaxCols(); ++c)
                if (const QString t = g.GetText(c, r).trimmed(); !t.isEmpty())
                    testi.insert(t);
    }
    for (QComboBox *combo : finestra->findChildren<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            testi.insert(combo->itemText(i).trimmed());
    return testi;
}

// Each entry of a chart's legend shows its series' whole name as it stands, or its beginning
// ending in "…" with the whole name as its tip: not shortened with three dots ("Brontolo..."),
// nor read as markup ("<i>"), nor the first letters of a name the window shows elsewhere
// ("Brontolo F" beside "Brontolo FC" in the standings).
void controllaLegenda(QChartView *vista, QWidget *finestra, QStringList &difetti)
{
    QLegend *legenda = vista->chart()->legend();
    if (!legenda || !legenda->isVisible())
        return;
    QList<QGraphicsTextItem *> disegnati;
    for (QGraphicsItem *voce : vista->scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(voce); t && t->isVisible() && legenda->isAncestorOf(t))
            disegnati << t;
    const auto mostrata = [&](const QString &nome) {
        for (const QGraphicsTextItem *t : disegnati)
            if (const QString testo = t->toPlainText();
                testo == nome || (InteroOInizio(testo, nome) && t->toolTip() == nome))
                return true;
        return false;
    };
    const QSet<QString> testi = testiDellaFinestra(finestra);
    for (QLegendMarker *marca : legenda->markers()) {
        const QString nome = marca->series() ? marca->series()->name() : marca->label();
        const QString etichetta = nome.trimmed();
        if (!marca->isVisible() || etichetta.isEmpty())
            continue;
        if (!disegnati.isEmpty() && !mostrata(nome))
            difetti << QStringLiteral("%1: voce di legenda \"%2\" non mostrata intera").arg(nomeControllo(vista), etichetta);
        if (testi.contains(etichetta))
            continue;
        for (const QString &t : testi)
            if (t.size() > etichetta.size() && t.startsWith(etichetta) && etichetta.back().isLetterOrNumber()
                && t.at(etichetta.size()).isLetterOrNumber()) {
                difetti << QStringLiteral("%1: voce di legenda \"%2\" più corta di \"%3\" della finestra")
                               .arg(nomeControllo(vista), etichetta, t);
                break;
            }
    }
}

// A spin box shows its value in the field beside its arrows: the field holds it whole.
void controllaSelettore(QAbstractSpinBox *selettore, QStringList &difetti)
{
    const QString testo = selettore->text();
    if (testo.trimmed().isEmpty())
        return;
    QStyleOptionSpinBox opzioni;
    opzioni.initFrom(selettore);
    opzioni.frame = selettore->hasFrame();
    opzioni.buttonSymbols = selettore->buttonSymbols();
    opzioni.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame;
    if (selettore->buttonSymbols() != QAbstractSpinBox::NoButtons)
        opzioni.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect campo = selettore->style()->subControlRect(QStyle::CC_SpinBox, &opzioni, QStyle::SC_SpinBoxEditField, selettore);
    auto *casella = selettore->findChild<QLineEdit *>();
    const int ha = casella && !casella->isVisible() ? 0 : campo.width() - 4;
    const int serve = selettore->fontMetrics().horizontalAdvance(testo);
    if (serve > ha + kTolleranza)
        difetti << tagliato(selettore, testo, serve, ha);
}

// The words no Italian text has: Qt's own buttons and titles, and the first words of the
// database engine's and the network library's messages.
const QStringList &paroleInglesi()
{
    static const QStringList parole = {
        QStringLiteral("help"),      QStringLiteral("cancel"),   QStringLiteral("yes"),     QStringLiteral("error"),
        QStringLiteral("failed"),    QStringLiteral("failure"),  QStringLiteral("warning"), QStringLiteral("close"),
        QStringLiteral("open"),      QStringLiteral("save"),     QStringLiteral("apply"),   QStringLiteral("browse"),
        QStringLiteral("abort"),     QStringLiteral("retry"),    QStringLiteral("ignore"),  QStringLiteral("cannot"),
        QStringLiteral("couldn't"),  QStringLiteral("could"),    QStringLiteral("unable"),  QStringLiteral("invalid"),
        QStringLiteral("the"),       QStringLiteral("and"),      QStringLiteral("of"),      QStringLiteral("is"),
        QStringLiteral("are"),       QStringLiteral("not"),      QStringLiteral("with"),    QStringLiteral("from"),
        QStringLiteral("this"),      QStringLiteral("please"),   QStringLiteral("field"),   QStringLiteral("table"),
        QStringLiteral("connect"),   QStringLiteral("timed"),    QStringLiteral("weird"),   QStringLiteral("reply"),
        QStringLiteral("directory"), QStringLiteral("look"),     QStringLiteral("name"),    QStringLiteral("type"),
        QStringLiteral("size"),      QStringLiteral("modified"), QStringLiteral("details"), QStringLiteral("show"),
        QStringLiteral("back"),      QStringLiteral("next"),     QStringLiteral("finish"),  QStringLiteral("select"),
        QStringLiteral("none"),      QStringLiteral("print"),    QStringLiteral("preview"), QStringLiteral("page"),
        // Texts that send the user to another system's desktop are as foreign here as English.
        QStringLiteral("windows"),   QStringLiteral("explorer"),
    };
    return parole;
}

void aggiungiTesto(QStringList &testi, const QWidget *w, const QString &testo)
{
    if (!testo.trimmed().isEmpty())
        testi << nomeControllo(w) + QStringLiteral("\t") + testo;
}

} // namespace

QString TestoMostrato(const QString &didascalia)
{
    return senzaMnemonico(didascalia);
}

QRect ParteVisibile(const QWidget *controllo)
{
    QRect visibile = controllo->rect();
    QPoint scostamento;
    for (const QWidget *w = controllo; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *genitore = w->parentWidget();
        if (!genitore)
            break;
        scostamento += w->pos();
        visibile &= genitore->rect().translated(-scostamento);
    }
    return visibile;
}

QStringList TestiNonLeggibili(QWidget *finestra)
{
    QStringList difetti;
    const QList<QWidget *> controlli = controlliVisibili(finestra);
    for (QWidget *w : controlli) {
        if (auto *l = qobject_cast<QLabel *>(w); l && l->objectName() == QLatin1String("picLogo"))
            controllaBarraLaterale(l, difetti);
        else if (l)
            controllaEtichetta(l, difetti);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            controllaPulsante(b, difetti);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            controllaGruppo(g, difetti);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            controllaSchede(t, difetti);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            controllaIntestazioni(h, difetti);
        else if (auto *c = qobject_cast<QLineEdit *>(w))
            controllaCampo(c, difetti);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            controllaCombo(c, difetti);
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            controllaSelettore(s, difetti);
        if (auto *grafico = qobject_cast<QGraphicsView *>(w))
            controllaGrafico(grafico, finestra, controlli, difetti);
        if (auto *grafico = qobject_cast<QChartView *>(w))
            controllaLegenda(grafico, finestra, difetti);
        if (auto *griglia = qobject_cast<grid::GridView *>(w))
            controllaCelle(griglia, difetti);
    }
    controllaSovrapposizioni(finestra, controlli, difetti);
    return difetti;
}

QStringList ParoleInglesi(const QString &testo)
{
    QStringList trovate;
    for (const QString &parola : paroleInglesi()) {
        const QRegularExpression e(QStringLiteral("(?<![\\w'’])") + QRegularExpression::escape(parola)
                                       + QStringLiteral("(?![\\w'’])"),
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (e.match(testo).hasMatch())
            trovate << parola;
    }
    return trovate;
}

QStringList TestiInInglese(QWidget *finestra)
{
    QStringList testi;
    if (finestra->isWindow() || qobject_cast<QMdiSubWindow *>(finestra->parentWidget()))
        aggiungiTesto(testi, finestra, finestra->windowTitle());
    for (QWidget *w : controlliVisibili(finestra)) {
        if (auto *l = qobject_cast<QLabel *>(w))
            aggiungiTesto(testi, w, testoRicco(l) ? testoSemplice(l->text()) : testoMostrato(l));
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            aggiungiTesto(testi, w, senzaMnemonico(b->text()));
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            aggiungiTesto(testi, w, senzaMnemonico(g->title()));
        else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                aggiungiTesto(testi, w, senzaMnemonico(t->tabText(i)));
        } else if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model()) {
            for (int s = 0; s < h->count(); ++s)
                if (!h->isSectionHidden(s))
                    aggiungiTesto(testi, w, h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString());
        } else if (auto *e = qobject_cast<QTextEdit *>(w); e && e->isReadOnly()) {
            aggiungiTesto(testi, w, e->toPlainText());
        } else if (auto *e = qobject_cast<QPlainTextEdit *>(w); e && e->isReadOnly()) {
            aggiungiTesto(testi, w, e->toPlainText());
        } else if (auto *c = qobject_cast<QLineEdit *>(w); c && c->isReadOnly()) {
            aggiungiTesto(testi, w, c->text());
        }
    }
    QStringList inglesi;
    for (const QString &voce : std::as_const(testi)) {
        const QString testo = voce.section(u'\t', 1);
        const QStringList parole = ParoleInglesi(testo);
        if (!parole.isEmpty())
            inglesi << QStringLiteral("%1: \"%2\" (%3)").arg(voce.section(u'\t', 0, 0), testo, parole.join(QStringLiteral(", ")));
    }
    return inglesi;
}

QStringList NumeriAccorciati(QWidget *finestra)
{
    QStringList difetti;
    for (grid::GridView *vista : finestra->findChildren<grid::GridView *>()) {
        if (!vista->isVisible())
            continue;
        const grid::Grid &g = vista->grid();
        for (int c = 1; c <= g.MaxCols(); ++c) {
            if (g.isColHidden(c) || g.ColWidth(c) <= 0 || vista->columnSizedByUser(c))
                continue;
            QString primo;
            int accorciati = 0;
            for (int r = 1; r <= g.MaxRows(); ++r) {
                if (g.isRowHidden(r))
                    continue;
                const QString testo = g.shownText(c, r).trimmed();
                if (!TestoDiCifre(testo) || !vista->cellShortened(c, r))
                    continue;
                if (accorciati++ == 0)
                    primo = QStringLiteral("\"%1\" della cella %2,%3").arg(testo).arg(c).arg(r);
            }
            if (accorciati > 0)
                difetti << QStringLiteral("%1: colonna %2, %3 numeri disegnati con \"…\", il primo %4")
                               .arg(nomeControllo(vista))
                               .arg(c)
                               .arg(accorciati)
                               .arg(primo);
        }
    }
    return difetti;
}

} // namespace qvr::test
