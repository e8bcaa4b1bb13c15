/*
 * Reads the support addresses from the connection settings and finds, through the registry, the
 * system-information program to start. GetKeyValue turns a registry value into text,
 * ProgrammaInfoSistema tries two places with it in turn, and AvviaInfoSistema hands the result to
 * the caller's launcher.
 */
#include "messaging/InformazioniSistema.h"

#include "common/settings/ImpostazioniInternet.h"

#include <QFileInfo>

namespace qvr {

IndirizziInformazioni CaricaIndirizziInformazioni(const ImpostazioniInternet &internet)
{
    IndirizziInformazioni i;
    // valore goes in as the default and comes out as the result, so the initial values in
    // IndirizziInformazioni serve as the fallbacks.
    const auto leggi = [&internet](const char *chiave, QString &valore) {
        valore = internet.LeggiOpzioneInternet(QStringLiteral("Supporto"), QString::fromLatin1(chiave),
                                               ValoreOpzione::testo(valore), false)
                     .comeTesto()
                     .trimmed();
    };
    leggi("Contatto", i.contatto);
    leggi("PaginaProdotto", i.paginaProdotto);
    leggi("Supporto", i.supporto);
    return i;
}

bool GetKeyValue(const registry::Registry &registro, qint32 radice, const QString &chiave, const QString &nome,
                 QString &valore)
{
    // Any root other than HKEY_CURRENT_USER is looked up under LocalMachine.
    const registry::Root root =
        radice == HKEY_CURRENT_USER ? registry::Root::CurrentUser : registry::Root::LocalMachine;
    const std::optional<registry::Key> key = registro.openKey(root, chiave);
    if (!key) {
        valore.clear();
        return false;
    }
    const std::optional<registry::Value> v = key->query(nome);
    if (!v) {
        valore.clear();
        return false;
    }
    if (v->type == registry::Type::String)
        valore = v->text;
    else if (v->type == registry::Type::DWord)
        valore = QString::number(v->number);
    return true;
}

QString ProgrammaInfoSistema(const registry::Registry &registro)
{
    QString valore;
    // This value is a command line, so it is returned without the file test made on the path built
    // below.
    if (GetKeyValue(registro, HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), valore))
        return valore;
    if (GetKeyValue(registro, HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), valore)) {
        QString cartella = valore.trimmed();
        // Trailing separators go first, so that the folder and the program name are joined by a
        // single one: "C:\Info\" becomes "C:\Info/MSINFO32.EXE".
        while (cartella.endsWith(u'\\') || cartella.endsWith(u'/'))
            cartella.chop(1);
        const QString programma = cartella + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(programma).isFile())
            return programma;
    }
    return {};
}

bool AvviaInfoSistema(const registry::Registry &registro, const std::function<bool(const QString &)> &avvia)
{
    const QString programma = ProgrammaInfoSistema(registro);
    // The emptiness test comes first, so avvia is not called without a command.
    return !programma.isEmpty() && avvia(programma);
}

} // namespace qvr
