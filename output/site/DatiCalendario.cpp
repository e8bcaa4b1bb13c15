/*
 * Builds qvrCalendarioDati.js, the fixtures data of the site. ScriviDatiCalendario loads the
 * matches, appends the pairings that have none, fills in the names through Nomi, sorts the rows
 * and turns each into one record. OttimizzaLetterali then swaps string literals for short
 * variables when that makes the text smaller. The names must be in place before the sort, which
 * uses them as keys.
 */
#include "output/site/DatiCalendario.h"

#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/CalendarTable.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/PairingsWithoutMatches.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/TeamLists.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

namespace qvr::sito {

namespace col = colonnaIncontro;

namespace {
namespace THIS_FILE {

// Quotes and backslashes are not accepted, so a literal holding an escape is never factored out.
// Other signs left off the list, such as the comma, also keep their literal as it is.
bool CarattereFattorizzabile(QChar ch)
{
    static const QString segni = QStringLiteral(".'\u00b0#\u00f2\u00e8\u00e9\u00ec\u00e0\u00f9()[]{}^$!|-><+&*/_");
    const char16_t u = ch.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    if (u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f')
        return true;
    return segni.contains(ch);
}

// The names the texts are made of, read once.
class Nomi
{
public:
    explicit Nomi(LeagueDb &db) : m_db(db)
    {
        QList<cFantasquadra> squadre;
        ListaFantasquadre(db, squadre);
        for (const cFantasquadra &s : squadre)
            m_squadre.insert(s.ID, s.Nome);
        QList<cGirone> gironi;
        ListaGironi(db, gironi);
        for (const cGirone &g : gironi)
            m_gironi.insert(g.ID, g.Nome);
        QList<cGruppo> gruppi;
        ListaGruppi(db, gruppi);
        for (const cGruppo &g : gruppi)
            m_gruppi.insert(g.ID, g.Nome);
        // Both lists keep the order they are read in, and posizione takes the first entry that
        // fits.
        ListaPassaGirone(db, m_passaGirone);
        ListaPassaGruppo(db, m_passaGruppo);
    }

    QString lega(qint32 idLega)
    {
        auto it = m_leghe.constFind(idLega);
        if (it == m_leghe.cend()) {
            cCacheNomelega l;
            l.IDLega = idLega;
            // A league that is not found is stored with an empty name, so it is not looked up
            // again for every row.
            if (!LeggiCacheNomeLega(m_db, l))
                l.Nome.clear();
            it = m_leghe.insert(idLega, l.Nome.trimmed());
        }
        return *it;
    }

    // Team "Lupi" of league "Alfa" gives "Lupi {Alfa}". A team not found leaves its part empty but
    // keeps the braces.
    QString altraLega(qint32 idLega, qint32 idSquadra)
    {
        cCacheFantasquadra s;
        s.IDLega = idLega;
        s.IDSquadra = idSquadra;
        if (!LeggiCacheFantasquadra(m_db, s))
            s.Nome.clear();
        return s.Nome.trimmed() + QStringLiteral(" {") + lega(idLega) + QLatin1Char('}');
    }

    QString posizione(qint32 girone, qint16 pos, qint32 idLega)
    {
        // The team entered at the position wins; -1 means there is none, and the text then tells
        // where the team will come from, or is empty if no passage leads there.
        const qint32 squadra = GetIscrittaPosizione(m_db, girone, pos, idLega);
        if (squadra != -1)
            return idLega != 0 ? altraLega(idLega, squadra) : m_squadre.value(squadra).trimmed();
        for (const cPassaGirone &p : m_passaGirone) {
            // Only passages into this league (IDLegaDest 0) count. Xesimo 2 from a local girone
            // named "A" gives "2a Girone A".
            if (p.InPosizione == pos && p.IDGirDest == girone && p.IDLegaDest == 0)
                return QString::number(p.Xesimo) + QStringLiteral("a Girone ")
                       + origine(p.IDGirPart, p.IDLegaPart, m_gironi);
        }
        for (const cPassaGruppo &p : m_passaGruppo) {
            // Xesimo 1 and PosYesima 2 from a group named "Nord" give "1a migliore 2a Gruppo
            // Nord".
            if (p.InPosizione == pos && p.IDGirDest == girone && p.IDLegaDest == 0)
                return QString::number(p.Xesimo) + QStringLiteral("a migliore ") + QString::number(p.PosYesima)
                       + QStringLiteral("a Gruppo ") + origine(p.IDGruppoPart, p.IDLegaPart, m_gruppi);
        }
        return {};
    }

private:
    QString origine(qint32 id, qint32 idLega, const QHash<qint32, QString> &locali)
    {
        // The local tables hold no names for another league's ids, so the number stands in: id 5
        // of "Alfa" gives "5 {Alfa}". A local id without a name also falls back to its number.
        if (idLega != 0)
            return QString::number(id) + QStringLiteral(" {") + lega(idLega) + QLatin1Char('}');
        const QString nome = locali.value(id).trimmed();
        return nome.isEmpty() ? QString::number(id) : nome;
    }

    LeagueDb &m_db;
    QHash<qint32, QString> m_squadre;
    QHash<qint32, QString> m_gironi;
    QHash<qint32, QString> m_gruppi;
    // The one table that grows after construction, filled by lega as leagues are met.
    QHash<qint32, QString> m_leghe;
    QList<cPassaGirone> m_passaGirone;
    QList<cPassaGruppo> m_passaGruppo;
};

} // namespace THIS_FILE
} // namespace

// Returns the shortened text with its declarations, which the caller must place ahead of it, or
// the block unchanged with dichiarazioni empty. No literal is judged alone; only the total size
// decides.
QString OttimizzaLetterali(const QString &blocco, QString &dichiarazioni)
{
    dichiarazioni.clear();
    // One scan: each literal whose characters are all factorable, numbered in order of first
    // appearance (a literal is always a whole quoted value on these records).
    QHash<QString, QString> nomi;
    QString risultato;
    risultato.reserve(blocco.size());
    QString dich;
    qsizetype i = 0;
    const qsizetype n = blocco.size();
    while (i < n) {
        const QChar ch = blocco.at(i);
        if (ch != QLatin1Char('"')) {
            risultato += ch;
            ++i;
            continue;
        }
        qsizetype fine = i + 1;
        while (fine < n && blocco.at(fine) != QLatin1Char('"') && THIS_FILE::CarattereFattorizzabile(blocco.at(fine)))
            ++fine;
        // The last test leaves out the empty literal, which is copied as it is by the code below.
        if (fine < n && blocco.at(fine) == QLatin1Char('"') && fine > i + 1) {
            const QString letterale = blocco.mid(i, fine - i + 1);
            QString &nome = nomi[letterale];
            if (nome.isEmpty()) {
                // The lookup above has already inserted the entry, so size() counts it and the
                // first name is xc1.
                nome = QStringLiteral("xc") + QString::number(nomi.size());
                dich += QStringLiteral("var ") + nome + QLatin1Char('=') + letterale + QStringLiteral("\r\n");
            }
            risultato += nome;
            i = fine + 1;
            continue;
        }
        // Not factorable: copy it whole (up to its closing quote, an escaped one not counting), so
        // its closing quote is not taken for an opening one.
        qsizetype chiusa = i + 1;
        while (chiusa < n && blocco.at(chiusa) != QLatin1Char('"'))
            chiusa += blocco.at(chiusa) == QLatin1Char('\\') ? 2 : 1;
        // An unclosed literal, or a backslash at the very end, can carry the index past the text;
        // the clamp makes the copy stop at the last character.
        chiusa = std::min(chiusa, n - 1);
        risultato += QStringView(blocco).mid(i, chiusa - i + 1);
        i = chiusa + 1;
    }
    // If "Coppa" is the only literal factored, four uses take 28 characters against 12 for xc1
    // plus 17 for its declaration, so the block stays. With five it is 35 against 32, and the
    // variable is used.
    if (nomi.isEmpty() || risultato.size() + dich.size() >= blocco.size())
        return blocco;
    dichiarazioni = dich;
    return risultato;
}

void ScriviDatiCalendario(ContestoSito &c)
{
    AvanzamentoSito &av = c.avanzamento;
    av.etichetta(QStringLiteral("Incontri..."));
    TabellaIncontri righe;
    ListaTuttiIncontri(c.db, righe);
    // Marks where the matches end: the rows from this index on are the appended pairings, whose
    // league ids are filled in below.
    const qsizetype incontri = righe.size();
    ListaAccoppiamentiSenzaIncontri(c.db, righe);
    THIS_FILE::Nomi nomi(c.db);
    for (qsizetype i = incontri; i < righe.size(); ++i) {
        RigaTabellaIncontri &r = righe[i];
        const qint32 girone = r[col::IDGirone].toInt();
        // In a pairing row IDCasa and IDFuori are positions in the girone, not team ids, hence the
        // lookup by position.
        r[col::IDLegaCasa] = ValoreVariant::lungo(GetIDLegaIscritta(c.db, qint16(r[col::IDCasa].toInt()), girone));
        const qint32 tipo = r[col::IDTipo].toInt();
        // These two types have no away side, so the league is 0 here and the away name is left
        // empty further down.
        r[col::IDLegaFuori] = ValoreVariant::lungo(
            tipo == tipoIncontro::Riposo || tipo == tipoIncontro::GranPremio ? 0 : GetIDLegaIscritta(c.db, qint16(r[col::IDFuori].toInt()), girone));
    }
    if (!righe.isEmpty())
        av.massimo(int(righe.size()));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        RigaTabellaIncontri &r = righe[i];
        const qint32 legaCasa = r[col::IDLegaCasa].toInt();
        const qint32 legaFuori = r[col::IDLegaFuori].toInt();
        // A match row whose league is 0 keeps the name it was loaded with; only teams of other
        // leagues are renamed.
        if (r[col::TipoRiga].toInt() == tipoRiga::Incontro) {
            if (legaCasa != 0)
                r[col::NomeCasa] = ValoreVariant::testo(nomi.altraLega(legaCasa, r[col::IDCasa].toInt()));
            if (legaFuori != 0)
                r[col::NomeFuori] = ValoreVariant::testo(nomi.altraLega(legaFuori, r[col::IDFuori].toInt()));
        } else {
            const qint32 girone = r[col::IDGirone].toInt();
            const qint32 tipo = r[col::IDTipo].toInt();
            r[col::NomeCasa] = ValoreVariant::testo(nomi.posizione(girone, qint16(r[col::IDCasa].toInt()), legaCasa));
            r[col::NomeFuori] = ValoreVariant::testo(
                tipo == tipoIncontro::Riposo || tipo == tipoIncontro::GranPremio
                    ? QString()
                    : nomi.posizione(girone, qint16(r[col::IDFuori].toInt()), legaFuori));
        }
        av.valore(int(i + 1));
        av.lasciaEventi();
    }

