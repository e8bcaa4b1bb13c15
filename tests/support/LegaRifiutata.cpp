/*
 * Prepares a league whose opening must fail and checks that the failure leaves both files
 * untouched. CreaLegaRifiutata creates it normally, rewrites and damages the files, then records
 * their bytes; EspettaRifiutataDallaSuaApertura opens it and compares the files with that record
 * through intatta.
 */
#include "tests/support/LegaRifiutata.h"

#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/ShellSqlite.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

QByteArray byteDi(const QString &file)
{
    QFile f(file);
    // An unreadable file gives an empty array, which does not match recorded contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool LegaRifiutata::intatta(const LeagueFactory &f) const
{
    return byteDi(f.dataFile(lega.fileLega())) == byteLega && byteDi(f.dataFile(lega.fileArchivio())) == byteArchivio;
}

LegaRifiutata CreaLegaRifiutata(LeagueFactory &f, qint32 idLega)
{
    LegaRifiutata l;
    l.lega.nome = QStringLiteral("Nord");
    l.lega.nomeArchivio = QStringLiteral("Nord");
    l.lega.squadre = {QStringLiteral("Lupi"), QStringLiteral("Orsi")};
    l.idLega = idLega;
    f.createLeague(l.lega);
    const QString lega = f.dataFile(l.lega.fileLega());
    const QString archivio = f.dataFile(l.lega.fileArchivio());
    {
        // The inner scope closes the file before the shell helpers rewrite it.
        FileForEdits file(lega);
        file.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(idLega));
    }
    SostituisciConRicaricato(lega);
    SostituisciConRicaricato(archivio);
    // "M", a lead byte with one continuation byte that spells no character, "a": a conversion
    // to UTF-16 would change the text for good.
    const RispostaShell shell =
        ShellSqlite(lega, QStringLiteral("UPDATE Lega SET Nome = CAST(x'4DC08061' AS TEXT);\n"));
    EXPECT_TRUE(shell.finito && shell.codice == 0) << shell.errori.toStdString();
    // The escape takes exactly four hex digits, so this is three characters: M, the replacement
    // character U+FFFD and a.
    l.nome = QStringLiteral("M\ufffda");
    // Damage comes after the reload, which has to read the whole archive, and the root page is
    // looked up in the rewritten file.
    SovrascriviPagina(archivio, RadiceTabella(archivio, "SquadraDiA"));
    // Recorded last, so that the preparation itself does not count as a change.
    l.byteLega = byteDi(lega);
    l.byteArchivio = byteDi(archivio);
    return l;
}

void EspettaRifiutataDallaSuaApertura(LeagueFactory &f, const LegaRifiutata &l)
{
    f.db.CaricaElencoLeghe();
    // Drops messages from building the list, since the check below wants exactly one text, the
    // refusal.
    f.ui.clear();
    ApriLegaPerNome(f.db, QStringLiteral("data\\") + l.lega.fileLega());
    EXPECT_FALSE(f.db.legaAperta());
    EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata "
                                                       "aperta e il file è stato lasciato com'era. Si puo' provare a "
                                                       "recuperare un backup.")
                                            .arg(l.lega.fileArchivio())});
    EXPECT_TRUE(l.intatta(f));
}

} // namespace qvr::test
