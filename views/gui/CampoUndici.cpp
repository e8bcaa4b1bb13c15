/*
 * Lays a formation out as child labels over a painted pitch. Disegna gives back the texts cut
 * earlier, sets fonts and sizes, places the goalkeeper and then the other ten, separates the texts
 * and fixes the stacking order. It also remembers its arguments, and a later resize runs it again
 * with them, so the texts are fitted anew to the new width. Between two drawings a cut label
 * carries its whole text in dynamic properties of its own, so the owner can rewrite the label
 * directly.
 */
#include "views/gui/CampoUndici.h"

#include "league/MarketRules.h"
#include "views/topflop/FormazioniCampo.h"
#include "views/topflop/OpzioniTop11.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace qvr {

namespace {
namespace THIS_FILE {

// The pitch is designed 3372 × 4632 twips.
constexpr int kLarghezzaDisegno = 3372 / 15;
constexpr int kAltezzaDisegno = 4632 / 15;

// What a drawing cut a text down from, and what it cut it to.
constexpr const char *kTestoIntero = "testoIntero";
constexpr const char *kTestoCorto = "testoCorto";

// A text the last drawing cut gets its whole self back, unless its owner wrote a new one.
void ripristinaTesto(QLabel *l)
{
    const QVariant intero = l->property(kTestoIntero);
    if (!intero.isValid())
        return;
    // Only a label still showing its cut version is restored; any other text was written since and
    // stays.
    if (l->text() == l->property(kTestoCorto).toString()) {
        l->setText(intero.toString());
        l->setToolTip(QString());
    }
    // An invalid QVariant removes a dynamic property, so an old whole text cannot come back at a
    // later drawing.
    l->setProperty(kTestoIntero, QVariant());
    l->setProperty(kTestoCorto, QVariant());
}

QLabel *etichetta(QWidget *padre, const QString &nome, const QString &stile)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(stile);
    // Players' names as stored.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace THIS_FILE
} // namespace

CampoUndici::CampoUndici(const QString &lettera, const char *nomeMeno, const char *nomePiu, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picForm") + lettera);
    // The integer divisions give a design of 224 × 308 pixels, hence a minimum of 112 × 154.
    setMinimumSize(THIS_FILE::kLarghezzaDisegno / 2, THIS_FILE::kAltezzaDisegno / 2);
    for (int n = 1; n <= 11; ++n) {
        const std::size_t k = std::size_t(n - 1);
        m_maglie[k] = THIS_FILE::etichetta(this, QStringLiteral("img%1%2").arg(lettera).arg(n), QString());
        // The pixmap stretches to the label, whose side Disegna sets from the text size.
        m_maglie[k]->setScaledContents(true);
        m_nomi[k] = THIS_FILE::etichetta(this, QStringLiteral("lbl%1%2").arg(lettera).arg(n),
                              QStringLiteral("color: white; border: 1px solid black; padding: 0 1px;"));
        m_valori[k] = THIS_FILE::etichetta(this, QStringLiteral("lbl%1n%2").arg(lettera).arg(n),
                                QStringLiteral("color: black; background: white; border: 1px solid black; "
                                               "padding: 0 1px;"));
    }
    m_meno = new QPushButton(QStringLiteral("-"), this);
    m_meno->setObjectName(QLatin1String(nomeMeno));
    m_piu = new QPushButton(QStringLiteral("+"), this);
    m_piu->setObjectName(QLatin1String(nomePiu));
    for (QPushButton *b : {m_meno, m_piu}) {
        b->setFixedSize(18, 18);
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_meno->setToolTip(QStringLiteral("Riduci le maglie"));
    m_piu->setToolTip(QStringLiteral("Ingrandisci le maglie"));
}

void CampoUndici::impostaMaglia(int posizione, const QPixmap &immagine)
{
    maglia(posizione)->setPixmap(immagine);
}

bool CampoUndici::Disegna(int d, int c, int a, int dimensione)
{
    // Checked before anything is stored, so a refused call also leaves the formation that a resize
    // will repeat.
    if (d + c + a != 10)
        return false;
    m_difensori = d;
    m_centrocampisti = c;
    m_attaccanti = a;
    m_dimensione = dimensione;
    m_disegnato = true;

    const DimensioniTesto testo = DimensioniDaScelta(dimensione);
    const int lato = LatoMaglia(testo.nome);
    // Shown once at the end, not position by position.
    setUpdatesEnabled(false);
    for (int n = 1; n <= 11; ++n) {
        // Whole texts must be back before adjustSize measures them; otherwise a text cut on a
        // narrow pitch would stay cut on a wider one.
        THIS_FILE::ripristinaTesto(nome(n));
        THIS_FILE::ripristinaTesto(valore(n));
        QFont fn(QStringLiteral("Arial"));
        fn.setPointSize(testo.nome);
        nome(n)->setFont(fn);
        QFont fv(QStringLiteral("Arial"));
        fv.setPointSize(testo.valore);
        valore(n)->setFont(fv);
        nome(n)->adjustSize();
        valore(n)->adjustSize();
        maglia(n)->resize(lato, lato);
    }
    PosizionaMaglia(1, kPostoPortiere.x(), kPostoPortiere.y(), 1);
    if (const auto posti = PostiFormazione(TestoModulo(d, c, a)))
        for (int n = 2; n <= 11; ++n) {
            // The places leave out the goalkeeper: position 2 takes entry 0, position 11 entry 9.
            const QPointF &p = (*posti)[std::size_t(n - 2)];
            PosizionaMaglia(n, p.x(), p.y(), RuoloPosizione(n, d, c));
        }
    separaTesti();
    for (int n = 1; n <= 11; ++n) {
        maglia(n)->show();
        nome(n)->show();
        valore(n)->show();
    }
    // Big shirts reach the row in front of them: every text stays over every shirt.
    for (int n = 1; n <= 11; ++n) {
        nome(n)->raise();
        valore(n)->raise();
    }
    m_meno->raise();
    m_piu->raise();
    posizionaPulsanti();
    setUpdatesEnabled(true);
    return true;
}

// Centres the shirt on a point given as fractions of the pitch, then stacks name and value below
// it. With a width of 224, x = 0.5 and a shirt of 32, its left edge is 112 - 16 = 96. The three
// labels must already have their sizes, since the offsets are computed from them.
void CampoUndici::PosizionaMaglia(int n, double x, double y, int ruolo)
{
    QLabel *m = maglia(n);
    QLabel *l = nome(n);
    QLabel *v = valore(n);
    const double w = width();
    const double h = height();
    m->move(int(x * w - m->width() / 2.0), int(y * h - m->height() / 2.0));
    l->move(int(x * w - l->width() / 2.0), m->y() + m->height());
    v->move(int(x * w - v->width() / 2.0), m->y() + m->height() + l->height());
    const qint32 rgb = ColoreRuolo(ruolo);
    // Six hexadecimal digits padded with zeros, as the style sheet needs: 255 becomes #0000ff.
    l->setStyleSheet(QStringLiteral("color: white; background: #%1; border: 1px solid black; padding: 0 1px;")
                         .arg(rgb, 6, 16, QLatin1Char('0')));
    l->adjustSize();
}

void CampoUndici::separaTesti()
{
    // Four parallel lists: entry k of each describes the same label, its rectangle, its position
    // number and the centre of its shirt. Blank texts are left out, so they take no room from the
    // others.
    std::vector<QLabel *> etichette;
    std::vector<QRect> testi;
    std::vector<int> posti;
    std::vector<int> centri;
    for (int n = 1; n <= 11; ++n)
        for (QLabel *l : {nome(n), valore(n)})
            if (!l->text().trimmed().isEmpty()) {
                etichette.push_back(l);
                testi.push_back(l->geometry());
                posti.push_back(n);
                centri.push_back(maglia(n)->geometry().center().x());
            }
    // First attempt: whole texts, only moved. The result is tested again, because a crowded row
    // may still overlap; in that case these moves are dropped and the cutting below starts from
    // the original rectangles.
    const std::vector<QRect> separati = TestiSeparati(testi, posti, width());
    if (!TestiAncoraSovrapposti(separati, posti, width())) {
        for (std::size_t k = 0; k < etichette.size(); ++k)
            etichette[k]->move(separati[k].topLeft());
        return;
    }
    // No room to move them apart (long names, a narrow pitch): each text under its shirt,
    // cut to the room it has, whole in its tip.
    const std::vector<int> larghezze = LarghezzeTesti(testi, centri, posti, width());
    for (std::size_t k = 0; k < etichette.size(); ++k) {
        QLabel *l = etichette[k];
        // What the label adds around its text, padding and border. A label of 60 with a text of 56
        // adds 4, so a room of 40 leaves 36 for the text; the room never goes below zero.
        const int bordi = l->width() - l->fontMetrics().horizontalAdvance(l->text());
        const QString intero = l->text();
        const QString corto = l->fontMetrics().elidedText(intero, Qt::ElideRight, std::max(0, larghezze[k] - bordi));
        if (corto != intero) {
            l->setText(corto);
            l->setProperty(THIS_FILE::kTestoIntero, intero);
            l->setProperty(THIS_FILE::kTestoCorto, corto);
            l->setToolTip(intero);
            l->adjustSize();
        }
        // Centred again under the shirt with the width it has now, cut or not; the height on the
        // pitch does not change.
        l->move(centri[k] - l->width() / 2, l->y());
    }
}

void CampoUndici::posizionaPulsanti()
{
    m_meno->move(0, height() - m_meno->height());
    m_piu->move(width() - m_piu->width(), height() - m_piu->height());
}

void CampoUndici::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // Until the first Disegna there is no formation to repeat, so only the buttons follow the
    // corners.
    if (m_disegnato)
        Disegna(m_difensori, m_centrocampisti, m_attaccanti, m_dimensione);
    else
        posizionaPulsanti();
}

void CampoUndici::paintEvent(QPaintEvent *)
{
    // Two shades of green in bands, white lines; the goal we defend at the bottom.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const int bande = 10;
    // Each band is one pixel taller than its share, so fractional heights leave no gap; the next
    // band covers the excess, and the widget's edge clips the last.
    for (int b = 0; b < bande; ++b)
        p.fillRect(QRectF(0, r.height() * b / bande, r.width(), r.height() / bande + 1),
                   b % 2 ? QColor(46, 139, 60) : QColor(58, 160, 72));
    QPen linea(Qt::white, 2);
    p.setPen(linea);
    p.setBrush(Qt::NoBrush);
    const double m = 6;
    const QRectF campo = r.adjusted(m, m, -m, -m);
    p.drawRect(campo);
    p.drawLine(QPointF(campo.left(), campo.center().y()), QPointF(campo.right(), campo.center().y()));
    const double raggio = campo.width() * 0.15;
    p.drawEllipse(campo.center(), raggio, raggio);
    // The same two boxes at both ends: the top ones start at the goal line, the bottom ones their
    // own height above it.
    for (bool basso : {false, true}) {
        const double area = campo.height() * 0.16;
        const double larg = campo.width() * 0.56;
        const double piccola = campo.height() * 0.06;
        const double largPiccola = campo.width() * 0.26;
        const double y = basso ? campo.bottom() - area : campo.top();
        p.drawRect(QRectF(campo.center().x() - larg / 2, y, larg, area));
        const double yp = basso ? campo.bottom() - piccola : campo.top();
        p.drawRect(QRectF(campo.center().x() - largPiccola / 2, yp, largPiccola, piccola));
    }
}

} // namespace qvr