    av.etichetta(QStringLiteral("Ordinamento..."));
    av.valore(0);
    QCollator collatore(QLocale(QLocale::Italian, QLocale::Italy));
    collatore.setCaseSensitivity(Qt::CaseInsensitive);
    // Matchday first, then competition, girone, matchday description and home name in Italian
    // order without regard to case, then row type. Rows equal in all of these keep their loading
    // order.
    std::stable_sort(righe.begin(), righe.end(), [&](const RigaTabellaIncontri &a, const RigaTabellaIncontri &b) {
        if (a[col::GiornataDiA].toInt() != b[col::GiornataDiA].toInt())
            return a[col::GiornataDiA].toInt() < b[col::GiornataDiA].toInt();
        for (int k : {int(col::NomeCompetizione), int(col::NomeGirone), int(col::DescGiornata), int(col::NomeCasa)}) {
            const int d = collatore.compare(a[k].toString(), b[k].toString());
            if (d != 0)
                return d < 0;
        }
        return a[col::TipoRiga].toInt() < b[col::TipoRiga].toInt();
    });

    av.etichetta(QStringLiteral("Ottimizzazione..."));
    TestoDati blocco;
    blocco.apriArray(QStringLiteral("arrIncontri"));
    // The opening of the array is kept apart so that the variables can go between it and the
    // records using them. It is also cut from the front of record's text by length, so both must
    // open the same array.
    const QString intestazione = blocco.testo();
    TestoDati record;
    record.apriArray(QStringLiteral("arrIncontri"));
    const auto num = [](const ValoreVariant &v) { return QString::number(v.toInt()); };
    const auto dec = [](const ValoreVariant &v) { return NumeroJs(v.toDouble()); };
    for (const RigaTabellaIncontri &r : righe) {
        // Values go by place, home before away in each pair; inserting one shifts all those after
        // it.
        record.voce(QStringLiteral("I"),
                    {num(r[col::ID]), num(r[col::TipoRiga]), num(r[col::IDTipo]), BoolJs(r[col::Giocato].toBool()),
                     num(r[col::IDGiornata]), TestoJs(r[col::DescGiornata].toString()), num(r[col::IDCompetizione]),
                     TestoJs(r[col::NomeCompetizione].toString()), num(r[col::IDGirone]),
                     TestoJs(r[col::NomeGirone].toString()), num(r[col::GiornataDiA]), num(r[col::IDCasa]),
                     num(r[col::IDFuori]), num(r[col::IDLegaCasa]), num(r[col::IDLegaFuori]),
                     TestoJs(r[col::NomeCasa].toString()), TestoJs(r[col::NomeFuori].toString()), dec(r[col::GolCasa]),
                     dec(r[col::GolFuori]), dec(r[col::ParzCasa]), dec(r[col::ParzFuori]), dec(r[col::TotCasa]),
                     dec(r[col::TotFuori]), dec(r[col::M1Casa]), dec(r[col::M1Fuori]), dec(r[col::M2Casa]),
                     dec(r[col::M2Fuori]), dec(r[col::M3Casa]), dec(r[col::M3Fuori])});
        av.valore(record.voci());
    }
    const QString corpo = record.testo().mid(intestazione.size());
    QString dichiarazioni;
    const QString fattorizzato = OttimizzaLetterali(corpo, dichiarazioni);
    QString testo = intestazione;
    // Empty when factoring would not have saved anything; the records then follow the opening
    // directly.
    if (!dichiarazioni.isEmpty())
        testo += dichiarazioni + QStringLiteral("\r\n");
    testo += fattorizzato + QStringLiteral("\r\n");
    ScriviFileDati(c.percorso(QStringLiteral("qvrCalendarioDati.js")), testo);
    av.valore(0);
}

} // namespace qvr::sito
