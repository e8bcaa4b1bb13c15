/*
 * Reads one line of a grade or roster file into a plain record, checking the fields on the way.
 * Both readers first take the code, which alone decides whether the line is passed over, then
 * reset the record and check that enough fields are there. The reads that follow share one failure
 * flag instead of stopping one by one, and the flag is turned into the result at the end. The
 * record is therefore meaningful only when the result is Dati.
 */
#include "matchday/archive/RigheFile.h"

#include "matchday/archive/CampiRiga.h"

#include <limits>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint64 kLongMin = std::numeric_limits<qint32>::min();
constexpr qint64 kLongMax = std::numeric_limits<qint32>::max();

// Reads the fields in order, remembering the first failure; the reads after it are harmless.
class Lettore
{
public:
    explicit Lettore(const QString &riga) : m_campi(riga) {}

    bool ok() const { return m_ok; }
    // Also false when an earlier read has failed, since it returns the shared flag.
    bool richiedi(int campi)
    {
        if (!m_campi.ha(campi))
            m_ok = false;
        return m_ok;
    }
    QString testo(int n) const { return m_campi.testoPulito(n); }
    // A bad value raises the flag and gives 0, so the callers' casts to narrower types only see
    // numbers inside their range.
    qint64 intero(int n, qint64 minimo, qint64 massimo)
    {
        const auto valore = InteroInIntervallo(m_campi.campo(n), minimo, massimo);
        if (!valore)
            m_ok = false;
        return valore.value_or(0);
    }
    // 255 is still read; 256 or -1 makes the line malformed.
    quint8 conteggio(int n) { return quint8(intero(n, 0, 255)); }
    // Any whole number other than 0 is true, -1 included.
    bool flag(int n) { return intero(n, kLongMin, kLongMax) != 0; }
    quint8 ruolo(int n)
    {
        const auto valore = RuoloDaLettera(m_campi.campo(n));
        if (!valore)
            m_ok = false;
        return valore.value_or(0);
    }
    double voto(int n)
    {
        const auto valore = VotoDaFile(m_campi.campo(n));
        if (!valore)
            m_ok = false;
        // The fallback is -1, no grade, because 0 would be a real grade.
        return valore.value_or(-1);
    }
    // Empty gives 0; anything else must be a whole number of the column's range.
    qint16 altezza(int n)
    {
        return m_campi.campo(n).trimmed().isEmpty() ? 0 : qint16(intero(n, 0, std::numeric_limits<qint16>::max()));
    }
    // Empty, or not a number of the column's range, gives 0.
    qint16 peso(int n) const
    {
        return qint16(InteroInIntervallo(m_campi.campo(n), 0, std::numeric_limits<qint16>::max()).value_or(0));
    }
    // The code decides alone whether the line is read at all.
    std::optional<qint32> codice() const
    {
        // Leaves the flag alone: the caller decides what a missing code means.
        const auto valore = InteroInIntervallo(m_campi.campo(1), kLongMin, kLongMax);
        return valore ? std::optional<qint32>(qint32(*valore)) : std::nullopt;
    }

private:
    CampiRiga m_campi;
    bool m_ok = true;
};

// Fields 1 to 6, the same in every layout.
void leggiAnagrafica(Lettore &l, qint32 &codice, QString &nome, quint8 &ruolo, QString &squadra, quint8 &costo,
                     bool &extracom, qint32 codiceLetto)
{
    codice = codiceLetto;
    nome = l.testo(2);
    ruolo = l.ruolo(3);
    squadra = l.testo(4);
    costo = l.conteggio(5);
    extracom = l.flag(6);
}

} // namespace THIS_FILE
} // namespace

EsitoRiga LeggiRigaVoti(const QString &riga, bool completo, RigaFileVoti &v)
{
    THIS_FILE::Lettore l(riga);
    const auto codice = l.codice();
    if (!codice)
        return EsitoRiga::Malformata;
    // Returns before `v` is reset, so a line passed over leaves the caller's record as it was.
    if (*codice <= 0)
        return EsitoRiga::Saltata;
    v = RigaFileVoti{};
    if (!l.richiedi(completo ? 35 : 27))
        return EsitoRiga::Malformata;
    THIS_FILE::leggiAnagrafica(l, v.codice, v.nome, v.ruolo, v.squadra, v.costo, v.extracom, *codice);
    // The columns of the grades and their goals: four in the full layout, three before.
    const int colonne = completo ? 4 : 3;
    // `campo` walks through the line and moves on by a whole group at a time. Full layout: grades
    // 11 to 14, goals 15 to 18, penalty goals 19 to 22, the two flags 23 and 24, own goals 25 to
    // 28, the rest 29 to 35. Older layout: grades 7 to 9, and so on to 27.
    int campo = completo ? 11 : 7;
    // With three columns the fourth keeps its starting value: -1 for the grade, 0 for the goals.
    for (int c = 0; c < colonne; ++c)
        v.voti[size_t(c)] = l.voto(campo + c);
    campo += colonne;
    for (int c = 0; c < colonne; ++c)
        v.gol[size_t(c)] = l.conteggio(campo + c);
    campo += colonne;
    for (int c = 0; c < colonne; ++c)
        v.golRigore[size_t(c)] = l.conteggio(campo + c);
    campo += colonne;
    v.golPareggio = l.flag(campo++);
    v.golVittoria = l.flag(campo++);
    for (int c = 0; c < colonne; ++c)
        v.autogol[size_t(c)] = l.conteggio(campo + c);
    campo += colonne;
    // From here each read takes the next field, so the order of these lines is the order of the
    // file.
    v.golSubiti = l.conteggio(campo++);
    v.golSubitiRigore = l.conteggio(campo++);
    v.assist = l.conteggio(campo++);
    v.rigoriParati = l.conteggio(campo++);
    v.rigoriSbagliati = l.conteggio(campo++);
    v.ammonito = l.flag(campo++);
    v.espulso = l.flag(campo++);
    if (completo) {
        v.luogo = l.testo(7);
        v.dataNascita = l.testo(8);
        v.altezza = l.altezza(9);
        v.peso = l.peso(10);
    }
    return l.ok() ? EsitoRiga::Dati : EsitoRiga::Malformata;
}

EsitoRiga LeggiRigaRose(const QString &riga, bool esteso, RigaFileRose &v)
{
    if (riga.trimmed().isEmpty())
        return EsitoRiga::Saltata;
    THIS_FILE::Lettore l(riga);
    const auto codice = l.codice();
    if (!codice)
        return EsitoRiga::Malformata;
    if (*codice <= 0)
        return EsitoRiga::Saltata;
    v = RigaFileRose{};
    v.dataNascita = DataNascitaPredefinita();
    // Six fields are enough even in the extended format.
    if (!l.richiedi(6))
        return EsitoRiga::Malformata;
    THIS_FILE::leggiAnagrafica(l, v.codice, v.nome, v.ruolo, v.squadra, v.costo, v.extracom, *codice);
    // The extended fields may be missing from a line: they keep their starting values.
    if (esteso) {
        v.luogo = l.testo(7);
        // A text that is no date leaves the default and the line stays good, whereas a wrong
        // height in the next field makes it malformed.
        if (const auto data = DataDaTesto(l.testo(8)))
            v.dataNascita = *data;
        v.altezza = l.altezza(9);
        v.peso = l.peso(10);
    }
    return l.ok() ? EsitoRiga::Dati : EsitoRiga::Malformata;
}

} // namespace qvr
