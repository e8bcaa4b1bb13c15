/*
 * Carries out the changes made to a group and to a group of groups: names and options, enrolled
 * teams, passes, match templates and ranking criteria. Writing commands run inside
 * InLivelloProprio and return false from the lambda as soon as a step fails, so a change of
 * several steps holds together. Most updates read the stored record, alter a few fields and write
 * it back. Teams and criteria are numbered from 1, and much of the code serves to keep those
 * numbers consistent when a row is removed, swapped or renumbered. A few functions touch no
 * database and only check or convert what was typed.
 */
#include "league/GroupCommands.h"

#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/PassEntries.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/records/cDivisione.h"
#include "league/LivelloComando.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

// The entry that came in through a pass: this league's entry at the pass's position, if any.
template <class Passaggio>
std::optional<cIscritta> iscrittaDelPassaggio(LeagueDb &db, const Passaggio &p)
{
    cIscritta i;
    // -1 marks "nothing found": if the search leaves it in place, there is no such entry. The type
    // of the pass picks the matching search.
    i.IDGirone = -1;
    if constexpr (std::is_same_v<Passaggio, cPassaGirone>)
        CercaIscrittaPassaGirone(db, i, p);
    else
        CercaIscrittaPassaGruppo(db, i, p);
    if (i.IDGirone == -1)
        return std::nullopt;
    return i;
}

// Gives the pass `p` the position `nuova` by taking its record out and adding it again there,
// and moves the team that came in through it along.
template <class Passaggio>
bool rimettiPassaggio(LeagueDb &db, Passaggio p, qint16 nuova, bool (*leggi)(LeagueDb &, Passaggio &),
                      bool (*elimina)(LeagueDb &, const Passaggio &), bool (*aggiungi)(LeagueDb &, const Passaggio &))
{
    // The full record is needed because it is added again after the deletion, and its other fields
    // must survive.
    if (!leggi(db, p))
        return false;
    // The entry is looked up while p still holds the old position, because that position is how it
    // is found.
    const std::optional<cIscritta> entrata = iscrittaDelPassaggio(db, p);
    if (!elimina(db, p))
        return false;
    // The position may change only after the deletion, which has to address the record where it
    // stands.
    p.InPosizione = nuova;
    if (!aggiungi(db, p))
        return false;
    if (!entrata)
        return true;
    cIscritta e = *entrata;
    e.InPosizione = nuova;
    return AggiornaIscritta(db, e);
}

// What holds one row's position, read in full before anything is written.
struct Titolare
{
    // Tells which of the members below are in use. For an enrolled team only iscritta counts; for
    // a pass, the pass record and entrata, which is empty when no team has come in yet.
    TipoRigaSquadra tipo;
    cIscritta iscritta;
    cPassaGirone passaGirone;
    cPassaGruppo passaGruppo;
    std::optional<cIscritta> entrata;

    // The row supplies the key and the database the rest of the record. False means that the
    // record couldn't be read or that the row is of no known kind.
    bool leggi(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga)
    {
        tipo = riga.Tipo;
        switch (tipo) {
        case TipoRigaSquadra::Iscritta:
        case TipoRigaSquadra::AltraLega:
            iscritta = riga.iscritta(idGirone);
            return LeggiIscritta(db, iscritta);
        case TipoRigaSquadra::PassaGirone:
            passaGirone = riga.passaGirone(idGirone);
            if (!LeggiPassaGirone(db, passaGirone))
                return false;
            entrata = iscrittaDelPassaggio(db, passaGirone);
            return true;
        case TipoRigaSquadra::PassaGruppo:
            passaGruppo = riga.passaGruppo(idGirone);
            if (!LeggiPassaGruppo(db, passaGruppo))
                return false;
            entrata = iscrittaDelPassaggio(db, passaGruppo);
            return true;
        }
        return false;
    }

