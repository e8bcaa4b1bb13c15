/*
 * Turns a kit reference and three colours into a shirt picture, finds players' photos and draws
 * small lettered symbols. For a kit, ColoraMaglia splits the reference, CaricaModello loads a
 * template or has modelloInterno paint one, RicoloraModello swaps the key colours and
 * ContornoSuChiaro outlines the result. The swap matches exact colours, so the steps before it
 * must not blend pixels. File names pass through nomeNudo and trovaFile, which look them up inside
 * one folder whatever their case. frmTemp drives the same path from its hidden fields: an ID
 * written there is read, matched to a shirt type and drawn.
 */
#include "common/gui/frmTemp.h"

#include "common/gui/VistaFinestra.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/ProgramFolderReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// A kit names its shirts' library, or its picture, by a path that may be relative to the
// program folder.
const fs::FileFuoriElenco kDellaDivisa{"%1", "a kit's shirt library or picture, named by the kit "
                                             "(CaricaModello, ColoraMaglia, common/gui/frmTemp.cpp)"};

// The side of a template in pixels. The outlines in modelloInterno are fixed points on this
// 32-pixel grid, so a change here does not scale them.
constexpr int kLato = 32;
const QString kLibreriaInterna = QStringLiteral("maglie");

// A bare file name: what follows the last separator, trimmed; "." and ".." give "".
QString nomeNudo(const QString &testo)
{
    // Backslashes are turned first so that both separators cut alike: "a\b/7.jpg" gives "7.jpg",
    // while "a/" and "a/.." give an empty name, which trovaFile rejects.
    QString nome = testo;
    nome.replace(u'\\', u'/');
    nome = nome.mid(nome.lastIndexOf(u'/') + 1).trimmed();
    return nome == QLatin1String(".") || nome == QLatin1String("..") ? QString() : nome;
}

// The file `nome` of `cartella` whatever its case, trying the extensions when it has none.
QString trovaFile(const QString &cartella, const QString &nome, const QStringList &estensioni = {})
{
    if (nome.isEmpty())
        return {};
    // The name as given is tried before any extension, and a folder of that name does not count.
    // The path returned carries the spelling found on disk.
    if (const auto trovato = fs::findEntry(cartella, nome); trovato && QFileInfo(QDir(cartella).filePath(*trovato)).isFile())
        return QDir(cartella).filePath(*trovato);
    // The order of the extensions is the order of preference: the first that exists wins.
    for (const QString &e : estensioni)
        if (const auto trovato = fs::findEntry(cartella, nome + e))
            return QDir(cartella).filePath(*trovato);
    return {};
}

