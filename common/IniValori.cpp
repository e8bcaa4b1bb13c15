/*
 * Turns option values into ini text and back. The overloads that take a file name resolve it and
 * make an IniFile for that single call, then pass it to the overloads that do the work.
 */
#include "common/IniValori.h"

#include "platform/ini/IniFile.h"

#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

QString comeTestoIni(const ValoreOpzione &valore)
{
    // A Boolean option that yields no value is written as "Falso".
    if (valore.tipo() == ValoreOpzione::Tipo::Booleano)
        return valore.aBooleano().value_or(false) ? QStringLiteral("Vero") : QStringLiteral("Falso");
    return valore.comeTesto();
}

} // namespace THIS_FILE
} // namespace

QString PercorsoFileIni(const QString &file)
{
    const bool conCartella = file.contains(u'/') || file.contains(u'\\');
    return conCartella ? QString(file).replace(u'\\', u'/') : QDir::current().filePath(file);
}

void ScriviValoreIni(const QString &file, const QString &sezione, const QString &chiave, const ValoreOpzione &valore)
{
    ini::IniFile ini(PercorsoFileIni(file));
    ScriviValoreIni(ini, sezione, chiave, valore);
}

QString LeggiValoreIni(const QString &file, const QString &sezione, const QString &chiave,
                       const ValoreOpzione &predefinito)
{
    return LeggiValoreIni(ini::IniFile(PercorsoFileIni(file)), sezione, chiave, predefinito);
}

void ScriviValoreIni(ini::IniFile &file, const QString &sezione, const QString &chiave, const ValoreOpzione &valore)
{
    file.writeString(sezione, chiave.trimmed(), THIS_FILE::comeTestoIni(valore).trimmed());
}

QString LeggiValoreIni(const ini::IniFile &file, const QString &sezione, const QString &chiave,
                       const ValoreOpzione &predefinito)
{
    // The default goes through the same conversion as a written value, so a default of true also
    // comes back as "True".
    const QString letto = file.readString(sezione, chiave, THIS_FILE::comeTestoIni(predefinito), 4096);
    // The comparison is exact: "falso" would come back unchanged. A plain text "Falso" is turned
    // into "False" too, as the file keeps no type.
    if (letto == QLatin1String("Falso"))
        return QStringLiteral("False");
    if (letto == QLatin1String("Vero"))
        return QStringLiteral("True");
    return letto;
}

} // namespace qvr
