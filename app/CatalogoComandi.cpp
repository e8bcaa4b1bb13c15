/*
 * Holds the program's commands as fixed tables and hands them out as read-only lists. The
 * catalogue is the master table: it gives each tool its kind, texts, category and width, and
 * TrovaStrumento finds a tool in it by id. The menus and toolbars repeat the ids with captions of
 * their own, and the command groups repeat the ids alone, so the id is what ties the tables
 * together. Each list is built on the first call of its accessor and kept until the program ends.
 */
#include "app/CatalogoComandi.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// One catalogue row as written in the source, before costruisciCatalogo turns it into a Strumento.
// It holds bare pointers to string literals, which last as long as the program, so a row can be
// copied freely and owns nothing. Rows are filled by position: the six values must follow the
// order of these fields, and two texts swapped by mistake still compile.
struct RigaStrumento
{
    // The key by which the other tables name the tool. It is compared whole but without regard to
    // case, so "ID_Forum" and "id_forum" are the same tool. Punctuation belongs to it: the dots of
    // "ID_OpzioniQVR..." and the apostrophe of "ID_Albod'Oro" have to be written wherever the id
    // is used, and "ID_OpzioniQVR" alone finds nothing. If two rows had ids that differ only in
    // case, TrovaStrumento would not reach the second.
    const char *id;
    TipoStrumento tipo;
    // By Qt's convention for captions one "&" marks the next character as the keyboard shortcut
    // and "&&" stands for a visible "&", so "To&p && Flop" reads "Top & Flop" with P as its key.
    // Menus and toolbars carry their own captions, which may differ from this one:
    // id_Competizione1 is "Lista" here and "Lista Competizioni" on its toolbar.
    const char *didascalia;
    // Must not be null, because its first character is read to look for the "*". An empty literal
    // is fine: its first character is the terminator, and the description comes out empty. A
    // description written in full cannot begin with an asterisk, since the mark would be cut off
    // and the rest taken as a window name.
    const char *descrizione;
    // Copied as written: the "*" shorthand is understood in descrizione only. The rows of kind M
    // leave this text empty, and so do some of the buttons, so code that shows it has to cope with
    // an empty one.
    const char *suggerimento;
    // Set for the four lists and the text box, with values from 150 to 250; the other rows have 0.
    // The number is passed on unchanged and 0 gets no treatment here, so the code that lays out
    // the tools has to decide what to do with it.
    int larghezza;
};

using T = TipoStrumento;
// Short names for the kinds, so that the kind takes one letter in a row. T::Testo is written out
// in the single row that uses it, ID_Testoricerca. The letters are declared inside the unnamed
// namespace and so cannot clash with the same names in another source file.
constexpr T B = T::Pulsante;
constexpr T D = T::PulsanteATendina;
constexpr T C = T::Combo;
constexpr T M = T::Menu;

// A category and its rows. The initializer_list does not own the rows, it only points at an array
// the compiler keeps for it. That array lives as long as the Categoria it was written for, here
// the local table of costruisciCatalogo. Returning a Categoria or storing a copy of it beyond that
// function would leave it pointing at rows that are gone.
struct Categoria
{
    // Copied into each tool of the category. It is a heading and not a key: TrovaStrumento does
    // not look at it, and the names of the toolbars in BarreCatalogo are a separate set, even
    // though "Accesso Rapido" appears in both.
    const char *nome;
    std::initializer_list<RigaStrumento> righe;
};

// The eight quick view tools share one description and one tooltip, by window name.
QString descrizioneRapida(const char *finestra)
{
    // The name comes without its "*", which costruisciCatalogo has already skipped: "*Top" arrives
    // as "Top" and the text begins "Apre una finestra di Top oppure". It is plain text and not a
    // caption, which is why the row for Top & Flop writes a single "&" here. The wording describes
    // what PassoAccessoRapido does, stepping from one open window of the kind to the next and from
    // the last back to the first, so the two have to change together.
    return QStringLiteral("Apre una finestra di ") + QString::fromUtf8(finestra)
        + QString::fromUtf8(" oppure, se è già aperta, la porta in primo piano. Se ce n'è più di una aperta ad ogni "
                            "pressione passa da una all'altra. Permette anche di selezionare direttamente quale aprire "
                            "dal menu di discesa.");
}

