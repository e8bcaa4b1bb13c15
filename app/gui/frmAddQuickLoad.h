#pragma once
// The quick loader offer, shown once after every installation: it explains what the quick
// loader does and, on acceptance, makes it start with the desktop session (an autostart
// entry) and starts it once.
#include <QDialog>

#include <functional>

class QPushButton;

namespace qvr {

class ContestoApplicazione;

class frmAddQuickLoad : public QDialog
{
    Q_OBJECT
public:
    explicit frmAddQuickLoad(ContestoApplicazione &contesto, QWidget *parent = nullptr);
    ~frmAddQuickLoad() override;

    // Where the autostart entry goes; by default the user's autostart folder. Empty: the
    // folder could not be found, and no entry is made.
    std::function<QString()> cartellaAvvioAutomatico;
    // Starts the loader without waiting; by default a detached process.
    std::function<bool(const QString &programma)> avviaLoader;

protected:
    // The pointer becomes normal when the offer shows.
    void showEvent(QShowEvent *event) override;

private:
    void accetta();

    ContestoApplicazione &m_contesto;
};

} // namespace qvr
