#pragma once
// An Excel workbook written by the program, read back as a spreadsheet shows its first sheet:
// each cell's text or number, whether it is a number cell, its number format and whether its
// font is bold, by reference ("A3").
//
//     const QHash<QString, test::CellaXlsx> celle = test::CelleXlsx(file);
//     EXPECT_TRUE(celle.value(QStringLiteral("B4")).numero);
//     EXPECT_EQ(celle.value(QStringLiteral("B4")).formato, QStringLiteral("0.000"));
#include <QByteArray>
#include <QHash>
#include <QString>

namespace qvr::test {

struct CellaXlsx
{
    QString testo;       // a text cell's text, a number cell's value as the file holds it ("60", "6.5")
    bool numero = false; // a number cell; otherwise text (or a blank cell)
    QString formato;     // the number format's code ("0", "0.000"); "General" when none is set
    bool grassetto = false;
};

QHash<QString, CellaXlsx> CelleXlsx(const QString &archivio);
// The first sheet's name.
QString NomeFoglioXlsx(const QString &archivio);
// One entry of the workbook's zip archive ("xl/styles.xml"), empty when it is missing.
QByteArray VoceXlsx(const QString &archivio, const char *voce);

} // namespace qvr::test