// Writes the tools down by category and then flattens them into one list, keeping the order of the
// categories and of the rows within each. It is called from the initializer of the static list in
// CatalogoStrumenti, so it runs once. To add a tool, add a row to the category it belongs to; to
// make it appear anywhere, its id also has to go into a menu or a toolbar list below.
QList<Strumento> costruisciCatalogo()
{
    // Shared by ID_Aggiorna and ID_DownloadFast, two separate ids with the same description and
    // the same tooltip. One pointer for both keeps the descriptions equal when the wording
    // changes; the tooltip is written out in each row and has to be changed twice.
    const char *ricerca = "Si collega al sito KRV e scarica i voti, le rose delle squadre e gli eventuali aggiornamenti del programma.";
    // One tool a line, longer than the formatter's lines, so that a tool added is a line added.
    // clang-format off
    const Categoria categorie[] = {
        {"Menu File",
         {
             {"id_FileNuovaLega", B, "&Nuova Lega...", "Crea una nuova lega di Zembola", "Crea una nuova Lega", 0},
             {"id_FileEliminaLega", B, "E&limina Lega", "Cancella completamente una lega da disco.", "Elimina una lega", 0},
             {"id_FileImpostazioniLega", B, "&Impostazioni Lega...", "Permette di modificare i parametri che definiscono una lega, come il numero dei giocatori in rosa o la gestione economica.", "Modifica le impostazioni della Lega", 0},
             {"id_FileBackupLega", B, "&Backup Leghe...", "Effettua una copia di riserva dei file delle leghe nella cartella definita nelle impostazioni.", "Esegue una copia di backup di tutte le leghe", 0},
             {"id_FileRestoreLega", B, "&Restore Leghe...", "Riporta le leghe su disco ad uno stato di backup precedente.", "Recupera un precedente backup delle leghe", 0},
             {"id_FileImporta", B, "Im&porta Lega...", "Importa una lega esportata da un'altra installazione di Quorvane.", "Importa una lega", 0},
             {"id_FileEsporta", B, "Esp&orta Lega...", "Permette di generare un file compresso che poi può essere importato da un'altra installazione di Quorvane.", "Esporta una lega", 0},
             {"id_FileStampa", B, "&Stampa finestra...", "Stampa le informazioni visualizzate.", "Stampa le informazioni visibili", 0},
             {"id_FileImpostastampa", B, "I&mposta stampante...", "Imposta i parametri della stampante.", "Imposta la stampante", 0},
             {"id_FileArchivioGiocatoriImpostazioni", B, "&Impostazioni...", "Definisce i nomi dei Quotidiani Ufficiali e il valore del Punto Speciale.", "Impostazioni dell'archivio giocatori", 0},
             {"id_FileArchivioGiocatoriModifica", B, "&Modifica...", "Permette di gestire l'archivio giocatori, modificandone il ruolo, la squadra di appartenenza, il valore in crediti ecc. ", "Modifica Archivio di A", 0},
             {"id_FileArchivioGiocatoriDuplica", B, "&Duplica...", "Permette di duplicare l'archivio giocatori corrente, nel caso si voglia gestire una lega con diverse regole.", "Duplica un Archivio di A", 0},
             {"id_FileArchivioGiocatori", M, "Archivio &Giocatori", "Permette di gestire l'archivio dei giocatori di serie A.", "", 0},
             {"id_Leghe", C, "Carica", "Presenta la lista delle leghe su disco, permettendone il caricamento.", "Carica una lega da disco", 200},
             {"id_FileEsci", B, "&Esci", "Esce da Quorvane.", "Esci da Quorvane", 0},
             {"id_File", M, "&File", "Gestione delle leghe e dell'archivio di A.", "", 0},
             {"id_FileArchivioGiocatoriCalendario", B, "Modifica calendario...", "Visualizza e permette di modificare il calendario degli incontri di Serie A", "Visualizza e modifica il calendario di A", 0},
             {"ID_OpzioniQVR...", B, "Opzioni QVR...", "Permette di modificare le opzioni di Quorvane.", "Opzioni generali di Quorvane", 0},
             {"ID_FileInviaLega", B, "Invia Lega esportata...", "Invia la Lega caricata ad uno o più indirizzi email", "Invia la Lega esportata", 0},
             {"ID_FileInvia", B, "Invia finestra...", "Invia per email le informazioni visualizzate", "Invia le informazioni visibili", 0},
             {"ID_FileEsportaDati", B, "Esporta finestra in HTML / Excel / Tab...", "Esporta le informazioni visualizzate su HTML, Excel o Tab-file", "Esporta i dati visualizzati", 0},
             {"ID_CreaCollegamento", B, "Crea Collegamento...", "Crea un collegamento alla Lega sul Desktop o in una delle cartelle predefinite di Windows.", "Crea un collegamento alla Lega", 0},
             {"ID_Inviamessaggio", B, "Invia messaggio...", "Invia un messaggio di posta elettronica, con la possibilità di allegare un file o un messaggio audio.", "Invia un messaggio con eventuali allegati", 0},
             {"ID_Aggiorna", B, "&Aggiorna...", ricerca, "Aggiorna i dati (voti, rose e programma)", 0},
             {"ID_FileArchivioGiocatoriImportaStorico", B, "Importa dati storici...", "Importa i dati storici da un altro anno", "Importa i dati storici da un altro anno", 0},
             {"ID_Documenti", B, "Documenti...", "Permette di allegare documenti alla Lega.", "Gestione documenti di Lega", 0},
             {"ID_EsportaLegasenzaDocumenti", B, "Esporta Lega senza Documenti...", "Esporta la Lega senza includere i documenti contenuti", "", 0},
             {"ID_InviaLegasenzaDocumenti", B, "Invia Lega senza Documenti...", "Invia la Lega in email senza includere i Documenti", "Invia Lega senza includere i Documenti", 0},
         }},
        {"Menu Squadre",
         {
             {"id_SquadreCalciomercato", B, "Asta &Calciomercato...", "Entra nella finestra di Asta Calciomercato, permettendo di creare le rose iniziali delle squadre", "Gestione Calciomercato", 0},
             {"id_SquadreMercatolibero", B, "&Mercato libero...", "Entra nella finestra di Mercato Libero, permettendo la gestione degli svincoli e degli acquisti", "Gestione Mercato Libero", 0},
             {"id_Squadre", M, "&Squadre", "Gestione delle rose delle fantasquadre.", "", 0},
             {"ID_GestioneDivisioni", B, "Gestione &Divisioni...", "Permette di gestire le divisioni fra squadre, come ad esempio \"Serie A\" e \"Serie B\".", "Gestisce le divisioni fra squadre", 0},
         }},
        {"Menu Competizioni",
         {
             {"id_CompetizioneCreanuova", B, "&Crea nuova...", "Crea una nuova competizione", "Crea una nuova competizione", 0},
             {"id_CompetizioneElimina", B, "&Elimina", "Elimina completamente la competizione selezionata", "Elimina la competizione selezionata", 0},
             {"id_CompetizioneImpostazioni", B, "&Impostazioni...", "Modifica i parametri (punti azione, modificatori ecc.) della competizione selezionata", "Modifica le impostazioni della competizione selezionata", 0},
             {"id_CompetizioneSchemacompetizione", B, "&Schema competizione...", "Permette di modificare i gironi, i gruppi, i passaggi e le classifiche della competizione selezionata", "Schema competizione", 0},
             {"id_Competizione1", C, "Lista", "Presenta la lista delle competizioni della lega", "Lista Competizioni", 150},
             {"id_Competizione", M, "&Competizioni", "Creazione e modifica delle competizioni", "", 0},
             {"ID_Wizard", B, "&Autocomposizione...", "Crea automaticamente delle competizioni predefinite (Campionati, Coppe, Tornei Gran Premio)", "Autocomposizione competizione", 0},
         }},
        {"Menu Incontri",
         {
             {"id_IncontroCalendario", B, "&Calendario", "Visualizza il calendario degli incontri di lega", "Apre una finestra di Calendario", 0},
             {"id_IncontroInserisciformazioni", M, "Inserisci &Formazioni...", "Inserimento delle formazioni.", "", 0},
             {"id_IncontroInseriscivoti", M, "Inserisci &Voti...", "Inserimento dei voti.", "", 0},
             {"ID_IncontroCalcolaRisultati", M, "Calcola &Risultati...", "Calcolo dei risultati.", "", 0},
             {"id_Incontro", M, "&Incontri", "Calendario e calcolo degli incontri", "", 0},
             {"ID_InserisciProssimaFormazione", D, "Inserisci Prossima Formazione", "Se premuto apre la finestra delle formazioni per il prossimo incontro, e presenta la lista di tutte le giornate.", "Inserisci Prossime Formazioni", 0},
             {"ID_InserisciProssimiVoti", D, "Inserisci Prossimi Voti", "Se premuto apre la finestra dell'inserimento voti per il prossimo incontro, e presenta la lista di tutte le giornate.", "Inserisci Prossimi Voti", 0},
             {"ID_CalcolaProssimiRisultati", D, "Calcola Prossimi Risultati", "Se premuto calcola i risultati del prossimo incontro, e presenta la lista di tutte le giornate.", "Calcola Prossimi Risultati", 0},
             {"ID_Ricalcolaincontri", B, "Ric&alcola incontri...", "Ricalcola automaticamente una serie di incontri della Lega", "Ricalcola una serie di incontri", 0},
         }},
        {"Menu Classifiche",
         {
             {"id_ClassificaTestuale", B, "&Testuali", "Apre la finestra delle classifiche in forma testuale", "Apre una finestra di Classifiche", 0},
             {"id_ClassificaGrafica", B, "&Grafiche", "Apre la finestra delle classifiche in forma grafica", "Visualizza le classifiche grafiche", 0},
             {"id_Classifica", M, "C&lassifiche", "Classifiche.", "", 0},
         }},
        {"Menu Statistiche",
         {
             {"id_StatisticheRegistrovoti", B, "&Registro voti...", "Apre una finestra di Registro Voti", "Apre una finestra di Registro Voti", 0},
             {"id_StatisticheTop", B, "&Top...", "Apre una finestra di Top di Serie A", "Apre una finestra di Top", 0},
             {"id_StatisticheGraficogiocatore", B, "Scheda giocatore...", "Apre una finestra di Scheda Giocatore", "Apre una finestra di Scheda Giocatore", 0},
             {"id_Statistiche", M, "&Statistiche", "Registro voti, Top, Best 11 e Scheda giocatore.", "", 0},
             {"ID_SerieA", B, "S&erie A", "Apre una finestra di Classifica e Calendario di Serie A", "Apre una finestra di Serie A", 0},
             {"ID_Albod'Oro", B, "Al&bo d'Oro", "Permette di visualizzare e modificare i dati storici della Lega, ovvero l'albo d'Oro", "Visualizza e modifica l'albo d'Oro della Lega", 0},
             {"ID_StatisticheTopflop", B, "To&p && Flop", "Carica la Top/Flop 11 di Lega e di giornata", "Apre una finestra di Top/Flop 11", 0},
             {"ID_Squadra", B, "S&quadra", "Apre una finestra di Squadra", "Apre una finestra di Squadra", 0},
         }},
        {"Menu Finestra",
         {
             {"id_Finestra", M, "Fi&nestra", "Gestione delle finestre.", "", 0},
             {"id_Sovrapponi", B, "Sovrapponi", "Dispone le finestre una sopra l'altra", "Sovrapponi finestre", 0},
             {"id_Affiancainorizzontale", B, "Affianca in orizzontale", "Affianca le finestre in orizzontale", "Affianca in orizzontale le finestre", 0},
             {"id_Affiancainverticale", B, "Affianca in verticale", "Affianca in verticale le finestre", "Affianca in verticale le finestre", 0},
             {"id_1", C, "Finestre", "Presenta la lista delle finestre aperte", "Lista finestre attive", 200},
             {"ID_ARCalendari", M, "Calendari", "", "", 0},
             {"ID_ARClassifiche", M, "Classifiche", "", "", 0},
             {"ID_ARSchede", M, "Schede Giocatori", "", "", 0},
             {"ID_ARRegvoti", M, "Registro Voti", "", "", 0},
             {"ID_ARTop", M, "Top", "", "", 0},
             {"ID_ARSeriea", M, "Serie A", "", "", 0},
             {"ID_AccessoRapido", M, "Accesso Rapido", "", "", 0},
             {"ID_ARTopflops", M, "Top && Flops", "", "", 0},
             {"ID_ARSquadre", M, "ARSquadre", "", "", 0},
         }},
        {"Menu Guida",
         {
             {"id_?", M, "&?", "Guida", "", 0},
             {"id_GuidainlineadiQVR", B, "Guida in linea", "Guida in linea di Quorvane.", "", 0},
             {"id_Usodellaguida", B, "Uso della guida", "Utilizzo della guida di Windows.", "", 0},
             {"id_QuorvaneOnline", M, "Quorvane Online", "Collegamenti al sito di Quorvane.", "", 0},
             {"id_HomePage", B, "HomePage", "", "", 0},
             {"id_ScaricamentoVoti", B, "Download Voti", "", "", 0},
             {"id_ScaricamentoAggiornamenti", B, "Download Aggiornamenti", "", "", 0},
             {"id_FederazioneZembolaOnline", B, "Federazione Zembola Online", "Collegamento al sito della Federazione Zembola.", "", 0},
             {"id_Informazionisu...", B, "Informazioni su...", "About", "", 0},
             {"id_Knowledgebase", B, "Knowledge base", "", "Accede alla pagina della knowledge ", 0},
             {"id_Segnalazioneerrori", B, "Segnalazione errori", "", "", 0},
             {"ID_Forum", B, "Forum Quorvane", "Accede al Forum di Quorvane specificato nella casella", "Accede al forum specificato", 0},
             {"ID_Regolamento", B, "Regolamento Ufficiale Zembola", "Apre il documento contenente il Regolamento Ufficiale", "Apre il Regolamento Ufficiale", 0},
             {"ID_Aiuto", B, "Aiuto!!!", "Guida passo-passo alla risoluzione dei problemi di QVR.", "Guida alla risoluzione dei problemi", 0},
             {"ID_ListaForum", C, "Lista Forum", "", "Lista dei Forum online", 250},
             {"ID_Testoricerca", T::Testo, "Testo ricerca", "", "", 200},
             {"ID_CercaForum", B, "Cerca Forum", "Cerca il testo nel forum indicato", "Cerca il testo nel forum specificato", 0},
         }},
        {"Accesso Rapido",
         {
             {"ID_CalendarioFast", D, "Calendario", "*Calendario", "Passa alla finestra di Calendario", 0},
             {"ID_ClassificaFast", D, "Classifica", "*Classifica", "Passa alla finestra di Classifica", 0},
             {"ID_SchedaFast", D, "Scheda Giocatore", "*Scheda Giocatore", "Passa alla finestra di Scheda Giocatore", 0},
             {"ID_RegvotiFast", D, "Registro Voti", "*Registro Voti", "Passa alla finestra di Registro Voti", 0},
             {"ID_TopFast", D, "Top", "*Top", "Passa alla finestra di Top", 0},
             {"ID_SerieaFast", D, "Serie A", "*Serie A", "Passa alla finestra di Serie A", 0},
             {"ID_FormazioniFast", D, "Inserisci Formazioni", "Se premuto apre la finestra delle formazioni per il prossimo incontro, e presenta la lista di tutte le giornate.", "Inserisci Prossime Formazioni", 0},
             {"ID_VotiFast", D, "Inserisci Voti", "Se premuto apre la finestra dell'inserimento voti per il prossimo incontro, e presenta la lista di tutte le giornate.", "Inserisci Prossimi Voti", 0},
             {"ID_RisultatiFast", D, "Calcola Risultati", "Se premuto calcola i risultati del prossimo incontro, e presenta la lista di tutte le giornate.", "Calcola Prossimi Risultati", 0},
             {"ID_DownloadFast", B, "DownloadFast", ricerca, "Aggiorna i dati (voti, rose e programma)", 0},
             {"ID_TopFlopFast", D, "Top && Flop", "*Top & Flop", "Passa alla finestra Top & Flop", 0},
             {"ID_SquadraFast", D, "Squadra", "*Squadra", "Passa alla finestra di Squadra", 0},
         }},
        {"Menu Sito",
         {
             {"ID_Sito", M, "Si&to", "Funzioni per il sito della Lega", "", 0},
             {"ID_GeneraSito", B, "Genera Sito...", "", "Genera il sito internet della Lega", 0},
             {"ID_CaricaSito", B, "Carica Sito...", "", "Carica il sito internet della Lega", 0},
         }},
    };
    // clang-format on

    QList<Strumento> catalogo;
    // Both loops go by reference, since the table is only read. The resulting list starts with
    // id_FileNuovaLega and ends with ID_CaricaSito. TrovaStrumento takes the first match, so this
    // order would decide between two rows with equal ids.
    for (const Categoria &categoria : categorie) {
        for (const RigaStrumento &riga : categoria.righe) {
            // A fresh object for each row, so that a value set for one tool, such as the starting
            // text, cannot carry over to the next.
            Strumento s;
            // fromUtf8 copies the text into a QString of its own, so the finished catalogue keeps
            // no pointer into the local table. It also decodes the accented letters: the "à" of
            // "possibilità" takes two bytes in UTF-8 and would come out as two characters with a
            // Latin-1 conversion.
            s.id = QString::fromUtf8(riga.id);
            s.tipo = riga.tipo;
            s.didascalia = QString::fromUtf8(riga.didascalia);
            // The category name is repeated in each tool, because the flat list has no other trace
            // of the grouping. Whoever needs the tools of one category has to compare this text.
            s.categoria = QString::fromUtf8(categoria.nome);
            // A leading "*" stands for the quick-view text of the window named after it.
            s.descrizione = riga.descrizione[0] == '*' ? descrizioneRapida(riga.descrizione + 1)
                                                       : QString::fromUtf8(riga.descrizione);
            s.suggerimento = QString::fromUtf8(riga.suggerimento);
            s.larghezza = riga.larghezza;
            // The test is on the kind and not on the id, so a second text box added to the table
            // would start with the same words about the forums. For the other kinds testoIniziale
            // keeps the value a new Strumento has.
            if (s.tipo == TipoStrumento::Testo)
                s.testoIniziale = QStringLiteral("cerca nei forum...");
            catalogo.append(s);
        }
    }
    return catalogo;
}

