/*
 * Keeps a saved query on disk as one settings file and three grid files, and brings it back with
 * every value checked. Names are tested first by NomeNonValido when saving and deleting, and the
 * paths are then built by joining folder, name and extension. Settings are read through a Lettore
 * that remembers the first bad value, so the result is handed over only if the whole file is good.
 * Grid files are loaded one by one, each held to a size limit and to the shape its extension calls
 * for. The ".qry" file is what makes a query appear in the list, which decides the order of
 * deletion.
 */
#include "views/queries/FileInterrogazione.h"

#include "common/IniValori.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace qvr::interrogazioni {

namespace {
namespace THIS_FILE {

const QString kQueryDef = QStringLiteral("QueryDef");
const QString kGenerazione = QStringLiteral("Generazione");
// What a missing key reads as, told apart from a key written empty.
const QString kAssente = QStringLiteral("\x01");

// Surrounding blanks are allowed: " 12 " gives 12, while an empty text or "12x" gives no value.
std::optional<qint64> intero(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Reads keys one after another without stopping at a bad one: the getter returns a usable default
// and notes the reason in errore. Only the first reason is kept, so the caller can read everything
// and test errore once at the end.
struct Lettore
{
    QString file;
    QString errore;

    // A key written empty stays empty; the default stands in only for a missing key. A description
    // saved as blank thus comes back as "" and not as the default " ".
    QString testo(const QString &sezione, const QString &chiave, const QString &predefinito)
    {
        const QString v = LeggiValoreIni(file, sezione, chiave, kAssente);
        return v == kAssente ? predefinito : v;
    }
    // A 16-bit whole number; a key present with anything else spoils the file.
    qint16 numero(const QString &sezione, const QString &chiave, qint16 predefinito)
    {
        const QString v = LeggiValoreIni(file, sezione, chiave, kAssente);
        if (v == kAssente)
            return predefinito;
        const auto n = intero(v);
        // The range is tested on the 64-bit value, before narrowing: "40000" is refused instead of
        // wrapping round to a negative number.
        if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max()) {
            if (errore.isEmpty())
                errore = QStringLiteral("il valore di %1 non è un numero.").arg(chiave);
            return predefinito;
        }
        return qint16(*n);
    }
    int spunta(const QString &sezione, const QString &chiave)
    {
        const qint16 v = numero(sezione, chiave, 0);
        // Text that is no number has already been noted by numero, which then returns 0; that
        // passes this test, so the more exact message stands.
        if (v < 0 || v > 2) {
            if (errore.isEmpty())
                errore = QStringLiteral("il valore di %1 non è 0, 1 o 2.").arg(chiave);
            return 0;
        }
        return v;
    }
};

bool scriviGriglia(const grid::Grid &g, const QString &file, QString *errore)
{
    return grid::GridFile::writeAtomically(file, grid::GridFile::save(g, false), errore);
}

} // namespace THIS_FILE
} // namespace

// Expects a trimmed name and refuses one with outer blanks. The ".." test looks anywhere in the
// name: "Coppa..2" is refused, "Coppa.2" is accepted. The empty name comes first because it has a
// message of its own.
std::optional<QString> NomeNonValido(const QString &nome)
{
    if (nome.isEmpty())
        return QStringLiteral("Devi dare un nome all'interrogazione per poterla salvare.");
    if (nome != nome.trimmed() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))
        || nome.contains(QStringLiteral("..")) || nome.startsWith(QLatin1Char('.')) || nome.contains(QChar(0)))
        return QStringLiteral("Il nome \"%1\" non può essere il nome di un'interrogazione: non può contenere "
                              "separatori di cartella, \"..\" né cominciare con un punto.")
            .arg(nome);
    return std::nullopt;
}

QString CartellaInterrogazioni(const QString &cartellaDati)
{
    QDir dati(cartellaDati);
    // The folder may be spelt in any case on disk.
    const QStringList voci = dati.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QString nome = QStringLiteral("Query");
    // An existing "QUERY" or "query" folder is used under its own spelling; otherwise a
    // case-sensitive file system would get a second folder beside it.
    for (const QString &v : voci)
        if (v.compare(nome, Qt::CaseInsensitive) == 0) {
            nome = v;
            break;
        }
    dati.mkpath(nome);
    // The closing "/" is required: FileInterrogazione joins the parts as they are and adds no
    // separator.
    return dati.filePath(nome) + QLatin1Char('/');
}

QString FileInterrogazione(const QString &cartellaQuery, const QString &nome, const QString &estensione)
{
    return cartellaQuery + nome + estensione;
}

QStringList ElencoInterrogazioni(const QString &cartellaQuery)
{
    QStringList nomi;
    const QStringList file = QDir(cartellaQuery).entryList({QStringLiteral("*.qry")}, QDir::Files, QDir::Name);
    // Four characters are the length of ".qry", so "Top.10.qry" gives "Top.10" with its inner
    // point kept.
    for (const QString &f : file)
        nomi << f.trimmed().chopped(4);
    return nomi;
}

