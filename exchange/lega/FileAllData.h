#pragma once
// "alldata.tab", the data file of a league export: every table as tab-separated rows after a
// marker line "***TAB***<table>", then "**SCHEM**" and the text-driver schema of the tables,
// then a length line holding the number of characters before it. Windows-1252, CR LF.
//
// Values are written by column kind: whole numbers and floating-point numbers in full with a
// decimal comma, dates as "dd/MM/yyyy HH:mm:ss" (",zzz" added for a time with milliseconds), Booleans as "True"/"False", texts as they
// are. A text that holds a tab, CR or LF, that begins with a double quote or with a marker,
// or that is empty (so that it does not read back as Null) is written between double quotes
// with its quotes doubled. No point between digits is rewritten, so a text such as
// "12.05.2006" travels unchanged; files of older versions, whose texts had their points
// turned into commas, are read as they are.
//
// The reader checks the whole file before anyone writes a row from it: the length line, the
// markers, the schema sections and every row against the schema line of its table (field
// count, numbers, dates, Booleans). Any fault makes the whole file unreadable.
#include "platform/dao/Variant.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::esportazione {

inline const QString kMarcaTabella = QStringLiteral("***TAB***");
inline const QString kMarcaSchema = QStringLiteral("**SCHEM**");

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

// What the reader gives back: the tables by name, with their rows converted under the
// schema's type words (Null for an empty field; binary columns always Null).
struct TabellaLetta
{
    QString nome;
    QList<ColonnaEsportata> colonne;
    QList<QList<dao::Variant>> righe;
};

struct AllDataLetto
{
    QList<TabellaLetta> tabelle; // in the order of their blocks
    const TabellaLetta *tabella(const QString &nome) const;
};

// Reads and checks the file; nullopt when anything in it is damaged or missing, with a short
// description of the first fault in `difetto` (for logs and tests; the user sees one
// message).
std::optional<AllDataLetto> LeggiAllData(const QByteArray &file, QString *difetto = nullptr);

// The value of a field's text under a type word; nullopt when it does not read as one.
std::optional<dao::Variant> ValoreDaTesto(const std::optional<QString> &testo, const QString &tipo);

} // namespace qvr::esportazione
