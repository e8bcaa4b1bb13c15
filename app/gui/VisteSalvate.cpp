#include "app/gui/VisteSalvate.h"

#include "app/TipiVista.h"
#include "app/gui/StatoControlli.h"
#include "app/gui/WindowManager.h"
#include "common/IniValori.h"
#include "common/gui/VistaFinestra.h"
#include "db/core/LeagueDb.h"
#include "db/core/StatoFileViste.h"
#include "platform/ini/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr double kTwipsPerPixelViste = 15;
const QString kFileElenco = QStringLiteral("Winsave.ini");

qint64 inTwips(int pixel)
{
    return std::llround(pixel * kTwipsPerPixelViste);
}

int inPixel(const QString &twips)
{
    bool ok = false;
    const double v = QString(twips).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? int(std::lround(v / kTwipsPerPixelViste)) : 0;
}

int intero(const QString &testo, int predefinito)
{
    bool ok = false;
    const double v = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || v < -32768 || v > 32767)
        return predefinito;
    return int(std::lround(v));
}

// The progress bar stands in place of the status bar while the views are handled.
struct BarraAlPostoDelloStato
{
    BarraAlPostoDelloStato(QProgressBar *b, QStatusBar *s)
        : barra(b)
        , stato(s)
    {
    }
    ~BarraAlPostoDelloStato()
    {
        if (barra)
            barra->hide();
        if (stato)
            stato->show();
    }
    void mostra(int massimo)
    {
        if (stato)
            stato->hide();
        if (barra) {
            barra->setValue(0);
            if (massimo > 0)
                barra->setMaximum(massimo);
            barra->show();
        }
    }
    void didascalia(const QString &testo)
    {
        if (barra)
            barra->setFormat(testo);
    }
    QProgressBar *barra;
    QStatusBar *stato;
};

QMdiSubWindow *cornice(VistaFinestra &vista)
{
    return qobject_cast<QMdiSubWindow *>(vista.parentWidget());
}

} // namespace THIS_FILE
} // namespace

VisteSalvate::VisteSalvate(LeagueDb &lega, WindowManager &finestre, QString cartellaDati)
    : m_lega(lega)
    , m_finestre(finestre)
    , m_cartellaDati(std::move(cartellaDati))
{
    // The league outlives the window manager's views, which the saved views read this from.
    m_finestre.impostaStatoFile([&lega] { return StatoFileCalcoloViste(lega); });
}

QString VisteSalvate::cartellaLega() const
{
    if (m_lega.NomeLegaCorrente().trimmed().isEmpty())
        return {};
    return CartellaVisteLega(m_cartellaDati, m_lega.legaCorrente().FileLega);
}

void VisteSalvate::SalvaStatoFinestre(QProgressBar *barra, QStatusBar *stato)
{
    THIS_FILE::BarraAlPostoDelloStato progresso(barra, stato);
    const QString cartella = cartellaLega();
    if (cartella.isEmpty())
        return;
    try {
        QDir(cartella).removeRecursively();
        if (!QDir().mkpath(cartella))
            return;
        // Six keys a window and MaxWin: the list is written once, at the end, with MaxWin.
        ini::IniFile elenco(QDir(cartella).filePath(THIS_FILE::kFileElenco));
        ini::IniHold tenuto(elenco);
        const QList<VistaFinestra *> figlie = m_finestre.figlie();
        progresso.mostra(int(figlie.size()) * 100);
        int massimo = 0;
        bool massimizzata = false;
        StatoFileViste calcolate;
        for (VistaFinestra *vista : figlie) {
            const QString codice = vista->txtTipoFinestra()->text().trimmed().toUpper();
            const DescrizioneTipoVista *tipo = TipoVistaDaCodice(codice);
            const QString numero = vista->Tag().trimmed();
            calcolate.insert(numero, vista->statoFileMostrato());
            progresso.didascalia((tipo ? tipo->didascaliaSalvataggio : QString()) + numero);
            SalvaStatoControlli(*vista, cartella, barra);

            QMdiSubWindow *c = THIS_FILE::cornice(*vista);
            QWidget *finestra = c ? static_cast<QWidget *>(c) : vista;
            const int statoFinestra = finestra->isMinimized() ? 1 : finestra->isMaximized() ? 2 : 0;
            finestra->showNormal();
            const QRect g = finestra->geometry();
            ScriviValoreIni(elenco, numero, QStringLiteral("Left"), ValoreOpzione::intero(THIS_FILE::inTwips(g.x())));
            ScriviValoreIni(elenco, numero, QStringLiteral("Top"), ValoreOpzione::intero(THIS_FILE::inTwips(g.y())));
            ScriviValoreIni(elenco, numero, QStringLiteral("Height"), ValoreOpzione::intero(THIS_FILE::inTwips(g.height())));
            ScriviValoreIni(elenco, numero, QStringLiteral("Width"), ValoreOpzione::intero(THIS_FILE::inTwips(g.width())));
            ScriviValoreIni(elenco, numero, QStringLiteral("TIPO"), vista->txtTipoFinestra()->text());
            ScriviValoreIni(elenco, numero, QStringLiteral("WindowState"),
                            ValoreOpzione::intero(statoFinestra == 2 ? 0 : statoFinestra));
            if (statoFinestra == 2)
                massimizzata = true;
            massimo = std::max(massimo, THIS_FILE::intero(numero, 0));
        }
        ScriviValoreIni(elenco, QStringLiteral("MaxWin"), QStringLiteral("MaxWin"), ValoreOpzione::intero(massimo));
        if (massimizzata)
            ScriviValoreIni(elenco, QString::number(massimo), QStringLiteral("WindowState"), ValoreOpzione::intero(2));
        tenuto.release();
        // After the list: an interrupted save leaves views that are computed again.
        RegistraStatoFileViste(cartella, calcolate);
    } catch (const std::exception &) {
        // Outside the report: what was written stays; without MaxWin the next opening restores nothing.
    }
}

