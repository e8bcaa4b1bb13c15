// The scripted composer other windows' tests rely on: it keeps the attachments' bytes as they
// were at the call, writes back only on a confirmation, and leaves line-up messages as files.
#include "messaging/ComposizioneRegistrata.h"
#include "platform/codec/Cp1252.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

TEST(ComposizioneRegistrata, KeepsAttachmentBytesAndWritesBackOnlyWhenConfirmed)
{
    test::TempDir dir;
    const QString percorso = dir.write(QStringLiteral("Classifica.htm"), "<html>1</html>");

    ComposizioneRegistrata posta;
    // Plays the user's edits in the composer: all attachments removed and a new subject. The text
    // parameter has no name because it stays untouched.
    posta.modifica = [](QStringList &allegati, QString &oggetto, QString &) {
        allegati.clear();
        oggetto = QStringLiteral("cambiato");
    };
    QStringList allegati{percorso};
    QString oggetto = QStringLiteral("Classifica [Lega]"), testo = QStringLiteral("t");
    // The edits are made here too, but a refusal must keep them from the caller's list and
    // subject.
    posta.conferma = false;
    EXPECT_FALSE(posta.InviaEmailConAllegati(allegati, oggetto, testo));
    EXPECT_EQ(allegati.size(), 1);
    EXPECT_EQ(oggetto, QStringLiteral("Classifica [Lega]"));
    // Deleted between the two calls on purpose: the first record must still hold the bytes it read
    // at its call, while the second finds no file and so has no entry for it.
    QFile::remove(percorso);
    posta.conferma = true;
    EXPECT_TRUE(posta.InviaEmailConAllegati(allegati, oggetto, testo));
    EXPECT_TRUE(allegati.isEmpty());
    EXPECT_EQ(oggetto, QStringLiteral("cambiato"));
    ASSERT_EQ(posta.chiamate.size(), 2);
    EXPECT_EQ(posta.chiamate[0].contenuti.value(QStringLiteral("Classifica.htm")), QByteArray("<html>1</html>"));
    EXPECT_FALSE(posta.chiamate[1].contenuti.contains(QStringLiteral("Classifica.htm")));
}

TEST(ComposizioneRegistrata, ReceivingWritesTheScriptedMessagesAsFrmFiles)
{
    test::TempDir dir;
    ComposizioneRegistrata posta;
    // The keys become the file numbers, so 1 and 4 give FRM1.TXT and FRM4.TXT with no renumbering.
    // The accented letter shows that the files are written in code page 1252, as it would not
    // survive the reading below in UTF-8.
    posta.messaggiDaRicevere = {{1, QStringLiteral("Da: a@b.it\r\nOggetto: x\r\n\r\nè")}, {4, QStringLiteral("y")}};
    EXPECT_TRUE(posta.RiceviFormazioniEmail(12, dir.path(), true));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("FRM1.TXT"), QStringLiteral("FRM4.TXT")}));
    EXPECT_EQ(codec::fromCp1252(dir.read(QStringLiteral("FRM1.TXT"))), posta.messaggiDaRicevere[1]);
    // The request itself is recorded as well, so other tests can check which matchday was asked
    // for.
    ASSERT_EQ(posta.ricezioni.size(), 1);
    EXPECT_EQ(posta.ricezioni[0].giornata, 12);
}
