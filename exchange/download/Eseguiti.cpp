#include "exchange/download/Eseguiti.h"

#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/ini/IniFile.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSezione = QStringLiteral("Executed");

ini::IniFile file(const CartellaDati &cartella)
{
    return ini::IniFile(fs::resolvePath(cartella.percorso(), QStringLiteral("DL/Executed.INI")));
}

} // namespace THIS_FILE
} // namespace

void SegnaEseguito(const CartellaDati &cartella, const QString &nome)
{
    THIS_FILE::file(cartella).writeString(THIS_FILE::kSezione, nome, QStringLiteral("1"));
}

int LeggiEseguito(const CartellaDati &cartella, const QString &nome)
{
    const QString valore = THIS_FILE::file(cartella).readString(THIS_FILE::kSezione, nome, QStringLiteral("0")).trimmed();
    if (valore.isEmpty())
        return 0;
    if (valore.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return -1;
    if (valore.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return 0;
    qsizetype fine = 0;
    if (fine < valore.size() && (valore[0] == u'-' || valore[0] == u'+'))
        ++fine;
    while (fine < valore.size() && valore[fine].isDigit())
        ++fine;
    return valore.left(fine).toInt();
}

} // namespace qvr
