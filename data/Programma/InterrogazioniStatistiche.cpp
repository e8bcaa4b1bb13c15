#include "data/Programma/FileProgramma.h"

#include "common/IniValori.h"
#include "common/settings/RinominaQuery.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/GriglieInterrogazione.h"

#include <QDir>
#include <QFile>

#include <QList>

#include <iterator>

namespace qvr::programma {

namespace {

// Field numbers of the catalogue used here.
enum Dato : int {
    Amm = 2, Autogol = 4, Esp = 6, FMT = 9, Costo = 14, GF = 15, GFR = 16, GS = 17, GSR = 18, MVT = 21,
    MVDSt = 22, MVDlt = 23, MVAnd = 24, MVRnd = 25, Presenze = 27, RigPar = 28, RigSba = 29, Ruolo = 30,
    Squadra = 31, Tesserato = 32, Fantasquadre = 33,
};

struct Condizione
{
    int dato;
    const char *operatore;
    const char *valore;
};

struct Chiave
{
    int dato;
    bool decrescente;
};

struct Interrogazione
{
    const char *descrizione;
    QList<Condizione> condizioni;
    QList<Chiave> ordine;
    QList<int> colonne; // shown besides the name
};

constexpr Condizione kGioca{Presenze, ">", "0"};
constexpr Condizione kAlmenoTre{Presenze, ">=", "3"};
constexpr Condizione kLibero{Tesserato, "=", "No"};

// The statistics queries in the order of their numbers, 1 to 32, each under its title.
const Interrogazione kInterrogazioni[] = {
    // Autogoleador
    {"I giocatori che hanno segnato più autogol.", {{Autogol, ">", "0"}}, {{Autogol, true}},
     {Ruolo, Squadra, Autogol, Presenze}},
    // Classifica Cannonieri
    {"I giocatori con più gol fatti; a parità, quelli con meno rigori.", {{GF, ">", "0"}},
     {{GF, true}, {GFR, false}}, {Ruolo, Squadra, GF, GFR, Presenze}},
    // Classifica Fairplay
    {"I giocatori più sanzionati: prima le espulsioni, poi le ammonizioni.", {kGioca},
     {{Esp, true}, {Amm, true}}, {Ruolo, Squadra, Esp, Amm, Presenze}},
    // Difese più forti
    {"I portieri che hanno subito meno gol.", {{Ruolo, "=", "PORT"}, kGioca}, {{GS, false}},
     {Squadra, GS, GSR, Presenze}},
    // Giocatori con migliore Rendimento sulla Media Voto (costo 1 credito)
    {"I giocatori da un credito con il miglior rendimento sulla media voto.", {{Costo, "=", "1"}, kGioca},
     {{MVRnd, true}}, {Ruolo, Squadra, Costo, MVT, MVRnd, Presenze}},
    // Giocatori con migliore Rendimento sulla Media Voto
    {"I giocatori con il miglior rendimento sulla media voto.",
     {kGioca}, {{MVRnd, true}}, {Ruolo, Squadra, Costo, MVT, MVRnd, Presenze}},
    // Giocatori più costanti con Media voto maggiore di 6
    {"I giocatori con media voto oltre il 6 e i voti meno dispersi.", {{MVT, ">", "6"}, kAlmenoTre},
     {{MVDSt, false}}, {Ruolo, Squadra, MVT, MVDSt, Presenze}},
    // Giocatori più costanti sulla media Media voto
    {"I giocatori con i voti meno dispersi intorno alla media.",
     {kAlmenoTre}, {{MVDSt, false}}, {Ruolo, Squadra, MVT, MVDSt, Presenze}},
    // Gli ultimi a crollare
    {"I giocatori il cui andamento della media voto è il migliore.", {kAlmenoTre},
     {{MVAnd, true}}, {Ruolo, Squadra, MVT, MVAnd, Presenze}},
    // I peggiori nella loro squadra
    {"I giocatori più sotto la media voto della loro squadra.", {kAlmenoTre},
     {{MVDlt, false}}, {Ruolo, Squadra, MVT, MVDlt, Presenze}},
    // Migliori Attaccanti Fantamedia Liberi da contratto
    {"Gli attaccanti svincolati con la fantamedia più alta.",
     {{Ruolo, "=", "ATTA"}, kLibero, kGioca}, {{FMT, true}}, {Squadra, FMT, MVT, Costo, Presenze}},
    // Migliori Attaccanti Fantamedia
    {"Gli attaccanti con la fantamedia più alta.", {{Ruolo, "=", "ATTA"}, kGioca},
     {{FMT, true}}, {Squadra, FMT, MVT, Presenze, Fantasquadre}},
    // Migliori Attaccanti Media Voto Liberi da contratto
    {"Gli attaccanti svincolati con la media voto più alta.",
     {{Ruolo, "=", "ATTA"}, kLibero, kGioca}, {{MVT, true}}, {Squadra, MVT, FMT, Costo, Presenze}},
    // Migliori Attaccanti Media Voto
    {"Gli attaccanti con la media voto più alta.", {{Ruolo, "=", "ATTA"}, kGioca},
     {{MVT, true}}, {Squadra, MVT, FMT, Presenze, Fantasquadre}},
    // Migliori Centrocampisti Fantamedia Liberi da contratto
    {"I centrocampisti svincolati con la fantamedia più alta.", {{Ruolo, "=", "CENT"}, kLibero, kGioca},
     {{FMT, true}}, {Squadra, FMT, MVT, Costo, Presenze}},
    // Migliori Centrocampisti Fantamedia
    {"I centrocampisti con la fantamedia più alta.",
     {{Ruolo, "=", "CENT"}, kGioca}, {{FMT, true}}, {Squadra, FMT, MVT, Presenze, Fantasquadre}},
    // Migliori Centrocampisti Media Voto Liberi da contratto
    {"I centrocampisti svincolati con la media voto più alta.", {{Ruolo, "=", "CENT"}, kLibero, kGioca},
     {{MVT, true}}, {Squadra, MVT, FMT, Costo, Presenze}},
    // Migliori Centrocampisti Media Voto
    {"I centrocampisti con la media voto più alta.",
     {{Ruolo, "=", "CENT"}, kGioca}, {{MVT, true}}, {Squadra, MVT, FMT, Presenze, Fantasquadre}},
    // Migliori Difensori Fantamedia Liberi da contratto
    {"I difensori svincolati con la fantamedia più alta.",
     {{Ruolo, "=", "DIFE"}, kLibero, kGioca}, {{FMT, true}}, {Squadra, FMT, MVT, Costo, Presenze}},
    // Migliori Difensori Fantamedia
    {"I difensori con la fantamedia più alta.", {{Ruolo, "=", "DIFE"}, kGioca},
     {{FMT, true}}, {Squadra, FMT, MVT, Presenze, Fantasquadre}},
    // Migliori Difensori Media Voto Liberi da contratto
    {"I difensori svincolati con la media voto più alta.",
     {{Ruolo, "=", "DIFE"}, kLibero, kGioca}, {{MVT, true}}, {Squadra, MVT, FMT, Costo, Presenze}},
    // Migliori Difensori Media Voto
    {"I difensori con la media voto più alta.", {{Ruolo, "=", "DIFE"}, kGioca},
     {{MVT, true}}, {Squadra, MVT, FMT, Presenze, Fantasquadre}},
    // Migliori Fantamedia Liberi da contratto
    {"I giocatori svincolati con la fantamedia più alta.",
     {kLibero, kGioca}, {{FMT, true}}, {Ruolo, Squadra, FMT, MVT, Costo, Presenze}},
    // Migliori Fantamedia
    {"I giocatori con la fantamedia più alta.", {kGioca}, {{FMT, true}},
     {Ruolo, Squadra, FMT, MVT, Presenze, Fantasquadre}},
    // Migliori Media Voto Liberi da contratto
    {"I giocatori svincolati con la media voto più alta.",
     {kLibero, kGioca}, {{MVT, true}}, {Ruolo, Squadra, MVT, FMT, Costo, Presenze}},
    // Migliori Media Voto
    {"I giocatori con la media voto più alta.", {kGioca}, {{MVT, true}},
     {Ruolo, Squadra, MVT, FMT, Presenze, Fantasquadre}},
    // Migliori Portieri Fantamedia Liberi da contratto
    {"I portieri svincolati con la fantamedia più alta.",
     {{Ruolo, "=", "PORT"}, kLibero, kGioca}, {{FMT, true}}, {Squadra, FMT, MVT, GS, Costo, Presenze}},
    // Migliori Portieri Fantamedia
    {"I portieri con la fantamedia più alta.", {{Ruolo, "=", "PORT"}, kGioca},
     {{FMT, true}}, {Squadra, FMT, MVT, GS, Presenze, Fantasquadre}},
    // Migliori Portieri Media Voto Liberi da contratto
    {"I portieri svincolati con la media voto più alta.",
     {{Ruolo, "=", "PORT"}, kLibero, kGioca}, {{MVT, true}}, {Squadra, MVT, FMT, GS, Costo, Presenze}},
    // Migliori Portieri Media Voto
    {"I portieri con la media voto più alta.", {{Ruolo, "=", "PORT"}, kGioca},
     {{MVT, true}}, {Squadra, MVT, FMT, GS, Presenze, Fantasquadre}},
    // Pararigori
    {"I portieri che hanno parato più rigori.", {{Ruolo, "=", "PORT"}, {RigPar, ">", "0"}},
     {{RigPar, true}}, {Squadra, RigPar, GS, Presenze}},
    // Rigoristi...mancati
    {"I giocatori che hanno sbagliato più rigori.", {{RigSba, ">", "0"}}, {{RigSba, true}},
     {Ruolo, Squadra, RigSba, GFR, Presenze}},
};

constexpr int kRisultati = 20;

QString scriviInterrogazione(const QString &cartellaQuery, int numero, const Interrogazione &q)
{
    // The editor's team lists only feed team conditions, which these queries do not use.
    interrogazioni::GriglieInterrogazione g({}, {});
    int riga = 0;
    for (const Condizione &c : q.condizioni)
        g.condizione(++riga, c.dato, QString::fromLatin1(c.operatore), QString::fromLatin1(c.valore));
    riga = 0;
    for (const Chiave &k : q.ordine)
        g.ordina(++riga, k.dato, k.decrescente);
    for (int dato : q.colonne)
        g.visibile(dato, true);

    interrogazioni::DatiInterrogazione d;
    d.Nome = QString::number(numero);
    d.Descrizione = QString::fromUtf8(q.descrizione);
    d.CreataDa = QStringLiteral("Quorvane");
    d.Limita = 1;
    d.NumeroRisultati = QString::number(kRisultati);
    const interrogazioni::SQLComposto sql =
        interrogazioni::ComponiSQL(g.grdVis, g.grdInt, g.grdOrd, true, d.NumeroRisultati);
    if (!sql.ok())
        return QStringLiteral("query %1: ").arg(numero) + sql.errore;
    d.SQL = sql.sql;
    QString errore;
    if (!interrogazioni::SalvaFileInterrogazione(cartellaQuery, d, g.grdOrd, g.grdVis, g.grdInt, &errore))
        return QStringLiteral("query %1: ").arg(numero) + errore;
    // The set ships under its number, renamed at the first start; the window loads it under
    // its key `Nome`, which carries the title from the start.
    ScriviValoreIni(interrogazioni::FileInterrogazione(cartellaQuery, d.Nome, QStringLiteral(".qry")),
                    QStringLiteral("QueryDef"), QStringLiteral("Nome"), TitoloQueryStatistica(numero));
    return {};
}

} // namespace

QString ScriviInterrogazioniStatistiche(const QString &cartella)
{
    QDir(cartella).removeRecursively();
    if (!QDir().mkpath(cartella))
        return cartella;
    int numero = 0;
    static_assert(std::size(kInterrogazioni) == kQueryStatistiche);
    for (const Interrogazione &q : kInterrogazioni)
        if (const QString errore = scriviInterrogazione(cartella + u'/', ++numero, q); !errore.isEmpty())
            return errore;
    QFile marcatore(QDir(cartella).filePath(QStringLiteral("Rename!.txt")));
    if (!marcatore.open(QIODevice::WriteOnly))
        return marcatore.fileName();
    marcatore.write("Interrogazioni statistiche da rinominare al prossimo avvio.\r\n");
    return {};
}

} // namespace qvr::programma