bool LeggiDatiInterrogazione(const QString &fileQry, const QString &nomeScelto, DatiInterrogazione &dati,
                             QString *errore)
{
    if (!QFileInfo(fileQry).isFile()) {
        if (errore)
            *errore = QStringLiteral("il file %1 non esiste.").arg(QFileInfo(fileQry).fileName());
        return false;
    }
    THIS_FILE::Lettore l{fileQry, {}};
    // Values gather in a local copy that replaces dati only after all checks, so a failed read
    // leaves the caller's data as it was.
    DatiInterrogazione d;
    d.Nome = l.testo(THIS_FILE::kQueryDef, QStringLiteral("Nome"), nomeScelto);
    d.Descrizione = l.testo(THIS_FILE::kQueryDef, QStringLiteral("Descrizione"), QStringLiteral(" "));
    d.CreataDa = l.testo(THIS_FILE::kQueryDef, QStringLiteral("CreataDa"), QStringLiteral(" "));
    d.Versione = l.testo(THIS_FILE::kQueryDef, QStringLiteral("Versione"), QString());
    d.SQLMode = l.spunta(THIS_FILE::kQueryDef, QStringLiteral("SQLMode"));
    d.Limita = l.spunta(THIS_FILE::kQueryDef, QStringLiteral("Limita"));
    // The limit passes through a number and back to text, so a value such as " 25 " becomes "25"
    // and one that is not a 16-bit number fails the read.
    d.NumeroRisultati = QString::number(l.numero(THIS_FILE::kQueryDef, QStringLiteral("NumeroRisultati"), 10));
    d.SQL = l.testo(THIS_FILE::kQueryDef, QStringLiteral("SQL"), QString());
    d.DatiGenerazione = l.spunta(THIS_FILE::kGenerazione, QStringLiteral("DatiGenerazione"));
    // With 0 or 2 the keys below are not even looked at: the fields keep their defaults, and a bad
    // value among them does not spoil the file.
    if (d.DatiGenerazione == 1) {
        d.Delta = l.spunta(THIS_FILE::kGenerazione, QStringLiteral("Delta"));
        d.FiltraGiornate = l.spunta(THIS_FILE::kGenerazione, QStringLiteral("FiltraGiornate"));
        d.GiornataDa = l.numero(THIS_FILE::kGenerazione, QStringLiteral("GiornataDa"), 0);
        d.GiornataA = l.numero(THIS_FILE::kGenerazione, QStringLiteral("GiornataA"), 0);
        d.Divisioni = l.testo(THIS_FILE::kGenerazione, QStringLiteral("Divisioni"), QString()).trimmed();
    }
    // A missing Versione reads as blank, which NumeroVersione accepts as 3, so only a text that is
    // no usable number fails here.
    if (!NumeroVersione(d.Versione) && l.errore.isEmpty())
        l.errore = QStringLiteral("la versione \"%1\" non è un numero.").arg(d.Versione);
    if (!l.errore.isEmpty()) {
        if (errore)
            *errore = l.errore;
        return false;
    }
    dati = d;
    return true;
}

bool SalvaFileInterrogazione(const QString &cartellaQuery, const DatiInterrogazione &dati, const grid::Grid &grdOrd,
                             const grid::Grid &grdVis, const grid::Grid &grdInt, QString *errore)
{
    const QString nome = dati.Nome.trimmed();
    if (const auto perche = NomeNonValido(nome)) {
        if (errore)
            *errore = *perche;
        return false;
    }
    const QString qry = FileInterrogazione(cartellaQuery, nome, QStringLiteral(".qry"));
    // Each key is written singly into the file, which is what leaves keys not named here in place.
    // Texts are trimmed on the way, so a description of " " is stored empty.
    auto testo = [&](const QString &sezione, const QString &chiave, const QString &valore) {
        ScriviValoreIni(qry, sezione, chiave, valore.trimmed());
    };
    auto numero = [&](const QString &sezione, const QString &chiave, qint64 valore) {
        ScriviValoreIni(qry, sezione, chiave, ValoreOpzione::intero(valore));
    };
    testo(THIS_FILE::kQueryDef, QStringLiteral("Nome"), nome);
    testo(THIS_FILE::kQueryDef, QStringLiteral("Descrizione"), dati.Descrizione);
    testo(THIS_FILE::kQueryDef, QStringLiteral("CreataDa"), dati.CreataDa);
    // The current version is written whatever dati.Versione says, because the grids are saved
    // beside it in their current form.
    testo(THIS_FILE::kQueryDef, QStringLiteral("Versione"), kVersioneCorrente);
    numero(THIS_FILE::kQueryDef, QStringLiteral("Limita"), dati.Limita);
    numero(THIS_FILE::kGenerazione, QStringLiteral("DatiGenerazione"), dati.DatiGenerazione);
    numero(THIS_FILE::kGenerazione, QStringLiteral("Delta"), dati.Delta);
    numero(THIS_FILE::kGenerazione, QStringLiteral("FiltraGiornate"), dati.FiltraGiornate);
    // Without the filter both ends are stored as -1, whatever the fields hold: FiltraGiornate 0
    // with GiornataDa 5 writes -1. RichiedeRigenerazione compares these stored values with the
    // generation in force.
    numero(THIS_FILE::kGenerazione, QStringLiteral("GiornataDa"), dati.FiltraGiornate == 1 ? dati.GiornataDa : -1);
    numero(THIS_FILE::kGenerazione, QStringLiteral("GiornataA"), dati.FiltraGiornate == 1 ? dati.GiornataA : -1);
    testo(THIS_FILE::kGenerazione, QStringLiteral("Divisioni"), dati.Divisioni);
    // The stored limit must fit the 16-bit reader: "50000" is written as 32767, while "-5" and
    // "abc" are written as 0.
    const auto limite = THIS_FILE::intero(dati.NumeroRisultati);
    numero(THIS_FILE::kQueryDef, QStringLiteral("NumeroRisultati"),
           limite && *limite >= 0 ? std::min<qint64>(*limite, std::numeric_limits<qint16>::max()) : 0);
    testo(THIS_FILE::kQueryDef, QStringLiteral("SQL"), dati.SQL);
    numero(THIS_FILE::kQueryDef, QStringLiteral("SQLMode"), dati.SQLMode);
    // Tested before the grids are written, so a settings file that could not be created is
    // reported and leaves no grid files without it.
    if (!QFileInfo(qry).isFile()) {
        if (errore)
            *errore = QStringLiteral("impossibile scrivere %1.").arg(QFileInfo(qry).fileName());
        return false;
    }
    // The chain stops at the first grid that fails, and errore then holds the reason for that one.
    return THIS_FILE::scriviGriglia(grdOrd, FileInterrogazione(cartellaQuery, nome, QStringLiteral(".ord")), errore)
           && THIS_FILE::scriviGriglia(grdVis, FileInterrogazione(cartellaQuery, nome, QStringLiteral(".vis")), errore)
           && THIS_FILE::scriviGriglia(grdInt, FileInterrogazione(cartellaQuery, nome, QStringLiteral(".int")), errore);
}

