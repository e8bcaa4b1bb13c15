// Long binary values written with AppendChunk and read with GetChunk: what comes back is what
// went in, the other values of the row are kept, and a document of 50 MB goes in and out with
// the memory of the program held flat.
#include "tests/platform/dao/DaoFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

constexpr qint64 kPiece = 32768;

// The bytes of a made-up document: the same for the same seed, different from piece to piece.
QByteArray piece(quint32 seed, qint64 index, qint64 bytes)
{
    QByteArray out(bytes, Qt::Uninitialized);
    char *p = out.data();
    quint32 x = seed * 2654435761u + quint32(index) * 40503u + 1u;
    for (qint64 i = 0; i < bytes; ++i) {
        x = x * 1664525u + 1013904223u;
        p[i] = char(x >> 24);
    }
    return out;
}

// Appends a document of `bytes` to the field, piece by piece; gives its hash.
QByteArray appendDocument(Recordset &rs, const QString &field, quint32 seed, qint64 bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (qint64 at = 0, i = 0; at < bytes; at += kPiece, ++i) {
        const QByteArray data = piece(seed, i, std::min(kPiece, bytes - at));
        hash.addData(data);
        rs[field].AppendChunk(data);
    }
    return hash.result();
}

// Reads the field back piece by piece; gives its hash.
QByteArray readDocument(const Recordset &rs, const QString &field)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const qint64 size = rs[field].FieldSize();
    for (qint64 at = 0; at < size; at += kPiece)
        hash.addData(rs[field].GetChunk(at, kPiece));
    return hash.result();
}

class LongBinaryPiecesTest : public DaoTest
{
protected:
    void SetUp() override
    {
        db = create();
        // As the documents table has it: the long binaries among the other fields.
        makeTable(db, QStringLiteral("Documento"),
                  {{"ID", dbLong, 4, false, true, "", dbFixedField | dbAutoIncrField},
                   {"Descrizione", dbText, 250},
                   {"Oggetto", dbLongBinary},
                   {"Nomefile", dbText, 250},
                   {"IconaGrande", dbLongBinary},
                   {"Ordine", dbInteger, 2, false, true, "0"}},
                  {{"PrimaryKey", {QStringLiteral("ID")}, true}});
    }

    Recordset first()
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("Documento"));
        rs.MoveFirst();
        return rs;
    }

    Database db;
};

TEST_F(LongBinaryPiecesTest, PiecesReadBackAsWrittenAndTheRestOfTheRowStays)
{
    const qint64 large = 3 * 1024 * 1024 + 5; // past what a value keeps in memory
    Recordset rs = db.OpenRecordset(QStringLiteral("Documento"));
    rs.AddNew();
    rs["Descrizione"].SetValue(QStringLiteral("Regolamento"));
    const QByteArray written = appendDocument(rs, QStringLiteral("Oggetto"), 1, large);
    rs["IconaGrande"].AppendChunk("icona");
    rs["Nomefile"].SetValue(QStringLiteral("regolamento.pdf"));
    // Before Update the record being added answers from the pieces.
    EXPECT_EQ(rs["Oggetto"].FieldSize(), large);
    EXPECT_EQ(rs["Oggetto"].GetChunk(large - 3, 100), piece(1, large / kPiece, large % kPiece).right(3));
    rs.Update();

    rs = first();
    EXPECT_EQ(rs["Oggetto"].FieldSize(), large);
    EXPECT_EQ(readDocument(rs, QStringLiteral("Oggetto")), written);
    EXPECT_EQ(rs["IconaGrande"].Value(), Variant(QByteArray("icona")));
    EXPECT_EQ(rs["Nomefile"].Value(), Variant(QStringLiteral("regolamento.pdf")));
    EXPECT_EQ(rs["Oggetto"].GetChunk(large, 10), QByteArray());

    // A new content through Edit: the icon and the other fields stay; SQL sees the same bytes.
    rs.Edit();
    rs["Ordine"].SetValue(2);
    const QByteArray replaced = appendDocument(rs, QStringLiteral("Oggetto"), 2, large - 100);
    rs.Update();
    rs = first();
    EXPECT_EQ(readDocument(rs, QStringLiteral("Oggetto")), replaced);
    EXPECT_EQ(rs["IconaGrande"].Value(), Variant(QByteArray("icona")));
    EXPECT_EQ(rs["Descrizione"].Value(), Variant(QStringLiteral("Regolamento")));
    EXPECT_EQ(rs["Ordine"].Value(), Variant(2));
    Recordset sql = db.OpenRecordset(QStringLiteral("SELECT Len(Nomefile) AS N, Oggetto FROM Documento"));
    EXPECT_EQ(sql["Oggetto"].Value().toByteArray().size(), large - 100);

    // Pieces dropped by CancelUpdate, replaced by SetValue, and a Null set by SetValue.
    rs.Edit();
    appendDocument(rs, QStringLiteral("Oggetto"), 3, large);
    rs.CancelUpdate();
    rs.Edit();
    appendDocument(rs, QStringLiteral("Oggetto"), 4, large);
    rs["Oggetto"].SetValue(QByteArray("piccolo"));
    rs["IconaGrande"].SetValue(Variant());
    rs.Update();
    rs = first();
    EXPECT_EQ(rs["Oggetto"].Value(), Variant(QByteArray("piccolo")));
    EXPECT_TRUE(rs["IconaGrande"].Value().isNull());
    EXPECT_EQ(rs["IconaGrande"].FieldSize(), 0);
}