// "id|caption" pairs; "-" is a separator.
QList<VoceCatalogo> voci(std::initializer_list<const char *> righe)
{
    // Turns the short written form of a menu or toolbar into entries, in the same order. The rows
    // arrive as an initializer_list that lasts only for the call, which is enough because each
    // text is copied into a QString before the function returns. An empty list of rows gives an
    // empty list of entries.
    QList<VoceCatalogo> elenco;
    for (const char *riga : righe) {
        const QString testo = QString::fromUtf8(riga);
        // Tested before the split, because the separator row has no bar to split at. The
        // separators of a list all get the same id, so an id is not unique within a menu.
        // "separator" is not in the catalogue either: code that walks the entries has to recognise
        // it before asking TrovaStrumento, which returns nullptr for it.
        if (testo == QLatin1String("-")) {
            elenco.append({QStringLiteral("separator"), QString()});
            continue;
        }
        // Splits at the first bar, so a caption could hold further bars but an id could not. For
        // "id_?|&?" the bar is at 4: the id is the four characters "id_?" and the caption is "&?".
        // A row without a bar would give -1, and then left(-1) and mid(0) both return the whole
        // text, making it id and caption at once. The rows in this file all have one.
        const qsizetype barra = testo.indexOf(QLatin1Char('|'));
        elenco.append({testo.left(barra), testo.mid(barra + 1)});
    }
    return elenco;
}

} // namespace THIS_FILE
} // namespace

