/*
 * Decides for each typed character whether a field receives it, by giving back its code or 0. The
 * numeric filters list what may pass, so an unlisted code is dropped; the text filters list what
 * is refused, so control codes pass. The filters for decimals and grades also depend on the
 * locale's decimal symbol.
 */
#include "common/KeyFilters.h"

#include "common/LocaleSeparators.h"

#include <QString>
#include <QStringView>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kCtrlC = 3;
constexpr int kBackspace = 8;

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

// The control codes every numeric filter lets through.
bool isEditingCode(int key)
{
    return key == kCtrlC || key == kBackspace || (key >= 37 && key <= 40);
}

bool isOneOf(int key, QStringView characters)
{
    for (const QChar c : characters) {
        if (key == c.unicode())
            return true;
    }
    return false;
}

bool isDecimalSymbol(int key)
{
    const QString symbol = GetSeparatoreDecimale();
    // The symbol is asked for at each key press, not kept here; the empty test must come first
    // because at(0) needs a character.
    return !symbol.isEmpty() && key == symbol.at(0).unicode();
}

int letThroughWhen(int key, bool allowed)
{
    return allowed ? key : 0;
}

} // namespace THIS_FILE
} // namespace

int FiltraTastoCifre(int key)
{
    return THIS_FILE::letThroughWhen(key, THIS_FILE::isDigit(key) || THIS_FILE::isEditingCode(key));
}

int FiltraTastoIntero(int key)
{
    return THIS_FILE::letThroughWhen(key, THIS_FILE::isDigit(key) || THIS_FILE::isOneOf(key, u"+-") || THIS_FILE::isEditingCode(key));
}

int FiltraTastoNumerico(int key)
{
    // With "," as decimal symbol a typed "." gives 0 here, while FiltraTastoVoto lets both
    // through.
    return THIS_FILE::letThroughWhen(key, THIS_FILE::isDigit(key) || THIS_FILE::isOneOf(key, u"+-") || THIS_FILE::isDecimalSymbol(key)
                                   || THIS_FILE::isEditingCode(key));
}

int FiltraTastoVoto(int key)
{
    return THIS_FILE::letThroughWhen(key, THIS_FILE::isDigit(key) || THIS_FILE::isOneOf(key, u"+-.,?") || THIS_FILE::isDecimalSymbol(key)
                                   || THIS_FILE::isEditingCode(key));
}

int FiltraTastoNomeFile(int key)
{
    return THIS_FILE::letThroughWhen(key, !THIS_FILE::isOneOf(key, u"?|:/\\'><\"*"));
}

int FiltraTastoTesto(int key)
{
    return THIS_FILE::letThroughWhen(key, !THIS_FILE::isOneOf(key, u"\"&"));
}

int FiltraTastoNome(int key)
{
    return THIS_FILE::letThroughWhen(key, !THIS_FILE::isOneOf(key, u"\"%&"));
}

int FiltraTastoVirgolette(int key)
{
    return THIS_FILE::letThroughWhen(key, !THIS_FILE::isOneOf(key, u"\""));
}

} // namespace qvr
