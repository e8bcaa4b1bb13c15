/*
 * Checks the skeleton of an SQLite file by reading its pages directly, without opening it through
 * SQLite. checkFileStructure runs one Checker over the header, the free-page list, the schema's
 * b-tree and then the given roots, and returns the first finding or an empty text. The header must
 * come first, because it sets the page size, page count and buffer that the other steps use. Trees
 * are walked only as far down as a first leaf, so most leaves stay unread and the cost stays low.
 */
#include "platform/dao/internal/FileStructure.h"

#include "platform/dao/internal/PageBytes.h"

#include <QFile>
#include <QSet>

#include <cstring>

#include <unistd.h>

namespace qvr::dao::internal {

namespace {
namespace THIS_FILE {

// SQLite's own bound on the depth of a b-tree.
constexpr int kMaxDepth = 20;

// All pages are read into one buffer, so a pointer from bytes() shows the wanted page only until
// the next read().
class Checker
{
public:
    explicit Checker(int fd) : m_fd(fd) {}

    QString header(qint64 fileSize)
    {
        uchar h[100];
        if (::pread(m_fd, h, sizeof h, 0) != qint64(sizeof h))
            return QStringLiteral("header cannot be read");
        // Sixteen bytes are compared: the fifteen characters and the zero that ends them.
        if (std::memcmp(h, "SQLite format 3", 16) != 0)
            return QStringLiteral("not a database header");
        // The field has two bytes, which cannot hold 65536; the format writes 1 for it.
        m_pageSize = be16(h + 16) == 1 ? 65536 : be16(h + 16);
        // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 3000 &
        // 2999 is not.
        if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)) != 0)
            return QStringLiteral("page size %1").arg(m_pageSize);
        // Byte 20 counts the bytes set aside at the end of each page. The format wants at least
        // 480 left over and fixes the next three bytes at 64, 32 and 32.
        m_usable = m_pageSize - h[20];
        if (m_usable < 480 || h[21] != 64 || h[22] != 32 || h[23] != 32)
            return QStringLiteral("payload fractions or reserved space");
        if (fileSize % m_pageSize != 0)
            return QStringLiteral("file size %1 is not a whole number of pages").arg(fileSize);
        m_pages = quint32(fileSize / m_pageSize);
        // The header's page count is valid when written by the commit that last changed the file.
        if (std::memcmp(h + 24, h + 92, 4) == 0 && be32(h + 28) != 0 && be32(h + 28) != m_pages)
            return QStringLiteral("header counts %1 pages, the file holds %2").arg(be32(h + 28)).arg(m_pages);
        m_freeTrunk = be32(h + 32);
        m_freeCount = be32(h + 36);
        m_page.resize(m_pageSize);
        return {};
    }

    QString freeList()
    {
        quint32 trunk = m_freeTrunk;
        quint64 counted = 0;
        // Each trunk page starts with the number of the next trunk and its count of leaves,
        // followed by the leaf numbers. A page seen before, or a total already at the header's
        // count, ends the walk, so a chain that runs in a circle cannot hold it for ever.
        while (trunk != 0) {
            if (!inFile(trunk) || m_seen.contains(trunk) || counted >= m_freeCount)
                return QStringLiteral("free-page list at page %1").arg(trunk);
            m_seen.insert(trunk);
            if (!read(trunk))
                return QStringLiteral("page %1 cannot be read").arg(trunk);
            const quint32 leaves = be32(bytes() + 4);
            // Two four-byte words are taken by the link and the count: 4096 usable bytes leave
            // room for 1022 leaves. This also keeps the loop below inside the buffer.
            if (leaves > m_usable / 4 - 2)
                return QStringLiteral("free-page list page %1 holds %2 entries").arg(trunk).arg(leaves);
            for (quint32 i = 0; i < leaves; ++i)
                if (!inFile(be32(bytes() + 8 + 4 * i)))
                    return QStringLiteral("free-page list page %1, entry %2").arg(trunk).arg(i);
            // The trunk is itself a free page, so one with 3 leaves adds 4.
            counted += 1 + leaves;
            trunk = be32(bytes());
        }
        if (counted != m_freeCount)
            return QStringLiteral("free-page list holds %1 pages, the header counts %2").arg(counted).arg(m_freeCount);
        return {};
    }

