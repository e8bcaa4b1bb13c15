/*
 * Builds the Italian guide text for the player-market window and its related dialogs, as a fixed
 * list of topics with no logic and no stored state. The first topic describes the main window, and
 * its entries name by title the dialogs whose topics follow, so a reader can get from a button to
 * the page that explains it. Every topic is filed under the section constant kMercato and closes
 * its entries with the shared kOk, kAnnulla and kGuida. Those names and the ArgomentoGuida type
 * arrive through the included header, so a change there reaches all the topics at once.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// The list is built anew from literals on every call and returned by value, so a caller can sort
// or edit its own result without touching a later one. The leading numbers are distinct but do not
// ascend (10300 comes first, 10020 second), so a lookup has to compare numbers and cannot assume a
// sorted list. Titles are also quoted inside other topics as plain text that the compiler cannot
// check: renaming "Configura barra" in 10900 means changing the "Conf" entry of 10300 too, or the
// guide would send readers to a window name that no longer exists.
QList<ArgomentoGuida> ArgomentiMercato()
{
    // Fields are filled by position: number, section, title, summary, then term and explanation
    // pairs. Title and summary are both text, so swapping them could go unnoticed. Adjacent
    // literals join with nothing between them, hence the space before a closing quote: "gli " and
    // "svincoli" give "gli svincoli". A comma lost between two literals would likewise merge them.
    // One pair may cover several controls, as in "Tutti, Nessuno". Topics 13200 and 12900 have
    // just the three shared entries because their summaries say everything. Topic 11100 also
    // serves the "Campi personali" and "Modifica campo testuale" windows, so its entries must keep
    // describing those two.
    return {
        {10300, kMercato, "Calciomercato e Mercato Libero",
         "L'asta iniziale e il mercato libero: le rose delle squadre, i giocatori liberi, gli acquisti, gli "
         "svincoli, gli scambi, la lista infortunati e i movimenti di crediti. In fondo alla finestra scorre la "
         "barra con lo stato delle squadre. Le operazioni diventano definitive con OK; Annulla le annulla tutte, "
         "dopo conferma.",
         {{"Squadra", "La squadra di cui si vedono rosa, crediti e movimenti."},
          {"Calciomercato", "La scheda della rosa della squadra e dei giocatori liberi, con i crediti a "
                            "disposizione e il massimo per un giocatore."},
          {"In lista", "Il riquadro dei giocatori liberi: la squadra di Serie A scelta nell'elenco, o Tutte, e i "
                       "ruoli delle caselle accanto."},
          {"Tutte", "Mostra fra i liberi i giocatori di tutte le squadre di Serie A."},
          {"+", "Nella rosa, accanto a un tesserato, ne modifica i dati (costo, contratto); nei movimenti, accanto a "
                "una voce, la modifica (finestra Movimenti)."},
          {"Cerca giocatore", "Cerca un giocatore libero per nome."},
          {"Ordine", "Cambia l'ordinamento della lista dei liberi (finestra Ordinamento)."},
          {"Acquista", "Compra il giocatore libero scelto per la squadra (finestra Acquista calciatore)."},
          {"Svincola", "Svincola il giocatore scelto dalla rosa, con il recupero dei crediti previsto."},
          {"Scambia", "Svincola il giocatore scelto e acquista al suo posto quello scelto fra i liberi."},
          {"Infortunati", "Il riquadro della lista infortunati: Inserisci vi mette il giocatore scelto della rosa, "
                          "Recupera lo reintegra (finestra Recupera infortunato)."},
          {"Calciomercato Terminato", "La squadra ha finito l'asta ed è nel mercato libero: serve per calcolare i "
                                      "risultati."},
          {"Sostituisci", "Sostituisce nella rosa il giocatore scelto con uno libero."},
          {"Gestione", "La scheda delle squadre della lega, dei giocatori ceduti e di quelli in lista "
                       "infortunati."},
          {"Squadre", "Il riquadro dei pulsanti che gestiscono le squadre della lega."},
          {"Dati squadra", "Nome, presidente, posta elettronica e gli altri dati della squadra (finestra Dati "
                           "fantasquadra)."},
          {"Aggiungi squadra, Elimina squadra", "Aggiunge una squadra alla lega o elimina quella scelta."},
          {"Importa squadra", "Importa una squadra, con la sua rosa, da un'altra lega (finestra Importazione "
                              "Rosa)."},
          {"Scarica disponibilità", "Scarica dal portale la disponibilità dei giocatori."},
          {"Trattative", "La scheda degli scambi fra due squadre: con chi si tratta, i giocatori che la squadra "
                         "acquista e vende e i crediti che paga o riceve."},
          {"Acquista giocatore/i, Vende giocatore/i, Paga questa cifra, Riceve questa cifra",
           "Le parti della trattativa, con il massimo che ciascuna squadra può spendere."},
          {"Concludi la trattativa!", "Registra lo scambio impostato."},
          {"Movimenti", "La scheda del bilancio della squadra: i crediti dell'asta, quelli totali, il bonus o "
                        "malus e ogni entrata e uscita."},
          {"Aggiungi movimento", "Aggiunge una voce al bilancio della squadra (finestra Movimenti)."},
          {"Stampa, Esporta, Invia", "Stampano, esportano o inviano per posta la rosa della squadra."},
          {"Conf", "Configura la barra delle squadre (finestra Configura barra)."},
          {"Stop", "Ferma lo scorrimento della barra."},
          kOk, kAnnulla, kGuida}},
        {10020, kMercato, "Acquista calciatore",
         "L'acquisto di un giocatore: il ruolo di tesseramento, il prezzo entro i crediti massimi della squadra "
         "e gli anni di contratto.",
         {{"In prestito", "Il giocatore viene tesserato in prestito, al costo del prestito."},
          {"Primavera", "Il giocatore arriva dal settore giovanile."}, kOk, kAnnulla, kGuida}},
        {10900, kMercato, "Configura barra",
         "Che cosa mostra la barra scorrevole delle squadre in fondo alla finestra del calciomercato, e a che "
         "velocità scorre; l'anteprima mostra il risultato.",
         {{"Nome squadra, Abbreviato, Nome presidente", "Come è indicata ogni squadra."},
          {"Crediti totali rimanenti, Crediti massimi per un giocatore", "I crediti mostrati."},
          {"Numero giocatori da acquistare, Ruoli non ancora coperti", "Quanto manca a completare la rosa."},
          {"Velocità di scorrimento", "Quanto veloce scorre la barra."}, kOk, kAnnulla, kGuida}},
        {13200, kMercato, "Ordinamento",
         "La priorità dei criteri (Codice, Fantamiliardi, Nome, Ruolo, Squadra) con cui è ordinata la lista "
         "dei giocatori liberi; si spostano con i pulsanti freccia, in alto o in basso.",
         {kOk, kAnnulla, kGuida}},
        {11400, kMercato, "Movimenti",
         "Una voce del bilancio crediti di una squadra: entrata o uscita, descrizione, valore e giornata.",
         {{"Elimina", "Elimina la voce, dopo conferma."}, kOk, kAnnulla, kGuida}},
        {12900, kMercato, "Recupera infortunato",
         "Reintegra in rosa un giocatore della lista infortunati: si sceglie il giocatore nell'elenco, che "
         "mostra anche chi lo ha sostituito.",
         {kOk, kAnnulla, kGuida}},
        {12100, kMercato, "Importazione Rosa",
         "Importa in questa lega la rosa di una squadra di un'altra lega, giocatore per giocatore.",
         {{"Giocatori trovati", "Il riquadro dei giocatori presenti anche nell'archivio di quest'anno: si "
                                "scelgono quelli da importare."},
          {"Tutti, Nessuno", "Scelgono tutti i giocatori o nessuno."},
          {"Giocatori non trovati", "Il riquadro dei giocatori che l'archivio di quest'anno non ha, o ha con un "
                                    "altro nome."},
          {"Importa come...", "Importa il giocatore non trovato come il giocatore dell'archivio scelto."},
          {"Contratto", "Il riquadro di come cambia il contratto dei giocatori importati: Incrementa o Decrementa "
                        "di un anno."},
          {"Importa anche i dati della fantasquadra", "Importa anche nome della squadra, presidente, posta "
                                                      "elettronica."},
          kOk, kAnnulla, kGuida}},
        {11100, kMercato, "Dati fantasquadra",
         "I dati di una fantasquadra (dalla finestra Squadra o dal calciomercato): nome, allenatore e recapiti, "
         "codici di accesso, crediti bonus, la divisa e i campi personali. Anche le finestre \"Campi personali\" "
         "e \"Modifica campo testuale\" rimandano a questa pagina.",
         {{"Generale", "La scheda di nome, allenatore, posta elettronica, telefoni e crediti bonus o malus."},
          {"Presidente di lega", "La squadra è del presidente della lega."},
          {"Codici di accesso", "Il riquadro del codice e della password della squadra."},
          {"Divisa", "La scheda della divisa: i pulsanti < e > cambiano la forma, e i pulsanti Maglia, "
                     "Pantaloncini e Calzettoni i colori."},
          {"Modifica campi", "Apre la finestra Campi personali; i valori dei campi si cambiano con un doppio clic "
                             "nella griglia."},
          {"Campi personali", "La finestra dei campi personali della lega: Aggiungi, Rinomina, Rimuovi (con i "
                              "valori salvati nelle squadre), Su e Giù per l'ordine."},
          {"Modifica campo testuale", "La finestra del valore di un campo di testo lungo."},
          kOk, kAnnulla, kGuida}},
    };
}

} // namespace qvr::programma