// Hands out the one catalogue that exists in the program. The caller gets a reference to a
// constant list, so it must not count on changing a tool through it; a copy of the list is cheap,
// because QList shares its data until one side is modified.
const QList<Strumento> &CatalogoStrumenti()
{
    // A static local is initialised when the function is first called, and since C++11 a second
    // thread arriving at that moment waits until the list is complete. The other accessors below
    // build their lists in the same way. Nothing changes the list afterwards, which is what allows
    // TrovaStrumento to give out pointers into it.
    static const QList<Strumento> catalogo = THIS_FILE::costruisciCatalogo();
    return catalogo;
}

// Finds a tool by its id, ignoring case, which matters because the ids begin now with "id_" and
// now with "ID_". The pointer leads into the static catalogue: it stays valid until the program's
// static objects are destroyed, and the caller must not delete it. The first call also builds the
// catalogue if nobody has asked for it yet.
const Strumento *TrovaStrumento(const QString &id)
{
    // A plain walk from the first tool to the last, with no index kept, which is enough for a list
    // of about a hundred. The loop variable has to stay a reference: with a copy, the address
    // returned would be that of a local object already destroyed.
    for (const Strumento &s : CatalogoStrumenti())
        if (s.id.compare(id, Qt::CaseInsensitive) == 0)
            return &s;
    // Reached for an empty id, for "separator" and for names that are not tools, such as the
    // toolbar name "Standard". Callers have to test the result before using it.
    return nullptr;
}

