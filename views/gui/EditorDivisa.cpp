/*
 * Lets the user browse the shapes of a kit's three parts and pick their colours, with a preview
 * after each change. Three hidden lists hold the catalogues, and their current rows are the
 * selection; m_colori holds the colours and m_tipiCaricati the shapes last given to carica. The
 * arrows go through passo, which moves a row, redraws the three parts and refreshes the buttons,
 * while a chosen colour goes through impostaColore, which redraws one part. divisa builds its
 * answer from this state alone.
 */
#include "views/gui/EditorDivisa.h"

#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/frmTemp.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kLatoIcona = 32;
constexpr int kLatoCornice = 48;

QColor coloreQt(qint32 c)
{
    return QColor(EstraiRosso(c), EstraiVerde(c), EstraiBlu(c));
}

// Red goes to the low byte, the order Divisa uses: red 255, green 128, blue 0 gives 255 + 128 *
// 256 = 33023.
qint32 coloreRgb(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void riempi(QListWidget *lista, const QList<QPair<qint32, QString>> &forme)
{
    lista->clear();
    for (const auto &[id, riferimento] : forme) {
        // The item adds itself to the list, which owns it. Its text is the template that disegna
        // hands to ColoraMaglia, its user data the ID that carica looks up and divisa returns.
        auto *voce = new QListWidgetItem(riferimento, lista);
        voce->setData(Qt::UserRole, id);
    }
}

// The entry of the shape, or -1 when the catalogue does not hold it.
int rigaDellaForma(const QListWidget *lista, qint32 forma)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toInt() == forma)
            return i;
    return -1;
}

// The pickers of each part, the third colour of shorts and socks being always black.
constexpr std::array<std::array<int, 3>, 3> kPicker{{{0, 1, 2}, {3, 4, -1}, {5, 6, -1}}};

// Takes the picker's number from 1, while kPicker holds indices from 0: picker 4 is index 3, the
// first colour of the shorts, and gives part 1.
int partePicker(int picker)
{
    return picker <= 3 ? 0 : picker <= 5 ? 1 : 2;
}

} // namespace THIS_FILE
} // namespace

EditorDivisa::EditorDivisa(QString cartellaProgramma, QWidget *parent)
    : QWidget(parent)
    , m_cartellaProgramma(std::move(cartellaProgramma))
{
    setObjectName(QStringLiteral("EditorDivisa"));
    lstM = named(new QListWidget(this), "lstM");
    lstP = named(new QListWidget(this), "lstP");
    lstC = named(new QListWidget(this), "lstC");
    for (QListWidget *l : {lstM, lstP, lstC})
        l->hide();
    THIS_FILE::riempi(lstM, TipiMaglia());
    THIS_FILE::riempi(lstC, TipiCalzettone());
    THIS_FILE::riempi(lstP, TipiPantaloncino());

    auto *layout = new QVBoxLayout(this);
    // riga sets the picture and button pointers passed to it, so the three calls must come before
    // aggiornaPulsanti, which reads the buttons.
    layout->addWidget(riga(Maglia, QStringLiteral("Maglia"), picMaglietta, btnPrevMaglietta, btnSuccMaglietta));
    layout->addWidget(
        riga(Pantaloncini, QStringLiteral("Pantaloncini"), picPantaloncini, btnPrevPantaloncini, btnSuccPantaloncini));
    layout->addWidget(
        riga(Calzettoni, QStringLiteral("Calzettoni"), picCalzettoni, btnPrevCalzettoni, btnSuccCalzettoni));
    layout->addStretch();
    aggiornaPulsanti();
}

QWidget *EditorDivisa::riga(Parte parte, const QString &titolo, QLabel *&figura, QPushButton *&prec,
                            QPushButton *&succ)
{
    // In the order of Parte, whose value is the index here and in kPicker.
    static const char *const nomi[] = {"Maglietta", "Pantaloncini", "Calzettoni"};
    const QString nome = QLatin1String(nomi[parte]);
    auto *gruppo = new QGroupBox(titolo, this);
    auto *cornice = new QFrame(gruppo);
    cornice->setObjectName(QStringLiteral("picContainer") + nome);
    cornice->setFixedSize(THIS_FILE::kLatoCornice, THIS_FILE::kLatoCornice);
    cornice->setFrameShape(QFrame::StyledPanel);
    figura = new QLabel(cornice);
    figura->setObjectName(QStringLiteral("pic") + nome);
    figura->setFixedSize(THIS_FILE::kLatoIcona, THIS_FILE::kLatoIcona);
    auto *centro = new QHBoxLayout(cornice);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->addWidget(figura, 0, Qt::AlignCenter);
    prec = new QPushButton(QStringLiteral("<"), gruppo);
    prec->setObjectName(QStringLiteral("btnPrev") + nome);
    prec->setToolTip(QStringLiteral("Forma precedente"));
    succ = new QPushButton(QStringLiteral(">"), gruppo);
    succ->setObjectName(QStringLiteral("btnSucc") + nome);
    succ->setToolTip(QStringLiteral("Forma successiva"));
    for (QPushButton *b : {prec, succ})
        b->setFixedWidth(28);
    connect(prec, &QPushButton::clicked, this, [this, parte] { passo(parte, -1); });
    connect(succ, &QPushButton::clicked, this, [this, parte] { passo(parte, 1); });

    auto *l = new QHBoxLayout(gruppo);
    l->addWidget(prec);
    l->addWidget(cornice);
    l->addWidget(succ);
    l->addSpacing(12);
    for (int indice : THIS_FILE::kPicker[size_t(parte)]) {
        if (indice < 0)
            continue;
        auto *picker = new QPushButton(gruppo);
        picker->setObjectName(QStringLiteral("EclipseColor%1").arg(indice + 1));
        picker->setFixedSize(36, 24);
        picker->setToolTip(QStringLiteral("Scegli il colore"));
        // Each index from 0 to 6 stands once in kPicker, so the three rows together leave no null
        // entry in EclipseColor, which carica counts on.
        EclipseColor[size_t(indice)] = picker;
        connect(picker, &QPushButton::clicked, this, [this, indice] { scegliColore(indice + 1); });
        l->addWidget(picker);
    }
    l->addStretch();
    return gruppo;
}

