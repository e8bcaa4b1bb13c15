/*
 * Supplies the help topics for playing a matchday, in the order a user goes through it: line-ups
 * first, then grades, then results. The texts tie the windows into that path: "OK -> Voti" leads
 * from the line-ups to the grades and "OK->Risultati" from the grades to the calculation, while
 * the Best 11 window hands its proposal back to the line-ups. The topics after the calculation
 * describe the warnings about incomplete line-ups and the choice of substitutes. The code only
 * returns these descriptions; a change here alters the help and not how a matchday is calculated.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// Each topic carries kGiornata as its heading. The shared entries kOk, kAnnulla and kGuida close
// most lists, but a window whose button does something particular words it in place: in 13400, OK
// also calculates the matches not yet seen and generates the following ones, and Annulla drops all
// the calculations of the matchday; in 11530, OK carries the proposed line-up to the line-ups
// window. Topic 11500 has Aiuto where the others have Guida. Topic 13410 offers Ignora and
// Correggi in place of OK and Annulla, and 13420 has no Annulla at all, so the shared entries
// cannot be added to every topic blindly.
QList<ArgomentoGuida> ArgomentiGiornata()
{
    // Labels are kept character by character as text, so "Inserisci >>", "<< Rimuovi", "Drag &
    // Drop" and "OK->Risultati" hold signs that a writer of HTML pages has to escape, or part of
    // the label would be read as markup. The entry "..." in 13400 is likewise a real label, the
    // button beside each player, and not an omission. Counts in the descriptions are typed by
    // hand: 11520 says six tabs, which are Giornate, MV/FM, T/CF, Affidabilità, Andamento and
    // Disponibilità among its entries, so adding or dropping a tab means changing the number too.
    // In 11510 the meaning of Annulla, a line that names no player, stands in the description,
    // since its entry is the shared one.
    return {
        {11500, kGiornata, "Formazioni",
         "Le formazioni delle squadre per una giornata di Serie A: titolari, panchina e rigoristi, scelti dalla "
         "rosa e disposti in campo secondo il modulo. La squadra si sceglie in alto; la formazione si vede come "
         "campo (Grafica) o come elenco (Testo).",
         {{"Inserisci >>", "Mette in formazione il giocatore scelto nella rosa (anche con un doppio clic o "
                           "trascinandolo)."},
          {"<< Rimuovi", "Toglie dalla formazione il giocatore scelto."},
          {"Rimuovi selezionato", "Toglie il giocatore selezionato nella formazione."},
          {"Svuota", "Svuota la formazione."},
          {"Copia", "Copia la formazione che la squadra ha in un'altra competizione."},
          {"Precedente", "Copia la formazione dell'ultimo incontro giocato."},
          {"Invia messaggio", "Invia la formazione per posta elettronica."},
          {"Ricevi posta", "Importa le formazioni ricevute per posta elettronica."},
          {"Best 11", "Suggerisce la formazione migliore (finestra Best 11)."},
          {"Stampa..., Esporta..., Invia...", "Stampano, esportano o inviano le formazioni."},
          {"Ins. Veloce, Drag & Drop", "Si scrive il nome di un giocatore per inserirlo; sulla casella si "
                                       "trascina un messaggio o un file di formazione, o con il clic destro si "
                                       "incollano gli appunti."},
          {"Modulo", "Dispone i titolari secondo uno dei moduli ammessi."},
          {"Inferiorità", "Permette di giocare in inferiorità numerica, con 8, 9 o 10 giocatori."},
          {"Inseriti", "Il riquadro con quanti giocatori per ruolo sono in formazione."},
          {"Grafica, Testo", "Le due viste della formazione: il campo con le maglie (della squadra di A o della "
                             "fantasquadra) e la panchina, oppure l'elenco."},
          {"Rig.(opz.)", "La scheda dei rigoristi, facoltativa: l'ordine in cui i giocatori tirano i rigori."},
          {"Su, Giù", "Spostano il rigorista scelto nell'ordine dei tiratori."},
          {"OK", "Salva le formazioni e chiude la finestra."},
          {"OK -> Voti", "Salva e passa alla finestra di inserimento voti."},
          {"Annulla", "Chiude la finestra senza salvare."},
          {"Aiuto", "Apre questa pagina."}}},
        {11510, kGiornata, "Riconoscimento formazione",
         "Il riconoscimento di una formazione scritta come testo: per una linea che non indica un giocatore "
         "riconosciuto, si sceglie il giocatore giusto nell'elenco, o si preme Annulla se la linea non indica un "
         "giocatore.",
         {{"Stop", "Ferma il riconoscimento."},
          {"Non leggere altre linee", "Ignora il resto del testo."}, kOk, kAnnulla, kGuida}},
        {11520, kGiornata, "Impostazioni Best11",
         "Come la Best 11 valuta i giocatori, in sei schede.",
         {{"Giornate", "La scheda delle giornate su cui si calcolano le medie."},
          {"MV/FM", "La scheda del peso della media voto e della fantamedia, ruolo per ruolo (Portiere, "
                    "Difensore, Centrocampista, Attaccante) o con valori uguali per tutti."},
          {"Rapporto Media Voto / Fantamedia", "Il riquadro del cursore che divide il peso fra media voto e "
                                               "fantamedia."},
          {"Rapporto Valore Totale / Valore CF", "Il riquadro del cursore che divide il peso fra il valore su "
                                                 "tutte le partite e quello in casa o fuori."},
          {"Rapporto Andamento MV / Andamento FM", "Il riquadro del cursore che divide il peso fra l'andamento "
                                                   "della media voto e quello della fantamedia."},
          {"Valori uguali", "Lo stesso rapporto per tutti i ruoli."},
          {"T/CF", "La scheda del peso del valore totale rispetto a quello in casa o fuori, e della preferenza "
                   "per i giocatori in casa."},
          {"Affidabilità", "La scheda dell'affidabilità minima dei giocatori."},
          {"Andamento", "La scheda del peso dell'andamento delle medie e della preferenza per i giocatori in "
                        "crescita."},
          {"Disponibilità", "La scheda della disponibilità minima dei giocatori."},
          kOk, kAnnulla, kGuida}},
        {11530, kGiornata, "Best 11",
         "La formazione migliore proposta per la squadra, titolari e riserve, con i valori di ogni giocatore "
         "della rosa.",
         {{"Impostazioni...", "Apre le impostazioni della Best 11."},
          {"Ricalcola", "Ricalcola la formazione migliore, annullando le modifiche fatte a mano."},
          {"Scarica disponibilità", "Scarica dal portale la disponibilità dei giocatori."},
          {"OK", "Porta la formazione proposta nella finestra Formazioni."}, kAnnulla, kGuida}},
        {11000, kGiornata, "Inserimento Voti",
         "I voti e gli eventi dei giocatori di una giornata di Serie A, squadra per squadra.",
         {{"Squadra", "La squadra di Serie A di cui si inseriscono i voti."},
          {"Visualizza solo i giocatori necessari al calcolo", "Mostra solo i giocatori schierati nelle "
                                                               "formazioni delle fantasquadre."},
          {"Unifica la gestione di gol/autogol", "Gol e autogol non si separano in base al quotidiano."},
          {"Partite sospese", "Il riquadro delle partite sospese, i cui giocatori prendono tutti 6."},
          {"Importa", "Importa i voti dal file scaricato da Internet."},
          {"OK->Risultati", "Salva i voti e passa al calcolo dei risultati."}, kOk, kAnnulla, kGuida}},
        {13400, kGiornata, "Calcolo Risultati",
         "Il calcolo degli incontri di una giornata: per ogni incontro le formazioni con voti e modifiche, i "
         "modificatori di portiere, difesa, centrocampo, modulo e attacco, il fattore campo, il totale e i gol. "
         "Con OK i risultati vengono memorizzati e si generano gli incontri successivi.",
         {{"Incontro", "L'incontro mostrato; sceglierlo lo calcola."},
          {"per incontri Normali, per incontri GP", "Le due schede dei totali: quella degli incontri fra due "
                                                    "squadre e quella del Gran Premio; la scheda segue l'incontro "
                                                    "scelto."},
          {"...", "Accanto a ogni giocatore, modifica il suo punteggio."},
          {"Sostituzioni...", "Le sostituzioni di una squadra (finestra Selezione sostituzioni)."},
          {"Supplementari e rigori...", "I supplementari e i rigori di un incontro a eliminazione."},
          {"Ricalcola", "Calcola di nuovo l'incontro."},
          {"Formazione casa..., Formazione ospite...", "Corregge la formazione di una squadra."},
          {"Stampa..., Esporta..., Invia...", "Il resoconto della giornata."},
          {"Guida", "Apre questa pagina."},
          {"OK", "Calcola gli incontri non ancora visti, genera gli incontri successivi e memorizza tutto."},
          {"Annulla", "Annulla tutti i calcoli della giornata."}}},
        {13410, kGiornata, "Controllo formazioni",
         "Le squadre con la formazione titolare mancante o incompleta (i loro incontri non vengono calcolati) e, "
         "come semplice avvertimento, quelle con meno riserve del massimo.",
         {{"Ignora", "Prosegue ignorando le segnalazioni: le squadre con formazioni volutamente errate vengono "
                     "calcolate lo stesso."},
          {"Correggi", "Torna alla finestra delle formazioni per correggerle."}, kGuida}},
        {13420, kGiornata, "Selezione sostituzioni",
         "Le sostituzioni di una squadra in un incontro, quando più riserve possono entrare di quante ne permetta "
         "la competizione: per ogni riserva il ruolo (R), chi entra e chi esce, il voto e il totale; si spunta "
         "Sel per chi entra. La sostituzione del portiere è obbligatoria.",
         {kOk, kGuida}},
    };
}

} // namespace qvr::programma
