#pragma once
// The continuation's rule for a failing step, and the files it makes or sets aside, shared by
// the job and its archive steps.
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

namespace qvr {

namespace ui {
class Ui;
}

// The user gave up the continuation after a failed step.
struct ContinuazioneAnnullata
{
};

class PassiContinuazione
{
public:
    explicit PassiContinuazione(ui::Ui &ui) : m_ui(ui) {}

    // Runs the step; on a failure shows "Errore nella copia della lega: " and the reason with
    // Riprova and Annulla. Riprova runs it again; Annulla throws ContinuazioneAnnullata.
    template <class Passo>
    auto esegui(Passo &&passo) -> decltype(passo())
    {
        for (;;) {
            try {
                return passo();
            } catch (const std::exception &errore) {
                chiedi(descrizione(errore));
            }
        }
    }

private:
    static QString descrizione(const std::exception &errore);
    void chiedi(const QString &motivo);

    ui::Ui &m_ui;
};

// The files of one continuation in DATA: the temporary copies it works on, put in place at the
// end, and the files of the final names set aside meanwhile. Whatever is not confirmed is
// undone when the object ends.
class FileContinuazione
{
public:
    explicit FileContinuazione(QString cartella) : m_cartella(std::move(cartella)) {}
    ~FileContinuazione();
    FileContinuazione(const FileContinuazione &) = delete;
    FileContinuazione &operator=(const FileContinuazione &) = delete;

    // The path in DATA of a bare name, spelt as a file there spells it when one exists.
    QString percorso(const QString &nome) const;
    bool esiste(const QString &nome) const;
    // A copy of `sorgente` under the temporary name of `nome`; its path. Throws on failure.
    QString copiaTemporanea(const QString &sorgente, const QString &nome);
    // The temporary copy of `nome` takes its name, once its bytes are on the disk, in one
    // rename; a file of that name is kept under a second name until the job ends.
    void installa(const QString &nome);
    // The job succeeded: what was set aside is deleted.
    void conferma();
    // The job was given up: the installed files are removed, what was set aside goes back,
    // the temporary copies are deleted.
    void annulla();

private:
    QString temporaneo(const QString &nome) const;
    QString daParte(const QString &nome) const;

    QString m_cartella;
    QStringList m_temporanei;                   // bare names whose temporary copy exists
    QStringList m_installati;                   // final paths this job put there
    QList<std::pair<QString, QString>> m_daParte; // final path, path it was moved to
    bool m_concluso = false;
};

} // namespace qvr
