/*
 * Edits records through a buffer and forwards the public Recordset calls to the shared
 * implementation. AddNew or Edit fills m_base and its per-field flags; field writes change only
 * that buffer until Update validates it and passes it to m_writer, and endEdit then clears it.
 * While an edit is open, reads of table fields prefer the buffer; otherwise they use the current
 * row's slots, fetching by rowid what is not loaded yet. Columns are numbered as in the result,
 * and baseFieldOf turns them into table field numbers, negative where there is no such field.
 */
#include "platform/dao/Recordset.h"

#include "platform/dao/internal/RecordsetImpl.h"

namespace qvr::dao {

namespace internal {

// The collection interface is const, but a Field needs the recordset it can write through, hence
// the cast.
Field RecordsetImpl::at(int index) const
{
    return fieldOf(std::const_pointer_cast<RecordsetImpl>(shared_from_this()), index);
}

// Makes a handle from a shared pointer and a number only. The index is not checked here, so
// callers check it first.
Field RecordsetImpl::fieldOf(const std::shared_ptr<RecordsetImpl> &recordset, int index)
{
    Field f;
    f.m_recordset = recordset;
    f.m_column = index;
    return f;
}

int RecordsetImpl::find(const QString &name) const
{
    return m_columns.find(name);
}

void RecordsetImpl::checkOpen() const
{
    if (m_closed)
        throw jetError(jet::kObjectInvalid);
    m_db->checkOpen();
}

// A pending edit is dropped without being written. Fields still holding this recordset keep it
// alive, but checkOpen refuses their calls from now on.
void RecordsetImpl::close()
{
    m_closed = true;
    m_editMode = dbEditNone;
    m_writer.reset();
}

void RecordsetImpl::requireCurrent() const
{
    switch (position()) {
    case Position::Record:
        return;
    case Position::Deleted:
        throw jetError(jet::kRecordDeleted);
    case Position::None:
        throw jetError(jet::kNoCurrentRecord);
    }
}

// The result indexes m_base and its flags; setValue and appendChunk refuse a negative one.
int RecordsetImpl::baseFieldOf(int column) const
{
    return m_columns.columns.at(column).baseField;
}

void RecordsetImpl::addNew()
{
    checkOpen();
    if (!updatable())
        throw jetError(jet::kReadOnly);
    settle();
    // Rows are added one after another by the thousand: the buffers of the last one are reused.
    m_writer->newRecord(m_base);
    // newRecord has filled the whole buffer, so every field counts as loaded and nothing is looked
    // up in the table.
    m_baseLoaded.fill(true, m_base.size());
    m_changed.fill(false, m_base.size());
    m_chunked.fill(false, m_base.size());
    // No stored row belongs to the new record; the reading methods test for a rowid of at least 0
    // before they ask the writer.
    m_editRowid = -1;
    m_editMode = dbEditAdd;
}

void RecordsetImpl::edit()
{
    checkOpen();
    if (!updatable())
        throw jetError(jet::kReadOnly);
    requireCurrent();
    const qint64 rowid = currentRowid();
    // Not every value need be read here: m_baseLoaded tells which ones were, and fullValue fetches
    // the others on demand. A failed read means the row has gone since the recordset reached it.
    if (!m_writer->read(rowid, m_base, m_baseLoaded))
        throw jetError(jet::kRecordDeleted);
    m_changed.fill(false, m_base.size());
    m_chunked.fill(false, m_base.size());
    // Update writes to this rowid, not to whichever row is current by then.
    m_editRowid = rowid;
    m_editMode = dbEditInProgress;
}

void RecordsetImpl::update()
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw jetError(jet::kUpdateWithoutEdit);
    // Values built in pieces go to the writer as they are; the rules see whether they are empty.
    RowWriter::Pieces pieces;
    // Filled only when a field was built in pieces, so an ordinary update validates m_base without
    // a second list.
    QList<Variant> withPieces;
    for (auto it = m_pieces.constBegin(); it != m_pieces.constEnd(); ++it) {
        if (withPieces.isEmpty())
            withPieces = m_base;
        // The writer gets plain pointers while m_pieces keeps ownership, so endEdit, which clears
        // m_pieces, must wait until the insert or update has returned.
        pieces.insert(it.key(), it.value().get());
        // m_base holds just a default Variant for such a field. For the rules, a value of several
        // megabytes is represented by a single byte and one without bytes by an empty array, so no
        // large buffer is loaded.
        withPieces[it.key()] = it.value()->size() > 0 ? Variant(QByteArray(1, '\0')) : Variant(QByteArray());
    }
    const QList<Variant> &checked = m_pieces.isEmpty() ? m_base : withPieces;
    if (m_editMode == dbEditAdd) {
        // If validation or the write throws, endEdit has not run: the edit stays open with its
        // values, and the caller can correct them or cancel.
        m_writer->validate(checked, nullptr);
        const qint64 rowid = m_writer->insert(m_base, pieces);
        endEdit();
        afterInsert(rowid);
    } else {
        // The changed flags go along, so the writer knows which fields this edit touched; a new
        // record passes none.
        m_writer->validate(checked, &m_changed);
        m_writer->update(m_editRowid, m_base, m_changed, pieces);
        const qint64 rowid = m_editRowid;
        endEdit();
        afterUpdate(rowid);
    }
}

void RecordsetImpl::cancelUpdate()
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw jetError(jet::kUpdateWithoutEdit);
    endEdit();
}

