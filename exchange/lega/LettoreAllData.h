#pragma once
// "alldata.tab" read from a file without holding it in memory, for the league import.
//
// Opening it reads it once from start to end: the text form (UTF-8 after a byte-order mark,
// Windows-1252 without one, as older versions wrote it), the blocks with where their rows
// lie, every row's quoting and line end, the schema and the length line. Nothing of the rows
// is kept. A table's rows are then read on demand, one row at a time, each checked and
// converted under the schema line of its table. Memory stays that of one row however large
// the file, and a file larger than kMassimoAllData is refused before anything is read.
#include "exchange/lega/FileAllData.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr::esportazione {

// The largest data file an import reads. A league's export is a few megabytes; a file that
// expands to more is a damaged or crafted one.
inline constexpr qint64 kMassimoAllData = 512LL * 1024 * 1024;

// One table of the file: its schema columns and the byte range of its rows.
struct BloccoAllData
{
    QString nome;
    QList<ColonnaEsportata> colonne;
    qint64 inizio = 0;
    qint64 fine = 0;
    qint64 righe = 0;
};

class LettoreAllData : public TabelleEsportazione
{
public:
    // Reads the whole file once and checks its layout; nullopt, with a short description of
    // the first fault in `difetto` (for logs and tests), when it is damaged, incomplete or
    // larger than `massimo` bytes. The device must stay open, and outlive the reader.
    static std::optional<LettoreAllData> apri(QIODevice &file, QString *difetto = nullptr,
                                              qint64 massimo = kMassimoAllData);

    // The blocks in the file's order.
    const QList<BloccoAllData> &blocchi() const { return m_blocchi; }
    const BloccoAllData *blocco(const QString &nome) const;

    const QList<ColonnaEsportata> *colonne(const QString &tabella) const override;
    qint64 numeroRighe(const QString &tabella) const override;
    bool leggiRighe(const QString &tabella, const RigaLetta &riga, QString *difetto = nullptr) const override;

private:
    explicit LettoreAllData(QIODevice &file, bool utf8) : m_file(&file), m_utf8(utf8) {}

    QIODevice *m_file;
    bool m_utf8;
    QList<BloccoAllData> m_blocchi;
};

// The whole file read into memory through the reader, for small files and the tests.
std::optional<AllDataLetto> LeggiAllData(const QByteArray &file, QString *difetto = nullptr);

} // namespace qvr::esportazione