// The peak resident memory of the process (kB) from now on, as the kernel counts it.
class PeakMemory
{
public:
    PeakMemory()
    {
        // Writing 5 sets the peak back to the present: what earlier tests used does not hide
        // what comes next.
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        m_start = status(QStringLiteral("VmRSS"));
    }
    qint64 growthKb() const { return status(QStringLiteral("VmHWM")) - m_start; }

private:
    static qint64 status(const QString &key)
    {
        QFile file(QStringLiteral("/proc/self/status"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(key), QRegularExpression::MultilineOption);
        return line.match(QString::fromLatin1(file.readAll())).captured(1).toLongLong();
    }
    qint64 m_start = 0;
};

TEST_F(LongBinaryPiecesTest, FiftyMegabytesGoInAndOutWithMemoryHeldFlat)
{
    const qint64 document = 50 * 1024 * 1024;
    Recordset rs = db.OpenRecordset(QStringLiteral("Documento"));
    rs.AddNew();
    rs["Descrizione"].SetValue(QStringLiteral("Video"));
    rs["IconaGrande"].AppendChunk("icona");
    rs["Nomefile"].SetValue(QStringLiteral("video.mp4"));
    // A first document fills the pages SQLite keeps of the file (16 MB); that memory stays
    // whatever comes after, and is not what is measured.
    appendDocument(rs, QStringLiteral("Oggetto"), 6, document / 2);
    rs.Update();
    rs = first();
    readDocument(rs, QStringLiteral("Oggetto"));

    // Replaced through Edit, as a document's new content is, and read back.
    const PeakMemory peak;
    rs.Edit();
    const QByteArray written = appendDocument(rs, QStringLiteral("Oggetto"), 7, document);
    rs.Update();
    rs = first();
    EXPECT_EQ(rs["Oggetto"].FieldSize(), document);
    EXPECT_EQ(readDocument(rs, QStringLiteral("Oggetto")), written);
    EXPECT_EQ(rs["IconaGrande"].Value(), Variant(QByteArray("icona")));
    EXPECT_EQ(rs["Descrizione"].Value(), Variant(QStringLiteral("Video")));

    // And as a new document.
    rs.AddNew();
    const QByteArray added = appendDocument(rs, QStringLiteral("Oggetto"), 8, document);
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(readDocument(rs, QStringLiteral("Oggetto")), added);

    // Held whole once, the document alone would be 50 MB; a few pieces of it are expected.
    EXPECT_LT(peak.growthKb(), document / 1024 / 5) << "the peak grew by " << peak.growthKb() << " kB";
}

} // namespace