// m_editRowid keeps its old value, which is harmless only because it is read solely while an edit
// mode is set.
void RecordsetImpl::endEdit()
{
    m_editMode = dbEditNone;
    m_base.clear();
    m_baseLoaded.clear();
    m_changed.clear();
    m_chunked.clear();
    m_pieces.clear();
}

void RecordsetImpl::deleteCurrent()
{
    checkOpen();
    if (!updatable())
        throw jetError(jet::kReadOnly);
    requireCurrent();
    // Comes after the checks, so a refused deletion leaves a pending edit untouched; one that goes
    // ahead discards it.
    endEdit();
    m_writer->remove(currentRowid());
    afterDelete();
}

Variant RecordsetImpl::fullValue(int column)
{
    checkOpen();
    const int bf = baseFieldOf(column);
    // A column without a table field skips the buffer even during an edit, so it needs a current
    // record.
    if (m_editMode != dbEditNone && bf >= 0) {
        // Pieces must be tried first: appendChunk marks the field as loaded while m_base holds
        // only a default Variant.
        if (const auto pieces = m_pieces.value(bf))
            return Variant(pieces->readAll()); // the caller asked for the whole value
        if (!m_baseLoaded[bf]) {
            // Fetching marks the field as loaded but not as changed, so merely reading it does not
            // add it to the update.
            m_base[bf] = m_editRowid >= 0 ? m_writer->readField(m_editRowid, bf) : Variant();
            m_baseLoaded[bf] = true;
        }
        return m_base[bf];
    }
    requireCurrent();
    const Slot slot = currentSlot(column);
    // The slot points at the row's own value and flag, so a value fetched here is kept for the
    // next read.
    if (!*slot.loaded) {
        *slot.value = m_writer->readField(currentRowid(), bf);
        *slot.loaded = true;
    }
    return *slot.value;
}

void RecordsetImpl::setValue(int column, const Variant &v)
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw jetError(jet::kUpdateWithoutEdit);
    const int bf = baseFieldOf(column);
    if (bf < 0)
        throw jetError(jet::kFieldNotUpdatable);
    // Converted before the comparison below, so that both sides are in the form the field holds.
    Variant value = m_writer->coerce(bf, v);
    // A field of an edited row given the value it holds stays out of the UPDATE, so SQLite
    // rewrites none of the indexes over it (record procedures assign every field they carry).
    if (m_editMode == dbEditInProgress && !m_changed[bf] && m_baseLoaded[bf] && !m_pieces.contains(bf)
        && value == m_base[bf])
        return;
    m_base[bf] = std::move(value);
    // Left in place, the old pieces would take precedence over this value in reads and at Update.
    m_pieces.remove(bf);
    m_baseLoaded[bf] = true;
    m_changed[bf] = true;
}

// Gives the size in bytes and, where the value is not loaded, asks the writer for it instead of
// reading the value.
qint64 RecordsetImpl::fieldSize(int column)
{
    checkOpen();
    const int bf = baseFieldOf(column);
    if (m_editMode != dbEditNone && bf >= 0) {
        if (const auto pieces = m_pieces.value(bf))
            return pieces->size();
    }
    if (m_editMode != dbEditNone && bf >= 0 && m_baseLoaded[bf])
        return m_base[bf].toByteArray().size();
    if (m_editMode == dbEditNone) {
        requireCurrent();
        const Slot slot = currentSlot(column);
        // A column without a table field has only its slot to answer from.
        if (*slot.loaded || bf < 0)
            return slot.value->isNull() ? 0 : slot.value->toByteArray().size();
        return m_writer->fieldSize(currentRowid(), bf);
    }
    return m_editRowid >= 0 ? m_writer->fieldSize(m_editRowid, bf) : 0;
}

// Follows the order of fullValue: pieces, then the buffer, then the table. Past the end of a
// loaded value the result is short: from 10 bytes, offset 8 with 5 bytes wanted gives 2, and
// offset 10 gives none.
QByteArray RecordsetImpl::getChunk(int column, qint64 offset, qint64 bytes)
{
    checkOpen();
    if (offset < 0 || bytes < 0)
        throw jetError(jet::kInvalidArgument);
    const int bf = baseFieldOf(column);
    if (m_editMode != dbEditNone && bf >= 0) {
        if (const auto pieces = m_pieces.value(bf))
            return pieces->read(offset, bytes);
        if (m_baseLoaded[bf])
            return m_base[bf].toByteArray().mid(offset, bytes);
        return m_editRowid >= 0 ? m_writer->readChunk(m_editRowid, bf, offset, bytes) : QByteArray();
    }
    requireCurrent();
    const Slot slot = currentSlot(column);
    if (*slot.loaded || bf < 0)
        return slot.value->toByteArray().mid(offset, bytes);
    // Only the part asked for is read, and the slot is not marked as loaded.
    return m_writer->readChunk(currentRowid(), bf, offset, bytes);
}

