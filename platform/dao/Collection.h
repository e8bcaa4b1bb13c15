/*
 * Gives typed access to a set of named objects while an abstract source does the storing and the
 * lookup. The collection shares ownership of its source and caches nothing, so copies of it work
 * on the same items. Reads are checked here and throw kItemNotFound; appends and deletes go
 * straight to the source.
 */
#pragma once
// A collection of engine objects (Fields, Indexes, TableDefs, Relations, QueryDefs, Parameters)
// read by position or by name (names ignore letter case), as the object interface offers them.
#include "platform/dao/DaoError.h"

#include <QString>

#include <memory>

namespace qvr::dao {

namespace internal {
// Collection calls at() only with an index it has checked against count() or that find() has
// returned.
template <class T>
class CollectionSource
{
public:
    virtual ~CollectionSource() = default;
    virtual int count() const = 0;
    virtual T at(int index) const = 0;
    virtual int find(const QString &name) const = 0; // -1 when missing
    virtual void append(const T &item) = 0;
    virtual void remove(const QString &name) = 0;
};
} // namespace internal

// The source must not be null: no method tests for it.
template <class T>
class Collection
{
public:
    explicit Collection(std::shared_ptr<internal::CollectionSource<T>> source) : m_source(std::move(source)) {}

    int Count() const { return m_source->count(); }
    // 3265 when there is no such item.
    T operator[](int index) const
    {
        if (index < 0 || index >= m_source->count())
            throw jetError(jet::kItemNotFound);
        return m_source->at(index);
    }
    T operator[](const QString &name) const
    {
        const int i = m_source->find(name);
        if (i < 0)
            throw jetError(jet::kItemNotFound);
        return m_source->at(i);
    }
    T operator[](const char *name) const { return (*this)[QString::fromUtf8(name)]; }
    bool Contains(const QString &name) const { return m_source->find(name) >= 0; }
    void Append(const T &item) { m_source->append(item); }
    void Delete(const QString &name) { m_source->remove(name); }

    // Holds the collection's address, so the collection must outlive it. Each dereference goes
    // through the checked operator[].
    class const_iterator
    {
    public:
        const_iterator(const Collection *c, int i) : m_c(c), m_i(i) {}
        T operator*() const { return (*m_c)[m_i]; }
        const_iterator &operator++() { ++m_i; return *this; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const Collection *m_c;
        int m_i;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    // A range-for takes the end once: if the loop deletes one of three items, position 2 is still
    // visited and throws.
    const_iterator end() const { return const_iterator(this, Count()); }

private:
    std::shared_ptr<internal::CollectionSource<T>> m_source;
};

} // namespace qvr::dao