    // Moves it (and the team that came in through it) to the position.
    bool sposta(LeagueDb &db, qint16 posizione)
    {
        // leggi must have succeeded first, as this writes back whole records taken from it.
        // Enrolled teams return at once; for the two pass kinds the pass is written before the
        // team that came through it.
        switch (tipo) {
        case TipoRigaSquadra::Iscritta:
        case TipoRigaSquadra::AltraLega:
            iscritta.InPosizione = posizione;
            return AggiornaIscritta(db, iscritta);
        case TipoRigaSquadra::PassaGirone:
            passaGirone.InPosizione = posizione;
            if (!AggiornaPassaGirone(db, passaGirone))
                return false;
            break;
        case TipoRigaSquadra::PassaGruppo:
            passaGruppo.InPosizione = posizione;
            if (!AggiornaPassaGruppo(db, passaGruppo))
                return false;
            break;
        }
        if (!entrata)
            return true;
        entrata->InPosizione = posizione;
        return AggiornaIscritta(db, *entrata);
    }
};

// A criterion is identified by owner, code and ordinal together, so callers must give the ordinal
// under which it is stored at that moment. chi decides whether id is a group or a group of groups.
bool eliminaCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, qint32 codice, int ordinale)
{
    if (chi == ProprietarioCriteri::Girone)
        return EliminaGironeUsaClassifica(db, cGironeUsaClassifica{id, codice, qint16(ordinale)});
    return EliminaGruppoUsaClassifica(db, cGruppoUsaClassifica{id, codice, qint16(ordinale)});
}

bool aggiungiCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, qint32 codice, int ordinale)
{
    if (chi == ProprietarioCriteri::Girone)
        return AggiungiGironeUsaClassifica(db, cGironeUsaClassifica{id, codice, qint16(ordinale)});
    return AggiungiGruppoUsaClassifica(db, cGruppoUsaClassifica{id, codice, qint16(ordinale)});
}

} // namespace THIS_FILE
} // namespace

QString NomeDaSalvare(const QString &digitato)
{
    // Trimming comes before the cut so that leading blanks don't use up the allowed length, and
    // the cut comes last so that the limit holds for the text as it is stored.
    return SostituisciVirgolette(digitato.trimmed()).left(kLunghezzaNome);
}

// ------------------------------------------------------------------------------- the group

bool ScriviNomeGirone(LeagueDb &db, qint32 idGirone, const QString &nome)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaGirone"), [&] {
        cGirone g;
        g.ID = idGirone;
        if (!LeggiGirone(db, g))
            return false;
        g.Nome = nome.trimmed().left(kLunghezzaNome);
        return AggiornaGirone(db, g);
    });
}

bool ScriviGruppoDelGirone(LeagueDb &db, qint32 idGirone, qint32 idGruppo)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaGirone"), [&] {
        cGirone g;
        g.ID = idGirone;
        if (!LeggiGirone(db, g))
            return false;
        // The other fields keep the values just read; only the group of groups changes.
        g.IDGruppo = idGruppo;
        return AggiornaGirone(db, g);
    });
}

bool ScriviPiazzamento(LeagueDb &db, qint32 idGirone, qint16 classificata, qint16 piazzamento)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiPiazzamento"), [&] {
        // The old placing is deleted and the new one added, so the ranked position doesn't end up
        // with two. If the deletion fails, nothing is added.
        return EliminaPiazzamento(db, cPiazzamento{idGirone, classificata, 0})
            && AggiungiPiazzamento(db, cPiazzamento{idGirone, classificata, piazzamento});
    });
}

// The head-to-head criteria are refused by name, and any other code from Punti to MediaInglese is
// accepted. A new constant placed inside that range is therefore allowed unless it is added to the
// list of cases.
bool PrimaClassificaAmmessa(qint32 codice)
{
    switch (codice) {
    case classifica::PuntiScontriDiretti:
    case classifica::DifferenzaRetiScontriDiretti:
    case classifica::DifferenzaRetiScontriDirettiDoppioFuori:
    case classifica::GolFattiScontriDiretti:
    case classifica::GolFattiScontriDirettiDoppioFuori:
        return false;
    default:
        return codice >= classifica::Punti && codice <= classifica::MediaInglese;
    }
}

