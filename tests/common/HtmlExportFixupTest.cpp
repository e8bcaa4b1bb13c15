/*
 * Runs CorreggiFileHtml on small exported pages in a temporary folder and compares the rewritten
 * page and the files beside it. The fixture writes and reads the page in code page 1252, while the
 * picture contents are short marker texts that show which file ended up under which name.
 */
#include "common/HtmlExportFixup.h"
#include "common/RuntimeError.h"
#include "platform/codec/Cp1252.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

class HtmlExportFixupTest : public ::testing::Test
{
protected:
    QString html() const { return dir.file(u"export/Calendario.htm"_s); }
    QString folder() const { return dir.file(u"export"_s); }
    void writeHtml(const QString &text) const
    {
        // The page is stored as single-byte text, so the accented letter in the first test also
        // checks that the rewrite keeps the encoding.
        dir.write(u"export/Calendario.htm"_s, codec::toCp1252(text));
    }
    QString readHtml() const { return codec::fromCp1252(dir.read(u"export/Calendario.htm"_s)); }
    void picture(const QString &name, const QByteArray &content) const
    {
        dir.write(u"export/"_s + name, content);
    }

    test::TempDir dir;
};

} // namespace

TEST_F(HtmlExportFixupTest, WithoutPicturesTheFileIsOnlyCleaned)
{
    const QString previous = QDir::currentPath();
    writeHtml(u"<TD WIDTH=10>Lega<TD>Calendario</TD>\r\n"
              u"<IMG SRC=\"file://"_s + folder() + u"/logo.gif\"> città\r\n"
              u"<IMG SRC=\"FILE://x.gif\"></TABLE>"_s);
    // The blanks around the path must be trimmed by the call, or the file would not be found.
    CorreggiFileHtml(u" "_s + html() + u" "_s);
    const QString expected =
        u"<TD COLSPAN=2><FONT SIZE=6><B><I>Calendario</TD>\r\n"
        u"<IMG SRC=\"logo.gif\"> città\r\n"
        u"<IMG SRC=\"x.gif\"></TABLE>\r\n"
        u"\r\n"_s; // each of the two writes closes the text with a line break
    EXPECT_EQ(readHtml(), expected);
    EXPECT_EQ(QDir::currentPath(), previous);
}

TEST_F(HtmlExportFixupTest, PicturesBecomeSquadraInListingOrder)
{
    const QString prefix = u"file://"_s + folder() + u"/"_s;
    // The page names the pictures in another order than the listing, so numbering by appearance in
    // the text would give different names.
    writeHtml(u"<IMG SRC=\""_s + prefix + u"SPR00002.jpg\"><IMG SRC=\""_s + prefix
              + u"spr00001.JPG\"><IMG SRC=\""_s + prefix + u"SPR3.jpg\">"_s);
    picture(u"SPR00002.jpg"_s, "second");
    picture(u"spr00001.JPG"_s, "first");
    // Becomes Squadra3 through its third place in the listing, not through the digit in its name.
    picture(u"SPR3.jpg"_s, "third");
    picture(u"Squadra2.jpg"_s, "older");
    // Six characters follow SPR here, against five or fewer in the renamed pictures, so this file
    // keeps its name.
    picture(u"SPR123456.jpg"_s, "not an export picture");

    CorreggiFileHtml(html());

    EXPECT_EQ(readHtml(), u"<IMG SRC=\"Squadra2.jpg\"><IMG SRC=\"Squadra1.jpg\"><IMG SRC=\"Squadra3.jpg\">\r\n\r\n"_s);
    EXPECT_EQ(dir.read(u"export/Squadra1.jpg"_s), "first");
    EXPECT_EQ(dir.read(u"export/Squadra2.jpg"_s), "second") << "an older Squadra2.jpg is replaced";
    EXPECT_EQ(dir.read(u"export/Squadra3.jpg"_s), "third");
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"export/SPR123456.jpg"_s)));
    // The page, three renamed pictures and SPR123456.jpg; a leftover SPR original would make the
    // count higher.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 5);
}

TEST_F(HtmlExportFixupTest, AFileThatCannotBeReadIsAnErrorForTheCaller)
{
    EXPECT_THROW(CorreggiFileHtml(html()), RuntimeError);
    // The failed call must not leave an empty page behind either.
    EXPECT_FALSE(QFileInfo::exists(html()));
}