    // The b-tree under `page`: its root and interior pages, and the first leaf under each
    // lowest interior page (b-trees are balanced, so the other children are leaves too).
    QString tree(quint32 page, bool index, int depth = 0)
    {
        if (depth > kMaxDepth)
            return QStringLiteral("b-tree deeper than %1 levels at page %2").arg(kMaxDepth).arg(page);
        if (!inFile(page))
            return QStringLiteral("page %1 is outside the file").arg(page);
        // The set lasts through all the trees of one check, so it catches a loop within a tree and
        // a page shared by two trees alike.
        if (m_inTree.contains(page))
            return QStringLiteral("page %1 is referenced twice").arg(page);
        m_inTree.insert(page);
        if (!read(page))
            return QStringLiteral("page %1 cannot be read").arg(page);
        const uchar *p = bytes();
        // On page 1 the 100-byte file header stands before the b-tree header; cell offsets still
        // count from the start of the page.
        const quint32 at = page == 1 ? 100 : 0;
        const uchar type = p[at];
        // 10 and 13 are leaves of an index and of a table; 2 and 5 are their interior pages.
        const bool leaf = type == 10 || type == 13;
        const bool kindOk = index ? (type == 2 || type == 10) : (type == 5 || type == 13);
        if (!kindOk)
            return QStringLiteral("page %1 has page type %2").arg(page).arg(type);
        const quint32 cells = be16(p + at + 3);
        // Zero stands for 65536, which the two-byte field cannot hold.
        const quint32 contentStart = be16(p + at + 5) == 0 ? 65536 : be16(p + at + 5);
        // An interior page's header is four bytes longer, for its rightmost child.
        const quint32 pointers = at + (leaf ? 8 : 12);
        // The cell pointers, two bytes each, must end before the content starts: 10 cells on a
        // leaf other than page 1 end at 8 + 20 = 28. The last test is the format's limit of 60
        // fragmented bytes.
        if (pointers + 2 * cells > contentStart || contentStart > m_usable || p[at + 7] > 60)
            return QStringLiteral("page %1: %2 cells, content from %3").arg(page).arg(cells).arg(contentStart);
        for (quint32 i = 0; i < cells; ++i) {
            const quint32 cell = be16(p + pointers + 2 * i);
            // Four bytes must fit from the cell on, since an interior cell begins with the child's
            // page number, read below.
            if (cell < contentStart || cell + 4 > m_usable)
                return QStringLiteral("page %1: cell %2 at %3").arg(page).arg(i).arg(cell);
        }
        quint32 previous = 0;
        for (quint32 block = be16(p + at + 1), n = 0; block != 0; block = be16(p + block), ++n) {
            // Free blocks must lie in rising order without overlap, so the chain cannot turn back.
            // After a block at 3000 of 20 bytes, `previous` is 3019 and the next may start at 3020
            // at the earliest.
            if (block <= previous || block < contentStart || block + 4 > m_usable || n > m_usable / 4)
                return QStringLiteral("page %1: free block at %2").arg(page).arg(block);
            const quint32 size = be16(p + block + 2);
            if (size < 4 || block + size > m_usable)
                return QStringLiteral("page %1: free block of %2 bytes at %3").arg(page).arg(size).arg(block);
            previous = block + size - 1;
        }
        if (leaf)
            return {};

        // The child numbers are copied out before descending, because the recursive call reads
        // other pages into the buffer that `p` points to.
        QList<quint32> children;
        children.reserve(qsizetype(cells) + 1);
        for (quint32 i = 0; i < cells; ++i)
            children.append(be32(p + be16(p + pointers + 2 * i)));
        // The rightmost child stands in the header and not in a cell, so a page of n cells has n +
        // 1 children.
        children.append(be32(p + at + 8));
        for (const quint32 child : children)
            if (!inFile(child) || child == 1)
                return QStringLiteral("page %1 points to page %2").arg(page).arg(child);
        for (qsizetype i = 0; i < children.size(); ++i) {
            if (const QString finding = tree(children[i], index, depth + 1); !finding.isEmpty())
                return finding;
            // When the first child is a leaf its siblings are not read; their numbers have only
            // been tested to lie in the file.
            if (i == 0 && m_lastWasLeaf)
                break;
        }
        // The descent left the flag telling of a leaf further down. Cleared, it tells the caller
        // that this page is interior; otherwise the level above would stop after its first child
        // and skip whole subtrees.
        m_lastWasLeaf = false;
        return {};
    }

    // Whether the last page `tree` visited was a leaf.
    bool m_lastWasLeaf = false;

private:
    const uchar *bytes() const { return reinterpret_cast<const uchar *>(m_page.constData()); }
    bool inFile(quint32 page) const { return page >= 1 && page <= m_pages; }

    bool read(quint32 page)
    {
        // The offset is worked out in 64 bits, since files may pass 4 GB. Pages count from 1, so
        // page 1 lies at offset 0.
        const qint64 got = ::pread(m_fd, m_page.data(), m_pageSize, qint64(page - 1) * m_pageSize);
        m_lastWasLeaf = got == m_pageSize && (m_page[page == 1 ? 100 : 0] == 10 || m_page[page == 1 ? 100 : 0] == 13);
        return got == m_pageSize;
    }

    // Borrowed from the caller's open file, which must stay open as long as the Checker is used.
    int m_fd;
    quint32 m_pageSize = 0;
    quint32 m_usable = 0;
    quint32 m_pages = 0;
    quint32 m_freeTrunk = 0;
    quint32 m_freeCount = 0;
    QByteArray m_page;
    // Trunk pages of the free list only; leaves are counted but not entered.
    QSet<quint32> m_seen;
    QSet<quint32> m_inTree;
};

} // namespace THIS_FILE
} // namespace

QString checkFileStructure(const QString &path, const QList<BTreeRoot> &roots)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read");
    THIS_FILE::Checker checker(file.handle());
    if (QString finding = checker.header(file.size()); !finding.isEmpty())
        return finding;
    if (QString finding = checker.freeList(); !finding.isEmpty())
        return finding;
    // Page 1 is the root of the schema table, so it is walked as a table tree and needs no entry
    // in `roots`.
    if (QString finding = checker.tree(1, false); !finding.isEmpty())
        return finding;
    for (const BTreeRoot &root : roots)
        if (QString finding = checker.tree(root.page, root.index); !finding.isEmpty())
            return finding;
    return {};
}

} // namespace qvr::dao::internal
