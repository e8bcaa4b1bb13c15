/*
 * Supplies the help topics for setting up a league and its competitions, going from the general to
 * the particular: the league's settings, a competition's rules, its scheme, then the groups of
 * teams, their matches, their passages and the divisions. The two settings topics are by far the
 * longest, because they go through their windows tab by tab; the later ones describe small windows
 * opened from the scheme, some with nothing but the shared buttons as entries. As in the other
 * sections, the function only hands over constant text, and the rules it tells are applied
 * elsewhere, so a rule changed in the program leaves these words as they are until someone edits
 * them.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// Each topic carries kLega as its heading. Entries follow the window: an entry beginning with "La
// scheda" opens a tab, and those after it describe what the tab holds, so moving an entry can put
// a control under the wrong tab. The tab totals are written out by hand: 13910 says four
// (Automatico, Generale, Rose, Crediti) and 13800 says eight (Automatico, Generale, Punteggio,
// Calcolo, Regole, Modificatori, Punti azione, Moduli). Tabs nested in another one are not
// counted: the three cost tabs of 13910 and the five of Modificatori in 13800 are described as
// tabs of their own, outside those totals.
QList<ArgomentoGuida> ArgomentiLega()
{
    // Some texts hold figures or differences that an edit must keep. In 13910, 6.6667 becomes
    // 6.666 when cut and 6.667 when rounded, while 6.3333 gives 6.333 both ways; a cost of 3 with
    // 2 recovered fits a half share, 1.5, rounded up. Elimina removes a girone with all that
    // concerns it in 11800, but in 11900 it removes the group and leaves its gironi. Topic 11850
    // can link another league at either end of a passage, 11860 at the arrival only. Quotes inside
    // a label are escaped because they belong to it, and two labels that differ by one word, as
    // with "voto d'ufficio", are separate controls.
    return {
        {13910, kLega, "Impostazioni Lega",
         "Crea una nuova lega (menu File, Nuova Lega) o modifica quella aperta (Impostazioni Lega...): nome, "
         "stagione, archivio dei giocatori, numero di squadre, rose e regole economiche. Le impostazioni sono "
         "divise in quattro schede.",
         {{"Automatico", "La scheda che riempie da sola le impostazioni della lega."},
          {"Continuazione Lega...", "Il riquadro per rigiocare quest'anno una lega della stagione passata: si "
                                    "sceglie la lega e si preme \"Continua lega\". Le impostazioni delle "
                                    "competizioni vengono importate; le rose si importano poi con \"Importa "
                                    "squadra\" nella finestra del calciomercato."},
          {"Regolamento Ufficiale", "Inserisce le impostazioni di una lega come le definisce il Regolamento "
                                    "Ufficiale del gioco."},
          {"Zembola Gran Premio", "Inserisce le impostazioni per gestire una o più squadre nel gioco a Gran "
                                  "Premio, o un torneo con queste regole."},
          {"Generale", "La scheda di nome, anno, archivio, stagione e numero di squadre."},
          {"Nome lega, Anno calcistico, Archivio Giocatori", "Il nome (senza l'anno), l'anno del campionato e "
                                                             "l'archivio dei giocatori che la lega usa; leghe "
                                                             "dello stesso archivio lo condividono."},
          {"Stagione, Mod", "L'edizione della lega; Mod la cambia per la lega aperta."},
          {"Numero squadre, Rinomina", "Le squadre iniziali; Rinomina cambia il nome della lega aperta e del suo "
                                       "file."},
          {"E' possibile aggiungere squadre dopo l'inizio", "Permette di aggiungere squadre quando le "
                                                            "competizioni sono già iniziate."},
          {"Utilizza la funzione \"Tutti 6\"", "Permette di dare 6 ai giocatori delle partite sospese."},
          {"Approssimazioni", "Il riquadro di come si arrotondano i punteggi alla terza cifra decimale: "
                              "\"Tronca (6.3333=6.333, 6.6667=6.666)\" taglia le cifre in più, \"Approssima "
                              "(6.3333=6.333, 6.6667=6.667)\" arrotonda."},
          {"Rose", "La scheda della composizione delle rose."},
          {"Rose fisse, Rose libere (abilitare in caso di utilizzo della Primavera)",
           "Rose con un numero fisso di giocatori per ruolo (indicato nel riquadro \"Giocatori in rosa\"), o "
           "rose senza limiti."},
          {"Giocatori in rosa", "Il riquadro con quanti portieri, difensori, centrocampisti e attaccanti ha ogni "
                                "rosa fissa."},
          {"Limita extracomunitari in rosa a", "Il numero massimo di extracomunitari in una rosa."},
          {"Abilita giocatori duplicati nelle squadre di Lega", "Due fantasquadre possono tesserare lo stesso "
                                                                "giocatore."},
          {"Obbliga svincolo giocatori non più in Serie A", "Prima di un acquisto vanno svincolati i giocatori "
                                                             "trasferiti all'estero o in una serie minore."},
          {"Limita acquisti e svincoli dopo la data", "Avvisa delle operazioni fatte dopo la fine del "
                                                      "calciomercato reale, alla data indicata."},
          {"Crediti", "La scheda delle regole economiche."},
          {"Gestione economica normale, Gestione economica ad Asta, Gestione economica Gran Premio",
           "Come si pagano i giocatori: all'asta con i crediti, o in base ai costi fissi dei giocatori."},
          {"Iniziali, Crediti totali, Minimi", "I crediti per l'asta, quelli dell'intera stagione e il costo "
                                               "minimo di un giocatore."},
          {"Un giocatore viene tesserato a costo 0", "Permette di tesserare il terzo portiere senza spendere "
                                                     "crediti."},
          {"Recupera crediti giocatori svincolati non più in \"Serie A\"",
           "Restituisce una parte del prezzo dei giocatori svincolati che hanno lasciato la Serie A, secondo le "
           "percentuali per chi va in una serie minore, all'estero o fra gli eliminati."},
          {"Recupera crediti giocatori svincolati ancora in \"Serie A\"",
           "Restituisce una parte del prezzo anche dei giocatori svincolati che sono ancora in Serie A."},
          {"Arrotonda Recupero Crediti per eccesso", "I crediti recuperati si arrotondano per eccesso (costo 3, "
                                                     "recupero 2)."},
          {"Mercato Libero, Prestito, Lista Infortunati",
           "Le tre schede dei costi per ruolo: l'acquisto al mercato libero, il tesseramento in prestito e "
           "l'inserimento in lista infortunati."},
          {"Costo di acquisto giocatore al Mercato Libero, Costo di tesseramento giocatore in prestito/Lista "
           "infortunati, Costo di inserimento giocatore in Lista Infortunati",
           "I riquadri dei costi, un valore per ruolo."},
          {"Unico costo per Lista Infortunati", "Un solo costo per la lista infortunati, uguale a quello del "
                                                "prestito."},
          kOk, kAnnulla, kGuida}},
        {13800, kLega, "Impostazioni Competizione",
         "Le regole di calcolo di una competizione: fonti dei voti, punti per vittoria, fasce dei gol, "
         "modificatori, panchina e sostituzioni, punti per gli eventi e moduli ammessi. Le impostazioni sono "
         "divise in otto schede.",
         {{"Automatico", "La scheda che riempie le regole da sola."},
          {"Regolamento Ufficiale, Zembola Gran Premio", "Inseriscono le regole di un campionato secondo il "
                                                         "Regolamento Ufficiale o quelle del gioco a Gran Premio."},
          {"Copia da Competizione...", "Copia le regole da un'altra competizione della lega, scelta nell'elenco "
                                       "(per esempio la Coppa con le regole del Campionato)."},
          {"Copia da altra Lega...", "Copia le regole da una competizione di un'altra lega."},
          {"Generale", "La scheda del nome, dei quotidiani dei voti e della competizione predefinita."},
          {"Usa serie di voti", "Una casella per ciascuna delle tre serie di voti (i quotidiani, con il loro nome): "
                                "quelle che la competizione usa. \"Usa tabellino gol di\" sceglie il quotidiano "
                                "per i gol e gli autogol."},
          {"Risoluzione voti 2 quotidiani, Risoluzione voti 3 quotidiani",
           "I riquadri di come si ottiene il voto quando un quotidiano dà il voto e un altro no."},
          {"Usa metodo di calcolo totale \"preciso\"", "Il totale della squadra con tutti i decimali."},
          {"Competizione predefinita (le statistiche vengono calcolate usando queste impostazioni di quotidiani "
           "e tabellino).",
           "Le statistiche dei giocatori usano le regole di questa competizione."},
          {"Auto iscrizione e generazione incontri squadre (per i gironi a Gran Premio)",
           "Le nuove squadre entrano da sole nei gironi a Gran Premio, con i loro incontri."},
          {"Punteggio", "La scheda dei punti per vittoria, della media inglese e delle fasce che convertono il "
                        "totale di una squadra in gol, anche nei tempi supplementari."},
          {"Converti Totale-squadra in gol in base alle tabelle", "Usa le tabelle delle fasce dei gol."},
          {"+, -, ↕", "Accanto a ogni tabella di fasce (gol, supplementari, modificatori): aggiungono una fascia, "
                      "rimuovono quella scelta, riordinano le fasce."},
          {"Imposta nuove fasce (2002/2003), Imposta vecchie fasce", "Riempiono la tabella con le fasce del "
                                                                     "regolamento nuovo o vecchio."},
          {"Calcolo", "La scheda delle sostituzioni, delle riserve d'ufficio, degli extracomunitari e della "
                      "composizione della panchina."},
          {"Senza limite", "Accanto a ogni numero massimo della scheda Calcolo: nessun limite."},
          {"Composizione panchina", "Il riquadro di quanti portieri, difensori, centrocampisti e attaccanti, e "
                                    "quanti giocatori in tutto, possono stare in panchina."},
          {"Regole", "La scheda delle regole speciali dei gol, ciascuna con il suo valore."},
          {"Differenza di 4 (o valore esatto), Differenza di 10 (o valore esatto), Minore di 60 (o valore esatto), "
           "Differenza minima di 3 (o valore esatto), Minore di 59 (o valore esatto)",
           "Attivano le regole speciali dei gol, con il valore indicato accanto."},
          {"Applica in partite ad eliminazione diretta (p.unica), Applica in partite ad eliminazione diretta A/R",
           "Dove si applicano la differenza di 4 e la differenza minima di 3."},
          {"Gestisci il caso \"paradosso Drevani\"", "Risolve il caso particolare della differenza minima."},
          {"Nei Supplementari non si applica la differenza di 10 se entrambe le squadre non raggiungono 18",
           "Limita la regola della differenza di 10 nei tempi supplementari."},
          {"Usa nuova gestione dei rigoristi", "Tutti i giocatori in campo possono tirare i rigori, nell'ordine "
                                               "indicato."},
          {"Modificatori", "La scheda dei modificatori, in schede proprie: Portiere, Difesa, Centr. (diff.), "
                           "Centr. (media), Attacco, ognuno con la sua tabella di fasce."},
          {"Usa modificatore portiere, Usa modificatore difesa, Usa modificatore centrocampo per differenza "
           "totali, Usa modificatore centrocampo per media, Usa modificatore attacco (attaccanti che non segnano)",
           "Attivano ciascun modificatore."},
          {"Applica solo se non ha parato rigori (2004/2005)", "Il modificatore portiere vale solo senza rigori "
                                                               "parati."},
          {"Assegna \"voto d'ufficio\" ad assenze e Riserve d'Ufficio, Assegna il \"voto d'ufficio\" ad assenze e "
           "Riserve d'Ufficio.",
           "Per difesa e centrocampo: gli assenti contano con il voto d'ufficio indicato."},
          {"Arrotonda per difetto al mezzo voto", "Il bonus dell'attaccante che non segna si arrotonda per "
                                                  "difetto al mezzo voto."},
          {"Punti azione", "La scheda dei punti di ogni evento: ammonizione, espulsione, gol, assist, rigori, "
                           "autogol, portiere imbattuto e i modificatori speciali con il loro nome; sotto, fattore "
                           "campo e voti d'ufficio."},
          {"Moduli", "La scheda dei moduli ammessi nella competizione."},
          kOk, kAnnulla, kGuida}},
        {11700, kLega, "Schema competizione",
         "Lo schema di una competizione: i gironi, i gruppi di gironi e i passaggi delle squadre dall'uno "
         "all'altro, disegnati come riquadri collegati da frecce. Un doppio clic su un riquadro lo apre per "
         "modificarlo.",
         {{"+ Girone", "Aggiunge un girone."},
          {"+ Gruppo", "Aggiunge un gruppo di gironi."},
          {"Divisioni", "Associa la competizione a una o più divisioni."},
          {"Angolo retto", "Disegna le frecce dei passaggi ad angolo retto."},
          {"OK", "Salva lo schema e genera gli incontri dei gironi."},
          kAnnulla, kGuida}},
        {11800, kLega, "Modifica Girone",
         "Un girone di una competizione: il nome, il gruppo, le squadre iscritte, gli incontri, le classifiche, "
         "i passaggi verso altri gironi e i piazzamenti. I pulsanti con le immagini accanto a ogni elenco "
         "aggiungono, modificano, rimuovono o spostano la riga scelta (il loro nome compare passandoci sopra "
         "con il mouse).",
         {{"Squadre iscritte", "Le squadre del girone con la loro posizione e i punti bonus o malus."},
          {"Incontri", "La scheda degli incontri, fantagiornata per fantagiornata; i pulsanti spostano le "
                       "giornate in avanti e creano automaticamente gli incontri."},
          {"Classifica", "La scheda dei criteri di classifica, in ordine di priorità, e di come si decide un "
                         "incontro a eliminazione finito in parità."},
          {"Calcola Supplementari (elim.), Calcola Rigori (elim.), Sorteggia (elim.), Totali Squadra (elim.)",
           "Negli incontri a eliminazione: supplementari, rigori, sorteggio o confronto dei totali."},
          {"Passaggi", "La scheda delle squadre che passano da questo girone a un altro."},
          {"Classifica generale", "La scheda dei piazzamenti: la posizione nel girone e quella nella "
                                  "competizione."},
          {"Elimina", "Elimina tutto il girone, con tutto ciò che lo riguarda."},
          {"Conferma eliminazioni", "Chiede conferma prima di ogni eliminazione."},
          kOk, kAnnulla, kGuida}},
        {11810, kLega, "Iscrivi squadra",
         "Iscrive una squadra, di questa lega o di un'altra, al girone.",
         {{"Squadra", "La squadra da iscrivere."},
          {"Altra Lega...", "Sceglie una squadra di un'altra lega."},
          {"Giornata di A di iscrizione", "Il riquadro della giornata di Serie A da cui la squadra conta nel "
                                          "girone; vale solo per le competizioni a Gran Premio."},
          {"Punti Bonus/Malus", "Il riquadro dei punti aggiunti o tolti alla classifica della squadra."},
          kOk, kAnnulla, kGuida}},
        {11820, kLega, "Modifica Incontro",
         "Un incontro di un girone: le due posizioni che si incontrano (in casa e fuori casa), il tipo "
         "dell'incontro, la fantagiornata e la giornata di Serie A su cui si gioca. I pulsanti con le immagini "
         "accanto alla fantagiornata la aggiungono, la rinominano o la eliminano con i suoi incontri.",
         {kOk, kAnnulla, kGuida}},
        {11830, kLega, "Fantagiornata",
         "Il nome di una fantagiornata, per esempio \"1a di Andata\" nei campionati o \"Semifinali\" nelle coppe.",
         {kOk, kAnnulla, kGuida}},
        {11850, kLega, "Crea/Modifica Passaggio Girone",
         "Quale squadra classificata di un girone passa a quale posizione di un altro girone, anche di un'altra "
         "lega.",
         {{"Altra Lega di arrivo..., Altra Lega di partenza...", "Collegano un girone di un'altra lega, di arrivo "
                                                                 "o di partenza."},
          kOk, kAnnulla, kGuida}},
        {11860, kLega, "Crea/Modifica Passaggio Gruppo",
         "Il passaggio delle squadre da un gruppo di gironi a un girone: la squadra classificata, fra le migliori "
         "del gruppo, e la posizione di arrivo.",
         {{"Altra Lega di arrivo...", "Collega un girone di arrivo di un'altra lega."}, kOk, kAnnulla, kGuida}},
        {11900, kLega, "Modifica Gruppo",
         "Un gruppo di gironi: i gironi che ne fanno parte, la classifica che li unisce e i passaggi verso altri "
         "gironi.",
         {{"Aggiungi, Rimuovi, Modifica", "Aggiungono, tolgono o modificano il girone, la classifica o il "
                                          "passaggio dell'elenco accanto."},
          {"Elimina", "Elimina il gruppo; i suoi gironi restano."},
          {"Sposta su, Sposta giù", "Cambiano la priorità della classifica scelta."},
          {"Classifica", "La scheda dei criteri di classifica del gruppo, in ordine di priorità."},
          {"Passaggi", "La scheda delle squadre che passano dal gruppo a un girone."},
          {"Conferma eliminazioni", "Chiede conferma prima di ogni eliminazione."}, kOk, kAnnulla, kGuida}},
        {10100, kLega, "Auto generazione incontri",
         "Genera gli incontri di un girone dai modelli di calendario, sulle giornate di Serie A. Le "
         "fantagiornate si associano alle giornate di Serie A trascinandole con il tasto destro del mouse.",
         {{"Tipo Girone", "Il tipo di girone e come sono composte le giornate."},
          {"Genera", "Inserisce le giornate del tipo scelto."}, kOk, kAnnulla, kGuida}},
        {10030, kLega, "Aggiungi classifica",
         "Aggiunge un criterio di classifica al girone, dopo quelli già presenti; la sua priorità si cambia poi "
         "con i pulsanti Su e Giu.",
         {kOk, kAnnulla, kGuida}},
        {12500, kLega, "Gestione divisioni",
         "Le divisioni della lega, per dividere le squadre in serie o categorie, e la divisione di ogni "
         "fantasquadra.",
         {{"Abilita Divisioni", "Attiva le divisioni per la lega; ne servono almeno due."},
          {"Aggiungi", "Aggiunge una divisione."},
          {"Rinomina", "Cambia il nome della divisione scelta."},
          {"Elimina", "Elimina la divisione scelta."}, kOk, kAnnulla, kGuida}},
        {12510, kLega, "Seleziona Divisioni",
         "Le divisioni che partecipano a una competizione: gli incontri si giocano solo fra squadre delle "
         "divisioni scelte.",
         {kOk, kAnnulla, kGuida}},
    };
}

} // namespace qvr::programma
