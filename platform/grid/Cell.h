#pragma once
// One cell of a grid: its content and its format. Formats are implicitly shared, so the
// thousands of cells of a large grid that look alike hold one format between them and only
// the cells a caller restyles get a copy of their own.
#include <QByteArray>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace qvr::grid {

// Colours are the 24-bit values the windows store and compare: 0x00BBGGRR, blue in the
// high byte. Owners read them back from cells (a roster row's colour tells its role).
using Colour = quint32;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red & 0xFF) | (Colour(green & 0xFF) << 8) | (Colour(blue & 0xFF) << 16);
}
constexpr int redOf(Colour c) { return int(c & 0xFF); }
constexpr int greenOf(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return int((c >> 16) & 0xFF); }

namespace colour {
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Grey = 0x808080;
constexpr Colour Silver = 0xC0C0C0;
constexpr Colour DarkRed = 0x000080;
constexpr Colour Green = 0x008000;
constexpr Colour Olive = 0x008080;
constexpr Colour Navy = 0x800000;
constexpr Colour Blue = 0xFF0000;
constexpr Colour BrightGreen = 0x00FF00;
} // namespace colour

// Cell kinds, numbered as the windows write them.
enum class CellType : int {
    Edit = 1,        // typed text
    Number = 2,      // decimal number with a fixed count of decimals
    Integer = 3,     // whole number
    StaticText = 5,  // text the user cannot edit
    Button = 7,      // push button with a caption
    ComboBox = 8,    // drop-down list without typing
    Picture = 9,
    CheckBox = 10,   // reads 0 or 1
};

enum HAlign : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
enum VAlign : int { AlignTop = 0, AlignBottom = 1, AlignVCenter = 2 };

// Border sides, as the border code is a bit set of them.
enum BorderSide : int { SideLeft = 1, SideRight = 2, SideTop = 4, SideBottom = 8, SideOutline = 16 };

struct Border
{
    int style = 0; // 0 none, 1 solid, 2 dashed, 3 dotted
    Colour colour = colour::Black;
    bool operator==(const Border &) const = default;
};

struct CellFormat : QSharedData
{
    CellType type = CellType::Edit;
    int hAlign = AlignLeft;
    int vAlign = AlignVCenter;
    QString fontName;          // empty: the grid's default font
    double fontSize = 0;       // 0: the grid's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour fore = colour::Black;
    Colour back = colour::White;
    bool locked = false;
    // Number and integer cells.
    int decimals = 2;
    double minimum = -99999999.0;
    double maximum = 99999999.0;
    // Drop-down list cells.
    QStringList list;
    // Button cells.
    QString buttonText;
    Colour buttonColour = rgb(192, 192, 192);
    // Picture cells: encoded image bytes (PNG, JPEG, ...), so the grid stays free of the
    // windowing libraries, and the three fitting switches.
    QByteArray picture;
    bool pictCenter = true;
    bool pictMaintainScale = true;
    bool pictStretch = false;
    // Left, right, top, bottom.
    std::array<Border, 4> borders{};

    bool operator==(const CellFormat &o) const
    {
        return type == o.type && hAlign == o.hAlign && vAlign == o.vAlign && fontName == o.fontName
               && fontSize == o.fontSize && bold == o.bold && italic == o.italic
               && underline == o.underline && fore == o.fore && back == o.back && locked == o.locked
               && decimals == o.decimals && minimum == o.minimum && maximum == o.maximum
               && list == o.list && buttonText == o.buttonText && buttonColour == o.buttonColour
               && picture == o.picture && pictCenter == o.pictCenter
               && pictMaintainScale == o.pictMaintainScale && pictStretch == o.pictStretch
               && borders == o.borders;
    }
};

class FormulaExpr;

struct Cell
{
    QSharedDataPointer<CellFormat> format;
    QString text;                    // text as typed or written (not for number or list cells)
    std::optional<double> number;    // the value of number cells, check cells and numbers
                                     // written into text cells
    int listIndex = -1;              // selected entry of a list cell
    std::shared_ptr<const FormulaExpr> formula; // set: the value is computed
    mutable std::optional<double> formulaValue; // last computed value of the formula
    // A text joined from two names (a match's teams, "Home - Away"): where the text that joins
    // them starts, and its length; -1 for a text of one piece (Grid::SetJoinedText).
    int jointAt = -1;
    int jointLength = 0;

    const CellFormat &fmt() const { return *format; }
    CellFormat &edit() { return *format; } // detaches
};

// The text a number shows in a cell that has no fixed decimals: the shortest form, with the
// decimal comma the program works with ("6,5", "12", "-0,25").
QString numberText(double value);
// A number with exactly `decimals` decimals and the decimal comma.
QString numberText(double value, int decimals);
// Reads "6,5", "6.5", " -3 " as numbers; nullopt for anything else.
std::optional<double> parseNumber(const QString &text);

} // namespace qvr::grid