// The list is written by hand and has to be kept in step with PrimaClassificaAmmessa. Every line
// ends with a line break, the last one included.
QString MessaggioPrimaClassifica()
{
    const char *righe[] = {"La prima classifica del girone deve obbligatoriamente essere una di queste:",
                           " - Punti",
                           " - Differenza reti",
                           " - Media Parziale Squadra",
                           " - Media Totale Squadra",
                           " - Somma Parziale Squadra",
                           " - Somma Totale Squadra",
                           " - Gol Fatti",
                           " - Gol Fatti (x2 fuori casa)",
                           " - Giornata di Ingresso",
                           " - Media Inglese",
                           " - Sorteggio"};
    QString testo;
    for (const char *r : righe)
        testo += QString::fromUtf8(r) + u'\n';
    return testo;
}

bool SalvaGirone(LeagueDb &db, qint32 idGirone, const QString &nome, bool supplementari, bool rigori, bool sorteggia,
                 bool totaleSquadra)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaGirone"), [&] {
        cGirone g;
        g.ID = idGirone;
        // Reading first keeps the fields that aren't set below, such as the group of groups in
        // IDGruppo.
        if (!LeggiGirone(db, g))
            return false;
        g.Supplementari = supplementari;
        g.Rigori = rigori;
        g.Sorteggia = sorteggia;
        g.TotaleSquadraED = totaleSquadra;
        g.Nome = NomeDaSalvare(nome);
        return AggiornaGirone(db, g);
    });
}

bool TagliaPiazzamenti(LeagueDb &db, qint32 idGirone, int posizioni)
{
    return InLivelloProprio(db, QStringLiteral("EliminaPiazzamenti"), [&] {
        EliminaPiazzamenti(db, idGirone, qint16(posizioni));
        return true;
    });
}

// The order of the list counts as well as the numbers: positions 1, 2, 4 fail at the third row,
// and 2, 1 fail at the first. An empty list is contiguous.
bool PosizioniContigue(const QList<RigaSquadra> &righe)
{
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].Pos != i + 1)
            return false;
    return true;
}

// Gives row r the position r + 1. Positions 1, 3, 4 become 1, 2, 3: the second row moves from 3 to
// 2, which frees 3 for the third row. The match templates refer to positions, so they have to
// follow in the same level.
bool RinumeraPosizioni(LeagueDb &db, qint32 idGirone, const QList<RigaSquadra> &righe)
{
    return InLivelloProprio(db, QStringLiteral("RinumeraPosizioni"), [&] {
        RinumeroAccoppiamenti rinumero(db, idGirone);
        for (int r = 0; r < righe.size(); ++r) {
            const RigaSquadra &riga = righe[r];
            const qint16 nuova = qint16(r + 1);
            switch (riga.Tipo) {
            case TipoRigaSquadra::Iscritta:
            case TipoRigaSquadra::AltraLega: {
                cIscritta i = riga.iscritta(idGirone);
                // The record is read before it is deleted because the same record, with its new
                // position, is added again below.
                if (!LeggiIscritta(db, i) || !EliminaIscritta(db, i))
                    return false;
                i.InPosizione = nuova;
                if (!AggiungiIscritta(db, i))
                    return false;
                break;
            }
            case TipoRigaSquadra::PassaGirone:
                if (!THIS_FILE::rimettiPassaggio(db, riga.passaGirone(idGirone), nuova, LeggiPassaGirone,
                                                 EliminaPassaGirone, AggiungiPassaGirone))
                    return false;
                break;
            case TipoRigaSquadra::PassaGruppo:
                if (!THIS_FILE::rimettiPassaggio(db, riga.passaGruppo(idGirone), nuova, LeggiPassaGruppo,
                                                 EliminaPassaGruppo, AggiungiPassaGruppo))
                    return false;
                break;
            }
            // A template already moved is parked at minus its new position, so a later row whose
            // old position equals that number does not take it again.
            if (riga.Pos != nuova)
                rinumero.Parcheggia(riga.Pos, nuova);
        }
        // Has to wait until the last row is done, since the parked numbers protect the templates
        // only while rows are still being moved.
        rinumero.Ripristina();
        return true;
    });
}

