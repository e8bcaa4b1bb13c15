#pragma once
// Where the help menu's web links and the guided help's e-mail go: the partner portal's two
// hosts and the three support addresses. They are settings of the connection settings file
// (section "Supporto" of "Inet.INI"), with the defaults below when a key is missing.
#include <QString>

namespace qvr {

class ImpostazioniInternet;

struct IndirizziSupporto
{
    QString hostPortale = QStringLiteral("www.plivorant.example");
    QString hostArchivio = QStringLiteral("archivio.plivorant.example");
    QString supporto = QStringLiteral("supporto@quorvane.example");
    QString supporto2 = QStringLiteral("assistenza@quorvane.example");
    QString regolamento = QStringLiteral("regolamento@zembola.example");
};

IndirizziSupporto CaricaIndirizziSupporto(const ImpostazioniInternet &internet);

// The address a help-menu link opens: "http://" with a host and a fixed path for the web
// links, "mailto:" and the support address for the error report; empty for any other tool.
QString IndirizzoCollegamento(const QString &idStrumento, const IndirizziSupporto &indirizzi);

} // namespace qvr
