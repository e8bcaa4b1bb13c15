/*
 * Reads the site's skins, which are INI files in the skin folder, and finds the plug-ins they
 * name. Every value passes through LeggiValoreSkin, which trims it; ElencoSkin, VariabiliSkin and
 * PluginSkin build their lists on it. SkinDaSelezionare and sceltaIniziale then choose what is
 * selected at first, while PercorsoPlugin turns a plug-in entry into a path or into "".
 */
#include "output/site/Skin.h"

#include "platform/fs/ProgramFolderReaders.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace qvr::sito {

namespace {
namespace THIS_FILE {

constexpr int kBufferSkin = 16000;
// Passed as the default value to tell a missing key from one that is present but empty.
const QString kNonTrovata = QStringLiteral("***NONTROVATA***");

const fs::FileFuoriElenco kSkin{"skin", "the site's skins, copied there by the build's install line "
                                        "(CartellaSkin, output/site/Skin.cpp)"};
const fs::FileFuoriElenco kPlugin{"plugin", "the skins' plug-ins, which the user may put beside the program "
                                            "(output/site/Skin.cpp)"};

} // namespace THIS_FILE
} // namespace

QString CartellaSkin(const QString &cartellaProgramma)
{
    return THIS_FILE::kSkin.in(cartellaProgramma);
}

QString LeggiValoreSkin(const QString &cartellaProgramma, const QString &file, const QString &sezione,
                        const QString &chiave, const QString &predefinito)
{
    const ini::IniFile ini(QDir(CartellaSkin(cartellaProgramma)).filePath(file));
    return ini.readString(sezione, chiave.trimmed(), predefinito.trimmed(), THIS_FILE::kBufferSkin).trimmed();
}

QList<VoceSkin> ElencoSkin(const QString &cartellaProgramma)
{
    const QString cartella = CartellaSkin(cartellaProgramma);
    // Listing also creates the folder when it is missing; the result is then simply empty.
    QDir().mkpath(cartella);
    QList<VoceSkin> skin;
    const QFileInfoList files = QDir(cartella).entryInfoList(
        {QStringLiteral("*.ini"), QStringLiteral("*.INI"), QStringLiteral("*.Ini")}, QDir::Files, QDir::Name);
    QStringList visti;
    for (const QFileInfo &f : files) {
        if (visti.contains(f.fileName()))
            continue;
        visti << f.fileName();
        // A skin without a "nome" key is shown under its file name.
        skin.append({LeggiValoreSkin(cartellaProgramma, f.fileName(), QStringLiteral("skin"), QStringLiteral("nome"),
                                     f.fileName()),
                     f.fileName()});
    }
    return skin;
}

int SkinDaSelezionare(const QList<VoceSkin> &skin, const QString &salvata, const QString &precedente)
{
    if (skin.isEmpty())
        return -1;
    const QString cercata = (salvata.trimmed().isEmpty() ? precedente : salvata).trimmed().toUpper();
    // With no match the first skin is chosen; if several share the name, the last one wins.
    int scelta = 0;
    for (int i = 0; i < skin.size(); ++i) {
        if (skin[i].nome.trimmed().toUpper() == cercata)
            scelta = i;
    }
    return scelta;
}

QString VariabileSkin::sceltaIniziale() const
{
    // With no choices this is an empty string. Otherwise the first choice stands unless one equals
    // the trimmed default, case included.
    QString scelta = scelte.value(0);
    for (const QString &s : scelte) {
        if (s == predefinito.trimmed())
            scelta = s;
    }
    return scelta;
}

