// The opening of a league that must write its files before anything reads them (no record of a
// clean close vouches for them: its indexes of text are built again) while the disk refuses
// every write from one of its first on, as a full disk (ENOSPC) or a failing one (EIO) refuses
// them, through the write log's preload (tests/support/ScrittureGuaste.h): the league is not
// opened and the person is told what stopped it, in the engine's words; with room again it opens.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/OrdineTesto.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace qvr::test {
namespace {

TEST(ScrittureGuasteApertura, AnOpeningWhoseWritesFailSaysWhatStoppedIt)
{
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    struct Modo
    {
        int errore;
        const char *detto;
    };
    const Modo modi[] = {
        {ENOSPC, "Errore numero 3026 (Spazio insufficiente su disco.). Basta liberare spazio sul disco e aprire di "
                 "nuovo la Lega."},
        {EIO, "Errore numero 3043 (Errore del disco o della rete.). Controllare il disco e aprire di nuovo la Lega."},
    };
    Season s;
    s.db().ChiudiLegaCorrente();
    const QString lega = s.f.dataFile(Season::lega().fileLega());
    const QString archivio = s.f.dataFile(Season::lega().fileArchivio());
    for (const qint64 primo : {1, 2, 6}) {
        for (const Modo &modo : modi) {
            SCOPED_TRACE(testing::Message()
                         << "every write from the " << primo << "th on failing, errno " << modo.errore);
            // As another program or a restore leaves them: no record of a clean close.
            ASSERT_TRUE(QFile::remove(s.f.dataFile(QStringLiteral(".qvr-chiusure"))));
            s.f.ui.clear();
            ScrittureGuaste::fallisci(primo, true, modo.errore);
            EXPECT_FALSE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
            ScrittureGuaste::ferma();
            EXPECT_GT(ScrittureGuaste::fallite(), 0);
            EXPECT_FALSE(s.db().legaAperta());
            EXPECT_EQ(s.f.ui.texts(),
                      QStringList{QStringLiteral("La Lega non è stata aperta: non è stato possibile scrivere nei suoi "
                                                 "file. ")
                                  + QString::fromUtf8(modo.detto)});

            s.f.ui.clear();
            ASSERT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
            EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
            s.db().ChiudiLegaCorrente();
            EXPECT_EQ(RilieviDellaVerificaCompleta(lega), QStringList{QStringLiteral("ok")});
            EXPECT_EQ(RilieviDellaVerificaCompleta(archivio), QStringList{QStringLiteral("ok")});
        }
    }
}

} // namespace
} // namespace qvr::test
