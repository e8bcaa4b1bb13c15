#include "app/AccessoRapido.h"

namespace qvr {

namespace {
namespace THIS_FILE {

PassoFinestre portaAvanti(const QString &tag)
{
    return {PassoFinestre::Azione::PortaAvanti, tag.trimmed().toInt()};
}

} // namespace THIS_FILE
} // namespace

PassoFinestre PassoAccessoRapido(int finestreAperte, const QString &tipoAttivo, const QString &tagAttivo,
                                 const QString &codice, const QStringList &tagVoci)
{
    if (finestreAperte < 1)
        return {PassoFinestre::Azione::ApriNuova};
    // A menu that lists windows holds them, a separator and "Nuova finestra".
    const auto voci = int(tagVoci.size());
    const int finestreInMenu = voci >= 3 ? voci - 2 : 0;
    if (tipoAttivo != codice) {
        if (finestreInMenu == 0)
            return {PassoFinestre::Azione::ApriNuova};
        return THIS_FILE::portaAvanti(tagVoci.first());
    }
    if (finestreInMenu == 0)
        return {};
    // An active window without an entry (a card opened from inside another view since the
    // menus were built) steps to the first window of its kind rather than to whatever
    // window happens to carry number 0.
    int successiva = 0;
    for (int i = 0; i < finestreInMenu; ++i)
        if (tagVoci[i] == tagAttivo)
            successiva = (i + 1) % finestreInMenu;
    return THIS_FILE::portaAvanti(tagVoci[successiva]);
}

PassoFinestre PassoVoceFinestra(const QString &tag)
{
    bool numero = false;
    if (tag.trimmed().toInt(&numero) == -1 && numero)
        return {PassoFinestre::Azione::ApriNuova};
    return THIS_FILE::portaAvanti(tag);
}

} // namespace qvr
