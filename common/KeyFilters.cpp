#include "common/KeyFilters.h"

#include "common/LocaleSeparators.h"

#include <QString>
#include <QStringView>

namespace qvr {

namespace {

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
    return !symbol.isEmpty() && key == symbol.at(0).unicode();
}

int letThroughWhen(int key, bool allowed)
{
    return allowed ? key : 0;
}

} // namespace

int FiltraTastoCifre(int key)
{
    return letThroughWhen(key, isDigit(key) || isEditingCode(key));
}

int FiltraTastoIntero(int key)
{
    return letThroughWhen(key, isDigit(key) || isOneOf(key, u"+-") || isEditingCode(key));
}

int FiltraTastoNumerico(int key)
{
    return letThroughWhen(key, isDigit(key) || isOneOf(key, u"+-") || isDecimalSymbol(key)
                                   || isEditingCode(key));
}

int FiltraTastoVoto(int key)
{
    return letThroughWhen(key, isDigit(key) || isOneOf(key, u"+-.,?") || isDecimalSymbol(key)
                                   || isEditingCode(key));
}

int FiltraTastoNomeFile(int key)
{
    return letThroughWhen(key, !isOneOf(key, u"?|:/\\'><\"*"));
}

int FiltraTastoTesto(int key)
{
    return letThroughWhen(key, !isOneOf(key, u"\"&"));
}

int FiltraTastoNome(int key)
{
    return letThroughWhen(key, !isOneOf(key, u"\"%&"));
}

int FiltraTastoVirgolette(int key)
{
    return letThroughWhen(key, !isOneOf(key, u"\""));
}

} // namespace qvr
