// The archive of sent mail on the season fixture: the template filled (escaped for RTF), one
// document per content, and the user told of a missing template and of a duplicate.
#include "common/Compression.h"
#include "db/documents/DocumentLists.h"
#include "db/records/cDocumento.h"
#include "messaging/ArchivioEmail.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// A message made of awkward input: blanks around the subject and after the last address, braces
// and a backslash that RTF would take as syntax, and a Windows line end. The fixed moment makes
// file name and description predictable.
EmailDaArchiviare email()
{
    EmailDaArchiviare e;
    e.indirizziSpuntati = {QStringLiteral("a@x.example"), QStringLiteral("b@x.example")};
    e.altriIndirizzi = QStringLiteral("o1@x.example; o2@x.example ");
    e.oggetto = QStringLiteral("  Classifica {finale}  ");
    e.allegati = {QStringLiteral("p1"), QStringLiteral("p2")};
    e.testo = QStringLiteral("line1\r\nline2 \\ fine");
    e.momento = QDateTime(QDate(2007, 3, 15), QTime(9, 15, 3));
    return e;
}

} // namespace

TEST(ArchivioEmail, TheTemplateIsFilledWithEscapedTextsAndTheMomentNamesTheFile)
{
    EXPECT_EQ(NomeFileEmail(QDateTime(QDate(2007, 3, 15), QTime(9, 15, 3))), QStringLiteral("email.20070315091503.rtf"));
    const QString modello = QStringLiteral("{\\rtf1 A:<listadestinatari>|O:<oggetto>|F:<listaallegati>|D:<data>|T:<testo>|"
                                           "<oggetto>}");
    // Ticked addresses come first, joined by ";", then the typed ones with their inner blank kept
    // and the trailing one gone. The subject is trimmed and its braces escaped, at both places
    // where its tag occurs. The line end becomes \par and the backslash is doubled.
    EXPECT_EQ(RiempiModelloEmail(modello, email()),
              QStringLiteral("{\\rtf1 A:a@x.example;b@x.example;o1@x.example; o2@x.example|O:Classifica \\{finale\\}|"
                             "F:p1,p2|D:15/03/2007 09:15:03|T:line1\\par\nline2 \\\\ fine|Classifica \\{finale\\}}"));

    // Empty fields remove their tags and leave no stray separator between addresses or
    // attachments.
    EmailDaArchiviare vuota;
    vuota.momento = email().momento;
    EXPECT_EQ(RiempiModelloEmail(QStringLiteral("<listadestinatari>|<listaallegati>|<testo>"), vuota),
              QStringLiteral("||"));
}

class ArchivioEmailTest : public ::testing::Test
{
protected:
    QString dati() const { return stagione.f.cartellaDati.percorso(); }
    // WriteOnly truncates, so a second call replaces the whole template.
    void modello(const QByteArray &testo)
    {
        QFile f(QDir(dati()).filePath(kModelloEmail));
        f.open(QIODevice::WriteOnly);
        f.write(testo);
    }
    // Reads the list afresh from the database and limits it to the e-mail category, so the counts
    // below ignore documents of other kinds.
    QList<cDocumento> documenti()
    {
        QList<cDocumento> d;
        QStringList categorie;
        ListaDocumenti(stagione.db(), d, categorie, GetIDCategoriaEmail(stagione.db()));
        return d;
    }

    // Must stay above compressione, whose initialiser reads stagione.f: members are built in the
    // order of declaration and destroyed in reverse.
    test::Season stagione;
    Compressione compressione{stagione.f.cartellaDati.percorso(), QString(), stagione.f.opzioni};
};

TEST_F(ArchivioEmailTest, AMessageIsStoredOnceAsAnEmailDocument)
{
    modello("{\\rtf1 <listadestinatari> <oggetto> <testo>}");
    ui::ScriptedUi &ui = stagione.f.ui;
    ASSERT_TRUE(ArchiviaEmail(stagione.db(), compressione, ui, dati(), email()));
    EXPECT_TRUE(ui.boxes().isEmpty());
    QList<cDocumento> d = documenti();
    // Stops the test here if the list is empty, since d[0] is read next.
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].nomefile, QStringLiteral("email.20070315091503.rtf"));
    EXPECT_EQ(d[0].Descrizione, QStringLiteral("Email inviata il 15/03/2007 09:15:03"));
    // The digest is kept as 32 lower-case digits.
    EXPECT_EQ(d[0].MD5, d[0].MD5.toLower());
    EXPECT_EQ(d[0].MD5.size(), 32);
    EXPECT_EQ(d[0].InseritoDa, QStringLiteral("?"));
    EXPECT_TRUE(d[0].Esporta);
    // The document lives in the database alone; its .rtf must not stay behind in the data folder.
    // The same is checked below for the refused duplicate.
    EXPECT_FALSE(QFile::exists(QDir(dati()).filePath(d[0].nomefile)));

    // The same content a second later: the template has no date, so it is a duplicate.
    EmailDaArchiviare dopo = email();
    // The new moment changes the file name but not the filled text, so a refusal proves that
    // duplicates are recognised by content and not by name.
    dopo.momento = dopo.momento.addSecs(1);
    EXPECT_FALSE(ArchiviaEmail(stagione.db(), compressione, ui, dati(), dopo));
    EXPECT_EQ(ui.texts(), QStringList{kMessaggioEmailDuplicata});
    EXPECT_EQ(documenti().size(), 1);
    EXPECT_FALSE(QFile::exists(QDir(dati()).filePath(NomeFileEmail(dopo.momento))));

    // With the date in the template two seconds make two documents.
    modello("{\\rtf1 <data> <testo>}");
    ui.clear();
    EXPECT_TRUE(ArchiviaEmail(stagione.db(), compressione, ui, dati(), dopo));
    EXPECT_EQ(documenti().size(), 2);
}

TEST_F(ArchivioEmailTest, WithoutTheTemplateNothingIsStoredAndTheUserIsTold)
{
    // The result is ignored on purpose: the test needs the template absent, whether or not the
    // season came with one.
    QFile::remove(QDir(dati()).filePath(kModelloEmail));
    EXPECT_FALSE(ArchiviaEmail(stagione.db(), compressione, stagione.f.ui, dati(), email()));
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{kMessaggioModelloMancante});
    EXPECT_TRUE(documenti().isEmpty());
}