// The top row of menus, from left to right. It holds nothing but ids and captions; what each menu
// contains is found under the same id in MenuCatalogo. The nine ids all have a container there,
// and a tenth menu added here needs one as well.
const QList<VoceCatalogo> &BarraDeiMenu()
{
    // The captions repeat those of the catalogue, with the same "&" positions. They are separate
    // strings, so renaming a menu means changing its catalogue row and its line here.
    static const QList<VoceCatalogo> barra = THIS_FILE::voci({
        "id_File|&File",
        "id_Squadre|&Squadre",
        "id_Competizione|&Competizioni",
        "id_Incontro|&Incontri",
        "id_Classifica|C&lassifiche",
        "id_Statistiche|&Statistiche",
        "ID_Sito|Si&to",
        "id_Finestra|Fi&nestra",
        "id_?|&?",
    });
    return barra;
}

// Gives the fixed contents of the menus, each under the id of the menu tool that opens it.
// Submenus are not nested in the data: a menu names the submenu as an ordinary entry, and the
// submenu has a container of its own in the same list. id_FileArchivioGiocatori is an entry of
// id_File, ID_AccessoRapido of id_Finestra and id_QuorvaneOnline of id_?, which with the nine
// menus of the bar makes twelve containers.
const QList<ContenitoreCatalogo> &MenuCatalogo()
{
    // An entry does not tell its kind, which has to be looked up in the catalogue: id_Leghe,
    // id_Competizione1 and id_1 are lists placed among the buttons. Within one menu the letters
    // after "&" should differ, because a letter used twice no longer points at one entry. In
    // id_Statistiche they are H, Q, R, T, P, E and B. No menu may contain itself, directly or
    // through a submenu, or code that follows the ids would not come to an end.
    static const QList<ContenitoreCatalogo> menu = {
        {QStringLiteral("id_File"), THIS_FILE::voci({
                                        "id_FileNuovaLega|&Nuova Lega...",
                                        "id_Leghe|Carica",
                                        "id_FileEliminaLega|E&limina Lega",
                                        "id_FileImpostazioniLega|&Impostazioni Lega...",
                                        "ID_Documenti|Documenti...",
                                        "-",
                                        "ID_Aggiorna|&Aggiorna...",
                                        "-",
                                        "id_FileBackupLega|&Backup Leghe...",
                                        "id_FileRestoreLega|&Restore Leghe...",
                                        "-",
                                        "id_FileImporta|Im&porta Lega...",
                                        "id_FileEsporta|Esp&orta Lega...",
                                        "ID_EsportaLegasenzaDocumenti|Esporta Lega senza Documenti...",
                                        "-",
                                        "ID_Inviamessaggio|Invia messaggio...",
                                        "ID_FileInviaLega|Invia Lega esportata...",
                                        "ID_InviaLegasenzaDocumenti|Invia Lega senza Documenti...",
                                        "ID_CreaCollegamento|Crea Collegamento...",
                                        "-",
                                        "id_FileArchivioGiocatori|Archivio &Giocatori",
                                        "-",
                                        "ID_OpzioniQVR...|Opzioni QVR...",
                                        "-",
                                        "id_FileImpostastampa|I&mposta stampante...",
                                        "id_FileStampa|&Stampa finestra...",
                                        "ID_FileEsportaDati|Esporta finestra in HTML / Excel / Tab...",
                                        "ID_FileInvia|Invia finestra...",
                                        "-",
                                        "id_FileEsci|&Esci",
                                    })},
        {QStringLiteral("id_FileArchivioGiocatori"),
         THIS_FILE::voci({
             "id_FileArchivioGiocatoriImpostazioni|&Impostazioni...",
             "id_FileArchivioGiocatoriModifica|&Modifica...",
             "id_FileArchivioGiocatoriDuplica|&Duplica...",
             "id_FileArchivioGiocatoriCalendario|Modifica calendario...",
             "ID_FileArchivioGiocatoriImportaStorico|Importa dati storici...",
         })},
        {QStringLiteral("id_Squadre"), THIS_FILE::voci({
                                           "id_SquadreCalciomercato|Asta &Calciomercato...",
                                           "id_SquadreMercatolibero|&Mercato libero...",
                                           "-",
                                           "ID_GestioneDivisioni|Gestione &Divisioni...",
                                       })},
        {QStringLiteral("id_Competizione"), THIS_FILE::voci({
                                                "id_CompetizioneCreanuova|&Crea nuova...",
                                                "id_Competizione1|Lista",
                                                "id_CompetizioneElimina|&Elimina",
                                                "id_CompetizioneImpostazioni|&Impostazioni...",
                                                "id_CompetizioneSchemacompetizione|&Schema competizione...",
                                                "-",
                                                "ID_Wizard|&Autocomposizione...",
                                            })},
        {QStringLiteral("id_Incontro"), THIS_FILE::voci({
                                            "id_IncontroCalendario|&Calendario",
                                            "-",
                                            "id_IncontroInserisciformazioni|Inserisci &Formazioni...",
                                            "id_IncontroInseriscivoti|Inserisci &Voti...",
                                            "-",
                                            "ID_IncontroCalcolaRisultati|Calcola &Risultati...",
                                            "-",
                                            "ID_Ricalcolaincontri|Ric&alcola incontri...",
                                        })},
        {QStringLiteral("id_Classifica"), THIS_FILE::voci({
                                              "id_ClassificaTestuale|&Testuali",
                                              "id_ClassificaGrafica|&Grafiche",
                                          })},
        {QStringLiteral("id_Statistiche"), THIS_FILE::voci({
                                               "id_StatisticheGraficogiocatore|Sc&heda giocatore",
                                               "ID_Squadra|S&quadra",
                                               "id_StatisticheRegistrovoti|&Registro voti",
                                               "id_StatisticheTop|&Top",
                                               "ID_StatisticheTopflop|To&p && Flop",
                                               "-",
                                               "ID_SerieA|S&erie A",
                                               "-",
                                               "ID_Albod'Oro|Al&bo d'Oro",
                                           })},
        {QStringLiteral("ID_Sito"), THIS_FILE::voci({
                                        "ID_GeneraSito|Genera Sito...",
                                        "ID_CaricaSito|Carica Sito...",
                                    })},
        {QStringLiteral("id_Finestra"), THIS_FILE::voci({
                                            "id_Sovrapponi|Sovrapponi",
                                            "id_Affiancainorizzontale|Affianca in orizzontale",
                                            "id_Affiancainverticale|Affianca in verticale",
                                            "-",
                                            "ID_AccessoRapido|Accesso Rapido",
                                            "id_1|Finestre",
                                        })},
        {QStringLiteral("ID_AccessoRapido"), THIS_FILE::voci({
                                                 "ID_CalendarioFast|Calendario",
                                                 "ID_ClassificaFast|Classifica",
                                                 "ID_SchedaFast|Scheda Giocatore",
                                                 "ID_SquadraFast|Squadra",
                                                 "ID_RegvotiFast|Registro Voti",
                                                 "ID_TopFast|Top",
                                                 "ID_SerieaFast|Serie A",
                                                 "ID_TopFlopFast|Top && Flop",
                                                 "-",
                                                 "ID_FormazioniFast|Inserisci Prossime Formazioni",
                                                 "ID_VotiFast|Inserisci Prossimi Voti",
                                                 "ID_RisultatiFast|Calcola Prossimi Risultati",
                                             })},
        {QStringLiteral("id_?"), THIS_FILE::voci({
                                     "ID_Aiuto|Aiuto!!!",
                                     "-",
                                     "id_GuidainlineadiQVR|Guida in linea",
                                     "id_Usodellaguida|Uso della guida",
                                     "-",
                                     "ID_Regolamento|Regolamento Ufficiale Zembola",
                                     "id_QuorvaneOnline|Quorvane Online",
                                     "id_FederazioneZembolaOnline|Federazione Zembola Online",
                                     "-",
                                     "id_Informazionisu...|Informazioni su...",
                                 })},
        {QStringLiteral("id_QuorvaneOnline"), THIS_FILE::voci({
                                                  "id_HomePage|HomePage",
                                                  "id_ScaricamentoVoti|Download Voti",
                                                  "id_ScaricamentoAggiornamenti|Download Aggiornamenti",
                                                  "id_Knowledgebase|Knowledge base",
                                                  "id_Segnalazioneerrori|Segnalazione errori",
                                              })},
    };
    // The three matchday menus of id_Incontro and the eight menus whose ids begin with "ID_AR" are
    // menus in the catalogue but have no container in this list. A search for their ids here finds
    // nothing, and the code that does it has to accept that.
    return menu;
}

