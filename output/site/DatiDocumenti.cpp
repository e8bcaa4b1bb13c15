/*
 * Publishes the documents marked for the site: one loop works out the public name, adds the record
 * and brings the file in the doc folder up to date. A file is extracted from the database only
 * when it is absent or its digest differs. The list itself is written after the loop, so an error
 * during an extraction stops the run before the list is replaced.
 */
#include "output/site/DatiDocumenti.h"

#include "common/TextHelpers.h"
#include "db/core/LeagueList.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "db/records/cDocumento.h"
#include "output/site/ContestoSito.h"
#include "output/site/DatiFantasquadre.h"
#include "output/site/FileDatiSito.h"
#include "output/site/ListaCRC.h"
#include "output/site/PercorsiUpload.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>

namespace qvr::sito {

QString NomeDocumentoPubblicato(qint32 id, const QString &nomefile)
{
    // The empty result is the signal for a name that cannot be published, and the caller relies on
    // it. The ID in front keeps equal file names apart, as in "12_regole.pdf" and "15_regole.pdf".
    const QString nudo = NomeFileNudo(nomefile);
    return nudo.isEmpty() || !NomeCaricabile(nudo) ? QString() : QString::number(id) + QLatin1Char('_') + nudo;
}

void ScriviDatiDocumenti(ContestoSito &c, const QString &cartellaSito)
{
    AvanzamentoSito &av = c.avanzamento;
    QList<cDocumento> documenti;
    QStringList categorie;
    ListaDocumenti(c.db, documenti, categorie, -1);
    av.valore(0);
    if (!documenti.isEmpty())
        av.massimo(int(documenti.size()));
    TestoDati t;
    t.apriArray(QStringLiteral("arrDocumenti"));
    const QString doc = cartellaSito + QStringLiteral("/doc");
    // mkpath also succeeds when the folder is already there, so only a real failure throws.
    if (!QDir().mkpath(doc))
        throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile creare la cartella '%1'.").arg(doc));
    for (qsizetype i = 0; i < documenti.size(); ++i) {
        cDocumento d = documenti[i];
        const QString pubblicato = NomeDocumentoPubblicato(d.ID, d.nomefile);
        // The warning concerns only documents marked for the site; an unmarked one is passed over
        // in silence whatever its name.
        if (d.PubblicaSito && pubblicato.isEmpty()) {
            c.ui.exclamation(QStringLiteral("Il documento \"%1\" non è stato pubblicato sul sito: il nome del suo "
                                            "file contiene caratteri che il caricamento sul server non accetta.")
                                 .arg(DecodificaACapo(d.Descrizione).simplified()));
        } else if (d.PubblicaSito) {
            t.voce(QStringLiteral("Documento"),
                   {QString::number(d.ID), TestoJs(categorie.value(i)),
                    StringaJs(TestoHtmlSuUnaRiga(DecodificaACapo(d.Descrizione))), QString::number(d.Dimensione / 1024),
                    TestoJs(pubblicato), QString::number(d.Ordine), TestoJs(DataOraJs(d.UltimoAggiornamento)),
                    QString::number(d.Squadra_ID), TestoJs(d.Squadra_Nome), QString::number(d.Squadra_Ordine)});
            av.etichetta(d.Descrizione + QStringLiteral(" (") + d.nomefile + QLatin1Char(')'));
            const QString percorso = doc + QLatin1Char('/') + pubblicato;
            const bool esiste = QFile::exists(percorso);
            // The digest is calculated only for an existing file, and letter case or blanks around
            // the stored MD5 do not count as a difference.
            if (!esiste || DigestFile(percorso).compare(d.MD5.trimmed(), Qt::CaseInsensitive) != 0) {
                // `compressione` is needed only for an extraction: without it the run still
                // succeeds as long as the files in the folder are current.
                if (!c.compressione)
                    throw ErroreSito(kErroreDatiSito, QStringLiteral("Documenti non disponibili."));
                Estrazione e;
                e.cartella = doc;
                e.nome = pubblicato;
                e.sovrascrivi = esiste;
                LeggiDocumento(c.db, *c.compressione, d, e);
            }
        }
        av.valore(int(i + 1));
    }
    t.vuota();
    t.scrivi(cartellaSito + QStringLiteral("/js/qvrDocumentiDati.js"));
    av.valore(0);
}

} // namespace qvr::sito
