#include "output/site/DatiLega.h"

#include "common/TextConversions.h"
#include "db/core/LeagueDb.h"
#include "db/records/cSito.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/site/SiteSettings.h"
#include "output/site/ContestoSito.h"
#include "output/site/FileDatiSito.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>
#include <QSet>

namespace qvr::sito {

void ScriviDatiLega(ContestoSito &c, const QDateTime &adesso)
{
    const qint16 anno = qint16(GetParametroLega(c.db, ParametroLega::AnnoArchivio).toInt());
    TestoDati t;
    t.riga(QStringLiteral("var nomelega=") + TestoJs(c.db.NomeLegaCorrente()));
    t.riga(QStringLiteral("var stagione=") + QString::number(c.db.StagioneLegaCorrente()));
    t.riga(QStringLiteral("var anno=") + TestoJs(FormatStagione(anno)));
    t.riga(QStringLiteral("var aggiornamento=") + TestoJs(DataOraJs(adesso)));
    t.scrivi(c.percorso(QStringLiteral("qvrLegaDati.js")));
}

bool NomeVariabileJsValido(const QString &nome)
{
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    static const QSet<QString> riservate{
        QStringLiteral("break"), QStringLiteral("case"), QStringLiteral("catch"), QStringLiteral("class"),
        QStringLiteral("const"), QStringLiteral("continue"), QStringLiteral("debugger"), QStringLiteral("default"),
        QStringLiteral("delete"), QStringLiteral("do"), QStringLiteral("else"), QStringLiteral("enum"),
        QStringLiteral("export"), QStringLiteral("extends"), QStringLiteral("false"), QStringLiteral("finally"),
        QStringLiteral("for"), QStringLiteral("function"), QStringLiteral("if"), QStringLiteral("import"),
        QStringLiteral("in"), QStringLiteral("instanceof"), QStringLiteral("let"), QStringLiteral("new"),
        QStringLiteral("null"), QStringLiteral("return"), QStringLiteral("super"), QStringLiteral("switch"),
        QStringLiteral("this"), QStringLiteral("throw"), QStringLiteral("true"), QStringLiteral("try"),
        QStringLiteral("typeof"), QStringLiteral("var"), QStringLiteral("void"), QStringLiteral("while"),
        QStringLiteral("with"), QStringLiteral("yield"), QStringLiteral("static"), QStringLiteral("await")};
    return identificatore.match(nome).hasMatch() && !riservate.contains(nome);
}

void ScriviVariabiliSkin(ContestoSito &c, const QString &skin)
{
    QList<cSitoVariabili> variabili;
    ListaVariabiliSito(c.db, skin, variabili);
    TestoDati t;
    QStringList scartate;
    for (const cSitoVariabili &v : variabili) {
        if (!NomeVariabileJsValido(v.Nome)) {
            scartate << v.Nome;
            continue;
        }
        t.riga(QStringLiteral("var ") + v.Nome + QStringLiteral(" = ") + TestoJs(v.Valore.trimmed()));
    }
    t.scrivi(c.percorso(QStringLiteral("qvrVariabili.js")));
    if (!scartate.isEmpty())
        c.ui.exclamation(QStringLiteral("Le seguenti variabili dello skin non hanno un nome valido e non sono "
                                        "state pubblicate: ")
                         + scartate.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

} // namespace qvr::sito