// Gives the fixed contents of the toolbars in the same form as the menus, with one difference: a
// container is known here by the toolbar's name, such as "Standard", and not by a tool's id.
// TrovaStrumento therefore cannot be asked about a container of this list, only about its entries.
const QList<ContenitoreCatalogo> &BarreCatalogo()
{
    // The captions are chosen for the place. On a toolbar no parent menu says what "Modifica..."
    // refers to, so id_FileArchivioGiocatoriModifica is "Modifica Archivio Giocatori..." here.
    // Some tools are found on toolbars alone: the three drop-down buttons of "Calcolo",
    // ID_DownloadFast and the four tools of "Online". ID_AccessoRapido is the only menu placed on
    // a toolbar, and its entries are those of its container in MenuCatalogo.
    static const QList<ContenitoreCatalogo> barre = {
        {QStringLiteral("Standard"), THIS_FILE::voci({
                                         "id_FileNuovaLega|Nuova Lega...",
                                         "id_FileEliminaLega|Elimina Lega",
                                         "id_FileImpostazioniLega|Impostazioni Lega...",
                                         "ID_Documenti|Documenti...",
                                         "ID_OpzioniQVR...|Opzioni QVR...",
                                         "ID_Aiuto|Aiuto!!!",
                                         "-",
                                         "id_Leghe|Carica",
                                         "-",
                                         "id_FileStampa|Stampa finestra...",
                                         "ID_FileEsportaDati|Esporta finestra in HTML / Excel / Tab...",
                                         "ID_FileInvia|Invia finestra...",
                                         "-",
                                         "id_FileBackupLega|Backup Leghe...",
                                         "id_FileRestoreLega|Restore Leghe...",
                                         "id_FileImporta|Importa Lega...",
                                         "id_FileEsporta|Esporta Lega...",
                                         "ID_Inviamessaggio|Invia messaggio...",
                                         "ID_FileInviaLega|Invia Lega esportata...",
                                         "ID_CreaCollegamento|Crea Collegamento...",
                                         "-",
                                         "id_FileArchivioGiocatoriImpostazioni|&Impostazioni...",
                                         "id_FileArchivioGiocatoriModifica|Modifica Archivio Giocatori...",
                                         "id_FileArchivioGiocatoriDuplica|Duplica Archivio Giocatori...",
                                         "id_FileArchivioGiocatoriCalendario|Modifica Calendario di A...",
                                         "-",
                                         "id_FileEsci|Esci",
                                     })},
        {QStringLiteral("Squadre"), THIS_FILE::voci({
                                        "id_SquadreCalciomercato|Asta Calciomercato...",
                                        "id_SquadreMercatolibero|Mercato libero...",
                                        "-",
                                        "ID_GestioneDivisioni|Gestione &Divisioni...",
                                    })},
        // The competition list leads its toolbar: it names the competition the other tools act
        // on, and a toolbar short of room keeps its first tool in view.
        {QStringLiteral("Competizioni"), THIS_FILE::voci({
                                             "id_Competizione1|Lista Competizioni",
                                             "-",
                                             "id_CompetizioneCreanuova|Crea nuova Competizione...",
                                             "id_CompetizioneElimina|Elimina Competizione",
                                             "id_CompetizioneImpostazioni|Impostazioni Competizione...",
                                             "id_CompetizioneSchemacompetizione|Schema Competizione...",
                                         })},
        {QStringLiteral("Finestra"), THIS_FILE::voci({
                                         "id_IncontroCalendario|Calendario",
                                         "id_ClassificaTestuale|Classifiche",
                                         "id_StatisticheGraficogiocatore|Scheda giocatore",
                                         "ID_Squadra|S&quadra",
                                         "id_StatisticheRegistrovoti|Registro voti",
                                         "id_StatisticheTop|Top",
                                         "ID_StatisticheTopflop|To&p && Flop",
                                         "ID_SerieA|Serie A",
                                         "ID_Albod'Oro|Al&bo d'Oro",
                                         "-",
                                         "id_Sovrapponi|Sovrapponi",
                                         "id_Affiancainorizzontale|Affianca in orizzontale",
                                         "id_Affiancainverticale|Affianca in verticale",
                                         "id_1|Finestre",
                                         "ID_AccessoRapido|Accesso Rapido",
                                     })},
        {QStringLiteral("Calcolo"), THIS_FILE::voci({
                                        "ID_Aggiorna|&Aggiorna...",
                                        "ID_InserisciProssimaFormazione|Inserisci Prossima Formazione",
                                        "ID_InserisciProssimiVoti|Inserisci Prossimi Voti",
                                        "ID_CalcolaProssimiRisultati|Calcola Prossimi Risultati",
                                    })},
        {QStringLiteral("Accesso Rapido"), THIS_FILE::voci({
                                               "ID_CalendarioFast|Calendario",
                                               "ID_ClassificaFast|Classifica",
                                               "ID_SchedaFast|Scheda Giocatore",
                                               "ID_RegvotiFast|Registro Voti",
                                               "ID_TopFast|Top",
                                               "ID_SerieaFast|Serie A",
                                               "ID_TopFlopFast|Top && Flop",
                                               "ID_SquadraFast|Squadra",
                                               "-",
                                               "ID_DownloadFast|DownloadFast",
                                               "ID_FormazioniFast|Inserisci Prossime Formazioni",
                                               "ID_VotiFast|Inserisci Prossimi Voti",
                                               "ID_RisultatiFast|Calcola Prossimi Risultati",
                                           })},
        {QStringLiteral("Sito"), THIS_FILE::voci({
                                     "ID_GeneraSito|Genera Sito...",
                                     "ID_CaricaSito|Carica Sito...",
                                 })},
        {QStringLiteral("Online"), THIS_FILE::voci({
                                       "ID_Testoricerca|Testo ricerca",
                                       "ID_ListaForum|Lista Forum",
                                       "ID_CercaForum|Cerca Forum",
                                       "ID_Forum|Forum Quorvane",
                                   })},
    };
    // The order of the toolbars and of the entries in them is the order written above; nothing
    // sorts them. "Accesso Rapido" has the same tools as the menu ID_AccessoRapido plus
    // ID_DownloadFast, but in its own order, with ID_SquadraFast at the end of the views. A quick
    // tool added to one of the two has to be added to the other by hand.
    return barre;
}

