#pragma once
// qvrRegistriDati<ID>.js: each fantasy team's grades register, for every grade-source choice,
// as the register builds it for the desktop (cell texts and styles). The register itself lives
// in a layer above this one: the caller gives what it builds through FonteRegistri.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr::sito {

struct ContestoSito;

struct CellaRegistroSito
{
    QString testo;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    qint32 sfondo = 0; // Windows colour values (red in the low byte); 0 never styled
    qint32 colore = 0;
};

struct TabellaRegistroSito
{
    QList<QList<CellaRegistroSito>> celle; // [row][column] from 0, as the register's table
    QStringList lstID;                     // player ID of rows 1..n
    QStringList lstRuoli;                  // role of rows 1..n
};

struct FonteRegistri
{
    // The league's fantasy teams in the register's order: ID and caption.
    std::function<QList<QPair<qint32, QString>>()> squadre;
    // The grade-source choices in the register's order: code (1, 2, 3, 12, 13, 23, 123).
    std::function<QList<int>()> scelte;
    // The register of the team for the choice.
    std::function<TabellaRegistroSito(qint32 squadra, int codice)> tabella;
};

// The style code of a cell: bold 1, italic 2, underline 4, background maroon 10, teal 20,
// green 30, olive 40, greyed text 50.
int CodiceStileRegistro(const CellaRegistroSito &cella);

// The cells' texts joined by "%" (each HTML-escaped, "%" as "&#37;", blanks as "&nbsp;"), the
// joined text trimmed and its last "%" dropped: "Mario Rossi", "D" give "Mario&nbsp;Rossi%D".
QString UnisciTestiRegistro(const QList<CellaRegistroSito> &celle);
QString UnisciStiliRegistro(const QList<CellaRegistroSito> &celle);

// ScriviDatiRegistri: the old register files go, one file per team; Esc ends the loop after
// the team being written.
void ScriviDatiRegistri(ContestoSito &c, const FonteRegistri &fonte);

} // namespace qvr::sito
