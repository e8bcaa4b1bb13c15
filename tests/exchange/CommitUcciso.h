#pragma once
// The league of a data folder ("Lega di prova" and its archive, as the league factory makes it)
// changed by the program in one commit, killed in the middle of it in a process of its own
// (tests/support/CommitInterrotto.h): DATA then holds the files as the kill left them, their
// journals beside them and, for a commit across both, the super-journal.
#include <QString>
#include <QStringList>

namespace qvr::test {

// What the killed commit changes: the teams' names in the league ("Mai salvata <ID>"), the
// players' names in the archive ("Mai salvato <ID>", and a player "Mai salvato" added), or both;
// and the flush of a file of it that ends the program.
enum class Cosa {
    Lega,
    Archivio,
    Entrambi,
};

struct Interruzione
{
    const char *nome;
    Cosa cosa;
    int flush;
};

inline constexpr Interruzione kInterruzioni[] = {
    {"a commit of the league", Cosa::Lega, 1},
    {"a commit of the archive", Cosa::Archivio, 1},
    {"a commit across both, killed at the first file's flush", Cosa::Entrambi, 1},
    {"a commit across both, killed at the second file's flush", Cosa::Entrambi, 2},
};

// Runs the killed commit on the data folder `cartellaDati`. The child keeps the league and the
// archive as at their last commit, before it began, in the folder's "prima". False, with why,
// when the child was not killed in the commit.
bool UccidiNelCommitDellaLega(const QString &cartellaDati, const Interruzione &interruzione, QString *errore);

} // namespace qvr::test
