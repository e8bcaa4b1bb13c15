#include "platform/ui/gui/SceltaFile.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace qvr::ui {

namespace {
namespace THIS_FILE {

// The columns of Qt's file list.
enum Colonna { Nome = 0, Dimensione = 1, Tipo = 2, DataModifica = 3 };

// The narrowest the name column gets to leave room to the others.
constexpr int kNomeMinimo = 150;

class FileInItaliano : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        const auto *fileSystem = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (ruolo != Qt::DisplayRole || !fileSystem || indice.column() == Nome)
            return QIdentityProxyModel::data(indice, ruolo);
        const QFileInfo file = fileSystem->fileInfo(mapToSource(indice));
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        switch (indice.column()) {
        case Dimensione:
            return file.isDir() ? QString() : italiano.formattedDataSize(file.size());
        case Tipo:
            if (file.isDir())
                return QStringLiteral("Cartella");
            return file.suffix().isEmpty() ? QStringLiteral("File") : QString(QStringLiteral("File ") + file.suffix());
        case DataModifica:
            return italiano.toString(file.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(indice, ruolo);
        }
    }
};

// Every heading as wide as its text, then the name column narrowed so that all fit the list.
void adattaColonne(QFileDialog &dialogo)
{
    for (QHeaderView *intestazione : dialogo.findChildren<QHeaderView *>()) {
        for (int s = 0; s < intestazione->count(); ++s)
            intestazione->resizeSection(s, std::max(intestazione->sectionSize(s), intestazione->sectionSizeHint(s)));
        if (intestazione->orientation() != Qt::Horizontal || intestazione->count() <= Nome)
            continue;
        const int eccesso = intestazione->length() - intestazione->viewport()->width();
        if (eccesso > 0)
            intestazione->resizeSection(Nome, std::max(kNomeMinimo, intestazione->sectionSize(Nome) - eccesso));
    }
}

} // namespace THIS_FILE
} // namespace

void PreparaSceltaFile(QFileDialog &dialogo)
{
    dialogo.setProxyModel(new THIS_FILE::FileInItaliano(&dialogo));
    // The list and its headings exist once the chooser is shown.
    QTimer::singleShot(0, &dialogo, [&dialogo] { THIS_FILE::adattaColonne(dialogo); });
}

} // namespace qvr::ui
