#pragma once
// The quick loader's league list and the command lines it starts the main program with. The
// loader reads the list as the main program does: a restore or an import cut short is first
// finished (when the main program is not running), and a commit cut short is rolled back
// before its file is read. Apart from those, it only reads: every league file is read under
// its read lock, let go before the next one is read, so the main program may have the same
// files open meanwhile.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace qvr::loader {

struct VoceLega
{
    QString Nome;          // Lega.Nome
    QString FileLega;      // the league file's full path in DATA
    QString FileArchivio;  // the archive file's full path in DATA
    qint16 AnnoArchivio = 0;
    qint16 Stagione = 0;
    QString NomeArchivio;  // Lega.NomeArchivio as stored
};

// The data folder: the folder "Quorvane" of the documents folder, ending in "/".
QString CartellaDatiLoader(const QString &cartellaDocumenti);
// Its league folder DATA (found whatever its case); empty when there is none.
QString CartellaLegheLoader(const QString &cartellaDocumenti);

// Reads the first row of table Lega of the file `percorso`, as the main program's list reads
// it (ValoriElencoLeghe.h). Throws (DaoError) when the file is no league file (see
// dao::ReadFirstStoredRow: no database, no catalog, damaged where it is read, held by a commit
// past the engine's wait), has no Lega row or a Null in one of the four columns, and
// RuntimeError when the year or the season does not fit the entry.
void LeggiDatiLega(const QString &percorso, VoceLega &voce);

// What a league file gave at its last reading (nothing when it could not be read), kept while
// the file and the WAL beside it, if any, keep their sizes and modification times: another
// tool's commits in a WAL change the WAL alone. Each reading still opens the file, locks it and
// walks its schema's pages, and the list is read again at every press on the icon.
struct LetturaLega
{
    QDateTime modificato;
    qint64 dimensione = -1;
    QDateTime modificatoWal;
    qint64 dimensioneWal = -1; // -1 with no WAL
    std::optional<VoceLega> voce;

    bool stessoStato(const LetturaLega &altra) const
    {
        return modificato == altra.modificato && dimensione == altra.dimensione && modificatoWal == altra.modificatoWal
               && dimensioneWal == altra.dimensioneWal;
    }
};
using LettureLeghe = QHash<QString, LetturaLega>; // by the file's full path

// The leagues of DATA, position 0 empty and never used, the leagues at 1 to n in name order
// (case ignored). Folders named "*.QVR" and files that cannot be read are left out. With
// `letture`, a file unchanged since the reading kept there is not opened again; `letture` is
// left holding the readings of this fill only.
QList<VoceLega> CaricaListaLeghe(const QString &cartellaDocumenti, LettureLeghe *letture = nullptr);

// The captions of the league entries of the menu, "Nome / AnnoArchivio", in list order.
QStringList CostruisciMenuLeghe(const QList<VoceLega> &lista);

// True when the loader's own command line holds "-forceint", anywhere and in any case.
bool ForceInt(const QStringList &argomenti);

// One start of the main program: its absolute path, its arguments, its working folder.
struct ComandoAvvio
{
    QString programma;
    QStringList argomenti;
    QString cartellaLavoro;

    bool operator==(const ComandoAvvio &) const = default;
};

// The main program's name beside the loader.
inline constexpr char NomeProgramma[] = "qvr";
inline const QString MessaggioQvrMancante =
    QStringLiteral("Impossibile avviare Quorvane: il programma non è nella cartella del Quick Loader.");
inline const QString MessaggioAvvioFallito = QStringLiteral("Impossibile avviare Quorvane.");

// The start of `qvr` of `cartellaProgramma`: "-forceint" first when set, then the league's full
// path as one argument (none for a start without a league). Its working folder is DATA, or
// the loader's folder when there is no DATA.
ComandoAvvio ComandoQvr(const QString &cartellaProgramma, const QString &cartellaLeghe, bool forceint,
                        const VoceLega *voce);

// Starts a command without waiting; false when it could not be started.
using Avviatore = std::function<bool(const ComandoAvvio &)>;
// The real one: platform/shell's detached start.
Avviatore AvviatoreDiSistema();

// The loader's state behind its menu: the list it shows and the starts its commands make.
class QuickLoader
{
public:
    QuickLoader(QString cartellaProgramma, QString cartellaDocumenti, bool forceint, Avviatore avvia);

    // Reads the league list again (at start and at every press on the icon), after the
    // recovery of a restore or an import cut short.
    void Aggiorna();
    // What the recoveries since the last call have to tell the user, one text each.
    QStringList prendiAvvisi() { return std::exchange(m_avvisi, {}); }
    const QList<VoceLega> &lista() const { return m_lista; }
    QStringList didascalie() const { return CostruisciMenuLeghe(m_lista); }
    bool forceint() const { return m_forceint; }

    // Each returns empty when the main program was started (or an index outside the list
    // started nothing), otherwise the message to show.
    QString AvviaSenzaLeghe();
    QString AvviaLega(int indice);

private:
    QString avvia(const VoceLega *voce);

    QString m_cartellaProgramma;
    QString m_cartellaDocumenti;
    bool m_forceint = false;
    Avviatore m_avvia;
    QList<VoceLega> m_lista{VoceLega{}};
    LettureLeghe m_letture;
    QStringList m_avvisi;
};

} // namespace qvr::loader
