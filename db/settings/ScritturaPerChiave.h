#pragma once
// New values for many rows of one table, each row named by a whole-number key (a matchday's
// 600 grade pointers, a group's renumbered pairings): held, then written some dozens of rows
// per statement, one text prepared once, instead of a statement (and its statement journal)
// per row. The table's rules and relations hold as for any statement; an engine error reaches
// the caller.
#include "platform/dao/Dao.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace qvr {

class ScritturaPerChiave
{
public:
    // `condizione`, when not empty, is Jet SQL without parameters that every row written also
    // meets (the rows of one matchday).
    ScritturaPerChiave(dao::Database &database, QString tabella, QString chiave, QStringList colonne,
                       QString condizione = {});

    // The row of the key takes the values, one per column; a key given again, the last ones.
    void Imposta(qint32 chiave, const QList<dao::Variant> &valori);
    bool vuota() const { return m_righe.isEmpty(); }
    // Writes what is held, by ascending key, and forgets it (also when a statement fails).
    void Scrivi();

private:
    QString testo() const;

    dao::Database &m_database;
    const QString m_tabella;
    const QString m_chiave;
    const QStringList m_colonne;
    const QString m_condizione;
    QStringList m_nomiChiavi;            // the parameters of each place's key
    QList<QStringList> m_nomiValori;     // and of its values, by column
    QMap<qint32, QList<dao::Variant>> m_righe;
    dao::QueryDef m_istruzione;
};

} // namespace qvr
