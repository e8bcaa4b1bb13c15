#include "platform/fs/ProgramFolderReaders.h"

#include <QDir>

#include <functional>

namespace qvr::fs {

namespace {
namespace THIS_FILE {

struct Registrazione
{
    const char *lettore;
    std::function<QStringList()> nomi;
};

// Made at the first registration, whichever file's declaration comes first as the program starts.
QList<Registrazione> &registrazioni()
{
    static QList<Registrazione> elenco;
    return elenco;
}

} // namespace THIS_FILE
} // namespace

FileDelProgramma::FileDelProgramma(const char *nome, const char *lettore)
    : m_nome(nome)
{
    THIS_FILE::registrazioni().append({lettore, [nome] { return QStringList{QString::fromLatin1(nome)}; }});
}

QString FileDelProgramma::in(const QString &cartellaProgramma) const
{
    return QDir(cartellaProgramma).filePath(nome());
}

ElencoFileDelProgramma::ElencoFileDelProgramma(const char *lettore, QStringList (*nomi)())
{
    THIS_FILE::registrazioni().append({lettore, nomi});
}

QList<LettoreCartellaProgramma> LettoriCartellaProgramma()
{
    QList<LettoreCartellaProgramma> lettori;
    for (const THIS_FILE::Registrazione &r : THIS_FILE::registrazioni())
        lettori.append({QString::fromUtf8(r.lettore), r.nomi()});
    return lettori;
}

} // namespace qvr::fs
