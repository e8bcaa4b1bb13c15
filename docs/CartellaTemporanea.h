#pragma once
// The documents' temporary folder: one private folder of the program (mode 0700), made on
// first use and reused by every command of the run, so a copy left by one command (a print)
// is replaced by the next extraction of the same name. Copies written there get mode 0600:
// readable by the user only and never executable. Names are made bare, so a stored name
// cannot place a copy elsewhere.
#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace qvr::documenti {

class CartellaTemporanea
{
public:
    // `base`: where the private folder is made (the system's temporary folder when empty).
    explicit CartellaTemporanea(const QString &base = {});
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea &) = delete;
    CartellaTemporanea &operator=(const CartellaTemporanea &) = delete;

    // The folder's path, made (0700) on first use; empty when it cannot be made.
    QString percorso();
    // The full path a document named `nomefile` is extracted to; nullopt for a name that
    // names no file.
    std::optional<QString> percorsoPer(const QString &nomefile);

private:
    QString m_base;
    std::unique_ptr<QTemporaryDir> m_cartella;
};

// The bare file name of a stored name (its last part, after "/" or "\"); nullopt for a name
// that names no file ("", ".", "..").
std::optional<QString> NomeNudo(const QString &nomefile);

// Leaves a copy readable and writable by its owner only, never executable.
void RendiPrivato(const QString &file);

} // namespace qvr::documenti
