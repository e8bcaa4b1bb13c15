/*
 * Connects the site wizard and the upload window to the view commands, and supplies the wizard
 * with the callbacks that write the registers and the query data. The register callback wraps one
 * Registro in a source of teams, grade choices and tables, which ScriviDatiRegistri draws on. Each
 * wizard run builds its own compression service and environment, so settings are read afresh each
 * time.
 */
#include "app/gui/CollegaSito.h"

#include "app/ContestoApplicazione.h"
#include "app/FonteInterrogazioniSito.h"
#include "app/gui/ComandiViste.h"
#include "app/gui/frmQVR2000.h"
#include "common/Compression.h"
#include "db/archive/ArchiveHeader.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/LettureRegistro.h"
#include "matchday/register/Registro.h"
#include "output/site/DatiRegistri.h"
#include "output/site/DatiSerieA.h"
#include "output/gui/frmSito.h"
#include "output/gui/frmUploadDifferenziale.h"
#include "output/site/FileDatiSito.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qvr {

namespace {
namespace THIS_FILE {

// Phase 11: the grades register of every fantasy team for every grade-source choice, built by
// the register's own code into its table, as the register window builds it in table mode.
// Nothing is edited while the site is written: what one build reads serves the others.
void ScriviRegistri(ContestoApplicazione &c, sito::ContestoSito &contesto)
{
    // Shared by all the builds below and handed to registro by address, so it must be declared
    // first and outlive it.
    LettureRegistro letture;
    Registro registro(c.lega, c.opzioni, &letture);
    // Computed once, so every table of this run is built from the same grade context.
    const ContestoVoti voti = ContestoDaLega(c.lega, c.competizioni, c.ModoTrabMethod);
    sito::FonteRegistri fonte;
    fonte.squadre = [&c] {
        QList<cFantasquadra> squadre;
        ListaFantasquadre(c.lega, squadre);
        QList<QPair<qint32, QString>> elenco;
        // Element 0 is skipped because the teams start at index 1: a list of size 3 yields the
        // teams at 1 and 2, and an empty list yields none.
        for (int i = 1; i < squadre.size(); ++i)
            elenco.append({squadre[i].ID, squadre[i].Nome.trimmed()});
        return elenco;
    };
    fonte.scelte = [&c] {
        const ImpostazioniVoto &v = c.competizioni.ImpostazioniVotoPredefinite();
        QList<int> codici;
        // Only the source numbers are needed here. They come back later as the codice argument of
        // the table callback.
        for (const sito::FonteVoto &f : sito::FontiVoto(v.UsaQuot1, v.UsaQuot2, v.UsaQuot3, {}, {}, {}))
            codici << f.numero;
        return codici;
    };
    // Captures locals by reference, so this callback must not be kept beyond ScriviRegistri.
    fonte.tabella = [&](qint32 squadra, int codice) {
        TabellaRegistro tabella;
        // Writes into tabella, which is new for each team and choice, so no cells carry over from
        // the previous table.
        DestinazioneTabella destinazione(tabella);
        QString errore;
        SceltaRegistro scelta;
        scelta.serieA = false;
        scelta.idSquadra = squadra;
        scelta.codice = qint16(codice);
        // Turns the register's false result into an exception carrying its message, so an
        // incomplete table is never returned as a good one.
        if (!registro.Costruisci(destinazione, scelta, voti, {}, &errore))
            throw sito::ErroreSito(sito::kErroreDatiSito, errore);
        sito::TabellaRegistroSito t;
        // Converts cell by cell between the two layers' types. The aggregate is filled by
        // position, so the order of these fields must match CellaRegistroSito.
        for (const QList<CellaRegistro> &riga : tabella) {
            QList<sito::CellaRegistroSito> celle;
            for (const CellaRegistro &cella : riga)
                celle.append({cella.Testo, cella.Grassetto, cella.Corsivo, cella.Sottolineato, cella.ColoreSfondo,
                              cella.ColoreTesto});
            t.celle << celle;
        }
        // Taken after Costruisci and before the next table, because the same registro object is
        // used again for it.
        t.lstID = registro.stato().lstID;
        t.lstRuoli = registro.stato().lstRuoli;
        return t;
    };
    // Has to run while letture, registro and voti are still in scope, since the callbacks refer to
    // them.
    sito::ScriviDatiRegistri(contesto, fonte);
}

} // namespace THIS_FILE
} // namespace

void CollegaSito(frmQVR2000 &finestra, ContestoApplicazione &c)
{
    ComandiViste *viste = ComandiViste::di(finestra);
    // The view commands must be attached to the main window beforehand; otherwise both site slots
    // stay unset.
    if (!viste)
        return;
    FinestreSito &f = viste->sito().finestre;
    f.MostraSito = [&finestra, &c]() -> EsitoFinestraSito {
        // Passed by address in the environment below, so it has to live until the wizard has
        // closed.
        Compressione compressione(c.cartellaDati.percorso(), c.cartellaProgramma, c.opzioni);
        AmbienteSito ambiente{c.lega,
                              c.ui,
                              c.segreto,
                              c.posizioni.get(),
                              c.opzioni,
                              c.cartellaProgramma,
                              c.cartellaDati.percorso(),
                              c.ModoNoDocFolder,
                              c.competizioni.ImpostazioniVotoPredefinite(),
                              &compressione,
                              {},
                              {},
                              [&c](sito::ContestoSito &contesto) { THIS_FILE::ScriviRegistri(c, contesto); },
                              [&c](sito::ContestoSito &contesto, bool rigenera) {
                                  // Recomputed at each call of the callback, so it reflects the
                                  // league and competition settings at the time of writing.
                                  const ContestoVoti voti = ContestoDaLega(c.lega, c.competizioni, c.ModoTrabMethod);
                                  sito::ScriviDatiInterrogazioni(
                                      contesto,
                                      FonteInterrogazioniSito(c.lega, c.cartellaDati.percorso(), voti, contesto.avanzamento),
                                      rigenera);
                              }};
        frmSito sito(ambiente, &finestra);
        // A wizard that is not ready is never shown, yet the return below still reads its fields.
        if (sito.pronto())
            sito.exec();
        // Both values are read from the controls before the local window is destroyed. The caller
        // gets the wizard's return text and whether the upload box is ticked.
        return {sito.txtRetval->text(), sito.chkUpload->isChecked()};
    };
    f.MostraUploadDifferenziale = [&finestra, &c] {
        frmUploadDifferenziale upload(c.lega, c.segreto, c.ui, c.opzioni, c.posizioni.get(), &finestra);
        upload.exec();
    };
}

} // namespace qvr
