#include "db/documents/DocumentFiles.h"

#include "common/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

namespace qvr::documenti {

void verificaLeggibile(const QString &percorso)
{
    const QFileInfo info(percorso);
    if (percorso.trimmed().isEmpty() || !info.isFile() || !info.isReadable())
        throw RuntimeError::of(RuntimeError::FileNotFound);
}

void appendiFile(dao::Recordset &rs, const QString &colonna, const QString &percorso, qint64 pezzo)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::of(RuntimeError::FileNotFound);
    dao::Field campo = rs[colonna];
    // The first piece replaces what the column held; an empty file leaves it empty.
    campo.SetValue(dao::Variant());
    while (!file.atEnd()) {
        const QByteArray dati = file.read(pezzo);
        if (dati.isEmpty() && file.error() != QFileDevice::NoError)
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        campo.AppendChunk(dati);
    }
}

void scriviColonna(dao::Recordset &rs, const QString &colonna, const QString &percorso, qint64 pezzo)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    dao::Field campo = rs[colonna];
    const qint64 dimensione = campo.FieldSize();
    for (qint64 posizione = 0; posizione < dimensione; posizione += pezzo) {
        const QByteArray dati = campo.GetChunk(posizione, pezzo);
        if (file.write(dati) != dati.size())
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    }
    if (!file.flush())
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

std::optional<QString> nomeNudo(const QString &nome)
{
    QString n = nome.trimmed();
    const qsizetype separatore = qMax(n.lastIndexOf(QLatin1Char('\\')), n.lastIndexOf(QLatin1Char('/')));
    n = n.mid(separatore + 1).trimmed();
    if (n.isEmpty() || n == QStringLiteral(".") || n == QStringLiteral(".."))
        return std::nullopt;
    return n;
}

} // namespace qvr::documenti
