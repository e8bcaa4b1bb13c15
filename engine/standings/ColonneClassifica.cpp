/*
 * Moves the column flags of one group between the INI file and a FlagColonneClassifica value. The
 * table kColonne ties each key to its grid index, tab and default, and the flags, the loader and
 * the key lookups all go through it. Loading starts from the defaults and overwrites only what the
 * file states readably; saving writes each key out in a separate fixed order. The overloads taking
 * a LeagueDb only work out the file path and the league file name, then call the others.
 */
#include "engine/standings/ColonneClassifica.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "platform/ini/IniFile.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The values are also the positions of the tabs in SchedeColonneClassifica and ColonneDellaScheda,
// so the three must change together.
enum Scheda { Generali = 0, Partite, Reti, Parziali, Totali };

// Indices 32 and 33 are skipped, so position and index part at the end: the last entry sits at
// position 31 but has index 34. Use `indice`, not the position, to reach a flag.
const std::array<ColonnaClassifica, 32> kColonne{{
    {1, "ClaNome", "Nome squadra", Generali, true},
    {2, "ClaPresidente", "Nome presidente", Generali, true},
    {3, "ClaPunti", "Punti [PT]", Generali, true},
    {4, "ClaPcV", "Casa Vinte [PcV]", Partite, true},
    {5, "ClaPcN", "Casa Nulle [PcN]", Partite, true},
    {6, "ClaPcP", "Casa Perse [PcP]", Partite, true},
    {7, "ClaPfV", "Fuori Vinte [PfV]", Partite, true},
    {8, "ClaPfN", "Fuori Nulle [PfN]", Partite, true},
    {9, "ClaPfP", "Fuori Perse [PfP]", Partite, true},
    {10, "ClaPtV", "Totale Vinte [PtV]", Partite, true},
    {11, "ClaPtN", "Totale Nulle [PtN]", Partite, true},
    {12, "ClaPtP", "Totale Perse [PtP]", Partite, true},
    {13, "ClaMI", "Media Inglese [MI]", Generali, true},
    {14, "ClaRcF", "Casa Fatte [RcF]", Reti, true},
    {15, "ClaRcS", "Casa Subite [RcS]", Reti, true},
    {16, "ClaRfF", "Fuori Fatte [RfF]", Reti, true},
    {17, "ClaRfS", "Fuori Subite [RfS]", Reti, true},
    {18, "ClaRtF", "Totale Fatte [RtF]", Reti, true},
    {19, "ClaRtS", "Totale Subite [RtS]", Reti, true},
    {20, "ClaPMed", "Medio [PMed]", Parziali, true},
    {21, "ClaPMin", "Minimo [PMin]", Parziali, true},
    {22, "ClaPMax", "Massimo [PMax]", Parziali, true},
    {23, "ClaPDSt", "Deviazione standard [PDSt]", Parziali, true},
    {24, "ClaPAvv", "Medio Avversario [PAvv]", Parziali, true},
    {25, "ClaTMed", "Medio [TMed]", Totali, true},
    {26, "ClaTMin", "Minimo [TMin]", Totali, true},
    {27, "ClaTMax", "Massimo [TMax]", Totali, true},
    {28, "ClaTDSt", "Deviazione standard [TDSt]", Totali, true},
    {29, "ClaTAvv", "Medio Avversario [TAvv]", Totali, true},
    {30, "ClaSomP", "Sommatoria [SomP]", Parziali, true},
    {31, "ClaSomT", "Sommatoria [SomT]", Totali, true},
    {34, "ClaBM", "Bonus/Malus [BM]", Generali, false},
}};