// The shapes the program draws: the body in key red, the second colour in key green, the
// third in key blue, on a transparent ground. "M" shirts (1 to 6), "P" shorts and "C" socks
// (1 to 3 each).
QImage modelloInterno(const QString &icona)
{
    // "M03" gives type M and shape 3, since toInt reads "03" as 3; "m3" gives the same. An unknown
    // letter allows 0 shapes and a missing or non-numeric part reads as 0, so both fail the range
    // test below, as "M07" does, and yield a null image.
    const QChar tipo = icona.isEmpty() ? QChar() : icona.at(0).toUpper();
    const int forma = icona.mid(1).toInt();
    const int forme = tipo == u'M' ? 6 : (tipo == u'P' || tipo == u'C') ? 3 : 0;
    if (forma < 1 || forma > forme)
        return {};
    QImage img(kLato, kLato, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Antialiasing stays off: blended edge pixels would not be exact key colours, and
    // RicoloraModello would leave them reddish.
    QPainter p(&img);
    const QColor rosso(255, 0, 0), verde(0, 255, 0), blu(0, 0, 255);
    QPainterPath sagoma;
    if (tipo == u'M') {
        sagoma.moveTo(10, 2);
        sagoma.lineTo(22, 2);
        sagoma.lineTo(31, 9);
        sagoma.lineTo(27, 14);
        sagoma.lineTo(24, 12);
        sagoma.lineTo(24, 30);
        sagoma.lineTo(8, 30);
        sagoma.lineTo(8, 12);
        sagoma.lineTo(5, 14);
        sagoma.lineTo(1, 9);
    } else if (tipo == u'P') {
        sagoma.moveTo(5, 6);
        sagoma.lineTo(27, 6);
        sagoma.lineTo(30, 27);
        sagoma.lineTo(18, 27);
        sagoma.lineTo(16, 16);
        sagoma.lineTo(14, 27);
        sagoma.lineTo(2, 27);
    } else {
        sagoma.moveTo(10, 1);
        sagoma.lineTo(20, 1);
        sagoma.lineTo(20, 22);
        sagoma.lineTo(29, 25);
        sagoma.lineTo(29, 31);
        sagoma.lineTo(10, 31);
    }
    sagoma.closeSubpath();
    p.fillPath(sagoma, rosso);
    // From here the second colour is cut to the silhouette, so the patterns below can be plain
    // rectangles running across the whole picture.
    p.setClipPath(sagoma);
    if (tipo == u'M') {
        switch (forma) {
        // Stripes 3 pixels wide start at x = 10, 16 and 22.
        case 2: // vertical stripes
            for (int x = 10; x < 24; x += 6)
                p.fillRect(x, 0, 3, kLato, verde);
            break;
        // Hoops 3 pixels high start at y = 8, 14, 20 and 26, on the sleeves too where they reach
        // that low.
        case 3: // hoops
            for (int y = 8; y < 30; y += 6)
                p.fillRect(0, y, kLato, 3, verde);
            break;
        case 4: // halves
            p.fillRect(16, 0, 16, kLato, verde);
            break;
        case 5: // sash
            p.setPen(QPen(verde, 4));
            p.drawLine(8, 4, 26, 30);
            break;
        // The trunk spans x = 8 to 24, so what lies on either side of it is sleeve.
        case 6: // sleeves
            p.fillRect(0, 0, 8, kLato, verde);
            p.fillRect(24, 0, 8, kLato, verde);
            break;
        default:
            break;
        }
        p.setClipping(false);
        // Collar in the third colour.
        p.fillRect(13, 2, 6, 3, blu);
    } else if (tipo == u'P') {
        switch (forma) {
        case 2: // a stripe down each side
            p.fillRect(2, 6, 4, 22, verde);
            p.fillRect(26, 6, 5, 22, verde);
            break;
        case 3: // a second-colour waistband and hems
            p.fillRect(0, 6, kLato, 4, verde);
            p.fillRect(0, 24, kLato, 4, verde);
            break;
        default:
            break;
        }
        p.setClipping(false);
        // The drawstring in the third colour.
        p.fillRect(15, 7, 2, 3, blu);
    } else {
        switch (forma) {
        case 2: // a turned-down top
            p.fillRect(0, 1, kLato, 6, verde);
            break;
        // Three hoops, at y = 4, 10 and 16, all above the foot.
        case 3: // hoops
            for (int y = 4; y < 22; y += 6)
                p.fillRect(0, y, kLato, 3, verde);
            break;
        default:
            break;
        }
        p.setClipping(false);
        // The sole's stripe in the third colour.
        p.fillRect(10, 29, 19, 2, blu);
    }
    return img;
}

// Pictures of the shared store, drawn by the program.
QPixmap simbolo(const QColor &fondo, const QString &testo)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fondo);
    p.setPen(fondo.darker(150));
    // The half-pixel offset centres the one-pixel border on the pixels, which keeps it sharp
    // despite the antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    // Two letters such as "Ca" need the smaller size to fit the 16 pixels; a single one such as
    // "T" gets 11.
    f.setPixelSize(testo.size() > 1 ? 8 : 11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, testo);
    return pm;
}

// The relative luminance of a colour of the screen, 0 black to 1 white: its three parts made
// linear again and weighed as the eye sees them.
double luminanza(QRgb colore)
{
    // Undoes the sRGB curve: a part of 200 is 0.784 of full scale but only about 0.578 of full
    // light. The three weights add up to 1, so a grey keeps the linear value of its parts.
    const auto lineare = [](int parte) {
        const double v = parte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) + 0.0722 * lineare(qBlue(colore));
}

} // namespace THIS_FILE
} // namespace

// Colours are stored with red in the low byte, then green, then blue, the reverse of QRgb.
// 0x28C8F0 gives red 240, green 200 and blue 40. Such a value must pass through these three before
// Qt uses it.
quint8 EstraiRosso(qint32 colore) { return quint8(colore & 0xFF); }
quint8 EstraiVerde(qint32 colore) { return quint8((colore >> 8) & 0xFF); }
quint8 EstraiBlu(qint32 colore) { return quint8((colore >> 16) & 0xFF); }

