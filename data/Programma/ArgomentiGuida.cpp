#include "data/Programma/ArgomentiGuida.h"

namespace qvr::programma {

namespace {

// The headings of the index, in the order the index shows them.
constexpr const char *kProgramma = "Il programma";
constexpr const char *kLega = "Leghe e competizioni";
constexpr const char *kMercato = "Calciomercato";
constexpr const char *kGiornata = "Formazioni, voti e risultati";
constexpr const char *kArchivio = "Archivio giocatori";
constexpr const char *kViste = "Classifiche e statistiche";
constexpr const char *kServizi = "Stampa, posta e documenti";

// Buttons most dialogs share.
constexpr VoceGuida kOk{"OK", "Conferma le modifiche e chiude la finestra."};
constexpr VoceGuida kAnnulla{"Annulla", "Chiude la finestra senza salvare nulla."};
constexpr VoceGuida kGuida{"Guida", "Apre questa pagina."};

} // namespace

const QList<ArgomentoGuida> &ArgomentiGuida()
{
    static const QList<ArgomentoGuida> argomenti{
        // The program.
        {1040, kProgramma, "Domande frequenti",
         "Le risposte ai dubbi più comuni. Vi si arriva dall'Aiuto guidato (menu ?, Aiuto!!!).",
         {{"Non vedo nessuna lega", "Alla prima esecuzione il programma copia nella cartella Quorvane dei Documenti "
                                    "la lega dimostrativa: sceglila nella casella delle leghe della barra Standard. "
                                    "Con Nuova Lega ne crei una tua."},
          {"Non posso calcolare i risultati", "Tutte le squadre devono aver chiuso il calciomercato, le formazioni "
                                              "della giornata devono essere complete e i voti inseriti."},
          {"I numeri hanno la virgola sbagliata", "Il programma usa la virgola come separatore decimale e il punto "
                                                  "per le migliaia; all'avvio li imposta da sé."},
          {"Dove sono i miei dati?", "Nella cartella Quorvane della cartella Documenti: le leghe nella cartella "
                                     "DATA, i backup in AUTOBKP, i siti in siti."}}},
        {12600, kProgramma, "Opzioni",
         "Le opzioni del programma (menu File, Opzioni QVR...), divise in dieci schede: Generale, Esportazioni, "
         "Colori, MP3, Calendario, Sfondo, Registro voti, Internet, Compressione, HTML. Sono salvate nel file "
         "QVR.ini della cartella dei dati.",
         {{"Generale", "Backup automatici (all'avvio, alla chiusura, dopo il calcolo, dopo il calciomercato, alla "
                       "creazione di una lega), la loro cartella e quanti livelli tenere, il riavvio delle finestre "
                       "aperte, la bassa priorità durante i lavori lunghi."},
          {"Esportazioni", "La cartella e il formato (HTML, Excel, testo) delle esportazioni e degli invii."},
          {"Colori", "Le soglie di voto per ruolo che colorano le celle dei voti."},
          {"MP3", "La riga di comando del codificatore dei messaggi vocali."},
          {"Calendario", "L'orientamento del calendario delle giornate."},
          {"Sfondo", "Lo sfondo della finestra principale: sfumatura, colore o immagine."},
          {"Registro voti", "Che cosa mostra il registro dei voti."},
          {"Internet", "Proxy e autenticazione per gli scaricamenti."},
          {"Compressione", "Il tipo di compressione di backup, documenti, esportazioni e allegati."},
          {"HTML", "L'editor HTML da usare."},
          kOk, kAnnulla, kGuida}},

        // Leagues and competitions.
        {13910, kLega, "Impostazioni Lega",
         "Crea una nuova lega (Nuova Lega) o modifica quella aperta (Impostazioni Lega...): nome, stagione, "
         "archivio dei giocatori, numero di squadre, rose e regole economiche.",
         {{"Nome lega e stagione", "Il nome e la stagione danno il nome al file della lega; Rinomina e Mod li "
                                   "cambiano per la lega aperta."},
          {"Archivio", "L'anno e il nome dell'archivio dei giocatori; leghe dello stesso archivio lo condividono."},
          {"Rose fisse / Rose libere", "Quanti giocatori per ruolo ha ogni rosa, oppure rose senza limiti."},
          {"Crediti", "Crediti iniziali, totali e minimi, costi di acquisto, prestito e infortunio per ruolo."},
          {"Recupero crediti", "Le percentuali recuperate quando un giocatore lascia la Serie A o viene svincolato."},
          {"Continuazione Lega...", "Prepara la stagione successiva partendo da un'altra lega."},
          kOk, kAnnulla, kGuida}},
        {13800, kLega, "Impostazioni Competizione",
         "Le regole di calcolo di una competizione: fonti dei voti, punti per vittoria, bonus e malus degli "
         "eventi, fasce di conversione dei punti in gol, moduli ammessi, panchina e sostituzioni.",
         {{"Risoluzione voti", "Come si combinano i voti di due o tre quotidiani."},
          {"Eventi", "I punti di gol, assist, rigori, ammonizioni, espulsioni e gol subiti per ruolo."},
          {"Fasce", "Da quanti punti si segna un gol, e ogni quanti punti uno in più, anche nei supplementari."},
          {"Composizione panchina", "Quanti giocatori per ruolo possono stare in panchina e quante sostituzioni."},
          {"Preimpostazioni", "Applicano le regole ufficiali di una stagione o quelle di un'altra competizione."},
          kOk, kAnnulla, kGuida}},
        {11700, kLega, "Schema competizione",
         "Lo schema di una competizione: i gironi, i gruppi di gironi e i passaggi delle squadre dall'uno "
         "all'altro, disegnati come riquadri collegati da frecce.",
         {{"+ Girone", "Aggiunge un girone."},
          {"+ Gruppo", "Aggiunge un gruppo di gironi."},
          {"Divisioni", "Sceglie le divisioni che partecipano."},
          {"Angolo retto", "Disegna le frecce dei passaggi ad angolo retto."},
          {"Doppio clic su un riquadro", "Apre il girone o il gruppo per modificarlo."},
          kOk, kAnnulla, kGuida}},
        {11800, kLega, "Modifica Girone",
         "Un girone di una competizione: le squadre iscritte, le giornate con gli accoppiamenti, i criteri di "
         "classifica e i piazzamenti.",
         {{"Squadre iscritte", "Le squadre del girone e la loro posizione nel calendario."},
          {"Giornate", "Le fantagiornate del girone e gli incontri di ciascuna."},
          {"Calcola Supplementari, Calcola Rigori, Sorteggia, Totali Squadra", "Come si decide un incontro a "
                                                                               "eliminazione finito in parità."},
          {"Conferma eliminazioni", "Chiede conferma prima di eliminare giornate o incontri."},
          kOk, kAnnulla, kGuida}},
        {11810, kLega, "Iscrivi squadra",
         "Iscrive una squadra, di questa lega o di un'altra, a una posizione del girone.",
         {{"Altra Lega...", "Sceglie una squadra di un'altra lega."},
          {"Giornata di A di iscrizione", "Da quale giornata di Serie A la squadra conta nel girone."},
          {"Punti Bonus/Malus", "Punti aggiunti o tolti in classifica."},
          kOk, kAnnulla, kGuida}},
        {11820, kLega, "Modifica Incontro",
         "Un accoppiamento di una fantagiornata: le due posizioni che si incontrano, il tipo di incontro e la "
         "giornata di Serie A su cui si gioca. La stessa finestra rinomina una giornata.",
         {kOk, kAnnulla, kGuida}},
        {11830, kLega, "Fantagiornata", "Il nome di una fantagiornata e la giornata di Serie A a cui è legata.",
         {kOk, kAnnulla, kGuida}},
        {11850, kLega, "Crea/Modifica Passaggio Girone",
         "Quale piazzamento di un girone passa a quale posizione di un altro girone, anche di un'altra lega.",
         {{"Altra Lega di arrivo... / di partenza...", "Collega un girone di un'altra lega."}, kOk, kAnnulla,
          kGuida}},
        {11860, kLega, "Crea/Modifica Passaggio Gruppo",
         "Il passaggio delle squadre da un gruppo di gironi a un girone, per piazzamento nel gruppo.",
         {kOk, kAnnulla, kGuida}},
        {11900, kLega, "Modifica Gruppo",
         "Un gruppo di gironi: i gironi che ne fanno parte e la classifica che li unisce.",
         {{"Conferma eliminazioni", "Chiede conferma prima di togliere un girone dal gruppo."}, kOk, kAnnulla,
          kGuida}},
        {10100, kLega, "Auto generazione incontri",
         "Genera gli accoppiamenti di un girone all'italiana dai modelli di calendario, su una serie di giornate "
         "di Serie A.",
         {{"Andata, ritorno, campo neutro", "Quante volte le squadre si incontrano e con quale fattore campo."},
          {"Giornate", "Le giornate di Serie A a cui assegnare le fantagiornate."}, kOk, kAnnulla, kGuida}},
        {10030, kLega, "Aggiungi classifica",
         "Aggiunge un criterio di classifica al girone: punti, scontri diretti, differenza reti, totali...",
         {kOk, kAnnulla, kGuida}},
        {12500, kLega, "Gestione divisioni",
         "Le divisioni della lega, per dividere le squadre in serie o categorie.",
         {{"Abilita Divisioni", "Attiva le divisioni per la lega."},
          {"Aggiungi, Rinomina, Elimina", "Gestiscono l'elenco delle divisioni."}, kOk, kAnnulla, kGuida}},
        {12510, kLega, "Seleziona Divisioni", "Le divisioni che partecipano a una competizione.",
         {kOk, kAnnulla, kGuida}},

        // The transfer market.
        {10300, kMercato, "Calciomercato e Mercato Libero",
         "L'asta iniziale e il mercato libero: le rose delle squadre, i giocatori liberi, gli acquisti, gli "
         "svincoli, gli scambi, l'infermeria e i movimenti di crediti.",
         {{"Squadra", "La squadra di cui si vedono rosa, crediti e movimenti."},
          {"Cerca giocatore, Ordine", "Cercano fra i giocatori liberi e ne cambiano l'ordinamento."},
          {"Acquista", "Compra il giocatore libero scelto per la squadra."},
          {"Svincola, Scambia", "Svincola un giocatore con il recupero dei crediti, o lo sostituisce al mercato "
                                "libero."},
          {"Inserisci, Recupera", "Mette un giocatore in infermeria e lo reintegra in rosa."},
          {"Calciomercato Terminato", "Chiude la fase di mercato della squadra: serve per calcolare i risultati."},
          {"Dati squadra, Aggiungi squadra, Elimina squadra, Importa squadra", "Gestiscono le squadre della lega."},
          {"Concludi la trattativa!", "Registra lo scambio impostato fra due squadre."},
          {"Aggiungi movimento", "Aggiunge una voce di crediti al bilancio della squadra."},
          {"Scarica disponibilità", "Legge la lista dei giocatori disponibili."},
          {"Stampa, Esporta, Invia", "Stampano, esportano o inviano la rosa."},
          {"Conf, Stop", "Configurano o fermano la barra scorrevole delle squadre."}, kOk, kAnnulla, kGuida}},
        {10020, kMercato, "Acquista calciatore",
         "L'acquisto di un giocatore: il prezzo, entro i crediti massimi della squadra, e il contratto.",
         {{"Crediti", "Il prezzo pagato; accanto, il massimo che la squadra può spendere."},
          {"Contratto", "Gli anni di contratto."},
          {"In prestito, Primavera", "Acquisto in prestito o dal settore giovanile."}, kOk, kAnnulla, kGuida}},
        {10900, kMercato, "Configura barra",
         "Che cosa mostra la barra scorrevole delle squadre in fondo alla finestra del calciomercato, e a che "
         "velocità scorre.",
         {{"Nome squadra, Abbreviato, Nome presidente", "Come è indicata ogni squadra."},
          {"Crediti totali rimanenti, Crediti massimi per un giocatore", "I crediti mostrati."},
          {"Numero giocatori da acquistare, Ruoli non ancora coperti", "Quanto manca a completare la rosa."},
          kOk, kAnnulla, kGuida}},
        {13200, kMercato, "Ordinamento",
         "La priorità dei criteri con cui è ordinata la lista dei giocatori liberi; si spostano con i tasti "
         "freccia.",
         {kOk, kAnnulla, kGuida}},
        {11400, kMercato, "Movimenti",
         "Una voce del bilancio crediti di una squadra: importo, descrizione e giornata.",
         {{"Elimina", "Elimina la voce, dopo conferma."}, kOk, kAnnulla, kGuida}},
        {12900, kMercato, "Recupera infortunato",
         "Reintegra in rosa un giocatore dell'infermeria, scegliendo chi gli cede il posto.",
         {kOk, kAnnulla, kGuida}},
        {12100, kMercato, "Importazione Rosa",
         "Importa in questa lega la rosa di una squadra di un'altra lega, giocatore per giocatore.",
         {{"Tutti, Nessuno", "Scelgono tutti i giocatori o nessuno."},
          {"Importa come...", "Importa il giocatore scelto come un altro giocatore dell'archivio."},
          {"Incrementa, Decrementa", "Come cambiano i crediti della squadra."}, kOk, kAnnulla, kGuida}},

        // Line-ups, grades and results.
        {11500, kGiornata, "Formazioni",
         "Le formazioni delle squadre per una giornata di Serie A: titolari, panchina e rigoristi, scelti dalla "
         "rosa e disposti in campo secondo il modulo.",
         {{"Squadra", "La squadra e l'incontro di cui si inserisce la formazione."},
          {"Rosa", "Un doppio clic o un trascinamento mette il giocatore in campo o in panchina."},
          {"Modulo", "Dispone i titolari secondo uno dei moduli ammessi."},
          {"Rigoristi", "L'ordine dei tiratori dei rigori."},
          {"Invia", "Invia per posta il messaggio della formazione; con Ctrl lo copia negli appunti e può "
                    "salvarlo nel file formmsg.txt."},
          {"Ricevi", "Legge le formazioni arrivate per posta o incollate come testo."},
          {"Best 11", "Propone la formazione migliore."}, kOk, kAnnulla, kGuida}},
        {11510, kGiornata, "Riconoscimento formazione",
         "Il riconoscimento di una formazione scritta come testo: per ogni nome non riconosciuto si sceglie il "
         "giocatore giusto.",
         {{"Stop", "Ferma il riconoscimento."}, {"Non leggere altre linee", "Ignora il resto del testo."}, kOk,
          kAnnulla, kGuida}},
        {11520, kGiornata, "Impostazioni Best11",
         "Come la Best 11 valuta i giocatori: medie, affidabilità e pesi.", {kOk, kAnnulla, kGuida}},
        {11530, kGiornata, "Best 11",
         "La formazione migliore proposta per la squadra, con i valori di ogni giocatore.",
         {{"Impostazioni...", "Apre le impostazioni della Best 11."}, {"Ricalcola", "Ricalcola la proposta."},
          {"Scarica disponibilità", "Legge la lista dei giocatori disponibili."}, kOk, kAnnulla, kGuida}},
        {11000, kGiornata, "Inserimento Voti",
         "I voti e gli eventi dei giocatori di una giornata di Serie A, squadra per squadra.",
         {{"Squadra", "La squadra di Serie A di cui si inseriscono i voti."},
          {"Visualizza solo i giocatori necessari al calcolo", "Mostra solo chi è schierato nelle formazioni."},
          {"Unifica la gestione di gol/autogol", "Un solo valore di gol e autogol per tutti i quotidiani."},
          {"Importa", "Importa i voti da un file."},
          {"OK->Risultati", "Salva i voti e passa al calcolo dei risultati."}, kOk, kAnnulla, kGuida}},
        {13400, kGiornata, "Calcolo Risultati",
         "Il calcolo degli incontri di una giornata: per ogni incontro le formazioni con voti, bonus e malus, "
         "le sostituzioni, il totale e i gol. Con OK i risultati vengono memorizzati e si generano gli incontri "
         "successivi.",
         {{"Incontro", "L'incontro mostrato; sceglierlo lo calcola e lo memorizza."},
          {"Sostituzioni...", "Le sostituzioni di una squadra."},
          {"Supplementari e rigori...", "I supplementari e i rigori di un incontro a eliminazione."},
          {"Formazione casa... / ospite...", "Corregge la formazione di una squadra."},
          {"Ricalcola", "Calcola di nuovo l'incontro."},
          {"Stampa..., Esporta..., Invia...", "Il resoconto della giornata."},
          {"OK", "Calcola gli incontri non ancora visti, genera gli incontri successivi e memorizza tutto."},
          {"Annulla", "Annulla tutti i calcoli della giornata."}, kGuida}},
        {13410, kGiornata, "Controllo formazioni",
         "Le formazioni mancanti o incomplete trovate prima del calcolo, e le panchine più corte del permesso.",
         {{"Ignora", "Prosegue: gli incontri con formazioni errate non vengono calcolati."},
          {"Correggi", "Torna indietro per correggere le formazioni."}, kGuida}},
        {13420, kGiornata, "Selezione sostituzioni",
         "Le sostituzioni di una squadra in un incontro: quali giocatori della panchina entrano al posto di chi "
         "non ha voto.",
         {kOk, kGuida}},

        // The player archive.
        {11300, kArchivio, "Squadre di Serie A",
         "L'archivio dei giocatori: le squadre di Serie A con i loro giocatori, le maglie e i dati.",
         {{"Squadre", "Scegli la squadra di Serie A."},
          {"Giocatori", "Doppio clic per modificare un giocatore."},
          {"Stampa, Esporta, Invia", "La rosa della squadra."}, kOk, kAnnulla, kGuida}},
        {11310, kArchivio, "Aggiungi giocatore",
         "Un nuovo giocatore dell'archivio: nome, ruolo, squadra, quotazione e provenienza.",
         {{"Extracomunitario", "Il giocatore conta fra gli extracomunitari."},
          {"Provenienza", "Da una serie minore italiana o dall'estero."}, kOk, kAnnulla, kGuida}},
        {11320, kArchivio, "Trasferisci giocatore",
         "Sposta un giocatore in un'altra squadra, anche fuori dalla Serie A.",
         {{"Trasferire a {SERIE MINORE}, {SERIE ESTERA}, {ELIMINATA}", "Dove va il giocatore che lascia la "
                                                                      "Serie A."},
          kOk, kAnnulla, kGuida}},
        {11330, kArchivio, "Duplica Archivio",
         "Copia l'archivio dei giocatori sotto un altro nome, per usarlo in un'altra lega.",
         {{"Archivio originale / Archivio duplicato", "L'archivio da copiare e il nome della copia."}, kOk,
          kAnnulla, kGuida}},
        {11110, kArchivio, "Punteggio giocatore",
         "I voti e gli eventi di un giocatore in una giornata.",
         {{"Dati dipendenti dal quotidiano", "Voto, gol e assist secondo ciascuna fonte."},
          {"Ammonito, Espulso", "I cartellini."},
          {"Gol decisivo, Pareggio, Vittoria", "Il gol che ha deciso la partita."}, kOk, kAnnulla, kGuida}},
        {11200, kArchivio, "Modifica giornata di A",
         "Una giornata di Serie A: le partite e il loro risultato.",
         {{"Questa giornata è già stata giocata", "Segna la giornata come giocata."},
          {"Ok, no inc.", "Salva la giornata senza incontri."}, kOk, kAnnulla, kGuida}},
        {10500, kArchivio, "Modifica calendario di A",
         "Il calendario della Serie A nell'archivio: le giornate e le partite.", {kOk, kAnnulla, kGuida}},
        {14000, kArchivio, "Impostazioni Archivio Giocatori",
         "Le impostazioni dell'archivio: quali serie di voti importare e i nomi dei quotidiani.",
         {{"Importazione Serie di Voti", "Serie A, Serie B, Champions League."},
          {"Nomi quotidiani", "I nomi delle tre fonti dei voti."}, kOk, kAnnulla, kGuida}},
        {13600, kArchivio, "Selezione foto giocatore",
         "La foto di un giocatore: nessuna, un file immagine o una risorsa.",
         {{"Carica", "Sceglie il file della foto."}, kOk, kAnnulla, kGuida}},
        {15500, kArchivio, "Importazione giocatore",
         "Un giocatore di un file di voti che non è nell'archivio.",
         {{"Importa come...", "Lo associa a un giocatore dell'archivio."},
          {"Aggiungi", "Lo aggiunge all'archivio."}, {"Non importare", "Lo salta."}, kGuida}},
        {15600, kArchivio, "Giocatori non trovati",
         "I giocatori dell'archivio che non compaiono nel file importato: restano, o passano a una serie minore, "
         "all'estero o fra gli eliminati.",
         {{"Mantieni, {MINORE}, {ESTERA}, {ELIMINATA}", "Che cosa fare di ciascuno."}, kOk, kAnnulla, kGuida}},
        {15610, kArchivio, "Giocatori non trovati (ruoli)",
         "I giocatori il cui ruolo nel file importato è diverso da quello dell'archivio.",
         {kOk, kAnnulla, kGuida}},

        // Views.
        {13500, kViste, "Selezione colonne",
         "Le colonne mostrate dalla classifica testuale di un girone; la scelta vale per quel girone.",
         {{"Generali, Partite, Reti, Parziali, Totali", "Le schede delle colonne."},
          {"Preimpostazione", "Scelte tipiche: Campionato a Scontri Diretti, Campionato a Gran Premio, Girone ad "
                              "eliminazione diretta."},
          kOk, kAnnulla, kGuida}},
        {15000, kViste, "Albo d'Oro",
         "L'albo d'oro della lega: competizioni, vincitori e piazzamenti di ogni stagione, in quattro viste.",
         {{"Schede", "Per competizione, per squadra, per stagione, dettagliato."},
          {"Aggiungi, Modifica, Elimina", "Gestiscono competizioni, squadre e piazzamenti."},
          {"Importa", "Legge l'albo d'oro da un'altra lega."},
          {"Stampa, Esporta, Invia", "La vista mostrata."}, kGuida}},
        {15070, kViste, "Piazzamento",
         "Un piazzamento dell'albo d'oro: anno, stagione, posizione e punti di una squadra in una competizione.",
         {kOk, kAnnulla, kGuida}},

        {11100, kMercato, "Dati fantasquadra",
         "I dati di una fantasquadra (dalla finestra Squadra o dal calciomercato): nome, presidente e recapiti, "
         "codici di accesso, crediti bonus, la divisa e i campi personalizzati. Anche le finestre \"Campi "
         "personali\" e \"Modifica campo testuale\" rimandano a questa pagina.",
         {{"Generale", "Nome, presidente, posta elettronica, telefoni, crediti bonus e codici di accesso."},
          {"Divisa", "Forma e colori di maglia, pantaloncini e calzettoni."},
          {"Campi personalizzati", "Valori dei campi definiti per la lega; un doppio clic li modifica."},
          kOk, kAnnulla, kGuida}},
        {10800, kViste, "Serie A",
         "La classifica e il calendario della Serie A dall'archivio dei giocatori, giornata per giornata.",
         {{"Classifica", "Le squadre di Serie A con punti, partite e reti; un clic sul titolo di una colonna la "
                         "ordina."},
          {"Calendario", "Le giornate con i risultati; quelle non ancora giocate hanno il titolo in rosso."},
          kGuida}},

        // Printing, mail and documents.
        {10010, kServizi, "Stampa / Esporta",
         "Stampa o esporta la finestra attiva: stampante, anteprima, formato (HTML, Excel, testo) e file.",
         {kOk, kAnnulla, kGuida}},
        {17100, kServizi, "Invio messaggio di posta elettronica",
         "Compone un messaggio: destinatari dalla rubrica delle squadre, oggetto, testo e allegati.",
         {{"Invia in CCN/BCC", "I destinatari non si vedono fra loro."},
          {"Comprimi", "Comprime gli allegati."},
          {"Archivia Doc.", "Archivia il messaggio fra i documenti della lega (modello docemail.rtf)."}, kOk,
          kAnnulla, kGuida}},
        {17110, kServizi, "Registrazione messaggio audio",
         "Registra un messaggio vocale da allegare alla posta.",
         {{"Registratore", "Registra, ascolta e ferma."}, kOk, kAnnulla, kGuida}},
        {17120, kServizi, "Collegamento",
         "Crea un collegamento sul desktop o nel menu che apre direttamente una lega.", {kOk, kAnnulla, kGuida}},
        {14900, kServizi, "Gestione Documenti",
         "I documenti della lega: regolamenti, comunicati, messaggi archiviati, divisi per categoria.",
         {{"Aggiungi, Apri, Modifica, Stampa, Invia, Elimina", "Gestiscono il documento scelto."},
          {"Compatta DB all'uscita", "Compatta la lega quando la finestra si chiude."}, kGuida}},
        {14940, kServizi, "Categorie documenti", "Le categorie in cui sono divisi i documenti.",
         {{"Aggiungi, Modifica, Rimuovi", "Gestiscono le categorie."}, kOk, kAnnulla, kGuida}},
        {14950, kServizi, "Proprietà documento",
         "Le proprietà di un documento: descrizione, categoria, squadra, compressione.",
         {{"Comprimi", "Tiene il documento compresso."},
          {"Mantieni sincronizzato", "Lo aggiorna quando il file originale cambia."},
          {"Esporta", "Ne salva una copia."}, {"Pubblica sul sito", "Lo mette nel sito della lega."}, kOk, kAnnulla,
          kGuida}},
    };
    return argomenti;
}

} // namespace qvr::programma
