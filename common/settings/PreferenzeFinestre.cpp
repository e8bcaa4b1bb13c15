#include "common/settings/PreferenzeFinestre.h"

#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/Opzioni.h"

#include <QStringList>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kRuoli = QStringLiteral("PDCA");
// Initials of the sort keys 0 "Codice", 1 "Fantamiliardi", 2 "Nome", 3 "Ruolo", 4 "Squadra".
const QString kIniziali = QStringLiteral("CFNRS");

} // namespace THIS_FILE
} // namespace

std::optional<OpzioniToolbar> CaricaOpzioniToolbar(const ArchivioOpzioni &archivio, QString *errore)
{
    const OpzioniToolbar predefinite;
    OpzioniToolbar t;
    const auto numero = [&](const char *chiave, qint32 predefinito) {
        return archivio.LeggiOpzione(QString::fromLatin1(chiave), ValoreOpzione::intero(predefinito))
            .aLong(errore);
    };
    const auto interruttore = [&](const char *chiave, bool predefinito) {
        return archivio.LeggiOpzione(QString::fromLatin1(chiave), ValoreOpzione::booleano(predefinito))
            .aBooleano(errore);
    };
    const auto personalizzati = numero("TLBPersonalizedMenus", predefinite.TLBPersonalizedMenus);
    const auto grandi = interruttore("TLBLargeIcons", predefinite.TLBLargeIcons);
    const auto suggerimenti = interruttore("TLBShowTooltips", predefinite.TLBShowTooltips);
    const auto scorciatoie = interruttore("TLBShowShortcutsInTooltips", predefinite.TLBShowShortcutsInTooltips);
    const auto animazioni = numero("TLBMenuAnimations", predefinite.TLBMenuAnimations);
    if (!personalizzati || !grandi || !suggerimenti || !scorciatoie || !animazioni)
        return std::nullopt;
    t.TLBPersonalizedMenus = *personalizzati;
    t.TLBLargeIcons = *grandi;
    t.TLBShowTooltips = *suggerimenti;
    t.TLBShowShortcutsInTooltips = *scorciatoie;
    t.TLBMenuAnimations = *animazioni;
    return t;
}

void SalvaOpzioniToolbar(ArchivioOpzioni &archivio, const OpzioniToolbar &toolbar)
{
    archivio.ScriviOpzioni({{QStringLiteral("TLBPersonalizedMenus"), ValoreOpzione::intero(toolbar.TLBPersonalizedMenus)},
                            {QStringLiteral("TLBLargeIcons"), ValoreOpzione::booleano(toolbar.TLBLargeIcons)},
                            {QStringLiteral("TLBShowTooltips"), ValoreOpzione::booleano(toolbar.TLBShowTooltips)},
                            {QStringLiteral("TLBShowShortcutsInTooltips"),
                             ValoreOpzione::booleano(toolbar.TLBShowShortcutsInTooltips)},
                            {QStringLiteral("TLBMenuAnimations"), ValoreOpzione::intero(toolbar.TLBMenuAnimations)}});
}

bool CaricaOpzioniCalciomercato(const ArchivioOpzioni &archivio, Opzioni &opzioni, QString *errore)
{
    const auto squadra = archivio.LeggiOpzione(QStringLiteral("CMSquadra"), ValoreOpzione::intero(-1))
                             .aInteger(errore);
    if (squadra)
        opzioni.CMSquadra = *squadra;
    opzioni.CMInLista = archivio.LeggiOpzione(QStringLiteral("CMInLista"),
                                              ValoreOpzione::testo(QStringLiteral("PDCA")))
                            .comeTesto();
    opzioni.CMOrdine = archivio.LeggiOpzione(QStringLiteral("CMOrdine"),
                                             ValoreOpzione::testo(QStringLiteral("43201")))
                           .comeTesto();
    return squadra.has_value();
}

void SalvaOpzioniCalciomercato(ArchivioOpzioni &archivio, const Opzioni &opzioni)
{
    archivio.ScriviOpzione(QStringLiteral("CMInLista"), ValoreOpzione::testo(opzioni.CMInLista));
    archivio.ScriviOpzione(QStringLiteral("CMSquadra"), ValoreOpzione::intero(opzioni.CMSquadra));
    archivio.ScriviOpzione(QStringLiteral("CMOrdine"), ValoreOpzione::testo(opzioni.CMOrdine));
}

std::array<bool, 4> RuoliDaCMInLista(const QString &cmInLista)
{
    std::array<bool, 4> ruoli{};
    for (int i = 0; i < 4; ++i)
        ruoli[i] = cmInLista.contains(THIS_FILE::kRuoli[i]);
    return ruoli;
}

QString CMInListaDaRuoli(const std::array<bool, 4> &ruoli)
{
    QString testo;
    for (int i = 0; i < 4; ++i) {
        if (ruoli[i])
            testo += THIS_FILE::kRuoli[i];
    }
    return testo;
}

QString DescriviCMOrdine(const QString &cmOrdine)
{
    QStringList iniziali;
    for (QChar c : cmOrdine) {
        const int cifra = c.digitValue();
        if (cifra >= 0 && cifra < THIS_FILE::kIniziali.size())
            iniziali << QString(THIS_FILE::kIniziali[cifra]);
    }
    return iniziali.join(u'-');
}

} // namespace qvr