std::optional<RiferimentoModello> DividiRiferimentoModello(const QString &riferimento)
{
    const QString testo = riferimento.trimmed();
    const int i = int(testo.lastIndexOf(u':'));
    // "maglie:M03" splits at 6 into "maglie" and "M03". "C:\kit.png" has its last colon at 1 and
    // text without a colon gives -1, so both are refused and ColoraMaglia takes them as picture
    // files. The icon part may come out empty; CaricaModello then finds nothing.
    if (i < 2)
        return std::nullopt;
    return RiferimentoModello{testo.left(i), testo.mid(i + 1)};
}

QImage CaricaModello(const QString &riferimento, const QString &cartellaProgramma)
{
    const auto parti = DividiRiferimentoModello(riferimento);
    if (!parti)
        return {};
    // A library written with a separator is used as the path it is; a bare name is looked for
    // through the program folder. The icon is cut to a bare name in both cases, so it stays within
    // the library.
    const bool conCartella = parti->libreria.contains(u'/') || parti->libreria.contains(u'\\');
    const QString libreria = conCartella ? QString(parti->libreria).replace(u'\\', u'/')
                                         : THIS_FILE::kDellaDivisa.in(cartellaProgramma, parti->libreria);
    const QString file = THIS_FILE::trovaFile(libreria, THIS_FILE::nomeNudo(parti->icona), {QStringLiteral(".png"), QStringLiteral(".bmp")});
    if (!file.isEmpty()) {
        QImage img(file);
        if (!img.isNull())
            return img.convertToFormat(QImage::Format_ARGB32).scaled(THIS_FILE::kLato, THIS_FILE::kLato);
    }
    // Reached when no picture was found or the one found could not be read, so a shipped "maglie"
    // folder can replace the drawn shapes one by one.
    if (!conCartella && parti->libreria.compare(THIS_FILE::kLibreriaInterna, Qt::CaseInsensitive) == 0)
        return THIS_FILE::modelloInterno(parti->icona);
    return {};
}

QImage RicoloraModello(const QImage &modello, qint32 colore1, qint32 colore2, qint32 colore3)
{
    // In this format the colour parts are not premultiplied by alpha, so a half-transparent key
    // pixel still reads as exactly 255, and a line can be read as QRgb values.
    QImage img = modello.convertToFormat(QImage::Format_ARGB32);
    const auto sostituto = [](qint32 c, int alfa) {
        return qRgba(EstraiRosso(c), EstraiVerde(c), EstraiBlu(c), alfa);
    };
    for (int y = 0; y < img.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = riga[x];
            if (qAlpha(px) == 0)
                continue;
            const int r = qRed(px), g = qGreen(px), b = qBlue(px);
            // The tests read the pixel taken before any write and at most one applies: with pure
            // green as colore1, the body turns green and is not then taken for colore2.
            if (r == 255 && g == 0 && b == 0)
                riga[x] = sostituto(colore1, qAlpha(px));
            else if (r == 0 && g == 255 && b == 0)
                riga[x] = sostituto(colore2, qAlpha(px));
            else if (r == 0 && g == 0 && b == 255)
                riga[x] = sostituto(colore3, qAlpha(px));
        }
    }
    return img;
}

