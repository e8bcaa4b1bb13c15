#pragma once
// Skins: a settings file "*.ini" in the program folder's "skin" folder, and beside it a folder
// named after the skin's display name with its pages. This is what the site wizard reads of
// them: the list of skins, one value of a settings file, the declared variables with their
// choices, the plug-ins named to run before and after the generation and their command line.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::sito {

// The skin folder: "<program folder>/skin".
QString CartellaSkin(const QString &cartellaProgramma);

// LeggiValoreSkin: one value of the settings file `file` (a name in the skin folder), trimmed,
// at most 15999 characters; `predefinito` (trimmed) when the file, section or key is missing.
QString LeggiValoreSkin(const QString &cartellaProgramma, const QString &file, const QString &sezione,
                        const QString &chiave, const QString &predefinito);

struct VoceSkin
{
    QString nome; // the display name (the settings file's name when it has none)
    QString file; // the settings file's name, extension included
};
// Every settings file of the skin folder (created, empty, when missing), in name order.
QList<VoceSkin> ElencoSkin(const QString &cartellaProgramma);
// The entry to select: the last whose name equals `skin` (trimmed, any case), else the last
// equal to `precedente`, else the first; -1 for an empty list.
int SkinDaSelezionare(const QList<VoceSkin> &skin, const QString &salvata, const QString &precedente);

// One variable the skin declares ("var<n>=name|description|default").
struct VariabileSkin
{
    QString nome;        // trimmed
    QString descrizione; // the text shown ("?" when missing; for a list, the text before "[LIST:")
    QString predefinito;
    QStringList scelte;  // the items of a "[LIST:a:b:c]" description; empty for free text
    // For a list: the item equal to the trimmed default (the last such), else the first.
    QString sceltaIniziale() const;
};
// The variables var1, var2, ... up to the first number missing. A key present with an empty
// value declares nothing and is passed over.
QList<VariabileSkin> VariabiliSkin(const QString &cartellaProgramma, const QString &file);
VariabileSkin LeggiVariabileSkin(const QString &valore);

// The 20 "before" (Prima1..20) or "after" (Dopo1..20) plug-in names of section "Plugin",
// trimmed, empty for a missing key.
QStringList PluginSkin(const QString &cartellaProgramma, const QString &file, bool prima);

// The plug-in's full path when the entry names an existing file inside the program folder's
// "plugin" folder (sub-folders allowed); "" for an entry that names a drive, starts with a
// separator, steps up out of it, or names nothing there.
QString PercorsoPlugin(const QString &cartellaProgramma, const QString &voce);

// The arguments a plug-in is started with: "/S=<skin settings file>", "/C=<site folder>",
// "/L=<league file>".
QStringList ArgomentiPlugin(const QString &fileSkin, const QString &cartellaSito, const QString &fileLega);

} // namespace qvr::sito