// Names the league-wide commands, as opposed to those in ComandiCompetizione and
// ComandiProssimaGiornata. No id stands in more than one of the three lists, so a command belongs
// to one group at most, and a new one should keep to that. The list goes by id alone, so it covers
// a tool wherever it is placed: ID_Aggiorna is both in the File menu and on the "Calcolo" toolbar.
const QStringList &ComandiSoloLega()
{
    // A view and its quick tool are two ids and need a line each, as ID_SerieA and ID_SerieaFast
    // have. The commands that can bring in a league, id_FileNuovaLega, id_Leghe,
    // id_FileRestoreLega and id_FileImporta, are in none of the three groups. A string here is not
    // checked against the catalogue, so an id renamed there has to be renamed here too.
    static const QStringList comandi = {
        // League and file commands
        QStringLiteral("id_FileEliminaLega"),
        QStringLiteral("id_FileImpostazioniLega"),
        QStringLiteral("ID_Documenti"),
        QStringLiteral("ID_Aggiorna"),
        QStringLiteral("id_FileBackupLega"),
        QStringLiteral("id_FileEsporta"),
        QStringLiteral("ID_EsportaLegasenzaDocumenti"),
        QStringLiteral("ID_Inviamessaggio"),
        QStringLiteral("ID_FileInviaLega"),
        QStringLiteral("ID_InviaLegasenzaDocumenti"),
        QStringLiteral("ID_CreaCollegamento"),
        QStringLiteral("id_FileStampa"),
        QStringLiteral("ID_FileEsportaDati"),
        QStringLiteral("ID_FileInvia"),
        // Player archive
        QStringLiteral("id_FileArchivioGiocatoriImpostazioni"),
        QStringLiteral("id_FileArchivioGiocatoriModifica"),
        QStringLiteral("id_FileArchivioGiocatoriDuplica"),
        QStringLiteral("id_FileArchivioGiocatoriCalendario"),
        QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"),
        // Teams
        QStringLiteral("id_SquadreCalciomercato"),
        QStringLiteral("id_SquadreMercatolibero"),
        QStringLiteral("ID_GestioneDivisioni"),
        // Competitions
        QStringLiteral("id_CompetizioneCreanuova"),
        QStringLiteral("ID_Wizard"),
        QStringLiteral("id_Competizione1"),
        // Views
        QStringLiteral("id_StatisticheRegistrovoti"),
        QStringLiteral("id_StatisticheTop"),
        QStringLiteral("ID_StatisticheTopflop"),
        QStringLiteral("id_StatisticheGraficogiocatore"),
        QStringLiteral("ID_Squadra"),
        QStringLiteral("ID_SerieA"),
        QStringLiteral("ID_Albod'Oro"),
        // Quick tools
        QStringLiteral("ID_SerieaFast"),
        QStringLiteral("ID_RegvotiFast"),
        QStringLiteral("ID_SquadraFast"),
        QStringLiteral("ID_SchedaFast"),
        QStringLiteral("ID_TopFast"),
        QStringLiteral("ID_TopFlopFast"),
        QStringLiteral("ID_DownloadFast"),
        // Site
        QStringLiteral("ID_GeneraSito"),
        QStringLiteral("ID_CaricaSito"),
    };
    return comandi;
}

