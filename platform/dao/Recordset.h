#pragma once
// Recordsets: the rows of a table or of a query, one current record at a time.
//
// Table-type (dbOpenTable, a table by name): follows the current Index, or the order rows were
// added in without one; Seek positions on a key with "=", "<", "<=", ">", ">=" over all or the
// first fields of the index, texts compared ignoring case. The table is read as it is at each
// move, so changes made meanwhile are seen.
// Dynaset/snapshot/forward-only (SQL text or a stored query): the rows the query gave when it
// was opened. A dynaset over a single table can be edited; a snapshot or a query over joins or
// groups cannot (3027).
// Long binary values are read when asked for, and in pieces with GetChunk.
//
// EOF is a macro of the C library, so the property is Eof() (and Bof() beside it).
#include "platform/dao/Constants.h"
#include "platform/dao/Schema.h"
#include "platform/dao/Variant.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <memory>

namespace qvr::dao {

class Recordset
{
public:
    Recordset() = default;
    explicit Recordset(std::shared_ptr<internal::RecordsetImpl> impl) : m_impl(std::move(impl)) {}

    int Type() const;
    bool Eof() const;
    bool Bof() const;
    bool NoMatch() const;
    int RecordCount() const;
    int EditMode() const;
    bool Updatable() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // AddNew begins a new record: its fields hold their defaults, and an auto-increment field
    // already holds the number the record will get. Update saves it (the current record stays
    // the one that was current before), CancelUpdate drops it.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    QString Index() const;
    void SetIndex(const QString &indexName);
    void Seek(const QString &comparison, const QList<Variant> &keys);
    template <class... Keys>
    void Seek(const QString &comparison, const Keys &...keys)
    {
        Seek(comparison, QList<Variant>{Variant(keys)...});
    }

    FieldCollection Fields() const;
    Field Fields(const QString &name) const;   // 3265 for an unknown name
    Field Fields(int position) const;
    Field operator[](const QString &name) const { return Fields(name); }
    Field operator[](const char *name) const { return Fields(QString::fromUtf8(name)); }
    Field operator[](int position) const { return Fields(position); }

    void Close();
    bool isNothing() const { return !m_impl; }

private:
    std::shared_ptr<internal::RecordsetImpl> m_impl;
};

} // namespace qvr::dao
