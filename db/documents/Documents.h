#pragma once
// The documents of the open league file, one at a time: stored with their content (in
// pieces of 32768 bytes, compressed by the documents setting when the record asks for it)
// and two icons (pieces of 1024 bytes), read back, written out to a folder, changed and
// deleted; and their categories.
//
// The routines work on the league record layer's handle inside the caller's transaction
// level. A failure (a file that cannot be read or written, a refused value) goes to
// GestisciErroreDB, which undoes the innermost level, and the routine gives false; a key
// that matches no row is no failure. An add and a content change leave the data folder as
// the current folder (the mail composer relies on it); a read leaves the current folder as
// it found it.
#include "db/records/cDocumento.h"

#include <optional>

namespace qvr {

class Compressione;
class LeagueDb;

// The name and folder of the stored file come from `percorso`, not from the record; the new
// row's number goes into the record's ID.
bool AggiungiDocumento(LeagueDb &db, const Compressione &compressione, cDocumento &documento,
                       const QString &percorso, const std::optional<QString> &iconaGrande = std::nullopt,
                       const std::optional<QString> &iconaPiccola = std::nullopt);

// Where and how LeggiDocumento writes the document out. Without a folder nothing is written.
struct Estrazione
{
    std::optional<QString> cartella;
    std::optional<QString> nome;      // the name to write under (the stored one when missing)
    bool comeMemorizzato = false;     // write the stored bytes, compressed or not
    bool sovrascrivi = false;         // replace an existing file without asking
};

// Fills the record from the row (the record's nomefile ends up the target name); with a
// folder, writes the document there under its bare name: a name holding a folder, or "..",
// is reduced to its last part, and one that names no file is refused. An existing file is
// replaced only after the user says Yes (or with `sovrascrivi`).
bool LeggiDocumento(LeagueDb &db, const Compressione &compressione, cDocumento &documento,
                    const Estrazione &estrazione = {});

// Writes every field but the key and the icons; with `nuovoContenuto`, replaces the content
// with that file (compressed when the record says so). The new file is checked first: when
// it cannot be read, the document stays as it was.
bool AggiornaDocumento(LeagueDb &db, const Compressione &compressione, const cDocumento &documento,
                       const std::optional<QString> &nuovoContenuto = std::nullopt);
bool EliminaDocumento(LeagueDb &db, const cDocumento &documento);

// Categories. The add puts the new number into the record's ID.
bool AggiungiDocCategoria(LeagueDb &db, cDocCategoria &categoria);
bool AggiornaDocCategoria(LeagueDb &db, const cDocCategoria &categoria);
// Moves the category's documents to "[Nessuna]" first, so none falls out of every list.
bool EliminaDocCategoria(LeagueDb &db, const cDocCategoria &categoria);

} // namespace qvr
