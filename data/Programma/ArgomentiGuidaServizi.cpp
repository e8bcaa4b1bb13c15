/*
 * Supplies the help texts for the windows under the kServizi heading: printing, site upload, mail,
 * shortcuts and league documents. Each entry pairs a context number and heading with a window
 * title, a description and a list of control and action pairs, all as constant text. Guida.cpp
 * turns a topic of this shape into one HTML page named after the number, and into one entry of the
 * index. Nothing here keeps state or does any work beyond building the list, so a change of
 * wording shows up only when the pages are generated again.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// Builds a new list at each call from string literals and the shared button entries of the header.
// The first number of a topic becomes its file name and its link target: 17120 gives 17120.htm. It
// must therefore be unique among all the topics written together, since a second topic with the
// same number would overwrite the first one's page while the index linked both titles to it. The
// order of topics here does not fix their order in the index, which sorts by title under each
// heading: "Stampa / Esporta" stands first here but follows "Categorie documenti" there.
QList<ArgomentoGuida> ArgomentiServizi()
{
    // Write plain text, not HTML: the page writer escapes it, so "Top & Flop" comes out as "Top
    // &amp; Flop" and a tag would appear literally. Adjacent literals join without a separator, so
    // a split sentence needs its own space, and a comma between two pieces would start another
    // field. Use kOk and kAnnulla only where their general wording fits; topics 15500, 17100,
    // 17120 and 14900 spell out their own OK because it does something else. The index searches
    // title and description only: "FTP" finds 15500, but "CRC", named just in its control list,
    // does not.
    return {
        {10010, kServizi, "Stampa / Esporta",
         "Stampa, esporta o invia per posta il contenuto della finestra attiva. Le opzioni in mezzo alla finestra "
         "dipendono da che cosa si stampa (rose, calendario, formazioni, risultati, albo d'oro...).",
         {{"Destinazione", "Stampa, oppure esporta o invia come file HTML, Microsoft Excel(R) o testo separato da "
                           "tabulazione."},
          {"Imposta...", "Sceglie la stampante e le sue impostazioni."},
          {"Stampa a colori", "Stampa con i colori della finestra."},
          {"Stampa solo le prime", "Stampa solo il numero di pagine indicato."},
          {"Mostra anteprima di stampa", "Mostra le pagine prima di stamparle."},
          {"Ottimizza il codice HTML", "Riduce le dimensioni del file HTML esportato."},
          {"Archivio di A, Rose, Calendario, Formazioni, Risultati, Classifica, Registro Voti, Top (Risultati o "
           "Comparazioni), Classifica di A, Calendario di A, Top & Flop, Albo d'Oro",
           "Il riquadro delle opzioni proprie di ciò che si stampa; alcune finestre non ne hanno."},
          {"Solo la squadra selezionata, Tutte le squadre", "Per le rose: quali squadre; \"Solo questa "
                                                            "divisione\" stampa le squadre di una divisione."},
          {"Stampa anche bilancio, Stampa anche giocatori svincolati e infortunati", "Che cosa aggiungere alla "
                                                                                     "rosa."},
          {"Discendente", "Ordina i giocatori in ordine inverso."},
          {"Tutte le squadre / incontri, Solo queste squadre / incontri, Solo questa competizione",
           "Per formazioni e risultati: quali incontri."},
          {"Anche giocatori non in formazione (max un incontro/due squadre per foglio se stampa)",
           "Aggiunge i giocatori rimasti in tribuna."},
          {"Stampa griglia, Stampa Griglia", "Stampano le linee della griglia."},
          {"Vittorie, Piazzamenti, Storico, Dettagliato", "Per l'albo d'oro: quale vista."},
          kOk, kAnnulla, kGuida}},
        {15500, kServizi, "Upload differenziale del sito della Lega",
         "Pubblica il sito della lega via FTP, inviando solo i file nuovi, modificati o cancellati dall'ultimo "
         "upload. L'elenco si può correggere a mano; sotto, l'avanzamento del file e del totale, lo stato della "
         "connessione (FREE o BUSY) e le risposte del server.",
         {{"File da caricare sul sito (upload)", "Il riquadro dell'elenco dei file e dei suoi pulsanti."},
          {"Aggiungi File", "Aggiunge a mano uno o più file all'upload."},
          {"Escludi File", "Toglie dall'upload le righe scelte."},
          {"Rigenera Lista", "Ricostruisce l'elenco confrontando il sito con l'ultimo upload; le righe aggiunte o "
                             "tolte a mano si perdono."},
          {"Upload", "Invia i file al server via FTP; chiede la password se non è salvata."},
          {"Stop", "Ferma l'upload alla fine del file in corso."},
          {"Resetta", "Segna tutti i file da inviare di nuovo; tenendo premuto Maiusc diventa \"Già caricati\" e "
                      "segna tutti i file come già inviati."},
          {"Ricalcolo CRC", "Ricalcola la lista di controllo dei file già inviati."},
          {"Imposta FTP", "Le impostazioni del server FTP (finestra FTP)."},
          {"OK", "Chiude la finestra (non durante un upload)."}, kGuida}},
        {17100, kServizi, "Invio messaggio di posta elettronica",
         "Compone un messaggio: destinatari dalla rubrica dei presidenti, altri indirizzi, oggetto, testo e "
         "allegati.",
         {{"T, N, Div", "Scelgono tutti i presidenti, nessuno, o quelli di una divisione."},
          {"Invia in CCN/BCC", "I destinatari non vedono gli indirizzi degli altri."},
          {"Comprimi", "Comprime gli allegati in un unico file."},
          {"Archivia Doc.", "Archivia il messaggio fra i documenti della lega (modello docemail.rtf)."},
          {"Allegato", "Allega un file al messaggio; il pulsante accanto rimuove l'allegato scelto."},
          {"AudioMsg", "Registra un messaggio audio e lo allega (finestra Registrazione messaggio audio)."},
          {"OK", "Invia il messaggio."}, kAnnulla, kGuida}},
        {17110, kServizi, "Registrazione messaggio audio",
         "Registra un messaggio vocale da allegare alla posta, con il suo nome.",
         {{"C'e' un messaggio", "È spuntata quando un messaggio è stato registrato."},
          {"Registratore", "Il riquadro dei pulsanti Rec (avvia la registrazione), Stop (ferma la registrazione o "
                           "l'ascolto) e Play (ascolta)."},
          {"Impostazioni", "Le impostazioni audio: i dispositivi sono quelli del sistema; il pulsante apre questa "
                           "pagina."},
          kOk, kAnnulla, kGuida}},
        {17120, kServizi, "Collegamento",
         "Crea collegamenti che avviano il programma aprendo direttamente la lega aperta, con l'icona del "
         "programma. Sono offerti solo i posti che questo desktop ha, ciascuno una volta.",
         {{"Desktop", "Un collegamento sul desktop."},
          {"Cartella documenti", "Un collegamento nella cartella dei documenti."},
          {"Cartella di Esecuzione Automatica", "Il programma si avvierà con questa lega a ogni accesso al "
                                                "sistema."},
          {"Menu delle applicazioni", "Una voce nel menu delle applicazioni."},
          {"Menu delle applicazioni -> Cartella QVR", "Una voce nella cartella del programma dentro le "
                                                      "applicazioni."},
          {"Note", "Il riquadro con l'avvertenza sull'esecuzione automatica."},
          {"OK", "Crea i collegamenti e dice dove sono stati scritti."}, kAnnulla, kGuida}},
        {14900, kServizi, "Gestione Documenti",
         "I documenti della lega (regolamenti, comunicati, messaggi archiviati), conservati dentro il file della "
         "lega e divisi per categoria. La casella Filtra mostra una categoria sola; il pulsante con la cartella "
         "accanto apre le Categorie documenti. Nella griglia, le caselle Sinc, Esp e Pub del documento si "
         "spuntano con un clic. Le modifiche diventano definitive con OK.",
         {{"Aggiungi", "Aggiunge un documento scelto fra i file, con le sue proprietà."},
          {"Proprietà", "Modifica descrizione, categoria, autore e caselle del documento scelto (anche con un "
                        "doppio clic)."},
          {"Apri", "Apre il documento, in lettura: nella cartella temporanea, nella sua cartella originale, o lo "
                   "salva soltanto in un'altra cartella."},
          {"Invia", "Invia il documento per posta elettronica."},
          {"Sposta su, Sposta giù", "Cambiano la posizione del documento nell'elenco."},
          {"Rimuovi", "Toglie il documento dalla lega, dopo conferma."},
          {"Sincronizza", "Confronta la copia nella lega con il file originale e aggiorna la più vecchia: per il "
                          "solo documento scelto, o per tutti quelli con \"Mantieni sincronizzato\"."},
          {"Modifica", "Apre il documento con il suo programma e, se è cambiato, lo aggiorna nella lega."},
          {"Stampa", "Stampa il documento con il programma associato."},
          {"Compatta DB all'uscita", "Compatta il file della lega quando la finestra si chiude; si spunta da sola "
                                     "dopo una rimozione."},
          {"OK", "Conferma tutte le modifiche fatte ai documenti."},
          {"Annulla", "Annulla tutte le modifiche fatte ai documenti da quando la finestra è aperta."}, kGuida}},
        {14940, kServizi, "Categorie documenti",
         "Le categorie in cui sono divisi i documenti; alcune categorie predefinite non si possono modificare.",
         {{"Aggiungi", "Aggiunge una categoria."},
          {"Modifica", "Cambia il nome della categoria scelta."},
          {"Rimuovi", "Rimuove la categoria scelta; i suoi documenti passano alla categoria [Nessuna]."},
          kOk, kAnnulla, kGuida}},
        {14950, kServizi, "Proprietà documento",
         "Le proprietà di un documento: il file e la sua cartella, categoria, descrizione, chi lo ha inserito e "
         "le caselle qui sotto.",
         {{"Comprimi", "Conserva il documento compresso nella lega, con il metodo scelto nelle opzioni."},
          {"Mantieni sincronizzato", "Il documento fa parte di quelli che il comando Sincronizza (tutti) "
                                     "confronta con il file originale."},
          {"Esporta", "Il documento viene incluso nell'esportazione della lega."},
          {"Pubblica sul sito", "Il documento viene pubblicato nel sito della lega."}, kOk, kAnnulla, kGuida}},
    };
}

} // namespace qvr::programma
