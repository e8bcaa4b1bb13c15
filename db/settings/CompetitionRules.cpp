/*
 * Reads, updates and adds whole rows of Competizione by walking the column list, whose entries
 * pair a column name with a record member and a way of reading it. The routines on the open league
 * work inside suTabellaRecord, while the one for another file opens the table itself and ignores
 * errors column by column. Existing rows are found by the record's ID through cercaChiave.
 */
#include "db/settings/CompetitionRules.h"

#include "db/settings/CompetitionColumns.h"
#include "db/settings/RecordLayer.h"

#include <variant>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;
using Lettura = campi::Lettura;

// Reads one column into its field in the given way.
void leggiColonna(dao::Recordset &rs, const ColonnaCompetizione &colonna, Lettura lettura, C &record)
{
    const QString nome = QString::fromLatin1(colonna.nome);
    // The member pointer is held in a variant, so the visit selects the leggiCome that suits the
    // field's type.
    std::visit([&](auto membro) { campi::leggiCome(lettura, rs, nome, record.*membro, colonna.sostituto); },
               colonna.membro);
}

bool eNomeSpeciale(const ColonnaCompetizione &colonna)
{
    // The type test must come first: std::get throws when the variant holds another kind of
    // member.
    return std::holds_alternative<QString C::*>(colonna.membro) && std::get<QString C::*>(colonna.membro) != &C::Nome;
}

// Sets the 87 columns other than ID of the row being edited or added.
void scriviColonne(dao::Recordset &rs, const C &record)
{
    for (const ColonnaCompetizione &colonna : ColonneCompetizione()) {
        // The ID is recognised by its member type alone, so any rule kept in a qint32 field would
        // be skipped here as well.
        if (std::holds_alternative<qint32 C::*>(colonna.membro))
            continue; // ID: the table's own
        const dao::Variant valore = std::visit(
            [&](auto membro) {
                const auto &campo = record.*membro;
                // The choice is made at compile time because testoONull applies to text fields
                // only. Nome goes in as it stands, so an empty one is not turned into Null.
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
        for (const ColonnaCompetizione &colonna : ColonneCompetizione())
            THIS_FILE::leggiColonna(rs, colonna, colonna.lettura, competizione);
    });
}

void AggiornaCompetizione(LeagueDb &db, cCompetizione &competizione)
{
    suTabellaRecord(db, THIS_FILE::kTabellaRegole, QStringLiteral("AggiornaCompetizione"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveRegola(competizione)))
            return;
        // The values go into the edit buffer and reach the table only with Update, so a column
        // that fails midway leaves the stored row untouched.
        rs.Edit();
        THIS_FILE::scriviColonne(rs, competizione);
        rs.Update();
    });
}

void AggiungiCompetizione(LeagueDb &db, cCompetizione &competizione)
{
    suTabellaRecord(db, THIS_FILE::kTabellaRegole, QStringLiteral("AggiungiCompetizione"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // The new identifier is read while the added row is still the one being edited; after
        // Update the recordset does not stand on it.
        competizione.ID = rs["ID"].Value().toInt();
        THIS_FILE::scriviColonne(rs, competizione);
        rs.Update();
    });
}

void CaricaCompetizioneDaDatabase(dao::Database &database, cCompetizione &competizione)
{
    dao::Recordset rs;
    bool trovata = false;
    // If the table cannot be opened or searched, trovata stays false and no field is touched.
    dao::onErrorResumeNext([&] {
        rs = database.OpenRecordset(THIS_FILE::kTabellaRegole, dao::dbOpenTable);
        trovata = cercaChiave(rs, THIS_FILE::chiaveRegola(competizione));
    });
    if (trovata) {
        for (const ColonnaCompetizione &colonna : ColonneCompetizione()) {
            // The columns the league's own reader tests for Null are read tolerantly here,
            // VUCentrocampista apart; the others plainly, a failing one keeping its field.
            const bool tollerante = colonna.lettura == THIS_FILE::Lettura::Tollerante
                || (colonna.lettura == THIS_FILE::Lettura::ConNull && qstrcmp(colonna.nome, "VUCentrocampista") != 0);
            // Each column has an error scope of its own, so one failure does not stop the columns
            // after it. A Null in VUCentrocampista, for instance, leaves that field as it came in
            // and the loop goes on.
            dao::onErrorResumeNext([&] {
                THIS_FILE::leggiColonna(rs, colonna,
                                        tollerante ? THIS_FILE::Lettura::Tollerante : THIS_FILE::Lettura::Semplice,
                                        competizione);
            });
        }
    }
    // The recordset may never have been opened, so closing it may fail too.
    dao::onErrorResumeNext([&] { rs.Close(); });
}

} // namespace qvr
