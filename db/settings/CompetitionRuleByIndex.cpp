#include "db/settings/CompetitionRuleByIndex.h"

#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr std::array<const char *, 88> kColonneRegola = {
    "ID", "Nome", "UsaQuot1", "UsaQuot2", "UsaQuot3", "UsaTabellino", "RisVoti2vsv", "RisVoti3vvsv",
    "risvoti3vsvsv", "PuntiPerVittoria", "NuovaMediaInglese", "ConvertiPuntiInGol",
    "PAzGolFattoP", "PAzGolFattoD", "PAzGolFattoC", "PAzGolFattoA",
    "PAzGolFattoRigP", "PAzGolFattoRigD", "PAzGolFattoRigC", "PAzGolFattoRigA",
    "PAzGolPareggio", "PAzGolVittoria", "PAzGolSubito", "PAzGolSubitoRigore", "PAzAutogol", "PAzAssist",
    "PAzRigSba", "PAzRigPar", "PAzAmm", "PAzEsp", "PAzPort0Gol",
    "FattoreCampo", "VotoDUfficio", "VotoDUfficioPort", "NumeroRisUfficio", "NumeroSostituzioni",
    "MaxExtracomunitariInFormazione", "GiocInPanchinaP", "GiocInPanchinaD", "GiocInPanchinaC", "GiocInPanchinaA",
    "DSostituisceC", "DSostituisceA", "CSostituisceD", "CSostituisceA", "ASostituisceD", "ASostituisceC",
    "RegolaPortiere", "RegolaDifesa", "RegolaCentMedia", "RegolaCentDiffe",
    "RegolaDiff4", "RegolaDiff4Valore", "RegolaDiff4Dirette", "RegolaDiff10", "RegolaDiff10Valore",
    "RegolaMin60", "RegolaMin60Valore", "RegolaMin60Delta",
    "UsaSpeciale1", "UsaSpeciale2", "UsaSpeciale3", "NomeSpeciale1", "NomeSpeciale2", "NomeSpeciale3",
    "VUCentrocampista", "GiocInPanchinaTotale", "AutoIscrizione", "Predefinita",
    "RegolaAttacco", "RegolaDelta3", "RegolaDelta3Valore", "RegolaMin59", "RegolaMin59Valore",
    "RegolaMin59Delta", "RegolaMin59Almeno", "FattoreCampoSupple", "NonApplicareRegoleSupple",
    "RegolaAttaccoArrotonda", "RegolaDifesaVU", "VUDifensore", "VotoDufficioTS", "RegolaDelta3Dirette",
    "TuttiRigoristi", "CalcoloPreciso", "RegolaPortiereNoRigori", "RegolaPortiereAvversario",
    "RegolaDelta3Drevani",
};

// The reader of another league file stops before the last two columns.
constexpr qint32 kUltimoIndiceAltraLega = 85;

const QString kRegolaFuoriRange = QStringLiteral("Errore, parametro Comp fuori range");

ValoreVariant leggiRegola(ui::Ui &ui, dao::Database &database, const QString &idCompetizione, qint32 indice,
                          qint32 ultimoIndice)
{
    bool numero = false;
    const qint64 id = idCompetizione.trimmed().toLongLong(&numero);
    if (!numero)
        throw dao::jetError(dao::jet::kConversionError);

    dao::Recordset rs = database.OpenRecordset(QStringLiteral("Competizione"), dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("ID"));
    // Whether the seek found the row is not asked: reading a column of no row fails in the
    // engine, and that error is the caller's to handle.
    rs.Seek(QStringLiteral("="), dao::Variant(id));
    ValoreVariant risultato;
    if (indice >= 0 && indice <= ultimoIndice) {
        const dao::Field campo = rs[kColonneRegola[indice]];
        const dao::Variant valore = campo.Value();
        risultato = valore.isNull() ? SostitutoNullCompetizione(indice) : ValoreVariant::diCampo(valore, campo.Type());
    } else {
        ui.message(ui::Box{kRegolaFuoriRange});
    }
    rs.Close();
    return risultato;
}

} // namespace THIS_FILE
} // namespace

QString ColonnaParametroCompetizione(qint32 indice)
{
    return indice >= 0 && indice < qint32(THIS_FILE::kColonneRegola.size()) ? QString::fromLatin1(THIS_FILE::kColonneRegola[indice]) : QString();
}

ValoreVariant SostitutoNullCompetizione(qint32 indice)
{
    switch (indice) {
    case 71:
    case 74: return ValoreVariant::integer(3);
    case 73:
    case 75: return ValoreVariant::integer(59);
    case 76: return ValoreVariant::integer(2);
    case 80: return ValoreVariant::integer(5);
    case 81: return ValoreVariant::integer(4);
    case 82:
    case 84: return ValoreVariant::boolean(true);
    case 69:
    case 70:
    case 72:
    case 77:
    case 78:
    case 79:
    case 83:
    case 85:
    case 86:
    case 87: return ValoreVariant::boolean(false);
    default: return ValoreVariant::null();
    }
}

ValoreVariant GetParametroCompetizione(LeagueDb &db, const QString &idCompetizione, qint32 indice)
{
    return THIS_FILE::leggiRegola(db.ui(), db.leagueHandle(), idCompetizione, indice, qint32(THIS_FILE::kColonneRegola.size()) - 1);
}

ValoreVariant GetParametroCompetizioneDaDatabase(ui::Ui &ui, dao::Database &database, const QString &idCompetizione,
                                                 qint32 indice)
{
    return THIS_FILE::leggiRegola(ui, database, idCompetizione, indice, THIS_FILE::kUltimoIndiceAltraLega);
}

} // namespace qvr
