/*
 * Turns the table and fields of an index into an Italian phrase such as "delle formazioni per
 * squadra". Two dictionaries, built on first use and keyed by lower-cased names, hold the words
 * for tables and for fields. CosaTrovaIndice draws on both through RigheDellaTabella and
 * NomeDelCampo, after replacing the table and fields of an engine index with those it is kept for.
 * A missing word travels as an empty string and empties the whole phrase, so a person is not shown
 * half a description.
 */
#include "db/schema/IndexWords.h"

#include "db/schema/EngineIndexes.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace qvr {

namespace {
namespace THIS_FILE {

// The words of each name of `voci`, by the name lower-cased.
QHash<QString, QString> perNome(std::initializer_list<std::pair<const char *, const char *>> voci)
{
    // Keys are lower-cased here and the lookups lower-case what they ask for; the two must stay
    // alike, or a name written in another case would no longer be found. Of two entries whose
    // names differ only in case, the later replaces the earlier.
    QHash<QString, QString> parole;
    for (const auto &[nome, testo] : voci)
        parole.insert(QString::fromLatin1(nome).toLower(), QString::fromUtf8(testo));
    return parole;
}

// By table name.
const QHash<QString, QString> &righe()
{
    // Each text starts with its own form of "di" ("dei", "delle", "dell'"), because
    // CosaTrovaIndice puts it first in the phrase unchanged. A table added to the schema needs an
    // entry here, or its indexes are left unnamed.
    static const QHash<QString, QString> tabelle = perNome({
        // The league file.
        {"Accoppiamento", "degli accoppiamenti dei gironi"},
        {"AlboCompetizione", "delle competizioni dell'albo d'oro"},
        {"AlboFantasquadra", "delle squadre dell'albo d'oro"},
        {"AlboPosizione", "dei piazzamenti dell'albo d'oro"},
        {"CacheFantasquadra", "delle squadre delle altre leghe"},
        {"CacheNomelega", "dei nomi delle altre leghe"},
        {"Campo", "dei campi personalizzati"},
        {"CampoValore", "dei valori dei campi personalizzati"},
        {"Competizione", "delle competizioni"},
        {"DivComp", "delle divisioni delle competizioni"},
        {"Divisione", "delle divisioni"},
        {"DocCategoria", "delle categorie dei documenti"},
        {"Documento", "dei documenti"},
        {"EntryInBilancio", "delle voci di bilancio"},
        {"Fantasquadra", "delle squadre"},
        {"Fascia", "delle fasce"},
        {"Formazione", "delle formazioni"},
        {"Giornata", "delle giornate"},
        {"Girone", "dei gironi"},
        {"GironeUsaClassifica", "dei criteri di classifica dei gironi"},
        {"Gruppo", "dei gruppi di gironi"},
        {"GruppoUsaClassifica", "dei criteri di classifica dei gruppi di gironi"},
        {"Incontro", "degli incontri"},
        {"InvioFormazioni", "degli invii delle formazioni"},
        {"InvioRisultati", "degli invii dei risultati"},
        {"Iscritta", "delle squadre iscritte ai gironi"},
        {"IscrittaPassaggio", "delle squadre entrate nei gironi per un passaggio"},
        {"Lega", "delle impostazioni della Lega"},
        {"Modulo", "dei moduli"},
        {"ModuloAmmesso", "dei moduli ammessi"},
        {"Opzione", "delle opzioni"},
        {"PassaGirone", "dei passaggi tra gironi"},
        {"PassaGruppo", "dei passaggi dai gruppi ai gironi"},
        {"Piazzamento", "dei piazzamenti finali"},
        {"Sito", "delle impostazioni del sito"},
        {"SitoQuery", "delle statistiche del sito"},
        {"SitoVariabili", "delle variabili del sito"},
        {"TabellaCentrocampoDiffe", "delle fasce del modificatore di centrocampo per differenza"},
        {"TabellaCentrocampoMedia", "delle fasce del modificatore di centrocampo per media"},
        {"TabellaDifesa", "delle fasce del modificatore di difesa"},
        {"TabellaGol", "delle fasce dei gol"},
        {"TabellaGolSupple", "delle fasce dei gol supplementari"},
        {"TabellaNumCentrocampisti", "delle fasce del numero di centrocampisti"},
        {"TabellaNumDifensori", "delle fasce del numero di difensori"},
        {"TabellaPortiere", "delle fasce del modificatore del portiere"},
        {"Tabellino", "dei tabellini"},
        {"Tesserato", "dei giocatori delle rose"},
        {"TipoClassifica", "dei criteri di classifica"},
        {"TipoIncontro", "dei tipi di incontro"},
        // The archive.
        {"Archivio", "dell'intestazione dell'archivio"},
        {"GiocaIn", "delle squadre di Serie A dei giocatori giornata per giornata"},
        {"GiocatoreA", "dei giocatori di Serie A"},
        {"GiornataDiA", "delle giornate di Serie A"},
        {"IncontraInA", "delle partite di Serie A"},
        {"Punteggio", "dei voti"},
        {"SerieQuotidiani", "dei quotidiani"},
        {"SquadraDiA", "delle squadre di Serie A"},
        {"Statistiche", "delle statistiche dei giocatori"},
        {"StatisticheInfo", "delle intestazioni delle statistiche"},
        {"StatisticheTesserato", "delle statistiche dei giocatori delle rose"},
        {"StatisticheTopFlop", "delle statistiche Top & Flop"},
        {"StatisticheTopFlopInfo", "delle intestazioni delle statistiche Top & Flop"},
        {"Storico", "dello storico dei giocatori"},
        {"Tutti6", "delle squadre di Serie A con 6 d'ufficio"},
    });
    return tabelle;
}

// By field name; by "table.field" where a table gives the field a meaning of its own.
const QHash<QString, QString> &campi()
{
    // Different fields may share a word: IDGioc, IDGiocatore and IDTesserato all read "giocatore".
    // A key with a dot holds for one table and wins over the plain field name, so an exception is
    // added without touching the general entry.
    static const QHash<QString, QString> nomi = perNome({
        {"Anno", "anno"},
        {"Entrato", "entrato in campo"},
        {"EntratoRiserva", "entrato dalla panchina"},
        {"Classificata", "posizione"},
        {"Codice", "codice"},
        {"CodiceClassifica", "criterio di classifica"},
        {"CodiceDudud", "codice"},
        {"Finder1", "chiave"},
        {"Finder2", "chiave"},
        {"Giocato", "incontro giocato"},
        {"Giornata", "giornata"},
        {"GiornataDiA", "giornata di Serie A"},
        {"ID", "codice"},
        {"IDAttuale", "codice attuale"},
        {"IDCampo", "campo"},
        {"IDCasa", "squadra di casa"},
        {"IDCategoria", "categoria"},
        {"IDCompetizione", "competizione"},
        {"IDDivisione", "divisione"},
        {"IDDocumento", "documento"},
        {"IDFantasquadra", "squadra"},
        {"IDFascia", "fascia"},
        {"IDFrom", "mittente"},
        {"IDFuori", "squadra in trasferta"},
        {"IDGioc", "giocatore"},
        {"IDGiocatore", "giocatore"},
        {"IDGiornata", "giornata"},
        {"IDGirDest", "girone di arrivo"},
        {"IDGirPart", "girone di partenza"},
        {"IDGirone", "girone"},
        {"IDGruppo", "gruppo di gironi"},
        {"IDGruppoPart", "gruppo di partenza"},
        {"IDIncontro", "incontro"},
        {"IDLega", "lega"},
        {"IDLegaCasa", "lega della squadra di casa"},
        {"IDLegaDest", "lega di arrivo"},
        {"IDLegaFuori", "lega della squadra in trasferta"},
        {"IDLegaPart", "lega di partenza"},
        {"IDModulo", "modulo"},
        {"IDPunteggio", "voto"},
        {"IDSquadra", "squadra"},
        {"IDTesserato", "giocatore"},
        {"IDTipo", "tipo di incontro"},
        {"IDTo", "destinatario"},
        {"InPosizione", "posizione"},
        {"Lega", "lega"},
        {"Manuale", "sostituzione a mano"},
        {"Nome", "nome"},
        {"NumAtta", "attaccanti"},
        {"NumCent", "centrocampisti"},
        {"NumDife", "difensori"},
        {"NumeroQuot3", "terzo quotidiano"},
        {"NumeroSquadra", "numero"},
        {"Ordinale", "ordine"},
        {"Pos", "posizione"},
        {"PosYesima", "posizione nel gruppo"},
        {"Progressivo", "numero"},
        {"Quotidiano", "quotidiano"},
        {"Rig", "ordine dei rigori"},
        {"Skin", "aspetto"},
        {"Squadra_ID", "squadra"},
        {"Stagione", "stagione"},
        {"Versione", "versione"},
        {"Xesimo", "posizione"},
        // The Serie A teams of the archive.
        {"GiocaIn.IDSquadra", "squadra di Serie A"},
        {"Tutti6.IDSquadra", "squadra di Serie A"},
        {"AlboCompetizione.IDAttuale", "competizione"},
        {"AlboFantasquadra.IDAttuale", "squadra"},
    });
    return nomi;
}

} // namespace THIS_FILE
} // namespace

