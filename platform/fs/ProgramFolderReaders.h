#pragma once
// The files of the program folder, as the code that reads them there declares them. A path in
// the program folder comes from a declaration of its name at namespace scope of the reader's
// .cpp, never from a name joined to the folder by hand: a file of the build's list
// (FileCartellaProgramma(), data/Programma/FileCartellaProgramma.cpp) is a FileDelProgramma,
// and a file the list does not write is a FileFuoriElenco. Declaring registers the reader as
// the program starts, and a program started with QVR_LETTORI_CARTELLA_PROGRAMMA writes what it
// registered to the file that names and leaves: so the tests hold every name each program of the
// installation reads against the build's list, as the program links its readers, with nothing
// listed by hand; cmake/CheckProgramFolderPaths.cmake names a path built by hand, with its file
// and line, and a place where the folder goes on under a name other than cartellaProgramma.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::fs {

// The names of the build's list, one a row of FileCartellaProgramma(): the row and the readers
// of the file take its name from here, so it is written once. In the order the build writes them,
// each under what it is (above it, not beside it, where the formatter would line the notes up and
// a longer name would move them all).
namespace elenco {
// the default options
inline constexpr char Opzioni[] = "qvr.ini";
// the mail archive's template
inline constexpr char ModelloEmail[] = "docemail.rtf";
// the first-run marker
inline constexpr char PrimaEsecuzione[] = "firstex.exc";
// the readme
inline constexpr char Leggimi[] = "leggimi.htm";
// the program's icon
inline constexpr char Icona[] = "qvr.svg";
// the folder of the statistics queries
inline constexpr char Interrogazioni[] = "query";
// the folder of the help pages
inline constexpr char Guida[] = "help";
} // namespace elenco

// One file or folder of the build's list that its reader takes from the program folder.
class FileDelProgramma
{
public:
    // `nome` one of fs::elenco; `lettore` says who reads it and where, for the tests' reports.
    FileDelProgramma(const char *nome, const char *lettore);

    QString nome() const { return QString::fromLatin1(m_nome); }
    // Its path in the program folder `cartellaProgramma`.
    QString in(const QString &cartellaProgramma) const;

private:
    const char *m_nome;
};

// One file or folder the program looks for in its folder that the build's list does not write:
// a program of the build or a folder an install line puts there ("qvr", "skin"), an outside
// program or a file the user may put there ("kostrelin", "nisk.INI"). A name may hold "%1",
// for a part the reader gives ("CalendarioA%1.mdb"); "%1" alone is any name of the folder.
class FileFuoriElenco
{
public:
    // `perche` says who reads it and who puts it there, for the tests' reports.
    FileFuoriElenco(const char *nome, const char *perche);

    QString nome() const { return QString::fromLatin1(m_nome); }
    QString in(const QString &cartellaProgramma) const;
    // The path with the name's "%1" replaced by `parte`.
    QString in(const QString &cartellaProgramma, const QString &parte) const;

private:
    const char *m_nome;
};

// A reader of several files of the program folder, named by a list of its own: `nomi` gives them
// when the tests ask, not as the program starts. They are files of the build's list, or, with
// `fuoriElenco`, files the list does not write, each as a FileFuoriElenco would be.
class ElencoFileDelProgramma
{
public:
    ElencoFileDelProgramma(const char *lettore, QStringList (*nomi)(), bool fuoriElenco = false);

    // The name of the entry `nome` as the program folder spells it (any letter case), when it is there.
    std::optional<QString> trova(const QString &cartellaProgramma, const QString &nome) const;
    // The path of `nome` in the program folder, as the reader found it there (in any letter case).
    QString in(const QString &cartellaProgramma, const QString &nome) const;
};

struct LettoreCartellaProgramma
{
    QString chi;
    QStringList nomi;
    bool fuoriElenco = false; // read as FileFuoriElenco: no row of the list writes them
};

// Every reader the program declared, in the order they registered.
QList<LettoreCartellaProgramma> LettoriCartellaProgramma();

} // namespace qvr::fs