void VisteSalvate::CaricaStatoFinestre(QProgressBar *barra, QStatusBar *stato)
{
    const QString cartella = cartellaLega();
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        return;
    // A view comes back as it was saved only when it was computed from the files in the
    // state they are in now, and the opening found them as they were last closed.
    const StatoFileViste calcolate = LeggiStatoFileViste(cartella);
    const QByteArray statoOra = m_lega.fileFidatiAllApertura() ? StatoFileCalcoloViste(m_lega) : QByteArray();
    QList<VistaFinestra *> daRicalcolare;
    THIS_FILE::BarraAlPostoDelloStato progresso(barra, stato);
    progresso.mostra(0);
    progresso.didascalia(QString());
    ini::IniFile elenco(QDir(cartella).filePath(THIS_FILE::kFileElenco));
    ini::IniHold tenuto(elenco);   // read from disk once
    const int massimo = THIS_FILE::intero(LeggiValoreIni(elenco, QStringLiteral("MaxWin"), QStringLiteral("MaxWin"),
                                              QStringLiteral("-1")),
                               -1);
    if (massimo != -1 && barra)
        barra->setMaximum((massimo + 1) * 100);

    for (int n = 0; n <= massimo; ++n) {
        const QString sezione = QString::number(n);
        const DescrizioneTipoVista *tipo =
            TipoVistaDaCodice(LeggiValoreIni(elenco, sezione, QStringLiteral("TIPO"), QString()));
        if (!tipo)
            continue;
        VistaFinestra *vista = nullptr;
        try {
            vista = m_finestre.ApriFinestra(tipo->codice, n);
            if (!vista)
                continue;
            progresso.didascalia(tipo->didascaliaCaricamento + sezione);
            vista->chkLockEvents()->setChecked(true);
            CaricaStatoControlli(*vista, cartella, barra);
            // The kind field is restored like any text box; a window whose state file is
            // missing must not lose its kind with it.
            vista->txtTipoFinestra()->setText(tipo->codice);
            vista->setTag(sezione);
            QMdiSubWindow *c = THIS_FILE::cornice(*vista);
            QWidget *finestra = c ? static_cast<QWidget *>(c) : vista;
            const auto chiave = [&](const char *k) {
                return LeggiValoreIni(elenco, sezione, QString::fromLatin1(k), QStringLiteral("0"));
            };
            finestra->move(THIS_FILE::inPixel(chiave("Left")), THIS_FILE::inPixel(chiave("Top")));
            const int larghezza = THIS_FILE::inPixel(chiave("Width"));
            const int altezza = THIS_FILE::inPixel(chiave("Height"));
            if (larghezza > 0 && altezza > 0)
                finestra->resize(larghezza, altezza);
            const int statoFinestra = THIS_FILE::intero(chiave("WindowState"), 0);
            if (statoFinestra == 1)
                finestra->showMinimized();
            else if (statoFinestra == 2)
                finestra->showMaximized();
            if (tipo->codice == tipo_vista::TopFlop)
                vista->AggiornaDati();
            else if (tipo->codice == tipo_vista::Squadra)
                vista->ReloadDati();
            if (!statoOra.isEmpty() && calcolate.value(sezione) == statoOra)
                vista->setStatoFileMostrato(statoOra);
            else
                daRicalcolare << vista;
        } catch (const std::exception &) {
            // Outside the report: one window that cannot come back does not stop the others or the opening.
            if (vista)
                vista->close();
        }
    }
    for (VistaFinestra *vista : m_finestre.figlie())
        vista->chkLockEvents()->setChecked(false);
    // Now that every view listens again: the others compute what they show from the files,
    // as after any change to the league's data.
    if (!daRicalcolare.isEmpty())
        m_finestre.AggiornaFinestre(daRicalcolare);
}

} // namespace qvr