// Names the commands that concern a competition: its own settings, its calendar, standings and
// results, and the quick tools for them. The three menus of MenuGiornate are all in this list. Of
// the twelve tools of the "Accesso Rapido" category five are here and the other seven in
// ComandiSoloLega, so a new quick tool has to be put in one of the two.
const QStringList &ComandiCompetizione()
{
    // Creating a competition and the list that selects one, id_CompetizioneCreanuova and
    // id_Competizione1, are not here but in ComandiSoloLega, next to ID_Wizard.
    static const QStringList comandi = {
        QStringLiteral("id_CompetizioneElimina"),
        QStringLiteral("id_CompetizioneImpostazioni"),
        QStringLiteral("id_CompetizioneSchemacompetizione"),
        QStringLiteral("id_IncontroCalendario"),
        QStringLiteral("ID_IncontroCalcolaRisultati"),
        QStringLiteral("ID_Ricalcolaincontri"),
        QStringLiteral("id_ClassificaTestuale"),
        QStringLiteral("id_ClassificaGrafica"),
        QStringLiteral("ID_CalendarioFast"),
        QStringLiteral("ID_ClassificaFast"),
        // competition set only
        QStringLiteral("id_IncontroInserisciformazioni"),
        QStringLiteral("id_IncontroInseriscivoti"),
        QStringLiteral("ID_InserisciProssimiVoti"),
        QStringLiteral("ID_FormazioniFast"),
        QStringLiteral("ID_VotiFast"),
        QStringLiteral("ID_RisultatiFast"),
    };
    return comandi;
}

// A group of its own for two of the drop-down buttons of the "Calcolo" toolbar. The third one
// there, ID_InserisciProssimiVoti, is in ComandiCompetizione, so a change meant for all three
// buttons has to look at both lists. The quick tools with similar captions, such as
// ID_FormazioniFast, have other ids and are not covered by this list.
const QStringList &ComandiProssimaGiornata()
{
    static const QStringList comandi = {QStringLiteral("ID_InserisciProssimaFormazione"),
                                        QStringLiteral("ID_CalcolaProssimiRisultati")};
    return comandi;
}

// Names the three menus for line-ups, marks and results, in that order. They are entries of
// id_Incontro and menus in the catalogue, but without fixed contents in MenuCatalogo. The order
// matters, because PrefissiGiornate lists its texts in the same one.
const QStringList &MenuGiornate()
{
    static const QStringList menu = {QStringLiteral("id_IncontroInserisciformazioni"),
                                     QStringLiteral("id_IncontroInseriscivoti"),
                                     QStringLiteral("ID_IncontroCalcolaRisultati")};
    return menu;
}

// Lines up with MenuGiornate by position: at 1 that list has id_IncontroInseriscivoti and this one
// "VotiGiornata ". The two lists have the same length, and an entry added, removed or moved in one
// needs the same change in the other, since nothing but the position connects them.
const QStringList &PrefissiGiornate()
{
    // The space at the end belongs to each prefix: followed by 5, the second one gives
    // "VotiGiornata 5". Code that compares with these texts needs the space as well, and trimming
    // a prefix would make it differ from text built with it.
    static const QStringList prefissi = {QStringLiteral("FormGiornata "), QStringLiteral("VotiGiornata "),
                                         QStringLiteral("RisultatiGiornata ")};
    return prefissi;
}

// Gives the Italian texts for customising toolbars as one flat list. The texts have no ids, so an
// entry is known only by its position, counted from 0: "&Annulla" is 0 and "&OK" is 12.
const QStringList &TestiToolbar()
{
    // The lambda is called on the spot by the "()" after its body, so the list can be filled in a
    // loop and still be constant afterwards. It runs once, on the first call; later calls return
    // the finished list.
    static const QStringList testi = [] {
        // Entries must not be sorted, merged or left out. Some texts occur more than once:
        // "Reimposta" is at 16, 28 and 51, and "Barre degli strumenti" at 22 and 23. Removing one
        // that looks like a duplicate would move each later text down by one, so that "Fade in",
        // at 61, would be found at 60. For the same reason a text can be reworded in place, but a
        // new one put in the middle shifts the rest.
        const char *righe[] = {
            "&Annulla", "Categorie:", "&Chiudi", "Personalizza barra degli strumenti", "&Elimina", "Descrizione",
            "&Icone grandi", "&Animazione:", "Menu", "Modifica selezione", "&Nuova", "Nuova barra degli strumenti", "&OK",
            "Opzioni", "Rinomina", "Rinomina barra degli strumenti", "Reimposta", "Comando selezionato:",
            "Mostra descrizione comandi", "Mostra combinazione rapida", "Nome:", "Standard", "Barre degli strumenti",
            "Barre degli strumenti", "Comandi:", "Comandi", "Eliminare questa barra?", "Reimpostare la barra allo stato:",
            "Reimposta", "Elimina", "Nome", "Stile predefinito", "Solo testo (sempre)", "Solo testo (menu)",
            "Icona e testo", "Inizia un gruppo", "Stato iniziale", "Ultimo stato caricato", "Reimposta barra", "Ripristina",
            "Sposta", "Ridimensiona", "Riduci a icona", "Ingrandisci", "Chiudi", "Impostazioni Menu",
            "Mostra prima i menu usati di recente", "Mostra gli altri menu dopo un breve ritardo", "Reimposta uso", "Altro",
            "Aggiungi/Rimuovi comandi", "Reimposta", "Espandi", "Altri comandi...", "Reimpostare la barra degli strumenti?",
            "(nessuna)", "Casuale", "Apri", "Scivola", "", "Esplodi", "Fade in"};
        // The array takes its size from the texts written in it and the loop visits them all, so
        // there is no count to keep up to date, and position n of the array becomes position n of
        // the list.
        QStringList elenco;
        for (const char *riga : righe)
            elenco.append(QString::fromUtf8(riga));
        return elenco;
    }();
    return testi;
}

} // namespace qvr
