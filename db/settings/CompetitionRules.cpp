#include "db/settings/CompetitionRules.h"

#include "db/records/cCompetizione.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

#include <variant>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;
using Membro = std::variant<bool C::*, quint8 C::*, qint16 C::*, qint32 C::*, double C::*, QString C::*>;
using Lettura = campi::Lettura;

struct Colonna
{
    const char *nome;
    Membro membro;
    Lettura lettura = Lettura::Semplice;
    double sostituto = 0;   // for a Boolean 0 or 1; a text's substitute is always ""
};

// The 88 columns in the order LeggiCompetizione reads them (the order only shows when a read
// fails: the fields before the failing column stay filled).
const Colonna kColonne[] = {
    {"ID", &C::ID},
    {"Nome", &C::Nome},
    {"UsaQuot1", &C::UsaQuot1},
    {"UsaQuot2", &C::UsaQuot2},
    {"UsaQuot3", &C::UsaQuot3},
    {"UsaTabellino", &C::UsaTabellino},
    {"Predefinita", &C::Predefinita},
    {"AutoIscrizione", &C::AutoIscrizione},
    {"RisVoti2VSV", &C::RisVoti2vsv},
    {"RisVoti3VVSV", &C::RisVoti3vvsv},
    {"RisVoti3VSVSV", &C::risvoti3vsvsv},
    {"PuntiPerVittoria", &C::PuntiPerVittoria},
    {"NuovaMediaInglese", &C::NuovaMediaInglese},
    {"ConvertiPuntiInGol", &C::ConvertiPuntiInGol},
    {"PAzGolFattoP", &C::PAzGolFattoP},
    {"PAzGolFattoD", &C::PAzGolFattoD},
    {"PAzGolFattoC", &C::PAzGolFattoC},
    {"PAzGolFattoA", &C::PAzGolFattoA},
    {"PAzGolFattoRigP", &C::PAzGolFattoRigP},
    {"PAzGolFattoRigD", &C::PAzGolFattoRigD},
    {"PAzGolFattoRigC", &C::PAzGolFattoRigC},
    {"PAzGolFattoRigA", &C::PAzGolFattoRigA},
    {"PAzGolPareggio", &C::PAzGolPareggio},
    {"PAzGolVittoria", &C::PAzGolVittoria},
    {"PAzGolSubito", &C::PAzGolSubito},
    {"PAzGolSubitoRigore", &C::PAzGolSubitoRigore},
    {"PAzAutogol", &C::PAzAutogol},
    {"PAzAssist", &C::PAzAssist},
    {"PAzRigSba", &C::PAzRigSba},
    {"PAzRigPar", &C::PAzRigPar},
    {"PAzAmm", &C::PAzAmm},
    {"PAzEsp", &C::PAzEsp},
    {"PAzPort0Gol", &C::PAzPort0Gol},
    {"FattoreCampo", &C::FattoreCampo},
    {"FattoreCampoSupple", &C::FattoreCampoSupple, Lettura::Tollerante, 2},
    {"VotoDUfficio", &C::VotoDUfficio},
    {"VotoDUfficioPort", &C::VotoDUfficioPort},
    {"NumeroRisUfficio", &C::NumeroRisUfficio},
    {"NumeroSostituzioni", &C::NumeroSostituzioni},
    {"MaxExtracomunitariInFormazione", &C::MaxExtracomunitariInFormazione},
    {"GiocInPanchinaP", &C::GiocInPanchinaP},
    {"GiocInPanchinaD", &C::GiocInPanchinaD},
    {"GiocInPanchinaC", &C::GiocInPanchinaC},
    {"GiocInPanchinaA", &C::GiocInPanchinaA},
    {"GiocInPanchinaTotale", &C::GiocInPanchinaTotale},
    {"DSostituisceC", &C::DSostituisceC},
    {"DSostituisceA", &C::DSostituisceA},
    {"CSostituisceD", &C::CSostituisceD},
    {"CSostituisceA", &C::CSostituisceA},
    {"ASostituisceD", &C::ASostituisceD},
    {"ASostituisceC", &C::ASostituisceC},
    {"RegolaPortiere", &C::RegolaPortiere},
    {"RegolaDifesa", &C::RegolaDifesa},
    {"RegolaCentMedia", &C::RegolaCentMedia},
    {"RegolaCentDiffe", &C::RegolaCentDiffe},
    {"RegolaAttacco", &C::RegolaAttacco, Lettura::Tollerante, 0},
    {"RegolaDifesaVU", &C::RegolaDifesaVU, Lettura::Tollerante, 0},
    {"VUDifensore", &C::VUDifensore, Lettura::Tollerante, 5},
    {"RegolaAttaccoArrotonda", &C::RegolaAttaccoArrotonda, Lettura::Tollerante, 0},
    {"RegolaDiff4", &C::RegolaDiff4},
    {"RegolaDiff4Valore", &C::RegolaDiff4Valore},
    {"RegolaDiff4Dirette", &C::RegolaDiff4Dirette},
    {"RegolaDiff10", &C::RegolaDiff10},
    {"RegolaDiff10Valore", &C::RegolaDiff10Valore},
    {"RegolaMin60", &C::RegolaMin60},
    {"RegolaMin60Valore", &C::RegolaMin60Valore},
    {"RegolaMin60Delta", &C::RegolaMin60Delta},
    {"RegolaDelta3", &C::RegolaDelta3, Lettura::Tollerante, 0},
    {"RegolaDelta3Valore", &C::RegolaDelta3Valore, Lettura::Tollerante, 3},
    {"RegolaMin59", &C::RegolaMin59, Lettura::Tollerante, 0},
    {"RegolaMin59Valore", &C::RegolaMin59Valore, Lettura::Tollerante, 59},
    {"RegolaMin59Delta", &C::RegolaMin59Delta, Lettura::Tollerante, 3},
    {"RegolaMin59Almeno", &C::RegolaMin59Almeno, Lettura::Tollerante, 59},
    {"NonApplicareRegoleSupple", &C::NonApplicareRegoleSupple, Lettura::Tollerante, 0},
    {"UsaSpeciale1", &C::UsaSpeciale1},
    {"UsaSpeciale2", &C::UsaSpeciale2},
    {"UsaSpeciale3", &C::UsaSpeciale3},
    {"NomeSpeciale1", &C::NomeSpeciale1, Lettura::ConNull},
    {"NomeSpeciale2", &C::NomeSpeciale2, Lettura::ConNull},
    {"NomeSpeciale3", &C::NomeSpeciale3, Lettura::ConNull},
    {"VUCentrocampista", &C::VUCentrocampista, Lettura::ConNull, 5},
    {"VotoDufficioTS", &C::VotoDufficioTS, Lettura::Tollerante, 2},
    {"RegolaDelta3Dirette", &C::RegolaDelta3Dirette, Lettura::Tollerante, 0},
    {"TuttiRigoristi", &C::TuttiRigoristi, Lettura::Tollerante, 0},
    {"CalcoloPreciso", &C::CalcoloPreciso, Lettura::Tollerante, 1},
    {"RegolaPortiereNoRigori", &C::RegolaPortiereNoRigori, Lettura::Tollerante, 0},
    {"RegolaPortiereAvversario", &C::RegolaPortiereAvversario, Lettura::Tollerante, 0},
    {"RegolaDelta3Drevani", &C::RegolaDelta3Drevani, Lettura::Tollerante, 0},
};

