#pragma once
// "alldata.tab", the data file of a league export: every table as tab-separated rows after a
// marker line "***TAB***<table>", then "**SCHEM**" and the text-driver schema of the tables,
// then a length line holding the number of characters before it. Lines end in CR LF.
//
// The text is UTF-8 after a byte-order mark, so that every name survives (Greek, Cyrillic,
// Polish...). Files without the mark are read as Windows-1252: older versions wrote them so.
//
// Values are written by column kind: whole numbers and floating-point numbers in full with a
// decimal comma, dates as "dd/MM/yyyy HH:mm:ss" (",zzz" added for a time with milliseconds), Booleans as "True"/"False", texts as they
// are. A text that holds a tab, CR or LF, that begins with a double quote or with a marker,
// or that is empty (so that it does not read back as Null) is written between double quotes
// with its quotes doubled. No point between digits is rewritten, so a text such as
// "12.05.2006" travels unchanged; files of older versions, whose texts had their points
// turned into commas, are read as they are.
//
// The reader (LettoreAllData.h) checks the length line, the markers, the schema sections and
// every row against the schema line of its table (field count, numbers, dates, Booleans);
// any fault makes the whole file unreadable.
#include "platform/dao/Variant.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr::esportazione {

inline const QString kMarcaTabella = QStringLiteral("***TAB***");
inline const QString kMarcaSchema = QStringLiteral("**SCHEM**");
// The byte-order mark that opens a file in UTF-8.
inline const QByteArray kMarcaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

struct ColonnaEsportata
{
    QString nome;
    QString tipo; // the type word: Date, Text, Double, Long, Time, Bit or OLE
};

// One table as it travels: its columns and its rows, each row's values already as text
// (std::nullopt for Null).
struct TabellaEsportata
{
    QString nome;
    QList<ColonnaEsportata> colonne;
    QList<QList<std::optional<QString>>> righe;
};

// The type word of a field type of the database engine.
QString ParolaTipo(int tipoCampo);
// The text of one value under its type word (nullopt for Null). Binary values have no text.
std::optional<QString> TestoValore(const dao::Variant &valore, const QString &tipo);

// The schema section of a table: the seven fixed lines, one "Col" line per column when the
// table has rows, then an empty line.
QStringList SezioneSchema(const TabellaEsportata &tabella);

// The whole file: the blocks in the order given, the schema sections in the order given.
QByteArray ComponiAllData(const QList<const TabellaEsportata *> &blocchi,
                          const QList<const TabellaEsportata *> &ordineSchema);

// The tables an export brings, as the import loads them: their columns, and their rows one
// at a time, converted under the schema's type words (Null for an empty field; binary
// columns always Null). Table names compare ignoring case.
using RigaLetta = std::function<void(const QList<dao::Variant> &valori)>;

class TabelleEsportazione
{
public:
    virtual ~TabelleEsportazione() = default;
    // nullptr when the export does not hold the table.
    virtual const QList<ColonnaEsportata> *colonne(const QString &tabella) const = 0;
    virtual qint64 numeroRighe(const QString &tabella) const = 0;
    // Hands every row of the table to `riga`, in the file's order. False, with a short
    // description in `difetto`, at the first row that does not read under the schema; the
    // rows before it were handed over.
    virtual bool leggiRighe(const QString &tabella, const RigaLetta &riga, QString *difetto = nullptr) const = 0;
};

// A whole file's tables held in memory (LeggiAllData, LettoreAllData.h).
struct TabellaLetta
{
    QString nome;
    QList<ColonnaEsportata> colonne;
    QList<QList<dao::Variant>> righe;
};

struct AllDataLetto : TabelleEsportazione
{
    QList<TabellaLetta> tabelle; // in the order of their blocks
    const TabellaLetta *tabella(const QString &nome) const;

    const QList<ColonnaEsportata> *colonne(const QString &tabella) const override;
    qint64 numeroRighe(const QString &tabella) const override;
    bool leggiRighe(const QString &tabella, const RigaLetta &riga, QString *difetto = nullptr) const override;
};

// The type words of the schema lines, told apart once per column rather than at every field.
enum class TipoTesto { Testo, Binario, Intero, Decimale, Booleano, Data, Ora, Sconosciuto };
TipoTesto TipoDaParola(const QString &tipo);

// The value of a field's text under a column's type; nullopt when it does not read as one.
std::optional<dao::Variant> ValoreDaTesto(const std::optional<QString> &testo, TipoTesto tipo);
// ValoreDaTesto of a whole number's field whose bytes are all ASCII, read from the bytes as
// they are: the same answer without making the text.
std::optional<dao::Variant> InteroDaAscii(QByteArrayView campo);

} // namespace qvr::esportazione