// "colore|Tinta [LIST:rosso:blu]|blu" gives the name "colore", the description "Tinta ", the
// choices "rosso" and "blu", and the default "blu".
VariabileSkin LeggiVariabileSkin(const QString &valore)
{
    const QStringList campi = valore.split(QLatin1Char('|'));
    VariabileSkin v;
    v.nome = campi.value(0).trimmed();
    v.descrizione = campi.size() > 1 ? campi[1] : QStringLiteral("?");
    v.predefinito = campi.value(2);
    const qsizetype lista = v.descrizione.indexOf(QStringLiteral("[LIST:"), 0, Qt::CaseInsensitive);
    if (lista >= 0) {
        QString elenco = v.descrizione.mid(lista).trimmed();
        // Drops the closing bracket, so the list has to be the last thing in the description.
        elenco.chop(1);
        QStringList voci = elenco.split(QLatin1Char(':'));
        voci.removeFirst();
        for (QString &s : voci)
            s = s.trimmed();
        v.scelte = voci;
        v.descrizione = v.descrizione.left(lista);
    }
    return v;
}

QList<VariabileSkin> VariabiliSkin(const QString &cartellaProgramma, const QString &file)
{
    QList<VariabileSkin> variabili;
    for (int n = 1;; ++n) {
        const QString valore = LeggiValoreSkin(cartellaProgramma, file, QStringLiteral("variabili"),
                                               QStringLiteral("var%1").arg(n), THIS_FILE::kNonTrovata);
        // The first missing number ends the scan: with var1, var2 and var4, the last is never
        // read. An entry without a name is skipped but does not end it.
        if (valore == THIS_FILE::kNonTrovata)
            break;
        const VariabileSkin v = LeggiVariabileSkin(valore);
        if (!v.nome.isEmpty())
            variabili << v;
    }
    return variabili;
}

QStringList PluginSkin(const QString &cartellaProgramma, const QString &file, bool prima)
{
    QStringList plugin;
    // The result has 20 entries, with "" for missing keys, so Prima3 is at index 2 whatever the
    // others hold.
    for (int k = 1; k <= 20; ++k)
        plugin << LeggiValoreSkin(cartellaProgramma, file, QStringLiteral("Plugin"),
                                  (prima ? QStringLiteral("Prima%1") : QStringLiteral("Dopo%1")).arg(k), QString());
    return plugin;
}

QString PercorsoPlugin(const QString &cartellaProgramma, const QString &voce)
{
    const QString v = voce.trimmed();
    // Only paths relative to the plug-in folder are accepted: a leading separator or a drive
    // letter gives "".
    if (v.isEmpty() || v.startsWith(QLatin1Char('/')) || v.startsWith(QLatin1Char('\\'))
        || (v.size() >= 2 && v.at(1) == QLatin1Char(':')))
        return {};
    QString relativo = v;
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString &parte : relativo.split(QLatin1Char('/'))) {
        // Any ".." part is refused, even in "a/../b.exe", which would end up inside the folder.
        if (parte == QLatin1String(".."))
            return {};
    }
    const QString cartella = QDir::cleanPath(THIS_FILE::kPlugin.in(cartellaProgramma));
    const QFileInfo f(QDir(cartella).filePath(relativo));
    const QString percorso = QDir::cleanPath(f.absoluteFilePath());
    // The added slash matters: without it a sibling folder such as "plugin2" would match the
    // prefix "plugin".
    if (!percorso.startsWith(cartella + QLatin1Char('/')) || !f.isFile())
        return {};
    // A link that leads out of the folder does not count either.
    const QString vero = f.canonicalFilePath();
    const QString veraCartella = QFileInfo(cartella).canonicalFilePath();
    // Both sides are resolved, so a program folder itself reached through a link still matches. An
    // empty result means the file could not be resolved.
    if (vero.isEmpty() || !vero.startsWith(veraCartella + QLatin1Char('/')))
        return {};
    return percorso;
}

QStringList ArgomentiPlugin(const QString &fileSkin, const QString &cartellaSito, const QString &fileLega)
{
    // Each option and its value form one list entry, with no quotes added around paths that
    // contain blanks.
    return {QStringLiteral("/S=") + fileSkin, QStringLiteral("/C=") + cartellaSito, QStringLiteral("/L=") + fileLega};
}

} // namespace qvr::sito
