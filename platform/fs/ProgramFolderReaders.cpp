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
    bool fuoriElenco;
};

// Made at the first registration, whichever file's declaration comes first as the program starts.
QList<Registrazione> &registrazioni()
{
    static QList<Registrazione> elenco;
    return elenco;
}

void registra(const char *lettore, const char *nome, bool fuoriElenco)
{
    registrazioni().append({lettore, [nome] { return QStringList{QString::fromLatin1(nome)}; }, fuoriElenco});
}

} // namespace THIS_FILE
} // namespace

FileDelProgramma::FileDelProgramma(const char *nome, const char *lettore)
    : m_nome(nome)
{
    THIS_FILE::registra(lettore, nome, false);
}

QString FileDelProgramma::in(const QString &cartellaProgramma) const
{
    return QDir(cartellaProgramma).filePath(nome());
}

FileFuoriElenco::FileFuoriElenco(const char *nome, const char *perche)
    : m_nome(nome)
{
    THIS_FILE::registra(perche, nome, true);
}

QString FileFuoriElenco::in(const QString &cartellaProgramma) const
{
    return QDir(cartellaProgramma).filePath(nome());
}

QString FileFuoriElenco::in(const QString &cartellaProgramma, const QString &parte) const
{
    return QDir(cartellaProgramma).filePath(nome().replace(QStringLiteral("%1"), parte));
}

ElencoFileDelProgramma::ElencoFileDelProgramma(const char *lettore, QStringList (*nomi)())
{
    THIS_FILE::registrazioni().append({lettore, nomi, false});
}

QString ElencoFileDelProgramma::in(const QString &cartellaProgramma, const QString &nome) const
{
    return QDir(cartellaProgramma).filePath(nome);
}

QList<LettoreCartellaProgramma> LettoriCartellaProgramma()
{
    QList<LettoreCartellaProgramma> lettori;
    for (const THIS_FILE::Registrazione &r : THIS_FILE::registrazioni())
        lettori.append({QString::fromUtf8(r.lettore), r.nomi(), r.fuoriElenco});
    return lettori;
}

} // namespace qvr::fs