QListWidget *EditorDivisa::lista(Parte parte) const
{
    return parte == Maglia ? lstM : parte == Pantaloncini ? lstP : lstC;
}

void EditorDivisa::carica(const Divisa &divisa)
{
    m_tipiCaricati = {divisa.TipoMaglia, divisa.TipoPantaloncino, divisa.TipoCalzettone};
    m_colori = divisa.colori;
    // A row of -1 also clears the selection left by a kit loaded earlier; otherwise divisa would
    // return the old shape with the new kit.
    for (Parte parte : {Maglia, Pantaloncini, Calzettoni})
        lista(parte)->setCurrentRow(THIS_FILE::rigaDellaForma(lista(parte), m_tipiCaricati[size_t(parte)]));
    for (size_t i = 0; i < m_colori.size(); ++i)
        EclipseColor[i]->setStyleSheet(
            QStringLiteral("background-color: %1;").arg(THIS_FILE::coloreQt(m_colori[i]).name()));
    DisegnaDivisa();
}

Divisa EditorDivisa::divisa() const
{
    const auto forma = [this](Parte parte) {
        const QListWidgetItem *voce = lista(parte)->currentItem();
        // Without a selection the loaded ID goes back as it came; once the next arrow has selected
        // row 0, the list decides.
        return voce ? voce->data(Qt::UserRole).toInt() : m_tipiCaricati[size_t(parte)];
    };
    Divisa d;
    d.TipoMaglia = forma(Maglia);
    d.TipoPantaloncino = forma(Pantaloncini);
    d.TipoCalzettone = forma(Calzettoni);
    d.colori = m_colori;
    return d;
}

void EditorDivisa::disegna(Parte parte)
{
    QLabel *figura = parte == Maglia ? picMaglietta : parte == Pantaloncini ? picPantaloncini : picCalzettoni;
    const QListWidgetItem *voce = lista(parte)->currentItem();
    if (!voce) {
        figura->clear();
        return;
    }
    const auto &picker = THIS_FILE::kPicker[size_t(parte)];
    const auto colore = [this](int indice) { return indice < 0 ? 0 : m_colori[size_t(indice)]; };
    // A null picture means the shape could not be drawn: the label is cleared so as not to keep
    // showing the previous one.
    if (ColoraMaglia(voce->text(), figura, colore(picker[0]), colore(picker[1]), colore(picker[2]), m_cartellaProgramma)
            .isNull())
        figura->clear();
}

void EditorDivisa::DisegnaDivisa()
{
    for (Parte parte : {Maglia, Pantaloncini, Calzettoni})
        disegna(parte);
    aggiornaPulsanti();
}

void EditorDivisa::aggiornaPulsanti()
{
    const auto regola = [](const QListWidget *l, QPushButton *prec, QPushButton *succ) {
        // Row -1, no selection, disables the previous arrow but leaves the next one enabled if the
        // catalogue has shapes, as -1 + 1 is 0. In a list of 5, row 4 disables the next one.
        AbilitaPulsante(prec, l->currentRow() > 0);
        AbilitaPulsante(succ, l->count() > 0 && l->currentRow() + 1 != l->count());
    };
    regola(lstM, btnPrevMaglietta, btnSuccMaglietta);
    regola(lstP, btnPrevPantaloncini, btnSuccPantaloncini);
    regola(lstC, btnPrevCalzettoni, btnSuccCalzettoni);
}

void EditorDivisa::passo(Parte parte, int verso)
{
    QListWidget *l = lista(parte);
    const int nuova = l->currentRow() + verso;
    // The steps do not wrap round at either end. From no selection, a step of 1 leads to row 0.
    if (nuova < 0 || nuova >= l->count())
        return;
    l->setCurrentRow(nuova);
    DisegnaDivisa();
}

void EditorDivisa::impostaColore(int picker, qint32 colore)
{
    // Pickers count from 1 to 7 here and from 0 in the arrays; a number outside that range is
    // ignored before it can index them.
    if (picker < 1 || picker > 7)
        return;
    m_colori[size_t(picker - 1)] = colore;
    EclipseColor[size_t(picker - 1)]->setStyleSheet(QStringLiteral("background-color: %1;").arg(THIS_FILE::coloreQt(colore).name()));
    // Comes after the change to m_colori, where disegna reads the colours. The arrows need no
    // refresh, as no row has moved.
    disegna(Parte(THIS_FILE::partePicker(picker)));
}

void EditorDivisa::scegliColore(int picker)
{
    const QColor scelto =
        QColorDialog::getColor(THIS_FILE::coloreQt(m_colori[size_t(picker - 1)]), this, QStringLiteral("Scegli il colore"));
    // QColorDialog returns an invalid colour when cancelled, and the picker then keeps the one it
    // had.
    if (scelto.isValid())
        impostaColore(picker, THIS_FILE::coloreRgb(scelto));
}

void EditorDivisa::showEvent(QShowEvent *event)
{
    aggiornaPulsanti();
    QWidget::showEvent(event);
}

} // namespace qvr