QImage ContornoSuChiaro(const QImage &maglia)
{
    // What reads as light against white paper is told by its luminance as the eye weighs the
    // three colours, not by their plain grey: a yellow (240, 200, 40) is as pale on white as
    // the grey of 200, which has always been outlined, though its plain grey is only 188.
    const double chiaro = THIS_FILE::luminanza(qRgb(200, 200, 200));
    const QRgb grigio = qRgb(0x80, 0x80, 0x80);
    const QImage img = maglia.convertToFormat(QImage::Format_ARGB32);
    // Outside the picture counts as transparent, which makes an opaque pixel at the border part of
    // the edge. The bounds are tested first because pixel() must not be asked for a point outside.
    // Alpha 127 is transparent, 128 opaque.
    const auto trasparente = [&img](int x, int y) {
        return x < 0 || y < 0 || x >= img.width() || y >= img.height() || qAlpha(img.pixel(x, y)) < 128;
    };
    // The edge is gathered in full before anything is painted, because whether to paint it depends
    // on all of it.
    QList<QPoint> bordo;
    bool bordoChiaro = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (trasparente(x, y))
                continue;
            if (trasparente(x - 1, y) || trasparente(x + 1, y) || trasparente(x, y - 1) || trasparente(x, y + 1)) {
                bordo.append(QPoint(x, y));
                bordoChiaro = bordoChiaro || THIS_FILE::luminanza(img.pixel(x, y)) >= chiaro;
            }
        }
    // A line broken where the stripes or hoops turn dark would read as a torn edge: once any
    // light part meets the edge, the whole edge is outlined.
    if (!bordoChiaro)
        return img;
    QImage contornata = img;
    // Only the colour is replaced; the pixel's own alpha is kept, so the outline is as solid as
    // the edge it covers.
    for (const QPoint &p : std::as_const(bordo))
        contornata.setPixel(p, (grigio & 0x00FFFFFF) | (img.pixel(p) & 0xFF000000));
    return contornata;
}

QPixmap ColoraMaglia(const QString &riferimento, QLabel *box, qint32 colore1, qint32 colore2, qint32 colore3,
                     const QString &cartellaProgramma)
{
    if (!DividiRiferimentoModello(riferimento)) {
        // Without a library part the reference names a picture file, shown as it is.
        const QString nome = riferimento.trimmed();
        const QPixmap immagine(QFileInfo(nome).isAbsolute() ? nome
                                                            : THIS_FILE::kDellaDivisa.in(cartellaProgramma, nome));
        // A file that cannot be loaded leaves the box's picture alone and gives a null pixmap
        // back.
        if (box && !immagine.isNull())
            box->setPixmap(immagine);
        return immagine;
    }
    const QImage modello = CaricaModello(riferimento, cartellaProgramma);
    if (modello.isNull())
        return {};
    // The outline comes last because lightness is judged on the side's colours, not on the
    // template's keys.
    const QPixmap maglia = QPixmap::fromImage(ContornoSuChiaro(RicoloraModello(modello, colore1, colore2, colore3)));
    if (box)
        box->setPixmap(maglia);
    return maglia;
}

QString CaricaFotoGiocatore(const QString &riferimento, QLabel *box, qint32 numero, const QString &cartellaDati)
{
    // A photo that does not load leaves the box as it was, so a caller that wants it empty must
    // call svuota first.
    const auto mostra = [box](const QString &file) {
        if (!box)
            return;
        QPixmap foto(file);
        if (!foto.isNull())
            box->setPixmap(foto);
    };
    const auto svuota = [box] {
        if (box)
            box->clear();
    };
    QDir dati(cartellaDati);
    QString foto = THIS_FILE::trovaFile(cartellaDati, QStringLiteral("foto"));
    if (foto.isEmpty()) {
        // An existing folder is reused under its own spelling, such as "Foto"; one is made only
        // when no spelling is found.
        const auto cartella = fs::findEntry(cartellaDati, QStringLiteral("foto"));
        if (!cartella)
            dati.mkdir(QStringLiteral("foto"));
        foto = dati.filePath(cartella.value_or(QStringLiteral("foto")));
    }
    const int duePunti = int(riferimento.indexOf(u':'));
    if (duePunti < 0 && riferimento.trimmed().isEmpty()) {
        // For number 7 this tries "7.jpg", "7.gif" and "7.bmp" in that order. The name returned is
        // the one on disk, so it may read "7.JPG".
        const QString base = QString::number(numero).trimmed();
        for (const char *estensione : {".jpg", ".gif", ".bmp"}) {
            const QString nome = base + QString::fromLatin1(estensione);
            const QString file = THIS_FILE::trovaFile(foto, nome);
            if (!file.isEmpty()) {
                mostra(file);
                return QFileInfo(file).fileName();
            }
        }
        // No numbered photo exists, so the picture of the player shown before must not stay.
        svuota();
        return {};
    }
    if (duePunti < 0) {
        // Cleared before the search, so a name that is missing or unreadable ends with an empty
        // box.
        svuota();
        const QString file = THIS_FILE::trovaFile(foto, THIS_FILE::nomeNudo(riferimento));
        if (!file.isEmpty())
            mostra(file);
        return {};
    }
    const QString libreria = THIS_FILE::trovaFile(foto, THIS_FILE::nomeNudo(riferimento.left(duePunti)));
    const QString cartellaLibreria = libreria.isEmpty() ? QDir(foto).filePath(THIS_FILE::nomeNudo(riferimento.left(duePunti))) : libreria;
    // With "rosa:7" the name "7" is tried as written, then "7.bmp", "7.png" and "7.jpg". The box
    // is not cleared on this path: when nothing is found it keeps what it shows.
    const QString file = THIS_FILE::trovaFile(cartellaLibreria, THIS_FILE::nomeNudo(riferimento.mid(duePunti + 1)),
                                   {QStringLiteral(".bmp"), QStringLiteral(".png"), QStringLiteral(".jpg")});
    if (!file.isEmpty())
        mostra(file);
    return {};
}

