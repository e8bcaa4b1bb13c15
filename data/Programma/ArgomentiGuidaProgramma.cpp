/*
 * Supplies the Italian guide text about the program as a whole: a page of frequent questions and a
 * long page on the options window, both filed under kProgramma. The two topics share one data
 * shape but use it differently. In the first, a pair holds a question and its answer; in the
 * second, it holds the wording of a control, box or tab and what it does. Nothing is read from the
 * settings or computed, so the pages describe the program's behaviour without following it, and a
 * change in that behaviour has to be carried into these strings by hand.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

QList<ArgomentoGuida> ArgomentiProgramma()
{
    // The options entries form a flat list, so order alone shows what belongs where: a tab comes
    // first, then its boxes and controls, up to the next tab. Moving "Copie" below "Esportazioni"
    // would make it read as an export setting. The summary says "dieci schede", matching the ten
    // tab entries from "Generale" to "HTML", so adding a tab means changing that word. Likewise,
    // four roles in three threshold boxes make twelve grids under "Colori". Strings such as
    // "<giornata>" and "<br />" hold literal angle brackets meant to be read, so writing them into
    // an HTML page requires escaping them first.
    return {
        {1040, kProgramma, "Domande frequenti",
         "Le risposte ai dubbi più comuni. Vi si arriva dall'Aiuto guidato (menu ?, Aiuto!!!) con il pulsante "
         "\"Consulta le FAQ (Domande Frequenti)\".",
         {{"Non vedo nessuna lega", "Alla prima esecuzione il programma copia nella cartella Quorvane dei Documenti "
                                    "la lega dimostrativa: sceglila nella casella delle leghe della barra Standard. "
                                    "Con Nuova Lega ne crei una tua."},
          {"Non posso calcolare i risultati", "Tutte le squadre devono aver chiuso il calciomercato, le formazioni "
                                              "della giornata devono essere complete e i voti inseriti."},
          {"I numeri hanno la virgola sbagliata", "Il programma usa la virgola come separatore decimale e il punto "
                                                  "per le migliaia; all'avvio li imposta da sé."},
          {"Dove sono i miei dati?", "Nella cartella Quorvane della cartella Documenti: le leghe nella cartella "
                                     "DATA, i backup in AUTOBKP, i siti in siti."},
          {"La guida non si apre", "Le pagine della guida si aprono nel browser del sistema. Se nessun browser è "
                                   "installato, un messaggio indica il percorso della pagina, che si può aprire a "
                                   "mano."}}},
        {12600, kProgramma, "Opzioni",
         "Le opzioni del programma (menu File, Opzioni QVR...), divise in dieci schede. Valgono per tutte le leghe "
         "e sono salvate nel file QVR.ini della cartella dei dati quando si preme OK.",
         {{"Generale", "La scheda delle opzioni di lavoro, dei backup automatici e dello stile dei pulsanti."},
          {"Esegui i processi intensivi a bassa priorità", "Ricalcoli, generazione del sito e backup lasciano "
                                                           "spazio agli altri programmi: il sistema resta reattivo."},
          {"Nascondi automaticamente la finestra principale quando apri la finestra dell'inserimento formazioni",
           "Riduce a icona la finestra principale mentre si inseriscono le formazioni."},
          {"Salva e ricarica le finestre attive con le leghe (richiede più tempo per il caricamento/scaricamento "
           "delle leghe)",
           "Quando una lega si chiude ne vengono ricordate le finestre aperte, che si riaprono alla sua riapertura."},
          {"Backup", "Il riquadro dei backup automatici della lega aperta."},
          {"Autobackup (si consiglia vivamente di NON disabilitare!)",
           "Attiva i backup automatici; le caselle sotto dicono quando farli."},
          {"All'avvio, Alla chiusura", "Un backup all'avvio o alla chiusura del programma."},
          {"Al termine del calcolo di una giornata", "Un backup dopo ogni calcolo dei risultati."},
          {"Dopo il Calciomercato e Mercato Libero", "Un backup dopo ogni variazione delle rose."},
          {"Dopo la creazione di una nuova Lega", "Un backup quando si crea una lega."},
          {"Copie", "Quante copie successive tenere: la più vecchia lascia il posto alla nuova."},
          {"Sfoglia...", "In ogni scheda, accanto a una cartella, sceglie un'altra cartella (per i backup, le "
                         "esportazioni, le immagini di sfondo)."},
          {"Pulsanti \"Flat\"", "Pulsanti senza rilievo nelle finestre; \"Esempio Normale\" ed \"Esempio Flat\" "
                                "mostrano i due stili."},
          {"Esportazioni", "La scheda del formato (HTML, Excel, testo) e delle cartelle predefinite delle "
                           "esportazioni, delle esportazioni della lega e degli invii per posta."},
          {"Colori", "La scheda delle soglie che colorano le celle dei voti nel registro voti: una griglia per ruolo "
                     "(Port, Dife, Cent, Atta) in ciascun riquadro."},
          {"Fantatotale di giornata, Media Voto, Fantamedia",
           "I tre riquadri delle soglie: verde, azzurro e rosso secondo il valore."},
          {"MP3", "La scheda della codifica dei messaggi vocali."},
          {"Codifica i file audio in formato MP3 utilizzando LAME",
           "I messaggi vocali vengono codificati in MP3 con il programma lame, secondo il Preset e i Parametri scelti."},
          {"Informazioni su LAME", "Il riquadro con i pulsanti \"Visita il sito di LAME, https://lame.sourceforge.io\", "
                                   "\"Visualizza la licenza GNU LGPL (in inglese)\" e \"Visualizza le impostazioni "
                                   "della linea di comando di LAME\", che aprono il sito e i due testi."},
          {"Calendario", "La scheda della disposizione delle giornate nella finestra del calendario."},
          {"Visualizza in orizzontale e poi in verticale", "La giornata 2 è a destra della giornata 1."},
          {"Visualizza in verticale e poi in orizzontale", "La giornata 2 è sotto la giornata 1."},
          {"Sfondo", "La scheda dello sfondo della finestra principale."},
          {"Standard del sistema, Colore pieno, Sfumatura, Immagine, Gruppo di immagini",
           "Il tipo di sfondo: nessuno, un colore uniforme, una sfumatura, un'immagine, o più immagini che si "
           "alternano."},
          {"Impostazioni colore", "Il riquadro del colore pieno, scelto con il pulsante \"Colore\"."},
          {"Impostazioni sfumatura", "Il riquadro della sfumatura: i pulsanti \"Colore 1\" e \"Colore 2\", la "
                                     "direzione (↑ verso l'alto, ↓ verso il basso, ← verso sinistra, → verso destra) "
                                     "e il numero cicli, cioè quante volte la sfumatura si ripete."},
          {"Impostazioni immagine", "Il riquadro dell'immagine di sfondo, scelta con Sfoglia..."},
          {"Centrata, Affiancata (no metafile)", "L'immagine al centro della finestra, o ripetuta a mosaico."},
          {"Adatta dimensioni, Mantieni proporzioni",
           "L'immagine centrata si allarga alla finestra, senza deformarsi se si tengono le proporzioni."},
          {"Colore di sfondo", "Il colore della parte della finestra che l'immagine non copre."},
          {"Impostazioni gruppo immagini", "Il riquadro delle immagini che si alternano: la cartella che le contiene "
                                           "e, come per l'immagine singola, Centrate o Affiancate, Adatta dimensioni, "
                                           "Mantieni proporzioni e il colore di sfondo."},
          {"Centrate, Affiancate", "Le immagini del gruppo al centro della finestra o ripetute a mosaico."},
          {"Registro voti", "La scheda del registro voti."},
          {"Squadre di Lega, Squadre di A", "Con quali squadre si apre il registro voti."},
          {"Auto caricamento attivo (anche per Scheda Giocatore e Squadra)",
           "Le finestre si aggiornano da sole quando si sceglie una giornata o una squadra."},
          {"Mostra Tooltip (premere una volta Shift per invertire il funzionamento)",
           "Il riquadro con i dettagli della cella sotto il mouse."},
          {"Mostra anche Parziali Squadra tra parentesi", "Accanto al totale di una squadra, i suoi parziali."},
          {"Registro Voti e Formazioni Effettive",
           "Il riquadro con \"Calcola utilizzando formazioni effettive\", che conta solo i giocatori scesi "
           "davvero in campo, e \"Mostra codici di formazione e giocatori scesi in campo\"."},
          {"Internet", "La scheda della posta elettronica, del portale e del proxy. La posta passa sempre dai "
                       "server indicati nel riquadro Email."},
          {"Email", "Il riquadro della posta: i server In uscita (SMTP) e In arrivo (POP3), con porta (0 per la "
                    "porta usuale), sicurezza, utente e password, e il mittente dei messaggi."},
          {"Portale (aggiornamenti e disponibilità dei giocatori)",
           "Il riquadro del portale da cui si scaricano gli aggiornamenti e le liste delle disponibilità dei "
           "giocatori: il Server (finché è vuoto, \"nessun server configurato\", e nulla si scarica) e la Pagina "
           "delle disponibilità, in cui <giornata> e <database> stanno per la giornata e la serie dell'archivio."},
          {"Invia in HTML ( CR/LF --> <br /> )", "I messaggi partono in HTML, con gli a capo convertiti."},
          {"Usa i parametri di connessione del sistema",
           "Gli scaricamenti usano il proxy impostato nel sistema."},
          {"Usa Proxy", "Gli scaricamenti passano dal proxy indicato (indirizzo e porta). Se il proxy chiede "
                        "l'autenticazione, il programma chiede nome utente e password al momento della "
                        "connessione."},
          {"Compressione", "La scheda dei metodi di compressione di backup, documenti, esportazioni e allegati."},
          {"Informazioni su LZMA", "Il riquadro con i pulsanti \"Visita il sito di 7-Zip, https://www.7-zip.org\" e "
                                   "\"Visualizza la licenza GNU LGPL (in inglese)\"."},
          {"HTML", "La scheda dell'editor delle pagine HTML."},
          {"Editor HTML", "Il riquadro con la scelta fra \"Usa editor KompoZer (se installato)\" e \"Usa editor "
                          "HTML predefinito del sistema\"."},
          kOk, kAnnulla, kGuida}},
    };
}

} // namespace qvr::programma
