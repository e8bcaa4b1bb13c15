#include "app/IndirizziSupporto.h"

#include "common/settings/ImpostazioniInternet.h"

namespace qvr {

IndirizziSupporto CaricaIndirizziSupporto(const ImpostazioniInternet &internet)
{
    IndirizziSupporto indirizzi;
    const auto leggi = [&internet](const char *chiave, QString &valore) {
        valore = internet.LeggiOpzioneInternet(QStringLiteral("Supporto"), QString::fromLatin1(chiave),
                                               ValoreOpzione::testo(valore), false)
                     .comeTesto();
    };
    leggi("HostPortale", indirizzi.hostPortale);
    leggi("HostArchivio", indirizzi.hostArchivio);
    leggi("Supporto", indirizzi.supporto);
    leggi("Supporto2", indirizzi.supporto2);
    leggi("Regolamento", indirizzi.regolamento);
    return indirizzi;
}

QString IndirizzoCollegamento(const QString &idStrumento, const IndirizziSupporto &indirizzi)
{
    struct Collegamento
    {
        const char *id;
        bool suArchivio;
        const char *percorso;
    };
    static const Collegamento collegamenti[] = {
        {"id_HomePage", false, "/plivorant"},
        {"id_ScaricamentoRose", false, "/plivorant/downrose.php"},
        {"id_FederazioneZembolaOnline", false, "/"},
        {"id_Knowledgebase", true, "/index.php?page=archivio&idrub=69&cmp=KPO&tipo=plivorant"},
        {"id_ScaricamentoVoti", true, "/plivorant/index.php?page=dlvoti&cmp=KPO&tipo=plivorant"},
        {"id_ScaricamentoAggiornamenti", true, "/index.php?page=articolo&idrub=76&cmp=KPO&tipo=plivorant"},
    };
    if (idStrumento == QLatin1String("id_Segnalazioneerrori"))
        return QStringLiteral("mailto:") + indirizzi.supporto;
    for (const Collegamento &c : collegamenti) {
        if (idStrumento == QLatin1String(c.id))
            return QStringLiteral("http://") + (c.suArchivio ? indirizzi.hostArchivio : indirizzi.hostPortale)
                + QString::fromLatin1(c.percorso);
    }
    return {};
}

} // namespace qvr
