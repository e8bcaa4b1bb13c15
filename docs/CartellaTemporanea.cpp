/*
 * Keeps one private folder for extracted documents and turns stored names into paths inside it.
 * percorsoPer joins the bare name from NomeNudo to the folder from percorso, and RendiPrivato is
 * applied by the caller once the copy has been written.
 */
#include "docs/CartellaTemporanea.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qvr::documenti {

CartellaTemporanea::CartellaTemporanea(const QString &base)
    : m_base(base.isEmpty() ? QDir::tempPath() : base)
{
}

CartellaTemporanea::~CartellaTemporanea() = default;

QString CartellaTemporanea::percorso()
{
    // The folder is checked at each call, because a cleanup of the temporary files may remove it
    // during a long run; a new one then gets another name, so paths obtained earlier no longer
    // hold.
    if (!m_cartella || !m_cartella->isValid() || !QDir(m_cartella->path()).exists()) {
        // QTemporaryDir makes the folder with mode 0700 under a name nobody can guess.
        m_cartella = std::make_unique<QTemporaryDir>(QDir(m_base).filePath(QStringLiteral("qvr-documenti-XXXXXX")));
        if (!m_cartella->isValid())
            return {};
        QFile::setPermissions(m_cartella->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return m_cartella->path();
}

std::optional<QString> CartellaTemporanea::percorsoPer(const QString &nomefile)
{
    const std::optional<QString> nome = NomeNudo(nomefile);
    const QString cartella = percorso();
    if (!nome || cartella.isEmpty())
        return std::nullopt;
    return QDir(cartella).filePath(*nome);
}

std::optional<QString> NomeNudo(const QString &nomefile)
{
    QString n = nomefile.trimmed();
    // With no separator both searches give -1, so mid(0) keeps the whole name; "C:\Doc/a.pdf"
    // gives "a.pdf".
    const qsizetype separatore = qMax(n.lastIndexOf(u'\\'), n.lastIndexOf(u'/'));
    n = n.mid(separatore + 1).trimmed();
    if (n.isEmpty() || n == QStringLiteral(".") || n == QStringLiteral(".."))
        return std::nullopt;
    return n;
}

void RendiPrivato(const QString &file)
{
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace qvr::documenti