// Gives the highest position the match templates refer to. Rest and Grand Prix marks are skipped
// in any letter case, and other text that isn't a number counts as 0. A row with "3" and "[rip]"
// gives 3; an empty list gives 0.
int MassimaPosizioneIncontri(const QList<RigaAccoppiamento> &righe)
{
    int massimo = 0;
    for (const RigaAccoppiamento &r : righe) {
        for (const QString &cella : {r.Casa, r.Fuori}) {
            const QString t = cella.trimmed().toUpper();
            if (t == u"[RIP]" || t == u"[GP]")
                continue;
            massimo = std::max(massimo, t.toInt());
        }
    }
    return massimo;
}

bool EliminaGironeIntero(LeagueDb &db, qint32 idGirone)
{
    return InLivelloProprio(db, QStringLiteral("EliminaGirone"), [&] {
        EliminaGirone(db, idGirone);
        return true;
    });
}

// ----------------------------------------------------------------------- the enrolled teams

QList<cFantasquadra> SquadreDaIscrivere(LeagueDb &db, qint32 idGirone, qint32 idCompetizione)
{
    QList<cFantasquadra> squadre;
    QList<cDivisione> divisioni;
    ListaDivisioni(db, divisioni);
    // A league without divisions offers every team not yet enrolled in the group. As soon as one
    // division exists, only the divisions linked to the competition are passed on as admitted.
    if (divisioni.isEmpty()) {
        ListaFantasquadreNonIscritte(db, squadre, idGirone);
        return squadre;
    }
    QList<qint32> ammesse;
    ListaDivisioniCompetizione(db, idCompetizione, ammesse);
    ListaFantasquadreNonIscritteDivisione(db, squadre, idGirone, ammesse);
    return squadre;
}

std::optional<quint8> LeggiGiornataIscrizione(const QString &testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    // The result is one byte, and 256 would wrap to 0 without this check. Empty text fails the
    // conversion and gives no value, while 0 is accepted.
    if (!ok || n < 0 || n > 255)
        return std::nullopt;
    return quint8(n);
}

bool ENumero(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // The Italian form is tried first and the C form after it, so both "1,5" and "1.5" count as
    // numbers.
    QLocale(QLocale::Italian, QLocale::Italy).toDouble(t, &ok);
    if (!ok)
        QLocale::c().toDouble(t, &ok);
    return ok;
}

// Proposes the matchday after the last one played, unless the archive ends there: 10 played out of
// 38 gives 11, but 38 out of 38 stays 38.
qint16 GiornataIscrizionePredefinita(qint16 ultimaGiocata, qint16 ultimaArchivio)
{
    return ultimaGiocata == ultimaArchivio ? ultimaGiocata : qint16(ultimaGiocata + 1);
}

bool IscriviSquadra(LeagueDb &db, qint32 idGirone, qint32 idSquadra, qint32 idLega, double bonusMalus,
                    quint8 giornata)
{
    return InLivelloProprio(db, QStringLiteral("AggiungiIscritta"), [&] {
        cIscritta i;
        i.IDSquadra = idSquadra;
        i.IDGirone = idGirone;
        i.IDLega = idLega;
        // The free position is looked up inside the level, just before the entry that takes it is
        // written.
        i.InPosizione = PrimaPosizioneLiberaGirone(db, idGirone);
        i.PuntiBonusMalus = bonusMalus;
        i.GiornataDiIscrizione = giornata;
        i.TotaleDiIngresso = 0;
        return AggiungiIscritta(db, i);
    });
}

bool ModificaIscrizione(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga, double bonusMalus,
                        std::optional<quint8> giornata)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaIscritta"), [&] {
        cIscritta i = riga.iscritta(idGirone);
        if (!LeggiIscritta(db, i))
            return false;
        i.PuntiBonusMalus = bonusMalus;
        // Without a value the stored enrolment matchday is kept.
        if (giornata)
            i.GiornataDiIscrizione = *giornata;
        return AggiornaIscritta(db, i);
    });
}

