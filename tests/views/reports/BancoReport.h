#pragma once
// What the report tests share: a snapshot of a grid to compare before and after a report,
// and a bench that runs the frame with the real options window and preview, driven through
// their controls, a scripted ui, a printer that counts, and a mail composer that records.
#include "common/WindowPlacement.h"
#include "output/gui/ReportFinestre.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "output/reports/CorniceReport.h"
#include "platform/grid/Grid.h"
#include "platform/grid/PrintEngine.h"
#include "platform/grid/gui/PrinterSetup.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>

#include <functional>
#include <vector>

namespace qvr::test {

// Everything a report may change and must put back: counts, every cell's text and format,
// sizes, hidden rows and columns, spans.
struct IstantaneaGriglia
{
    int righe = 0, colonne = 0;
    QStringList testi;
    std::vector<grid::CellFormat> formati;
    std::vector<double> larghezze, altezze;
    std::vector<bool> righeNascoste;
    std::vector<grid::CellSpan> span;

    static IstantaneaGriglia di(const grid::Grid &g)
    {
        IstantaneaGriglia s;
        s.righe = g.MaxRows();
        s.colonne = g.MaxCols();
        for (int r = 0; r <= g.MaxRows(); ++r)
            for (int c = 0; c <= g.MaxCols(); ++c) {
                s.testi << g.GetText(c, r);
                s.formati.push_back(g.cell(c, r).fmt());
            }
        for (int c = 0; c <= g.MaxCols(); ++c)
            s.larghezze.push_back(g.ColWidth(c));
        for (int r = 0; r <= g.MaxRows(); ++r) {
            s.altezze.push_back(g.RowHeight(r));
            s.righeNascoste.push_back(g.isRowHidden(r));
        }
        s.span = g.spans();
        return s;
    }
    bool operator==(const IstantaneaGriglia &o) const
    {
        return righe == o.righe && colonne == o.colonne && testi == o.testi && formati == o.formati
               && larghezze == o.larghezze && altezze == o.altezze && righeNascoste == o.righeNascoste
               && span == o.span;
    }
};

class StampanteDiProva : public grid::PrinterSetup, public grid::PrintEngine
{
public:
    std::optional<grid::PrinterIdentity> currentPrinter() const override
    {
        return grid::PrinterIdentity{QStringLiteral("Prova"), QStringLiteral("lpt1")};
    }
    bool runSetupDialog(QWidget *) override { return false; }
    bool print(const grid::Grid &g) override
    {
        stampe << IstantaneaGriglia::di(g);
        impostazioni.push_back(g.printSettings());
        return riesce;
    }
    QList<IstantaneaGriglia> stampe;
    std::vector<grid::PrintSettings> impostazioni;
    bool riesce = true;
};

// A ui that also records the folder dialogs: their texts and starting folders.
class UiConCartelle : public ui::ScriptedUi
{
public:
    QString chooseFolder(const QString &title, const QString &folder) override
    {
        testiCartella << title;
        cartelleIniziali << folder;
        return ScriptedUi::chooseFolder(title, folder);
    }
    QStringList testiCartella, cartelleIniziali;
};

struct PostaInviata
{
    QStringList nomi;              // the attachments' file names
    QList<QByteArray> contenuti;   // their bytes when the composer opened
    QString oggetto, testo;
};

class BancoReport
{
public:
    BancoReport()
    {
        posizioni.ImpostaMemorizzaPosizioni(false);
        QDir().mkpath(dati());
        QDir().mkpath(programma());
        QDir().mkpath(uscita());
        dialoghi.mostra = [this](QDialog &d) {
            ++finestreMostrate;
            if (auto *s = qobject_cast<frmStampa *>(&d)) {
                if (opzioni)
                    opzioni(*s);
                (annullaOpzioni ? s->btnAnnulla : s->btnOk)->click();
            } else if (auto *p = qobject_cast<frmPreview *>(&d)) {
                if (duranteAnteprima)
                    duranteAnteprima();
                (stampaDaAnteprima ? p->btnStampa() : p->btnAnnulla())->click();
            }
        };
    }

    QString dati() const { return dir.file(QStringLiteral("dati")); }
    QString programma() const { return dir.file(QStringLiteral("prog")); }
    QString uscita() const { return dir.file(QStringLiteral("uscita")); }
    QString expTemp() const { return dati() + QStringLiteral("/ExpTemp"); }

    output::ServiziReport servizi()
    {
        output::ServiziReport s(ui);
        s.cartellaDati = dati();
        s.cartellaProgramma = programma();
        s.esportazioniCartella = dati();
        s.esportazioniFormato = esportazioniFormato;
        s.inviiFormato = inviiFormato;
        s.cartellaDestinazione = &cartellaDestinazione;
        s.lega = lega;
        s.opzioni = [this](int p, int d) { return dialoghi.opzioni(p, d); };
        s.anteprima = [this](grid::Grid &g) { return dialoghi.mostraAnteprima(g); };
        s.invia = [this](QStringList &allegati, QString &oggetto, QString &testo) {
            PostaInviata p{{}, {}, oggetto, testo};
            for (const QString &a : allegati) {
                p.nomi << QFileInfo(a).fileName();
                QFile f(a);
                p.contenuti << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
            posta << p;
            return true;
        };
        s.stampante = &stampante;
        return s;
    }

    // The options window: the destination chosen there (-1 keeps the preselected one).
    void scegli(int destinazione)
    {
        opzioni = [destinazione](frmStampa &f) {
            if (destinazione >= 0)
                f.cmbSel->setCurrentIndex(destinazione);
        };
    }

    QByteArray leggi(const QString &percorso) const
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempDir dir;
    UiConCartelle ui;
    SmartDialogs posizioni{dir.path(), [] { return QString(); }};
    StampanteDiProva stampante;
    output::DialoghiReport dialoghi{stampante, posizioni, ui, nullptr};
    output::TestiLega lega{QStringLiteral("Lega Amici"), QStringLiteral("2006"), QStringLiteral("2006")};
    QString cartellaDestinazione;
    int esportazioniFormato = 0, inviiFormato = 0;
    QList<PostaInviata> posta;

    std::function<void(frmStampa &)> opzioni;
    bool annullaOpzioni = false;
    std::function<void()> duranteAnteprima;
    bool stampaDaAnteprima = true;
    int finestreMostrate = 0;
};

} // namespace qvr::test
