/*
 * Supplies the help topics about the player archive: the Serie A teams and their players, a
 * player's grades, the Serie A calendar, the archive's settings and photos, and the questions an
 * import of grades can raise. It is pure data with no state of its own: the list is built anew at
 * each call, and ArgomentiGuida() calls it once and keeps the result among the other sections. The
 * topics refer to one another by window title in plain text, so a renamed window has to be
 * followed by hand in the descriptions that name it.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// The list comes back by value, but its texts are pointers to string literals, which live as long
// as the program, so copying a topic copies no text and nothing has to be freed. Each topic
// carries kArchivio as its heading. The context numbers follow the windows' relations and not
// their size (11330 comes before 11110, and 10500 after 11200), so a search by number must go
// through the list and cannot halve it. The position of a topic matters only to readers that keep
// the list's order.
QList<ArgomentoGuida> ArgomentiArchivio()
{
    // Fields are filled by position: number, heading, title, description, entries. Three of them
    // are plain strings in a row, so swapping two still compiles and only shows in the help.
    // Neighbouring literals join with nothing between them: each broken line needs its own space
    // at the join, and a comma lost between two strings melts two fields into one. A comma inside
    // a control's text may separate several controls ("Aggiungi, Rimuovi") or belong to one label
    // ("Ok, no inc."), so the text cannot be split at commas. Braces within quotes, as in {SERIE
    // MINORE}, are label text. Topic 15510 words its own Annulla, which undoes the whole import.
    return {
        {11300, kArchivio, "Squadre di Serie A",
         "L'archivio dei giocatori: le squadre di Serie A con i loro giocatori, le maglie e i dati, giornata per "
         "giornata. Le schede sono cinque; le modifiche valgono con OK.",
         {{"Squadra, Giornata", "La squadra di Serie A e la giornata di cui si vedono i giocatori."},
          {"Modifica", "La scheda dei dati del giocatore scelto: nome, ruolo, codice, fantamiliardi, nascita, "
                       "altezza e peso, extracomunitario, foto."},
          {"Dati giocatore", "Il riquadro dei dati del giocatore."},
          {"Extracomunitario", "Il giocatore conta fra gli extracomunitari."},
          {"Foto", "Sceglie la foto del giocatore (finestra Selezione foto giocatore)."},
          {"Precedente, Successivo", "Passano al giocatore precedente o successivo."},
          {"Cerca", "Cerca un giocatore per nome."},
          {"Aggiungi, Rimuovi", "Aggiungono un giocatore alla squadra (finestra Aggiungi giocatore) o lo tolgono "
                                "dall'archivio."},
          {"Trasferisci", "Trasferisce il giocatore a un'altra squadra (finestra Trasferisci giocatore)."},
          {"Lista", "La scheda dell'elenco dei giocatori della squadra; un doppio clic su una riga la modifica."},
          {"Divisa", "La scheda della divisa della squadra: i pulsanti < e > cambiano la forma, e i pulsanti "
                     "Maglia, Pantaloncini e Calzettoni i colori."},
          {"Utilità", "La scheda della manutenzione e della gestione delle squadre."},
          {"Manutenzione", "Il riquadro con Compatta DB, che riduce il file dell'archivio, e Duplicati, che cerca "
                           "i giocatori con lo stesso codice."},
          {"Gestione squadre", "Il riquadro con Aggiungi, Rimuovi e Nome, che aggiungono, eliminano e rinominano "
                               "una squadra di Serie A."},
          {"Importazione", "La scheda delle importazioni: Importa Rose legge le rose dal testo incollato, Importa "
                           "Archivio copia i giocatori da un altro archivio dello stesso anno."},
          {"Stampa, Esporta, Invia", "La rosa della squadra."}, kOk, kAnnulla, kGuida}},
        {11310, kArchivio, "Aggiungi giocatore",
         "Un nuovo giocatore dell'archivio: codice, nome, ruolo, fantamiliardi, nascita, altezza e peso, la "
         "provenienza e la prima giornata in cui è tesserato.",
         {{"Extracomunitario", "Il giocatore conta fra gli extracomunitari."},
          {"Provenienza", "Il riquadro della provenienza: Italia - Serie minore o Estero."}, kOk, kAnnulla, kGuida}},
        {11320, kArchivio, "Trasferisci giocatore",
         "Sposta un giocatore in un'altra squadra dalla giornata scelta. Quando un giocatore che una fantasquadra "
         "possiede non può essere rimosso, la finestra \"Giocatore trovato\" propone di trasferirlo fuori dalla "
         "Serie A.",
         {{"Trasferire?", "Il riquadro delle destinazioni fuori dalla Serie A."},
          {"Trasferire a {SERIE MINORE}, Trasferire a {SERIE ESTERA}, Trasferire a {ELIMINATA}",
           "Dove va il giocatore che lascia la Serie A."},
          kOk, kAnnulla, kGuida}},
        {11330, kArchivio, "Duplica Archivio",
         "Copia l'archivio dei giocatori sotto un altro nome o un altro anno, per usarlo in un'altra lega.",
         {{"Archivio originale, Archivio duplicato", "I riquadri dell'archivio da copiare e del nome e dell'anno "
                                                     "della copia."},
          kOk, kAnnulla, kGuida}},
        {11110, kArchivio, "Punteggio giocatore",
         "I voti e gli eventi di un giocatore in una giornata.",
         {{"Dati dipendenti dal quotidiano", "Il riquadro di voto, gol, gol su rigore e autogol secondo ciascun "
                                             "quotidiano (S.V. e N.G. si scrivono 0, un voto sconosciuto ?)."},
          {"Ammonito, Espulso", "I cartellini."},
          {"Gol decisivo", "Il riquadro del gol che ha deciso la partita: Pareggio o Vittoria."},
          kOk, kAnnulla, kGuida}},
        {11200, kArchivio, "Modifica giornata di A",
         "Una giornata di Serie A: le partite e il loro risultato.",
         {{"Questa giornata è già stata giocata", "Segna la giornata come giocata."},
          {"Ok, no inc.", "Salva la giornata senza incontri."}, kOk, kAnnulla, kGuida}},
        {10500, kArchivio, "Modifica calendario di A",
         "Il calendario della Serie A nell'archivio: le giornate e le partite; un doppio clic su una giornata la "
         "modifica (finestra Modifica giornata di A).",
         {{"Aggiungi", "Aggiunge una giornata di Serie A."},
          {"Rimuovi", "Rimuove l'ultima giornata di Serie A."},
          {"Importa", "Importa il calendario da un file esterno."}, kOk, kAnnulla, kGuida}},
        {14000, kArchivio, "Impostazioni Archivio Giocatori",
         "Le impostazioni dell'archivio: quali serie di voti importare e i nomi dei quotidiani.",
         {{"Importazione Serie di Voti", "Il riquadro delle serie dei file dei voti da importare in questo "
                                         "archivio: Serie A, Serie B, Champions League. Più serie insieme solo per "
                                         "l'unione di due archivi."},
          {"Nomi quotidiani", "Il riquadro dei nomi delle tre fonti dei voti e del punto speciale."},
          kOk, kAnnulla, kGuida}},
        {13600, kArchivio, "Selezione foto giocatore",
         "La foto di un giocatore, con l'anteprima.",
         {{"Non c'è foto per il giocatore", "Il giocatore resta senza foto."},
          {"La foto del giocatore è in un file immagine", "La foto è un'immagine della cartella FOTO, scelta nel "
                                                          "riquadro File."},
          {"La foto del giocatore è in una risorsa (DLL, EXE)", "La foto è in un file di risorse della cartella "
                                                                "FOTO, scelto nel riquadro Risorsa."},
          {"File, Risorsa", "I riquadri delle immagini e delle risorse della cartella FOTO."},
          {"Carica", "Legge le immagini del file di risorse scelto."}, kOk, kAnnulla, kGuida}},
        {15510, kArchivio, "Importazione giocatore",
         "Un giocatore di un file di voti che non è nell'archivio: come comportarsi.",
         {{"Importa come...", "Il giocatore è nella lista con un nome o un codice diverso: lo si sceglie e lo si "
                              "importa come quel giocatore."},
          {"Aggiungi", "Il giocatore non è nella lista: lo aggiunge all'archivio."},
          {"Non importare", "Non inserisce il giocatore negli archivi."},
          {"Annulla", "Interrompe l'importazione, annullando tutte le modifiche fatte all'archivio."}}},
        {15600, kArchivio, "Giocatori non trovati",
         "I giocatori dell'archivio che non compaiono nel file importato: di solito non fanno più parte di una "
         "squadra di Serie A. Per ciascuno si sceglie l'azione nella griglia.",
         {{"Mantieni, {MINORE}, {ESTERA}, {ELIMINATA}", "Scelgono per tutti i giocatori di mantenerli nella "
                                                         "squadra o di spostarli in una serie minore, all'estero o "
                                                         "fra gli eliminati."},
          kOk, kGuida}},
        {15610, kArchivio, "Giocatori non trovati (ruoli)",
         "I giocatori il cui ruolo nel file importato è diverso da quello dell'archivio: il file è più "
         "aggiornato. Per ciascuno si sceglie di lasciare il ruolo diverso o di aggiornarlo.",
         {{"Lascia diverso, Aggiorna", "Lasciano a tutti i giocatori il ruolo dell'archivio o lo aggiornano a "
                                       "quello del file."},
          kOk, kGuida}},
    };
}

} // namespace qvr::programma