void RecordsetImpl::appendChunk(int column, const QByteArray &bytes)
{
    checkOpen();
    if (m_editMode == dbEditNone)
        throw jetError(jet::kUpdateWithoutEdit);
    const int bf = baseFieldOf(column);
    if (bf < 0)
        throw jetError(jet::kFieldNotUpdatable);
    const int type = m_writer->meta().fields.at(bf).type;
    if (type != dbLongBinary && type != dbMemo)
        throw jetError(jet::kInvalidOperation);
    // The first piece after AddNew or Edit replaces the value; the next ones add to it.
    if (type == dbMemo) {
        // On a memo holding "old", the pieces "ab" and "cd" give first "ab", then "abcd".
        const QString before = m_chunked[bf] ? m_base[bf].toString() : QString();
        m_base[bf] = Variant(before + QString::fromUtf8(bytes));
    } else {
        // Each piece is copied once, into a buffer that leaves memory when it grows large.
        std::shared_ptr<LongBinaryBuffer> &pieces = m_pieces[bf];
        // The buffer is also missing when setValue removed it after an earlier piece; a new one is
        // then started.
        if (!m_chunked[bf] || !pieces)
            pieces = std::make_shared<LongBinaryBuffer>();
        pieces->append(bytes);
        m_base[bf] = Variant();
    }
    m_chunked[bf] = true;
    // Keeps later reads from fetching the stored value over the one being built.
    m_baseLoaded[bf] = true;
    m_changed[bf] = true;
}

} // namespace internal

// ---------------------------------------------------------------- Recordset

namespace {
namespace THIS_FILE {
// The common gate of the calls below except Close: an empty handle and a closed recordset or
// database both throw before anything is done.
internal::RecordsetImpl &impl(const std::shared_ptr<internal::RecordsetImpl> &p)
{
    if (!p)
        throw jetError(jet::kObjectInvalid);
    p->checkOpen();
    return *p;
}
} // namespace THIS_FILE
} // namespace

int Recordset::Type() const { return THIS_FILE::impl(m_impl).type(); }
bool Recordset::Eof() const { return THIS_FILE::impl(m_impl).eof(); }
bool Recordset::Bof() const { return THIS_FILE::impl(m_impl).bof(); }
bool Recordset::NoMatch() const { return THIS_FILE::impl(m_impl).noMatch(); }
int Recordset::RecordCount() const { return THIS_FILE::impl(m_impl).recordCount(); }
int Recordset::EditMode() const { return THIS_FILE::impl(m_impl).editMode(); }
bool Recordset::Updatable() const { return THIS_FILE::impl(m_impl).updatable(); }
void Recordset::MoveFirst() { THIS_FILE::impl(m_impl).moveFirst(); }
void Recordset::MoveLast() { THIS_FILE::impl(m_impl).moveLast(); }
void Recordset::MoveNext() { THIS_FILE::impl(m_impl).moveNext(); }
void Recordset::MovePrevious() { THIS_FILE::impl(m_impl).movePrevious(); }
void Recordset::AddNew() { THIS_FILE::impl(m_impl).addNew(); }
void Recordset::Edit() { THIS_FILE::impl(m_impl).edit(); }
void Recordset::Update() { THIS_FILE::impl(m_impl).update(); }
void Recordset::CancelUpdate() { THIS_FILE::impl(m_impl).cancelUpdate(); }
void Recordset::Delete() { THIS_FILE::impl(m_impl).deleteCurrent(); }
QString Recordset::Index() const { return THIS_FILE::impl(m_impl).index(); }
void Recordset::SetIndex(const QString &indexName) { THIS_FILE::impl(m_impl).setIndex(indexName); }
void Recordset::Seek(const QString &comparison, const QList<Variant> &keys) { THIS_FILE::impl(m_impl).seek(comparison, keys); }

FieldCollection Recordset::Fields() const
{
    // Called only for its checks; the collection itself takes the shared pointer.
    THIS_FILE::impl(m_impl);
    return FieldCollection(m_impl);
}

Field Recordset::Fields(const QString &name) const
{
    internal::RecordsetImpl &r = THIS_FILE::impl(m_impl);
    const int i = r.find(name);
    if (i < 0)
        throw jetError(jet::kItemNotFound);
    return internal::RecordsetImpl::fieldOf(m_impl, i);
}

Field Recordset::Fields(int position) const
{
    internal::RecordsetImpl &r = THIS_FILE::impl(m_impl);
    // Positions start at 0: with three columns, 0 to 2 are accepted, and -1 or 3 throws.
    if (position < 0 || position >= r.count())
        throw jetError(jet::kItemNotFound);
    // Readers take every column of every row this way: this path stays free of allocations.
    return internal::RecordsetImpl::fieldOf(m_impl, position);
}

void Recordset::Close()
{
    // The pointer is kept, so copies of the handle share the closed recordset. Closing an empty
    // handle does nothing.
    if (m_impl)
        m_impl->close();
}

} // namespace qvr::dao