bool ModificaBonusPassaggio(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga, double bonusMalus)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaPassaggio"), [&] {
        if (riga.Tipo == TipoRigaSquadra::PassaGirone) {
            cPassaGirone p = riga.passaGirone(idGirone);
            if (!LeggiPassaGirone(db, p))
                return false;
            p.PuntiBonusMalus = bonusMalus;
            return AggiornaPassaGirone(db, p);
        }
        // Any row that isn't a PassaGirone is handled as a PassaGruppo, so the caller must pass
        // only rows that stand for a pass.
        cPassaGruppo p = riga.passaGruppo(idGirone);
        if (!LeggiPassaGruppo(db, p))
            return false;
        p.PuntiBonusMalus = bonusMalus;
        return AggiornaPassaGruppo(db, p);
    });
}

bool RimuoviRigaSquadra(LeagueDb &db, qint32 idGirone, const RigaSquadra &riga)
{
    return InLivelloProprio(db, QStringLiteral("RimuoviSquadra"), [&] {
        switch (riga.Tipo) {
        case TipoRigaSquadra::PassaGirone: {
            const cPassaGirone p = riga.passaGirone(idGirone);
            if (!EliminaPassaGirone(db, p))
                return false;
            // The pass goes first, and the team that came through it follows. The local copy p
            // still holds the key needed to find that team after the pass is gone.
            EliminaIscrittaPassaGirone(db, p);
            return true;
        }
        case TipoRigaSquadra::PassaGruppo: {
            const cPassaGruppo p = riga.passaGruppo(idGirone);
            if (!EliminaPassaGruppo(db, p))
                return false;
            EliminaIscrittaPassaGruppo(db, p);
            return true;
        }
        // Covers Iscritta and AltraLega, which are plain entries with nothing hanging on them
        // here.
        default:
            return EliminaIscritta(db, riga.iscritta(idGirone));
        }
    });
}

bool ScambiaRigheSquadre(LeagueDb &db, qint32 idGirone, const RigaSquadra &a, const RigaSquadra &b)
{
    return InLivelloProprio(db, QStringLiteral("SpostaSquadra"), [&] {
        THIS_FILE::Titolare primo, secondo;
        // Both rows are read before either is written. After the first move two holders share one
        // position, and a search by position could then pick up the wrong one.
        if (!primo.leggi(db, idGirone, a) || !secondo.leggi(db, idGirone, b))
            return false;
        return primo.sposta(db, b.Pos) && secondo.sposta(db, a.Pos);
    });
}

// ------------------------------------------------------------------------------ the matches

std::optional<qint16> LeggiSpostamento(const QString &testo)
{
    if (!ENumero(testo))
        return std::nullopt;
    // With the usual rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4. Negative shifts are valid and move matches back.
    const double n = std::nearbyint(StrToDbl(testo));
    // The range is checked on the double, because converting a value that doesn't fit in qint16 is
    // undefined.
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(n);
}

qint16 GiornataSpostata(qint16 giornata, qint16 spostamento, qint16 ultima)
{
    // The sum is taken in int so that two large 16-bit values can't overflow. With 38 as the last
    // matchday, 36 + 5 gives 38 and 2 - 4 gives 1. The lower limit is applied last, so the result
    // is at least 1 even if ultima is 0.
    int g = int(giornata) + int(spostamento);
    if (g > ultima)
        g = ultima;
    if (g < 1)
        g = 1;
    return qint16(g);
}

// Matches stopped at a limit lose their distance from each other: 37 and 38 shifted by 2 both end
// on 38, and shifting back by 2 puts both on 36.
bool SpostaGiornate(LeagueDb &db, const QList<qint32> &accoppiamenti, qint16 spostamento, qint16 ultima)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaAccoppiamento"), [&] {
        for (qint32 id : accoppiamenti) {
            cAccoppiamento a;
            a.ID = id;
            if (!LeggiAccoppiamento(db, a))
                return false;
            a.GiornataDiA = GiornataSpostata(a.GiornataDiA, spostamento, ultima);
            if (!AggiornaAccoppiamento(db, a))
                return false;
        }
        return true;
    });
}

