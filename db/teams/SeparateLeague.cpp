/*
 * Opens a league file of the data folder apart from the open league, together with the archive its
 * settings name. The bare file name leads to the settings row, the row to the archive's path, and
 * only then is the league file opened. For writing, the pair is judged first, so a refused pair is
 * never opened. LegaSeparata keeps both files open, while ApriAltraLegaPerScrivere returns the
 * league file alone.
 */
#include "db/teams/SeparateLeague.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "db/schema/PairAsItIs.h"
#include "platform/dao/FirstStoredRow.h"

namespace qvr {

namespace {
namespace THIS_FILE {

QString percorsoInData(const CartellaDati &cartellaDati, const QString &nome)
{
    return cartellaDati.file(nomi::CartellaLeghe + u'/' + nome);
}

// The archive the league file's settings name, read as they are.
QString percorsoArchivio(const CartellaDati &cartellaDati, const QString &nomeFile)
{
    const std::optional<QList<dao::Variant>> riga =
        dao::ReadFirstStoredRow(percorsoInData(cartellaDati, nomeFile), QStringLiteral("Lega"),
                                {QStringLiteral("AnnoArchivio"), QStringLiteral("NomeArchivio")});
    // No settings row means no archive can be named, so the opening stops here, before either file
    // is opened.
    if (!riga)
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    return percorsoInData(cartellaDati, NomeFileArchivio(qint16(riga->value(0).toInt()), riga->value(1).toString()));
}

// Both files judged as the league's own opening judges them before it writes either; a pair it
// would refuse is refused here, before anything is written.
void giudicaPerScrivere(const CartellaDati &cartellaDati, const QString &nomeFile, const QString &archivio)
{
    const QString lega = percorsoInData(cartellaDati, nomeFile);
    const GiudizioCoppia giudizio = GiudicaCoppiaComEra(archivio, lega);
    // A read refused is the engine's error, said as any other that stops the write.
    if (giudizio.letturaRifiutata)
        throw *giudizio.letturaRifiutata;
    // No file named as refused means the pair passes.
    if (giudizio.rifiutato.isEmpty())
        return;
    const QString mancanze = giudizio.mancanze.isEmpty() ? QString() : QStringLiteral(": ") + giudizio.mancanze;
    // The refused path is compared with the league's to choose the message; any other path is
    // reported as the archive.
    if (giudizio.rifiutato == lega)
        throw dao::DaoError(dao::jet::kCannotOpen,
                            QStringLiteral("Il file della lega %1 è danneggiato%2: la lega non è stata modificata e "
                                           "il file è stato lasciato com'era. Si puo' provare a recuperare un backup.")
                                .arg(nomeFile, mancanze));
    throw dao::DaoError(dao::jet::kCannotOpen,
                        QStringLiteral("Il file %1, l'archivio della lega %2, è danneggiato%3: la lega non è stata "
                                       "modificata e i suoi file sono stati lasciati com'erano. Si puo' provare a "
                                       "recuperare un backup.")
                            .arg(EstraiNomeFile(archivio), nomeFile, mancanze));
}

// The judgement must stay ahead of the FileSeparato, which opens the file. Access for reading
// skips it.
FileSeparato apriLega(const CartellaDati &cartellaDati, const QString &nomeFile, const QString &archivio,
                      AccessoAltraLega accesso)
{
    if (accesso == AccessoAltraLega::Scrittura)
        giudicaPerScrivere(cartellaDati, nomeFile, archivio);
    return FileSeparato(percorsoInData(cartellaDati, nomeFile), accesso == AccessoAltraLega::Lettura);
}

} // namespace THIS_FILE
} // namespace

// Each member is built from the one before it. C++ follows the order of declaration in the class,
// not of this list, so the class must declare them in this same sequence.
LegaSeparata::LegaSeparata(const CartellaDati &cartellaDati, const QString &file, AccessoAltraLega accesso)
    : m_nomeFile(NomeFileNudo(file))
    , m_percorsoArchivio(THIS_FILE::percorsoArchivio(cartellaDati, m_nomeFile))
    , m_lega(THIS_FILE::apriLega(cartellaDati, m_nomeFile, m_percorsoArchivio, accesso))
{
    // The archive is opened on the league file's workspace, so both share one connection. If this
    // throws, the destructor does not run, but m_lega is still destroyed as a finished member.
    m_archivio = accesso == AccessoAltraLega::Lettura ? ApriFileComEra(m_lega.workspace(), m_percorsoArchivio)
                                                      : m_lega.workspace().OpenDatabase(m_percorsoArchivio);
}

LegaSeparata::~LegaSeparata()
{
    // The archive is closed here, before m_lega and its workspace are destroyed. The error is
    // swallowed because an exception leaving a destructor ends the program.
    dao::onErrorResumeNext([&] { m_archivio.Close(); });
}

// The archive is located and judged with the league but not opened.
FileSeparato ApriAltraLegaPerScrivere(const CartellaDati &cartellaDati, const QString &file)
{
    const QString nome = NomeFileNudo(file);
    return THIS_FILE::apriLega(cartellaDati, nome, THIS_FILE::percorsoArchivio(cartellaDati, nome),
                               AccessoAltraLega::Scrittura);
}

} // namespace qvr