static_assert(std::size(kColonne) == 88);

// Reads one column into its field in the given way.
void leggiColonna(dao::Recordset &rs, const Colonna &colonna, Lettura lettura, C &record)
{
    const QString nome = QString::fromLatin1(colonna.nome);
    std::visit([&](auto membro) { campi::leggiCome(lettura, rs, nome, record.*membro, colonna.sostituto); },
               colonna.membro);
}

bool eNomeSpeciale(const Colonna &colonna)
{
    return std::holds_alternative<QString C::*>(colonna.membro) && std::get<QString C::*>(colonna.membro) != &C::Nome;
}

// Sets the 87 columns other than ID of the row being edited or added.
void scriviColonne(dao::Recordset &rs, const C &record)
{
    for (const Colonna &colonna : kColonne) {
        if (std::holds_alternative<qint32 C::*>(colonna.membro))
            continue; // ID: the table's own
        const dao::Variant valore = std::visit(
            [&](auto membro) {
                const auto &campo = record.*membro;
                if constexpr (std::is_same_v<std::decay_t<decltype(campo)>, QString>)
                    return eNomeSpeciale(colonna) ? campi::testoONull(campo) : dao::Variant(campo);
                else
                    return campi::comeVariant(campo);
            },
            colonna.membro);
        rs[colonna.nome].SetValue(valore);
    }
}

const QString kTabellaRegole = QStringLiteral("Competizione");

QList<dao::Variant> chiaveRegola(const C &record)
{
    return {dao::Variant(int(record.ID))};
}

} // namespace THIS_FILE
} // namespace

void LeggiCompetizione(LeagueDb &db, cCompetizione &competizione)
{
    suTabellaRecord(db, THIS_FILE::kTabellaRegole, QStringLiteral("LeggiCompetizione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveRegola(competizione)))
            return;
        for (const THIS_FILE::Colonna &colonna : THIS_FILE::kColonne)
            leggiColonna(rs, colonna, colonna.lettura, competizione);
    });
}

void AggiornaCompetizione(LeagueDb &db, cCompetizione &competizione)
{
    suTabellaRecord(db, THIS_FILE::kTabellaRegole, QStringLiteral("AggiornaCompetizione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveRegola(competizione)))
            return;
        rs.Edit();
        THIS_FILE::scriviColonne(rs, competizione);
        rs.Update();
    });
}

void AggiungiCompetizione(LeagueDb &db, cCompetizione &competizione)
{
    suTabellaRecord(db, THIS_FILE::kTabellaRegole, QStringLiteral("AggiungiCompetizione"), [&](dao::Recordset &rs) {
        rs.AddNew();
        competizione.ID = rs["ID"].Value().toInt();
        THIS_FILE::scriviColonne(rs, competizione);
        rs.Update();
    });
}

void CaricaCompetizioneDaDatabase(dao::Database &database, cCompetizione &competizione)
{
    dao::Recordset rs;
    bool trovata = false;
    dao::onErrorResumeNext([&] {
        rs = database.OpenRecordset(THIS_FILE::kTabellaRegole, dao::dbOpenTable);
        trovata = cercaChiave(rs, THIS_FILE::chiaveRegola(competizione));
    });
    if (trovata) {
        for (const THIS_FILE::Colonna &colonna : THIS_FILE::kColonne) {
            // The columns the league's own reader tests for Null are read tolerantly here,
            // VUCentrocampista apart; the others plainly, a failing one keeping its field.
            const bool tollerante = colonna.lettura == THIS_FILE::Lettura::Tollerante
                || (colonna.lettura == THIS_FILE::Lettura::ConNull && qstrcmp(colonna.nome, "VUCentrocampista") != 0);
            dao::onErrorResumeNext([&] {
                leggiColonna(rs, colonna, tollerante ? THIS_FILE::Lettura::Tollerante : THIS_FILE::Lettura::Semplice, competizione);
            });
        }
    }
    dao::onErrorResumeNext([&] { rs.Close(); });
}

} // namespace qvr