bool RimuoviAccoppiamento(LeagueDb &db, qint32 idAccoppiamento)
{
    return InLivelloProprio(db, QStringLiteral("EliminaAccoppiamento"), [&] {
        cAccoppiamento a;
        a.ID = idAccoppiamento;
        return EliminaAccoppiamento(db, a);
    });
}

// ----------------------------------------------------------------------------- the criteria

bool AggiungiCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, qint32 codice, qint16 ordinale)
{
    // Nothing is moved to make room, so the ordinal must be one that isn't in use yet.
    return InLivelloProprio(db, QStringLiteral("AggiungiClassifica"),
                            [&] { return THIS_FILE::aggiungiCriterio(db, chi, id, codice, ordinale); });
}

// Closes the gap left by the removed criterion. With codes 7, 3, 9 and riga 1, code 7 is deleted,
// then 3 goes from ordinal 2 to 1 and 9 from 3 to 2. Working upwards means each target ordinal has
// just been freed. riga counts from 1, must lie within codici, and codici must match the stored
// order.
bool RimuoviCriterio(LeagueDb &db, ProprietarioCriteri chi, qint32 id, const QList<qint32> &codici, int riga)
{
    return InLivelloProprio(db, QStringLiteral("EliminaClassifica"), [&] {
        if (!THIS_FILE::eliminaCriterio(db, chi, id, codici[riga - 1], riga))
            return false;
        for (int i = riga + 1; i <= codici.size(); ++i) {
            if (!THIS_FILE::eliminaCriterio(db, chi, id, codici[i - 1], i) || !THIS_FILE::aggiungiCriterio(db, chi, id, codici[i - 1], i - 1))
                return false;
        }
        return true;
    });
}

bool ScambiaCriteri(LeagueDb &db, ProprietarioCriteri chi, qint32 id, const QList<qint32> &codici, int r, int s)
{
    return InLivelloProprio(db, QStringLiteral("SpostaClassifica"), [&] {
        const qint32 a = codici[r - 1];
        const qint32 b = codici[s - 1];
        // Both criteria are deleted before either is added again, so no ordinal is held by two at
        // once. r and s count from 1.
        return THIS_FILE::eliminaCriterio(db, chi, id, a, r) && THIS_FILE::eliminaCriterio(db, chi, id, b, s)
            && THIS_FILE::aggiungiCriterio(db, chi, id, a, s) && THIS_FILE::aggiungiCriterio(db, chi, id, b, r);
    });
}

// ------------------------------------------------------------------------------- the passes

bool RimuoviPassaggioGirone(LeagueDb &db, const cPassaGirone &passaggio)
{
    // The pass alone is deleted by this call; RimuoviRigaSquadra is the command that also asks for
    // the entered team to be removed.
    return InLivelloProprio(db, QStringLiteral("EliminaPassaGirone"), [&] { return EliminaPassaGirone(db, passaggio); });
}

bool RimuoviPassaggioGruppo(LeagueDb &db, const cPassaGruppo &passaggio)
{
    return InLivelloProprio(db, QStringLiteral("EliminaPassaGruppo"), [&] { return EliminaPassaGruppo(db, passaggio); });
}

// ------------------------------------------------------------------- the group of groups

bool ScriviNomeGruppo(LeagueDb &db, qint32 idGruppo, const QString &nome)
{
    return InLivelloProprio(db, QStringLiteral("AggiornaGruppo"), [&] {
        cGruppo g;
        g.ID = idGruppo;
        if (!LeggiGruppo(db, g))
            return false;
        // Trimmed before it is cut, so blanks at the start don't count towards the limit.
        g.Nome = nome.trimmed().left(kLunghezzaNome);
        return AggiornaGruppo(db, g);
    });
}

bool EliminaGruppoIntero(LeagueDb &db, qint32 idGruppo)
{
    return InLivelloProprio(db, QStringLiteral("EliminaGruppo"), [&] {
        EliminaGruppo(db, idGruppo);
        return true;
    });
}

} // namespace qvr
