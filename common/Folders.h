#pragma once
// Creating a whole folder path, copying a folder tree or a list of files, deleting a folder
// tree. Like the path routines, they work through the process's current folder where callers
// rely on it: each routine says where it leaves it.
//
// Hidden entries (names starting with ".") are copied and deleted like any other, so a copy
// is complete and a deleted folder really goes. A file the user has made read-only (no write
// permission) is neither replaced nor deleted, as a read-only file was protected before.
// Symbolic links are copied as the file they point to and deleted as links: a deletion never
// follows a link out of the folder being deleted.
#include <QString>
#include <QStringList>

namespace qvr {

namespace ui {
class Ui;
}

// Makes sure `base` exists, creating every missing level from the outermost inwards. With a
// non-empty `nome` it then creates the folder of that name inside `base` when missing and
// leaves it as the current folder; with an empty `nome` the current folder is set back.
// False when a level cannot be created or entered.
bool CreaCartella(const QString &base, const QString &nome);

// Copies each file of `files` (a string list: element 0 is not used) into `destinazione`
// under its own name, deleting an existing file of that name first. Throws RuntimeError when
// a file cannot be deleted or copied. The current folder is unchanged.
void CopiaFilesInCartella(const QStringList &files, const QString &destinazione);

// The copy and deletion of folder trees keep their last failure for the callers that build
// their own messages from it (the site generator).
class Cartelle
{
public:
    explicit Cartelle(ui::Ui &ui);

    // Copies the tree `sorgente` into `destinazione`, creating it with its missing parents.
    // With `mantieniEsistenti` a file already present at the top level is kept; sub-folders
    // are always copied with replacement. Every failure shows a warning naming the file and
    // the copy goes on. The current folder is set back.
    void CopiaCartella(const QString &sorgente, const QString &destinazione, bool mantieniEsistenti = false);

    // Deletes the folder with all its files and sub-folders; True on success. When the
    // current folder is the folder itself, its content goes and the folder stays. On failure
    // the last error is kept and the current folder stays where the failure happened.
    bool EliminaCartella(const QString &percorso);

    int UltimoErroreNumero() const { return m_numero; }
    const QString &UltimoErroreDescrizione() const { return m_descrizione; }

private:
    void recordError(int number, const QString &description);
    void copyTree(const QString &source, const QString &destination, bool keepExisting);
    void copyOneFile(const QString &source, const QString &target, bool keepExisting);
    void reportCopyError(const QString &fileName);

    ui::Ui &m_ui;
    int m_numero = 0;
    QString m_descrizione;
};

} // namespace qvr
