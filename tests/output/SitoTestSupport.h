#pragma once
// What the site tests share: a context over a league that writes into a folder of the test,
// and the reading of a data file back as text.
#include "output/site/ContestoSito.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace qvr::test {

struct ContestoProva
{
    ContestoProva(LeagueDb &db, ui::Ui &ui, const QString &cartella)
        : contesto{db, ui, cartella, avanzamento, interrotta}
    {
    }
    sito::AvanzamentoSito avanzamento;
    bool interrotta = false;
    sito::ContestoSito contesto;
};

inline QByteArray LeggiByte(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's lines without their CR LF (the empty line a collected text ends with stays).
inline QStringList RigheDati(const QString &percorso)
{
    QStringList righe = QString::fromLatin1(LeggiByte(percorso)).split(QStringLiteral("\r\n"));
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

} // namespace qvr::test
