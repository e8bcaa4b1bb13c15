#pragma once
// The files the build writes into the program folder (the rows of FileCartellaProgramma(),
// data/Programma/FileCartellaProgramma.cpp), as the code that reads them there declares them.
// A reader declares the name it reads at namespace scope of its .cpp, and takes the path from
// the declaration; declaring registers the reader as the program starts, so the tests hold
// every name the linked program reads against the build's list, with nothing listed by hand.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::fs {

// One file or folder of the build that its reader takes from the program folder.
class FileDelProgramma
{
public:
    // `nome` as the build writes it; `lettore` says who reads it and where, for the tests' reports.
    FileDelProgramma(const char *nome, const char *lettore);

    QString nome() const { return QString::fromLatin1(m_nome); }
    // Its path in the program folder `cartellaProgramma`.
    QString in(const QString &cartellaProgramma) const;

private:
    const char *m_nome;
};

// A reader of several files of the build, named by a list of its own: `nomi` gives them when the
// tests ask, not as the program starts.
class ElencoFileDelProgramma
{
public:
    ElencoFileDelProgramma(const char *lettore, QStringList (*nomi)());
};

struct LettoreCartellaProgramma
{
    QString chi;
    QStringList nomi;
};

// Every reader the program declared, in the order they registered.
QList<LettoreCartellaProgramma> LettoriCartellaProgramma();

} // namespace qvr::fs
