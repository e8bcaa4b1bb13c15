#pragma once
// The data lines of the grade files and of the roster files, read into plain values with
// every field checked. A line that breaks a rule is malformed: the imports then stop and undo
// what they wrote, so a damaged file never reaches the archive half read.
#include <QDateTime>
#include <QString>

#include <array>

namespace qvr {

// What a reader made of a line.
enum class EsitoRiga {
    Dati,        // a player line, read whole
    Saltata,     // the code is 0 or less: the line is passed over
    Malformata,  // a field is missing or does not hold what it must
};

// A line of a grade file. The four file columns of the grades, goals, penalty goals and own
// goals are kept as written (the older layout fills only the first three); the archive's
// three grade sources take them by the archive header's column numbers.
struct RigaFileVoti
{
    qint32 codice = 0;
    QString nome;               // trimmed
    quint8 ruolo = 0;           // 1 to 4
    QString squadra;            // trimmed
    quint8 costo = 0;
    bool extracom = false;
    QString luogo;              // trimmed; empty in the older layout
    QString dataNascita;        // trimmed text; taken only where it is a date
    qint16 altezza = 0;
    qint16 peso = 0;
    std::array<double, 4> voti{-1, -1, -1, -1};   // -1 no grade
    std::array<quint8, 4> gol{};
    std::array<quint8, 4> golRigore{};
    bool golPareggio = false;
    bool golVittoria = false;
    std::array<quint8, 4> autogol{};
    quint8 golSubiti = 0;
    quint8 golSubitiRigore = 0;
    quint8 assist = 0;
    quint8 rigoriParati = 0;
    quint8 rigoriSbagliati = 0;
    bool ammonito = false;
    bool espulso = false;
};

// `completo`: the layout of 35 fields (archive version 5 or more); otherwise the older one of
// 27. The line is given without its CR LF.
EsitoRiga LeggiRigaVoti(const QString &riga, bool completo, RigaFileVoti &valori);

// A line of a roster file.
struct RigaFileRose
{
    qint32 codice = 0;
    QString nome;
    quint8 ruolo = 0;
    QString squadra;
    quint8 costo = 0;
    bool extracom = false;
    QString luogo;
    QDateTime dataNascita;      // 1 January 1900 when the file gives none
    qint16 altezza = 0;
    qint16 peso = 0;
};

// `esteso`: the extended format (birthplace, birth date, height and weight). An empty line is
// passed over, as a line whose code is 0 or less.
EsitoRiga LeggiRigaRose(const QString &riga, bool esteso, RigaFileRose &valori);

} // namespace qvr
