#include "platform/fs/ProgramFolderReaders.h"

#include "platform/fs/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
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

// Asked by the tests, a program writes the readers it declares to the file the variable names,
// one a line (1 for a file outside the list, the names, who reads them; tabs between), and
// leaves as it starts: every program of the build answers for what it links, whatever it is.
void scriviLettoriSeChiesti()
{
    const QString destinazione = qEnvironmentVariable("QVR_LETTORI_CARTELLA_PROGRAMMA");
    if (destinazione.isEmpty())
        return;
    QFile file(destinazione);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        for (const LettoreCartellaProgramma &l : LettoriCartellaProgramma())
            file.write(
                (QString::number(int(l.fuoriElenco)) + u'\t' + l.nomi.join(u';') + u'\t' + l.chi + u'\n').toUtf8());
    const bool scritto = file.error() == QFileDevice::NoError;
    file.close();
    std::_Exit(scritto ? 0 : 1);
}
Q_COREAPP_STARTUP_FUNCTION(scriviLettoriSeChiesti)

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

ElencoFileDelProgramma::ElencoFileDelProgramma(const char *lettore, QStringList (*nomi)(), bool fuoriElenco)
{
    THIS_FILE::registrazioni().append({lettore, nomi, fuoriElenco});
}

std::optional<QString> ElencoFileDelProgramma::trova(const QString &cartellaProgramma, const QString &nome) const
{
    return findEntry(cartellaProgramma, nome);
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
