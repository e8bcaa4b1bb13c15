#pragma once
// The help topics, one file per heading of the index. Each topic names every control of its
// window in the words the window shows (without the underlined access letters) and says what
// it does.
#include "data/Programma/ArgomentiGuida.h"

namespace qvr::programma {

// The headings of the index, in the order the index shows them.
inline constexpr const char *kProgramma = "Il programma";
inline constexpr const char *kLega = "Leghe e competizioni";
inline constexpr const char *kMercato = "Calciomercato";
inline constexpr const char *kGiornata = "Formazioni, voti e risultati";
inline constexpr const char *kArchivio = "Archivio giocatori";
inline constexpr const char *kViste = "Classifiche e statistiche";
inline constexpr const char *kServizi = "Stampa, posta e documenti";

// Buttons most dialogs share.
inline constexpr VoceGuida kOk{"OK", "Conferma le scelte fatte nella finestra e la chiude."};
inline constexpr VoceGuida kAnnulla{"Annulla", "Chiude la finestra senza salvare nulla di quanto cambiato."};
inline constexpr VoceGuida kGuida{"Guida", "Apre questa pagina."};

QList<ArgomentoGuida> ArgomentiProgramma();
QList<ArgomentoGuida> ArgomentiLega();
QList<ArgomentoGuida> ArgomentiMercato();
QList<ArgomentoGuida> ArgomentiGiornata();
QList<ArgomentoGuida> ArgomentiArchivio();
QList<ArgomentoGuida> ArgomentiViste();
QList<ArgomentoGuida> ArgomentiServizi();

} // namespace qvr::programma
