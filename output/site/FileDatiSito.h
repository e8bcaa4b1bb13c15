#pragma once
// What every data file of the generated site has in common: how values are written, how a
// file is encoded and saved, and the error that ends a generation.
//
// Stored texts reach a data file only through TestoJs: the skin's pages put them into the
// page as HTML, so a team called `Real <b>&"Amici'` must arrive as text, never as markup
// or as the end of the script's string.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>

namespace qvr::sito {

// A failure that ends the generation: its number and description go to the error box.
class ErroreSito : public std::exception
{
public:
    ErroreSito(int numero, QString descrizione);
    int numero() const { return m_numero; }
    const QString &descrizione() const { return m_descrizione; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_numero;
    QString m_descrizione;
    QByteArray m_what;
};

// Numbers of the failures the site's own code raises (a database failure keeps its own).
inline constexpr int kErroreFileSito = 75;     // a file or folder that cannot be written
inline constexpr int kErroreDatiSito = 13;     // a stored value that is not what it must be

// Every "," replaced by "." (lists of grades stored with decimal commas).
QString ConvertiVirgole(const QString &testo);
// Every double quote preceded by a backslash.
QString ProteggiVirgolette(const QString &testo);

// The text HTML-escaped (& < > " '), a character Windows-1252 cannot hold as a character
// reference, so the page shows it as it was typed.
QString EscapeHtml(const QString &testo);
// A JavaScript string literal, double quotes included, of text that is already HTML: "\" and
// the quote escaped, CR LF / CR / LF as \r\n / \r / \n, and "</" as "<\/" so no text can
// close the page's script element.
QString StringaJs(const QString &html);
// A stored text as it goes into a data file: StringaJs(EscapeHtml(testo)).
QString TestoJs(const QString &testo);

// A real number: up to 15 significant digits, "." as decimal separator, no ".0" on a whole
// value (6.5, 6, -0.5).
QString NumeroJs(double valore);
// A Boolean as 1 or 0.
inline QString BoolJs(bool valore) { return valore ? QStringLiteral("1") : QStringLiteral("0"); }
// A player's role as the site's files and skins read it, 0 goalkeeper to 3 forward, from the
// archive's 1 to 4; a row that knows no role (0: a line-up read from another league file)
// stays 0.
inline int CodiceRuoloJs(int ruolo) { return ruolo > 0 ? ruolo - 1 : 0; }
inline QString RuoloJs(int ruolo) { return QString::number(CodiceRuoloJs(ruolo)); }
// Appends the whole number's decimal digits (a leading "-" when negative), as
// QString::number writes them, without a string of their own: the data files write some
// hundred thousand numbers.
void AccodaIntero(QString &testo, qint64 valore);
// A date and time as the site shows it: "dd/MM/yyyy HH:mm:ss", the date alone at midnight, the
// time alone on the zero date (30/12/1899).
QString DataOraJs(const QDateTime &quando);

// The text in Windows-1252; what the code page cannot hold becomes a numeric character
// reference (the texts have been escaped already, so this only meets raw characters).
QByteArray CodificaFileDati(const QString &testo);

// Writes a data file whole: the old file goes, the new one holds `righe` (each line ends with
// CR LF, the caller's text joined as it is). ErroreSito when it cannot be written.
void ScriviFileDati(const QString &percorso, const QString &testo);

// The lines of one data file, collected in memory and written at once.
class TestoDati
{
public:
    // One line; CR LF is added.
    void riga(const QString &riga);
    void vuota() { riga(QString()); }
    // "var <nome>=new Array()" and, in the alias form, "a=<nome>"; the entries count from 1.
    void apriArray(const QString &nome, bool alias = true);
    // "a[n]=new C(v1,v2,...)" (alias form) or "<nome>[n]=new C(...)" (direct form).
    void voce(const QString &costruttore, const QStringList &valori);
    // The same with the values already joined by commas.
    void voceUnita(const QString &costruttore, const QString &valori);
    int voci() const { return m_indice; }
    const QString &testo() const { return m_testo; }
    void scrivi(const QString &percorso) const { ScriviFileDati(percorso, m_testo); }

private:
    // "a[n]=new C(" of the next entry.
    void apriVoce(const QString &costruttore);

    QString m_testo;
    QString m_array;
    bool m_alias = true;
    int m_indice = 0;
};

} // namespace qvr::sito
