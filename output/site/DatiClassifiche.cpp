/*
 * Calculates the table of one group at a time with the standings engine and appends its rows, as
 * text, to the array arrClassifica. A single engine and a single source serve the whole run, and
 * the rows of a group are written before the next group is calculated. The names of the teams are
 * read apart from the engine, from the league's own teams or from the cache of other leagues. A
 * second array then gives, for the same list of groups, the string of column flags, and the file
 * is written only when both arrays are complete.
 */
#include "output/site/DatiClassifiche.h"

#include "db/fixtures/GroupQueries.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/OtherLeagueCache.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/ColonneClassifica.h"
#include "engine/standings/FonteClassificaLega.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

#include <cmath>

namespace qvr::sito {

// The place of a key in `chiavi` is the place of its digit in the result, so inserting or moving a
// key shifts the meaning of the digits after it. With only ClaNome and ClaPunti visible the text
// is "101" followed by 29 zeros.
QString TestoColonneClassifica(const FlagColonneClassifica &flag)
{
    static const char *const chiavi[32] = {
        "ClaNome", "ClaPresidente", "ClaPunti", "ClaBM",   "ClaPcV", "ClaPcN",  "ClaPcP",  "ClaPfV",
        "ClaPfN",  "ClaPfP",        "ClaPtV",   "ClaPtN",  "ClaPtP", "ClaMI",   "ClaRcF",  "ClaRcS",
        "ClaRfF",  "ClaRfS",        "ClaRtF",   "ClaRtS",  "ClaPMed", "ClaPMin", "ClaPMax", "ClaPDSt",
        "ClaPAvv", "ClaSomP",       "ClaTMed",  "ClaTMin", "ClaTMax", "ClaTDSt", "ClaTAvv", "ClaSomT"};
    QString testo;
    for (const char *chiave : chiavi)
        testo += flag.visibile(QString::fromLatin1(chiave)) ? QLatin1Char('1') : QLatin1Char('0');
    return testo;
}

namespace {
namespace THIS_FILE {

// A whole number of the engine: rounded to the nearest, halves to the even one.
QString Intero(double v)
{
    // In the default rounding mode 2.5 gives "2" and 3.5 gives "4". Passing through qint64 also
    // turns a negative zero, as from -0.4, into a plain "0".
    return QString::number(qint64(std::nearbyint(v)));
}

QString TreDecimali(double v)
{
    // A tiny negative such as -0.0004 is formatted as "-0.000", so the sign is removed after the
    // formatting, when the rounding is already known.
    const QString t = QString::number(v, 'f', 3);
    return t == QLatin1String("-0.000") ? QStringLiteral("0.000") : t;
}

} // namespace THIS_FILE
} // namespace

void ScriviDatiClassifiche(ContestoSito &c)
{
    AvanzamentoSito &av = c.avanzamento;
    av.etichetta(QStringLiteral("Classifiche..."));
    QList<cGirone> gironi;
    ListaGironi(c.db, gironi);
    // The engine is built on `fonte`, which is declared first so that it outlives the engine.
    FonteClassificaLega fonte(c.db);
    Classifiche motore(fonte);

    TestoDati t;
    t.apriArray(QStringLiteral("arrClassifica"));
    if (!gironi.isEmpty())
        av.massimo(int(gironi.size()));
    int n = 0;
    for (const cGirone &g : gironi) {
        motore.CalcolaClassificaGirone(g.IDCompetizione, g.ID, -1, true);
        const TabellaClassifica &tab = motore.tabella();
        for (int r = 1; r <= tab.righe(); ++r) {
            const SquadraLega s = tab.squadra(r);
            QString nome;
            QString presidente;
            // A nonzero IDLega marks a team of another league: its name and president come from
            // the cache, and the league name follows in braces.
            if (s.IDLega != 0) {
                cCacheFantasquadra cache;
                cache.IDLega = s.IDLega;
                cache.IDSquadra = s.ID;
                // A failed read empties the whole record, keys included, and the row is still
                // written: with neither team nor league found the name is just " {}".
                if (!LeggiCacheFantasquadra(c.db, cache))
                    cache = {};
                cCacheNomelega lega;
                lega.IDLega = s.IDLega;
                if (!LeggiCacheNomeLega(c.db, lega))
                    lega = {};
                nome = cache.Nome.trimmed() + QStringLiteral(" {") + lega.Nome.trimmed() + QLatin1Char('}');
                presidente = cache.Presidente.trimmed();
            } else {
                cFantasquadra f;
                f.ID = s.ID;
                if (!LeggiFantasquadra(c.db, f))
                    f = {};
                nome = f.Nome.trimmed();
                presidente = f.Presidente.trimmed();
            }
            const auto v = [&](int colonna) { return tab.valore(r, colonna); };
            namespace k = colonna;
            // The values go by position, in an order of their own: bonus/malus is last here but
            // fourth among the flags, and ClaPtV, ClaPtN, ClaPtP, ClaRtF and ClaRtS have a flag
            // but no value in this record.
            t.voce(QStringLiteral("C"),
                   {QString::number(s.ID), QString::number(g.ID), QString::number(g.IDCompetizione), QString::number(r),
                    TestoJs(nome), TestoJs(presidente),
                    // A half point of bonus or malus stays: the standings show it.
                    NumeroJs(v(k::Punti)), THIS_FILE::Intero(v(k::PcV)), THIS_FILE::Intero(v(k::PcN)), THIS_FILE::Intero(v(k::PcP)),
                    THIS_FILE::Intero(v(k::PfV)), THIS_FILE::Intero(v(k::PfN)), THIS_FILE::Intero(v(k::PfP)), THIS_FILE::Intero(v(k::RcF)), THIS_FILE::Intero(v(k::RcS)),
                    THIS_FILE::Intero(v(k::RfF)), THIS_FILE::Intero(v(k::RfS)), THIS_FILE::Intero(v(k::MediaInglese)), THIS_FILE::TreDecimali(v(k::MediaParziali)),
                    THIS_FILE::TreDecimali(v(k::PMin)), THIS_FILE::TreDecimali(v(k::PMax)), THIS_FILE::TreDecimali(v(k::PDSt)), THIS_FILE::TreDecimali(v(k::PAvv)),
                    THIS_FILE::TreDecimali(v(k::SommaParziali)), THIS_FILE::TreDecimali(v(k::MediaTotali)), THIS_FILE::TreDecimali(v(k::TMin)),
                    THIS_FILE::TreDecimali(v(k::TMax)), THIS_FILE::TreDecimali(v(k::TDSt)), THIS_FILE::TreDecimali(v(k::TAvv)),
                    THIS_FILE::TreDecimali(v(k::SommaTotali)), THIS_FILE::TreDecimali(v(k::BonusMalus))});
        }
        av.valore(++n);
        av.lasciaEventi();
    }
    // The flags depend on the group alone, so a group whose table has no rows still gets its entry
    // here.
    t.apriArray(QStringLiteral("arrColonneClassifica"));
    for (const cGirone &g : gironi)
        t.voce(QStringLiteral("CC"),
               {QString::number(g.ID), TestoJs(TestoColonneClassifica(CaricaColonneClassifica(c.db, g.ID)))});
    t.scrivi(c.percorso(QStringLiteral("qvrClassificaDati.js")));
    av.valore(0);
}

} // namespace qvr::sito