// Gives 1 with "maglie:M01" up to 6 with "maglie:M06", which CaricaModello can resolve. The upper
// bounds here and in the two lists below must stay within the shape counts of modelloInterno, or
// an entry would have no drawn shape to fall back on.
QList<QPair<qint32, QString>> TipiMaglia()
{
    QList<QPair<qint32, QString>> tipi;
    for (int i = 1; i <= 6; ++i)
        tipi.append({i, THIS_FILE::kLibreriaInterna + QStringLiteral(":M0") + QString::number(i)});
    return tipi;
}

QList<QPair<qint32, QString>> TipiPantaloncino()
{
    QList<QPair<qint32, QString>> tipi;
    for (int i = 1; i <= 3; ++i)
        tipi.append({i, THIS_FILE::kLibreriaInterna + QStringLiteral(":P0") + QString::number(i)});
    return tipi;
}

QList<QPair<qint32, QString>> TipiCalzettone()
{
    QList<QPair<qint32, QString>> tipi;
    for (int i = 1; i <= 3; ++i)
        tipi.append({i, THIS_FILE::kLibreriaInterna + QStringLiteral(":C0") + QString::number(i)});
    return tipi;
}

std::optional<QIcon> ImmagineTipoPulsante(const QString &tipo, const QString &didascalia)
{
    // Captions are matched whole, with case and the "&" of the shortcut, so renaming a button
    // means changing its entry here. The second name must exist in ImmagineCondivisa, or the icon
    // comes out empty.
    static const QPair<const char *, const char *> classifica[] = {{"&Competizioni", "Image10"},
                                                                   {"&Gironi", "Image11"},
                                                                   {"&Giornate", "Image12"},
                                                                   {"Serie di &giornate", "Image13"}};
    static const QPair<const char *, const char *> topFlop[] = {
        {"&Giornata", "imgTF0"}, {"&Lega", "imgTF1"}, {"&Serie di giornate", "imgTF2"}};
    // Generic because the two tables differ in length and so in type.
    const auto cerca = [&](const auto &tabella) -> std::optional<QIcon> {
        for (const auto &voce : tabella)
            if (didascalia == QString::fromUtf8(voce.first))
                return QIcon(ImmagineCondivisa(QString::fromLatin1(voce.second)));
        return std::nullopt;
    };
    if (tipo == tipo_vista::Classifica)
        return cerca(classifica);
    if (tipo == tipo_vista::TopFlop)
        return cerca(topFlop);
    return std::nullopt;
}

