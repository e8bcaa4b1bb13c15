#pragma once
// The fields of one data line of a grade or roster file, and the checks every field goes
// through. A line is given without its CR LF; its fields are separated by TAB, and only the
// last field a reader needs may end at the end of the line.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {

class CampiRiga
{
public:
    explicit CampiRiga(const QString &riga);

    // True when the line holds at least `n` fields (fields 1 to n - 1 closed by a TAB).
    bool ha(int n) const { return m_campi.size() >= n; }
    // Field n (1-based) as written; "" beyond the last. Valid while the object lives.
    QStringView campo(int n) const;
    QString testo(int n) const { return campo(n).toString(); }
    QString testoPulito(int n) const { return campo(n).trimmed().toString(); }

private:
    QString m_riga;                 // what the fields look into
    QList<QStringView> m_campi;
};

// A whole number between `minimo` and `massimo`: an optional sign and digits, blanks around
// allowed; nullopt for anything else (empty, letters, decimals, out of range).
std::optional<qint64> InteroInIntervallo(QStringView testo, qint64 minimo, qint64 massimo);

// A grade field: empty, or a decimal number with "," or "." before its decimals. The file's
// codes are turned into the archive's: 0 (and empty) means no grade and gives -1, -1 means a
// grade of 0 and gives 0, any other value is the grade. nullopt when the text is not a number.
std::optional<double> VotoDaFile(QStringView testo);

// The role letter "P", "D", "C" or "A" (trimmed, any case) as its code 1 to 4; nullopt for
// any other text.
std::optional<quint8> RuoloDaLettera(QStringView testo);

// A birth date written day/month/year ("/", "-" or "." between), or year-month-day; nullopt
// when the text is not a date.
std::optional<QDateTime> DataDaTesto(const QString &testo);

// 1 January 1900, the birth date of a player whose file gives none.
QDateTime DataNascitaPredefinita();

} // namespace qvr
