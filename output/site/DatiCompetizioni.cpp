/*
 * Turns two sets of database lists into two data files, by two functions that share no state
 * beyond the context they receive. Each one collects its arrays in a single TestoDati and writes
 * the file at the end, after the last database read. The records refer to one another by ID, so
 * the arrays of a file are meant to be read together.
 */
#include "output/site/DatiCompetizioni.h"

#include "db/fixtures/CompetitionDivisions.h"
#include "db/fixtures/GroupQueries.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/cAlbo.h"
#include "db/records/cCompetizione.h"
#include "db/records/cDivisione.h"
#include "db/settings/CompetitionLists.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"

namespace qvr::sito {

void ScriviDatiCompetizioni(ContestoSito &c)
{
    c.avanzamento.etichetta(QStringLiteral("Competizioni..."));
    QList<cCompetizione> competizioni;
    ListaCompetizioni(c.db, competizioni);
    QList<cDivComp> legami;
    ListaDivComp(c.db, legami);
    QList<cDivisione> divisioni;
    ListaDivisioni(c.db, divisioni);
    QList<cGirone> gironi;
    ListaGironi(c.db, gironi);
    QList<cGruppo> gruppi;
    ListaGruppi(c.db, gruppi);

    TestoDati t;
    t.apriArray(QStringLiteral("arrCompetizioni"), false);
    QList<cGirone> propri;
    for (const cCompetizione &comp : competizioni) {
        ListaGironiCompetizione(c.db, comp.ID, propri);
        // The ID of a group is given only when it is the competition's sole one. A competition
        // with just group 7 gets true and 7; with groups 7 and 8, or with none, it gets false and
        // 0.
        const bool unico = propri.size() == 1;
        t.voce(QStringLiteral("Competizione"),
               {QString::number(comp.ID), TestoJs(comp.Nome), BoolJs(unico),
                QString::number(unico ? propri.first().ID : 0), BoolJs(comp.Predefinita)});
    }
    t.vuota();
    t.apriArray(QStringLiteral("arrDivisioni"), false);
    for (const cDivisione &d : divisioni)
        t.voce(QStringLiteral("Divisione"), {QString::number(d.ID), TestoJs(d.Nome)});
    t.vuota();
    // A link holds two IDs and no text: the names are in the competition and division arrays
    // already added above.
    t.apriArray(QStringLiteral("arrDivComp"), false);
    for (const cDivComp &l : legami)
        t.voce(QStringLiteral("DivComp"), {QString::number(l.IDCompetizione), QString::number(l.IDDIvisione)});
    t.vuota();
    t.apriArray(QStringLiteral("arrGironi"), false);
    // IDGruppo ties the group to an entry of arrGruppi, the last array of the file, so a reader
    // can resolve it only once the whole file is loaded.
    for (const cGirone &g : gironi)
        t.voce(QStringLiteral("Girone"), {QString::number(g.ID), QString::number(g.IDCompetizione),
                                          QString::number(g.IDGruppo), TestoJs(g.Nome)});
    t.vuota();
    t.apriArray(QStringLiteral("arrGruppi"), false);
    for (const cGruppo &g : gruppi)
        t.voce(QStringLiteral("Gruppo"), {QString::number(g.ID), TestoJs(g.Nome)});
    c.avanzamento.lasciaEventi();
    t.scrivi(c.percorso(QStringLiteral("qvrCompetizioniDati.js")));
}

// The bar has three fixed steps, one for each array whatever its length, and goes back to 0 after
// the file is written.
void ScriviDatiAlboDOro(ContestoSito &c)
{
    AvanzamentoSito &av = c.avanzamento;
    av.etichetta(QStringLiteral("Albo d'Oro..."));
    av.massimo(3);
    QList<cAlboCompetizione> competizioni;
    ListaAlboCompetizioni(c.db, competizioni);
    QList<cAlboFantasquadra> squadre;
    ListaAlboFantasquadre(c.db, squadre);
    QList<cAlboPosizione> posizioni;
    ListaAlboPosizioni(c.db, posizioni);

    TestoDati t;
    t.apriArray(QStringLiteral("arrAdOCompetizioni"));
    for (const cAlboCompetizione &a : competizioni)
        t.voce(QStringLiteral("AdOC"), {QString::number(a.ID), QString::number(a.IDAttuale), TestoJs(a.Nome.trimmed()),
                                        QString::number(a.IniziataNel)});
    av.lasciaEventi();
    t.vuota();
    av.valore(1);
    t.apriArray(QStringLiteral("arrAdOFantasquadre"));
    for (const cAlboFantasquadra &a : squadre)
        t.voce(QStringLiteral("AdOF"),
               {QString::number(a.ID), QString::number(a.IDAttuale), TestoJs(a.Nome), QString::number(a.IniziataNel)});
    av.lasciaEventi();
    t.vuota();
    av.valore(2);
    t.apriArray(QStringLiteral("arrAdOPosizioni"));
    for (const cAlboPosizione &p : posizioni) {
        // A placing is tied to the two arrays above by these IDs. With a 0 in either one it would
        // belong to no competition or no team, so the entry is left out: competition 5 with team 0
        // is not written.
        if (p.IDCompetizione == 0 || p.IDFantasquadra == 0)
            continue;
        t.voce(QStringLiteral("AdOP"),
               {QString::number(p.IDCompetizione), QString::number(p.IDFantasquadra), QString::number(p.Anno),
                QString::number(p.Stagione), QString::number(p.Posizione), TestoJs(p.Presidente), NumeroJs(p.Punti),
                TestoJs(p.Note)});
    }
    av.lasciaEventi();
    av.valore(3);
    // Nothing reaches the disk before this call, so an exception from one of the lists above
    // leaves the file of the previous run as it was.
    t.scrivi(c.percorso(QStringLiteral("qvrAlboDOroDati.js")));
    av.valore(0);
}

} // namespace qvr::sito