QPixmap ImmagineCondivisa(const QString &nome)
{
    struct Voce
    {
        const char *nome;
        QColor colore;
        const char *testo;
    };
    // The table is built once, but the pixmap is drawn anew at each call. Names are compared with
    // their case.
    static const Voce voci[] = {
        {"Image1", QColor(40, 100, 170), "Ca"},  {"Image2", QColor(30, 130, 60), "Cl"},
        {"Image3", QColor(150, 80, 30), "Gi"},   {"Image4", QColor(120, 40, 120), "RV"},
        {"Image5", QColor(180, 140, 0), "T"},    {"Image6", QColor(0, 90, 160), "A"},
        {"Image7", QColor(60, 60, 60), "F"},     {"Image8", QColor(0, 120, 120), "V"},
        {"Image9", QColor(160, 30, 30), "R"},    {"Image14", QColor(30, 30, 140), "D"},
        {"Image16", QColor(200, 90, 0), "TF"},   {"Image17", QColor(20, 110, 90), "Sq"},
        {"Image10", QColor(40, 100, 170), "C"},  {"Image11", QColor(30, 130, 60), "G"},
        {"Image12", QColor(150, 80, 30), "g"},   {"Image13", QColor(120, 40, 120), "S"},
        {"imgTF0", QColor(30, 130, 60), "G"},    {"imgTF1", QColor(40, 100, 170), "L"},
        {"imgTF2", QColor(120, 40, 120), "S"},   {"imgR1", QColor(230, 160, 0), "P"},
        {"imgR2", QColor(0, 130, 60), "D"},      {"imgR3", QColor(0, 90, 180), "C"},
        {"imgR4", QColor(190, 30, 30), "A"}};
    for (const Voce &v : voci)
        if (nome == QLatin1String(v.nome))
            return THIS_FILE::simbolo(v.colore, QString::fromLatin1(v.testo));
    return {};
}

frmTemp::frmTemp(QString cartellaProgramma, LeggiSquadra leggiSquadraDiA, LeggiSquadra leggiFantasquadra,
                 QWidget *parent)
    : QWidget(parent)
    , m_cartellaProgramma(std::move(cartellaProgramma))
    , m_leggiSquadraDiA(std::move(leggiSquadraDiA))
    , m_leggiFantasquadra(std::move(leggiFantasquadra))
{
    setObjectName(QStringLiteral("frmTemp"));
    m_txtIDSq = new QLineEdit(this);
    m_txtIDSq->setObjectName(QStringLiteral("txtIDSq"));
    m_txtIDSqL = new QLineEdit(this);
    m_txtIDSqL->setObjectName(QStringLiteral("txtIDSqL"));
    m_picMaglietta = new QLabel(this);
    m_picMaglietta->setObjectName(QStringLiteral("picMaglietta"));
    m_picMaglietta->resize(THIS_FILE::kLato, THIS_FILE::kLato);
    m_lstM = new QListWidget(this);
    m_lstM->setObjectName(QStringLiteral("lstM"));
    // Each entry shows its template reference and carries its type ID as data; disegna finds it by
    // the ID and passes its text on as the reference.
    for (const auto &tipo : TipiMaglia()) {
        auto *voce = new QListWidgetItem(tipo.second, m_lstM);
        voce->setData(Qt::UserRole, tipo.first);
    }
    // Each field has its own reader, and both draw into the one label, so the latest ID written
    // wins.
    connect(m_txtIDSq, &QLineEdit::textChanged, this,
            [this](const QString &t) { disegna(m_leggiSquadraDiA, t); });
    connect(m_txtIDSqL, &QLineEdit::textChanged, this,
            [this](const QString &t) { disegna(m_leggiFantasquadra, t); });
}

// Runs at every change of a field, so an ID must arrive in a single setText: keyed in digit by
// digit, 12 would be read as 1 and then as 2. When the text is no number, the side is not found or
// its shirt type is not listed, the label keeps its picture.
void frmTemp::disegna(const LeggiSquadra &leggi, const QString &testo)
{
    if (testo.isEmpty())
        return;
    // Emptied again at once, so that writing the same ID next time draws again.
    auto *campo = qobject_cast<QLineEdit *>(sender());
    if (campo) {
        // Without the blocker, clear() would emit textChanged and enter this method again.
        const QSignalBlocker blocco(campo);
        campo->clear();
    }
    bool ok = false;
    const qint32 id = testo.trimmed().toInt(&ok);
    // An empty std::function would throw when called, so a missing reader is treated like an ID
    // that cannot be read.
    if (!ok || !leggi)
        return;
    const std::optional<ColoriMaglia> squadra = leggi(id);
    if (!squadra)
        return;
    for (int i = 0; i < m_lstM->count(); ++i) {
        if (m_lstM->item(i)->data(Qt::UserRole).toInt() == squadra->TipoMaglia) {
            ColoraMaglia(m_lstM->item(i)->text(), m_picMaglietta, squadra->ColoreMaglia1, squadra->ColoreMaglia2,
                         squadra->ColoreMaglia3, m_cartellaProgramma);
            return;
        }
    }
}

} // namespace qvr
