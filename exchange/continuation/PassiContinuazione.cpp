#include "exchange/continuation/PassiContinuazione.h"

#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "platform/dao/DaoError.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace qvr {

QString PassiContinuazione::descrizione(const std::exception &errore)
{
    if (const auto *dao = dynamic_cast<const dao::DaoError *>(&errore))
        return dao->description();
    if (const auto *runtime = dynamic_cast<const RuntimeError *>(&errore))
        return runtime->description();
    return QString::fromUtf8(errore.what());
}

void PassiContinuazione::chiedi(const QString &motivo)
{
    ui::Box box;
    box.text = QStringLiteral("Errore nella copia della lega: ") + motivo;
    box.buttons = ui::Buttons::RetryCancel;
    box.icon = ui::Icon::Critical;
    if (m_ui.message(box) != ui::Answer::Retry)
        throw ContinuazioneAnnullata{};
}

namespace {
namespace THIS_FILE {

[[noreturn]] void fallito(const QString &testo, const QString &percorso)
{
    throw RuntimeError(RuntimeError::PathFileAccess, testo + QStringLiteral(" ") + QDir::toNativeSeparators(QFileInfo(percorso).fileName()));
}

// A second name for the file `finale`, which keeps its own: a hard link, or a copy where the
// file system has none.
bool secondoNome(const QString &finale, const QString &parte)
{
    return ::link(QFile::encodeName(finale).constData(), QFile::encodeName(parte).constData()) == 0
           || QFile::copy(finale, parte);
}

} // namespace THIS_FILE
} // namespace

FileContinuazione::~FileContinuazione()
{
    if (!m_concluso)
        annulla();
}

QString FileContinuazione::percorso(const QString &nome) const
{
    const QDir cartella(m_cartella);
    const QStringList trovati = cartella.entryList({nome}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    if (!trovati.isEmpty())
        return cartella.filePath(trovati.first());
    for (const QString &file : cartella.entryList(QDir::Files | QDir::Hidden))
        if (file.compare(nome, Qt::CaseInsensitive) == 0)
            return cartella.filePath(file);
    return cartella.filePath(nome);
}

bool FileContinuazione::esiste(const QString &nome) const
{
    return QFileInfo(percorso(nome)).isFile();
}

QString FileContinuazione::temporaneo(const QString &nome) const
{
    return QDir(m_cartella).filePath(nome + nomi::SuffissoCopiaContinuazione);
}

QString FileContinuazione::daParte(const QString &nome) const
{
    return QDir(m_cartella).filePath(nome + nomi::SuffissoDaParteContinuazione);
}

QString FileContinuazione::copiaTemporanea(const QString &sorgente, const QString &nome)
{
    const QString copia = temporaneo(nome);
    if (QFileInfo::exists(copia) && !QFile::remove(copia))
        THIS_FILE::fallito(QStringLiteral("impossibile eliminare il file"), copia);
    if (!QFile::copy(sorgente, copia))
        THIS_FILE::fallito(QStringLiteral("impossibile copiare il file"), sorgente);
    // A copy keeps the source's permissions; the working copy must be writable.
    QFile(copia).setPermissions(QFile(copia).permissions() | QFileDevice::WriteOwner);
    if (!m_temporanei.contains(nome))
        m_temporanei.append(nome);
    return copia;
}

void FileContinuazione::installa(const QString &nome)
{
    const QString finale = percorso(nome);
    const QString copia = temporaneo(nome);
    // The file of the final name is kept under a second name while it keeps its own, and the
    // copy replaces it in one rename: at a power cut the name holds one of the two, whole.
    const bool sostituito = QFileInfo(finale).isFile();
    if (sostituito) {
        const QString parte = daParte(nome);
        if (QFileInfo::exists(parte) && !QFile::remove(parte))
            THIS_FILE::fallito(QStringLiteral("impossibile eliminare il file"), parte);
        if (!THIS_FILE::secondoNome(finale, parte))
            THIS_FILE::fallito(QStringLiteral("impossibile copiare il file"), finale);
        m_daParte.append({finale, parte});
    }
    // The copy's bytes reach the disk before its name, and its name before the job goes on.
    const bool installato = fs::renameDurably(copia, finale);
    if (!installato && QFileInfo::exists(copia)) {
        // Not renamed: the second name is all that goes.
        if (sostituito)
            QFile::remove(m_daParte.takeLast().second);
        THIS_FILE::fallito(QStringLiteral("impossibile rinominare il file"), copia);
    }
    m_temporanei.removeAll(nome);
    m_installati.append(finale);
    if (!installato)
        THIS_FILE::fallito(QStringLiteral("impossibile salvare su disco il file"), finale);
}

void FileContinuazione::conferma()
{
    // Each installation flushed the folder: the new names are on the disk before what they
    // replaced goes.
    for (const auto &[finale, parte] : std::as_const(m_daParte))
        QFile::remove(parte);
    m_daParte.clear();
    m_installati.clear();
    m_concluso = true;
}

void FileContinuazione::annulla()
{
    // What was set aside goes back over the installed file in one rename; the files installed
    // under new names go in the reverse order, the league before the archive it uses.
    for (const auto &[finale, parte] : std::as_const(m_daParte)) {
        std::rename(QFile::encodeName(parte).constData(), QFile::encodeName(finale).constData());
        m_installati.removeAll(finale);
    }
    for (auto it = m_installati.crbegin(); it != m_installati.crend(); ++it)
        QFile::remove(*it);
    for (const QString &nome : std::as_const(m_temporanei))
        QFile::remove(temporaneo(nome));
    m_installati.clear();
    m_daParte.clear();
    m_temporanei.clear();
    m_concluso = true;
}

} // namespace qvr