const ColonnaClassifica *colonnaDellaChiave(const QString &chiave)
{
    for (const ColonnaClassifica &c : kColonne)
        if (chiave.compare(QLatin1String(c.chiave), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool governata(int colonna)
{
    // This is also the bounds check of the 35-element flag array: it turns away negative and too
    // large numbers before they are used as an index.
    return (colonna >= 1 && colonna <= 31) || colonna == 34;
}

// The words the writer writes: the program speaks Italian.
QString testoBooleano(bool valore)
{
    return valore ? QStringLiteral("Vero") : QStringLiteral("Falso");
}

} // namespace THIS_FILE
} // namespace

const std::array<ColonnaClassifica, 32> &ColonneClassificaGovernate()
{
    return THIS_FILE::kColonne;
}

const QStringList &OrdineScritturaColonneClassifica()
{
    // This order is not that of the indices: ClaBM, index 34, comes fifth, and ClaPtP goes before
    // ClaPtN. Loading finds keys by name, so the order affects only the writing. A key left out
    // here would never be saved, and one unknown to kColonne would be written as "Falso".
    static const QStringList ordine{
        QStringLiteral("ClaNome"), QStringLiteral("ClaPresidente"), QStringLiteral("ClaPunti"),
        QStringLiteral("ClaMI"),   QStringLiteral("ClaBM"),         QStringLiteral("ClaPcV"),
        QStringLiteral("ClaPcN"),  QStringLiteral("ClaPcP"),        QStringLiteral("ClaPfV"),
        QStringLiteral("ClaPfN"),  QStringLiteral("ClaPfP"),        QStringLiteral("ClaPtV"),
        QStringLiteral("ClaPtP"),  QStringLiteral("ClaPtN"),        QStringLiteral("ClaRcF"),
        QStringLiteral("ClaRcS"),  QStringLiteral("ClaRfF"),        QStringLiteral("ClaRfS"),
        QStringLiteral("ClaRtS"),  QStringLiteral("ClaRtF"),        QStringLiteral("ClaPMed"),
        QStringLiteral("ClaPMin"), QStringLiteral("ClaPMax"),       QStringLiteral("ClaPDSt"),
        QStringLiteral("ClaPAvv"), QStringLiteral("ClaSomP"),       QStringLiteral("ClaTMed"),
        QStringLiteral("ClaTMin"), QStringLiteral("ClaTMax"),       QStringLiteral("ClaTDSt"),
        QStringLiteral("ClaTAvv"), QStringLiteral("ClaSomT")};
    return ordine;
}

const std::array<const char *, 5> &SchedeColonneClassifica()
{
    static const std::array<const char *, 5> schede{"G&enerali", "&Partite", "&Reti", "Parz&iali", "&Totali"};
    return schede;
}

const QList<int> &ColonneDellaScheda(int scheda)
{
    // Each inner list holds column indices in box order, not ascending: the first tab opens with
    // 34. Each governed index appears once, under the tab its `scheda` names in kColonne.
    static const QList<QList<int>> caselle{
        {34, 1, 2, 13, 3},
        {4, 5, 6, 7, 8, 9, 10, 11, 12},
        {14, 15, 16, 17, 18, 19},
        {20, 21, 22, 23, 24, 30},
        {25, 26, 27, 28, 29, 31},
    };
    // The function returns a reference, so the empty answer for a tab out of range must be a
    // static object too.
    static const QList<int> nessuna;
    return scheda >= 0 && scheda < caselle.size() ? caselle[scheda] : nessuna;
}

FlagColonneClassifica::FlagColonneClassifica()
{
    // Elements 0, 32 and 33 have no entry in the table and keep the false of the member's
    // initializer.
    for (const ColonnaClassifica &c : THIS_FILE::kColonne)
        m_visibile[size_t(c.indice)] = c.predefinito;
}

bool FlagColonneClassifica::visibile(int colonna) const
{
    // The range test must come first, as it guards the array access. Any ungoverned number reads
    // as hidden.
    return THIS_FILE::governata(colonna) && m_visibile[size_t(colonna)];
}

void FlagColonneClassifica::imposta(int colonna, bool visibile)
{
    // An ungoverned column is ignored silently, so columns 32 and 33 cannot be switched on.
    if (THIS_FILE::governata(colonna))
        m_visibile[size_t(colonna)] = visibile;
}

bool FlagColonneClassifica::visibile(const QString &chiave) const
{
    // Blanks around the key are dropped before the search. The index found needs no range check,
    // since each index in the table is below 35.
    const ColonnaClassifica *c = THIS_FILE::colonnaDellaChiave(chiave.trimmed());
    return c && m_visibile[size_t(c->indice)];
}

QString FileColonneClassifica(const CartellaDati &cartellaDati)
{
    // The first run brings the file as "colonneclassifica.ini": any spelling on disk is it.
    return cartellaDati.file(QStringLiteral("ColonneClassifica.INI"));
}

QString SezioneColonneClassifica(const QString &fileLega, qint32 idGirone)
{
    QString base = fileLega.trimmed().isEmpty() ? QString() : EstraiNomeFile(fileLega).trimmed();
    // The cut is by count and does not look for a dot: "Amici.qvr" becomes "Amici". A name of four
    // characters or fewer becomes empty, as does a blank league file, and the section for group 17
    // is then "*17". Saving and loading both come through here, so they agree on the section.
    base.chop(4);
    return base + u'*' + QString::number(idGirone);
}

std::optional<bool> InterpretaColonnaClassifica(const QString &letto)
{
    // The profile read's buffer holds 255 characters; the rest of a longer value is lost
    // before the value is judged.
    QString valore = letto.left(ini::IniFile::kDefaultBuffer - 1);
    const qsizetype nul = valore.indexOf(QChar(0));
    if (nul >= 0)
        valore.truncate(nul);
    valore = valore.trimmed();
    // No value is different from false: the caller then keeps the default of the key instead of
    // hiding the column.
    if (valore.isEmpty())
        return std::nullopt;
    const QString maiuscolo = valore.toUpper();
    if (maiuscolo == QLatin1String("VERO") || maiuscolo == QLatin1String("TRUE"))
        return true;
    if (maiuscolo == QLatin1String("FALSO") || maiuscolo == QLatin1String("FALSE"))
        return false;
    bool numero = false;
    const double v = QString(valore).replace(u',', u'.').toDouble(&numero);
    if (numero)
        return v != 0;
    return std::nullopt;
}

FlagColonneClassifica CaricaColonneClassifica(const QString &fileIni, const QString &fileLega, qint32 idGirone)
{
    // The flags start at their defaults, so a missing section or key needs no handling below.
    FlagColonneClassifica flag;
    const ini::IniFile file(fileIni);
    const QString sezione = SezioneColonneClassifica(fileLega, idGirone);
    // One read of the section serves the 32 keys; a key written twice counts by its first line.
    const QList<QPair<QString, QString>> voci = file.entries(sezione);
    for (const ColonnaClassifica &c : THIS_FILE::kColonne) {
        for (const auto &[chiave, valore] : voci) {
            if (chiave.trimmed().compare(QLatin1String(c.chiave), Qt::CaseInsensitive) != 0)
                continue;
            if (const std::optional<bool> letto = InterpretaColonnaClassifica(valore))
                flag.imposta(c.indice, *letto);
            // The search stops at the first line with this key even when its text gave no value.
            // With "ClaMI=abc" followed by "ClaMI=Falso", the column keeps its default and stays
            // shown.
            break;
        }
    }
    return flag;
}

FlagColonneClassifica CaricaColonneClassifica(const LeagueDb &db, qint32 idGirone)
{
    return CaricaColonneClassifica(FileColonneClassifica(db.cartellaDati()), db.legaCorrente().FileLega, idGirone);
}

bool SalvaColonneClassifica(const QString &fileIni, const QString &fileLega, qint32 idGirone,
                            const FlagColonneClassifica &flag)
{
    ini::IniFile file(fileIni);
    const QString sezione = SezioneColonneClassifica(fileLega, idGirone);
    // Flags still at their default are written as well, so a saved group no longer depends on the
    // defaults in kColonne. The first write that fails ends the loop.
    for (const QString &chiave : OrdineScritturaColonneClassifica())
        if (!file.writeString(sezione, chiave, THIS_FILE::testoBooleano(flag.visibile(chiave))))
            return false;
    return true;
}

bool SalvaColonneClassifica(const LeagueDb &db, qint32 idGirone, const FlagColonneClassifica &flag)
{
    return SalvaColonneClassifica(FileColonneClassifica(db.cartellaDati()), db.legaCorrente().FileLega, idGirone,
                                  flag);
}

QString MessaggioColonneNonSalvate(const QString &fileIni)
{
    return QStringLiteral("Impossibile salvare le colonne della classifica: ") + fileIni;
}

} // namespace qvr
