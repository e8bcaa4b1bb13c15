#include "exchange/continuation/PassiContinuazione.h"

#include "common/RuntimeError.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The suffixes keep the working files out of every listing of leagues and archives.
const QString kTemporaneo = QStringLiteral(".continuazione");
const QString kDaParte = QStringLiteral(".continuazione-precedente");

[[noreturn]] void fallito(const QString &testo, const QString &percorso)
{
    throw RuntimeError(RuntimeError::PathFileAccess, testo + QStringLiteral(" ") + QDir::toNativeSeparators(QFileInfo(percorso).fileName()));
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
    return QDir(m_cartella).filePath(nome + THIS_FILE::kTemporaneo);
}

QString FileContinuazione::daParte(const QString &nome) const
{
    return QDir(m_cartella).filePath(nome + THIS_FILE::kDaParte);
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
    if (QFileInfo(finale).isFile()) {
        const QString parte = daParte(nome);
        if (QFileInfo::exists(parte) && !QFile::remove(parte))
            THIS_FILE::fallito(QStringLiteral("impossibile eliminare il file"), parte);
        if (!QFile::rename(finale, parte))
            THIS_FILE::fallito(QStringLiteral("impossibile rinominare il file"), finale);
        m_daParte.append({finale, parte});
    }
    if (!QFile::rename(temporaneo(nome), finale))
        THIS_FILE::fallito(QStringLiteral("impossibile rinominare il file"), temporaneo(nome));
    m_temporanei.removeAll(nome);
    m_installati.append(finale);
}

void FileContinuazione::conferma()
{
    for (const auto &[finale, parte] : std::as_const(m_daParte))
        QFile::remove(parte);
    m_daParte.clear();
    m_installati.clear();
    m_concluso = true;
}

void FileContinuazione::annulla()
{
    for (const QString &finale : std::as_const(m_installati))
        QFile::remove(finale);
    for (const auto &[finale, parte] : std::as_const(m_daParte))
        QFile::rename(parte, finale);
    for (const QString &nome : std::as_const(m_temporanei))
        QFile::remove(temporaneo(nome));
    m_installati.clear();
    m_daParte.clear();
    m_temporanei.clear();
    m_concluso = true;
}

} // namespace qvr