// The name may come in any case. An unknown table gives an empty string, which CosaTrovaIndice
// takes as a reason to name nothing.
QString RigheDellaTabella(const QString &tabella)
{
    return THIS_FILE::righe().value(tabella.toLower());
}

QString NomeDelCampo(const QString &tabella, const QString &campo)
{
    // The table's own meaning is tried first: GiocaIn with IDSquadra finds "giocain.idsquadra" and
    // gives "squadra di Serie A".
    const QString proprio = THIS_FILE::campi().value((tabella + u'.' + campo).toLower());
    // Formazione with IDSquadra has no entry of its own and falls back to "idsquadra", which gives
    // "squadra". A field in neither form stays empty.
    return proprio.isEmpty() ? THIS_FILE::campi().value(campo.toLower()) : proprio;
}

// Works in three steps: settle which table and fields the index stands for, translate each of
// them, then join the words as an Italian list. It gives up with an empty string as soon as one
// translation is missing.
QString CosaTrovaIndice(const dao::IndexOutOfStep &indice)
{
    QString tabella = indice.table;
    QStringList campi = indice.fields;
    // The engine's own index is kept for reads by its key, which it computes.
    for (const dao::EngineIndex &motore : schema::IndiciMotore()) {
        // The match is by name, in any case. For "qvr_Formazione$IDSquadra" the table becomes
        // Formazione and the fields the single key IDSquadra, whatever the report listed, and the
        // phrase is "delle formazioni per squadra".
        if (indice.name.compare(QLatin1String(motore.name), Qt::CaseInsensitive) == 0) {
            tabella = QLatin1String(motore.table);
            campi = {QLatin1String(motore.key)};
        }
    }
    const QString righe = RigheDellaTabella(tabella);
    // Besides an unknown table, this stops an index reported without fields, which would leave
    // takeLast below with an empty list.
    if (righe.isEmpty() || campi.isEmpty())
        return {};
    QStringList parole;
    for (const QString &campo : campi) {
        const QString nome = NomeDelCampo(tabella, campo);
        // One unknown field leaves the whole index unnamed: a phrase made of the other fields
        // would describe a different index.
        if (nome.isEmpty())
            return {};
        // Two fields with the same word are said once: Pos and InPosizione would both give
        // "posizione". The first occurrence keeps its place, so the words follow the order of the
        // fields.
        if (!parole.contains(nome))
            parole << nome;
    }
    // The list has at least one word here, since there was at least one field and each either
    // added its word, found it already there or ended the function.
    const QString ultima = parole.takeLast();
    // One word stands alone, as in "per squadra". With incontro, giocatore and posizione, the last
    // was taken off above, the other two are joined by a comma, and the result is "per incontro,
    // giocatore e posizione".
    return righe + QStringLiteral(" per ")
           + (parole.isEmpty() ? ultima : parole.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima);
}

} // namespace qvr
