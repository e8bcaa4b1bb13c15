#pragma once
// Files whose indexes of text another program built in an order of its own, and what a plain
// connection with the program's order finds in them before anything rebuilds them.
#include <QString>
#include <QStringList>

namespace qvr::test {

// A collation function of SQLite's, over UTF-16 texts.
using OrdineTesti = int (*)(void *, int aBytes, const void *a, int bBytes, const void *b);

// The program's order turned round: an order another program could have built them in.
int ordineRovesciato(void *, int aBytes, const void *a, int bBytes, const void *b);
// The program's order, but "Nome" and "NOME" apart: an order in which a unique index lets in
// two keys the program takes for one.
int ordineMaiuscole(void *, int aBytes, const void *a, int bBytes, const void *b);

// What a connection with the program's functions and order reads of `file`: how many of
// `nomi`, in capitals, a lookup of `Nome` through the index `indice` of `tabella` finds,
// SQLite's full check, and the order's key of the file's catalog.
struct LetturaConOrdine
{
    int trovati = 0;
    QString verifica;
    QString chiave;
};
LetturaConOrdine leggiConOrdineDelProgramma(const QString &file, const QString &tabella, const QString &indice,
                                            const QStringList &nomi);

// Every index of text of `file` built again in `ordine` by another program, as its REINDEX under
// a collation of the program's name does: every row stays as it was. The order's key is left as
// the program wrote it, or taken away (`togliChiave`).
void IndiciInAltroOrdine(const QString &file, OrdineTesti ordine, bool togliChiave = false);

// SQLite's full check of `file` on a connection with the program's functions and order, every
// finding of it (no cap): "ok" alone when it finds nothing.
QStringList RilieviDellaVerificaCompleta(const QString &file);

} // namespace qvr::test