bool EliminaFileInterrogazione(const QString &cartellaQuery, const QString &nome, QString *errore)
{
    if (const auto perche = NomeNonValido(nome)) {
        if (errore)
            *errore = *perche;
        return false;
    }
    // The ".qry" file goes last because the list of queries is made from it: if a grid file cannot
    // be removed, the query is still listed and the deletion can be tried again. Files already
    // gone are passed over.
    for (const char *estensione : {".ord", ".vis", ".int", ".qry"}) {
        QFile f(FileInterrogazione(cartellaQuery, nome, QString::fromLatin1(estensione)));
        if (f.exists() && !f.remove()) {
            if (errore)
                *errore = QStringLiteral("impossibile eliminare %1.").arg(QFileInfo(f).fileName());
            return false;
        }
    }
    return true;
}

bool CaricaGrigliaInterrogazione(grid::Grid &g, const QString &file, QString *errore)
{
    const QString nome = QFileInfo(file).fileName();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore = QStringLiteral("il file %1 non esiste.").arg(nome);
        return false;
    }
    // The editor's grids: 20 conditions of 10 columns, 20 sort keys of 3, one row per field of
    // 4 columns (30 rows in the layout of older versions). Query files come from other users:
    // any other shape, or a file far larger than such a grid, is no file of the editor.
    const QString estensione = QFileInfo(file).suffix().toLower();
    // Handed to the loader as its test of rows and columns. The last member of each column enum
    // equals the number of columns, so ".int" must be 20 by 10 and ".ord" 20 by 3; a new last
    // column must be reflected here. An unknown extension fits no shape.
    const auto forma = [&estensione](int righe, int colonne) {
        if (estensione == QLatin1String("int"))
            return righe == kRigheCondizioni && colonne == cChiusa;
        if (estensione == QLatin1String("ord"))
            return righe == kRigheOrdinamento && colonne == oOrdine;
        if (estensione == QLatin1String("vis"))
            return (righe == kNumeroDati || righe == kRigheVisibiliVersione3) && colonne == vCampo;
        return false;
    };
    constexpr qint64 kMassimoByte = 1024 * 1024;
    // The size is checked before anything is read, and the read below has the same cap of 1048576
    // bytes, so memory use stays bounded even if the file grows in between.
    if (f.size() > kMassimoByte) {
        if (errore)
            *errore = QStringLiteral("il file %1 è troppo grande per una griglia dell'interrogazione.").arg(nome);
        return false;
    }
    if (!grid::GridFile::load(g, f.read(kMassimoByte), errore, forma)) {
        // The loader's own reason is wrapped into the new message. Both texts go into a single arg
        // call, which fills the places in one pass, so a file name containing "%2" is not itself
        // filled in.
        if (errore)
            *errore = QStringLiteral("il file %1 non è una griglia dell'interrogazione (%2).").arg(nome, *errore);
        return false;
    }
    return true;
}

std::optional<int> NumeroVersione(const QString &versione)
{
    const QString t = versione.trimmed();
    if (t.isEmpty())
        return 3;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v > 1e9 || v < -1e9)
        return std::nullopt;
    // Rounds down, not towards zero: "4.7" gives 4 and "-0.5" gives -1.
    return int(std::floor(v));
}

} // namespace qvr::interrogazioni
