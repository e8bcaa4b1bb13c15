/*
 * Supplies the help texts for the windows under the kViste heading: column choice, roll of honour,
 * placings and the Serie A tables. The topics are constant data in the same shape as those of the
 * other headings, and Guida.cpp renders that shape as a page of title, description and control
 * list. The heading text is also the key by which the index groups topics, so the shared constant
 * keeps these four together.
 */
#include "data/Programma/ArgomentiGuidaSezioni.h"

namespace qvr::programma {

// Returns a fresh list at each call. Its order is not the order shown: the index sorts titles
// within a heading, so these come out as Albo d'Oro, Piazzamento, Selezione colonne, Serie A. The
// order of the controls inside a topic, however, is kept on its page.
QList<ArgomentoGuida> ArgomentiViste()
{
    // Angle brackets are allowed in a label because the text is escaped when rendered:
    // "<Modifica>" in topic 15000 reaches the page as &lt;Modifica&gt; and shows as typed. A topic
    // may consist of nothing but shared buttons, as 15070 does, or leave them out, as 10800 does;
    // the control section appears whenever the list has at least one entry.
    return {
        {13500, kViste, "Selezione colonne",
         "Le colonne mostrate dalla classifica testuale di un girone, in cinque schede; la scelta vale per quel "
         "girone. Ogni casella mostra o nasconde una colonna, con la sua sigla fra parentesi quadre.",
         {{"Generali", "Nome squadra, Nome presidente, Punti [PT], Media Inglese [MI], Bonus/Malus [BM]."},
          {"Partite", "Le partite vinte, nulle e perse in casa, fuori e in totale: Casa Vinte [PcV], Casa Nulle "
                      "[PcN], Casa Perse [PcP], Fuori Vinte [PfV], Fuori Nulle [PfN], Fuori Perse [PfP], Totale "
                      "Vinte [PtV], Totale Nulle [PtN], Totale Perse [PtP]."},
          {"Reti", "I gol fatti e subiti in casa, fuori e in totale: Casa Fatte [RcF], Casa Subite [RcS], Fuori "
                   "Fatte [RfF], Fuori Subite [RfS], Totale Fatte [RtF], Totale Subite [RtS]."},
          {"Parziali", "Le statistiche dei parziali della squadra: Medio [PMed], Minimo [PMin], Massimo [PMax], "
                       "Deviazione standard [PDSt], Medio Avversario [PAvv], Sommatoria [SomP]."},
          {"Totali", "Le stesse statistiche dei totali: Medio [TMed], Minimo [TMin], Massimo [TMax], Deviazione "
                     "standard [TDSt], Medio Avversario [TAvv], Sommatoria [SomT]."},
          {"Preimpostazione", "Scelte tipiche: Campionato a Scontri Diretti, Campionato a Gran Premio, Girone ad "
                              "eliminazione diretta."},
          kOk, kAnnulla, kGuida}},
        {15000, kViste, "Albo d'Oro",
         "L'albo d'oro della lega: competizioni, fantasquadre e piazzamenti di ogni stagione, in quattro schede; "
         "sotto, la gestione di competizioni, fantasquadre e piazzamenti. Le modifiche valgono con OK.",
         {{"Vittorie, Piazzamenti, Storico, Dettagliato", "Le quattro viste dell'albo, ciascuna con il suo "
                                                          "ordine."},
          {"<Modifica>", "La scheda della gestione dell'albo: competizioni, fantasquadre e piazzamenti."},
          {"Competizioni", "Il riquadro delle competizioni attuali o storiche."},
          {"Fantasquadre", "Il riquadro delle fantasquadre attuali o storiche."},
          {"Aggiungi, Modifica, Elimina", "Aggiungono, modificano o eliminano la competizione, la fantasquadra o "
                                          "il piazzamento scelto (eliminare una fantasquadra elimina anche i suoi "
                                          "piazzamenti)."},
          {"Associa", "Associa le competizioni o le fantasquadre storiche a quelle della lega aperta."},
          {"Copia", "Copia le competizioni o le fantasquadre dalla lega aperta."},
          {"Importa", "Importa competizioni, fantasquadre o piazzamenti da un'altra lega."},
          {"Piazzamenti", "Il riquadro dei piazzamenti delle fantasquadre nelle competizioni."},
          {"Stampa, Esporta, Invia", "La vista mostrata."}, kOk, kAnnulla, kGuida}},
        {15070, kViste, "Piazzamento",
         "Un piazzamento dell'albo d'oro: competizione, stagione e anno, fantasquadra, piazzamento, punti al "
         "termine, presidente e note.",
         {kOk, kAnnulla, kGuida}},
        {10800, kViste, "Serie A",
         "La classifica e il calendario della Serie A dall'archivio dei giocatori, giornata per giornata.",
         {{"Classifica", "Le squadre di Serie A con punti, partite e reti; un clic sul titolo di una colonna la "
                         "ordina."},
          {"Calendario", "Le giornate con i risultati; quelle non ancora giocate hanno il titolo in rosso."}}},
    };
}

} // namespace qvr::programma
