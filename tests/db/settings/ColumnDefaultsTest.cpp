// A column's default is written once, in its row of the column list: a new record holds it, so
// a path that writes a new record stores what a row written without the field gets, and the
// build stops at a record that holds another value, naming the row.
#include "db/records/cCompetizione.h"
#include "db/records/cLega.h"
#include "db/settings/ColumnList.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/LeagueColumns.h"
#include "tests/db/settings/ColumnListChecks.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <span>
#include <variant>

namespace qvr::test {

namespace {

// Each field of the list that holds a number or a yes/no and whose column stores a default, as
// the row stored without it holds it and as a new record does: those that differ.
template <class Record, class Colonna>
void expectANewRecordHoldsTheStoredDefaults(dao::Database &db, const QString &riga, std::span<const Colonna> righe,
                                            const char *record)
{
    const Record nuovo{};
    int confrontati = 0;
    for (const Colonna &colonna : righe) {
        if (!*colonna.posto.predefinito)
            continue;
        std::visit(
            [&](auto membro) {
                using Tipo = typename colonne::TipoDiMembro<decltype(membro)>::Tipo;
                if constexpr (std::is_arithmetic_v<Tipo>) {
                    ++confrontati;
                    const dao::Variant salvato =
                        scalar(db, riga.arg(QString::fromLatin1(colonne::nomeInTabella(colonna))));
                    const double atteso = std::is_same_v<Tipo, bool> ? double(salvato.toBool()) : salvato.toDouble();
                    EXPECT_EQ(double(nuovo.*membro), atteso)
                        << "a row stored without " << colonna.nome << " holds " << atteso << " there, its default "
                        << ".def(\"" << colonna.posto.predefinito << "\"), where a new " << record << " holds "
                        << +(nuovo.*membro) << ": a path that writes a new record stores another value; give the "
                        << "field its row's default; " << kRicettaColonna;
                }
            },
            colonna.membro);
    }
    EXPECT_GT(confrontati, 0);
}

} // namespace

TEST(ColumnDefaults, ANewRecordHoldsWhatARowStoredWithoutTheFieldGets)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    dao::Database &lega = db.leagueHandle();
    lega.Execute(QStringLiteral("INSERT INTO Lega (Nome, NomeArchivio) VALUES ('Senza campi', 'SerieA');"),
                 dao::dbFailOnError);
    lega.Execute(QStringLiteral("INSERT INTO Competizione (Nome) VALUES ('Senza regole');"), dao::dbFailOnError);
    {
        SCOPED_TRACE("Lega");
        expectANewRecordHoldsTheStoredDefaults<cLega>(lega,
                                                      QStringLiteral("SELECT [%1] FROM Lega WHERE Nome='Senza campi';"),
                                                      ColonneLega(), "cLega (db/records/cLega.h)");
    }
    {
        SCOPED_TRACE("Competizione");
        expectANewRecordHoldsTheStoredDefaults<cCompetizione>(
            lega, QStringLiteral("SELECT [%1] FROM Competizione WHERE Nome='Senza regole';"), ColonneCompetizione(),
            "cCompetizione (db/records/cCompetizione.h)");
    }
    EXPECT_EQ(f.ui.texts(), QStringList());
}

namespace {

// A record and its list as small as the check needs: a text, a limit whose default is -1, a
// yes/no whose default is Yes and a number with no default.
struct cProva
{
    QString Nome;
    qint16 Limite = 0;
    bool Acceso = true;
    qint32 Conto = 7;
};

struct ColonnaProva
{
    const char *nome;
    std::variant<bool cProva::*, qint16 cProva::*, qint32 cProva::*, QString cProva::*> membro;
    PostoColonna posto;
};

const ColonnaProva kRighe[] = {
    {"Nome", &cProva::Nome, posto(1).testo(20)},
    {"Limite", &cProva::Limite, posto(2).def("-1")},
    {"Acceso", &cProva::Acceso, posto(3).def("Yes")},
    {"Conto", &cProva::Conto, posto(4)},
};

} // namespace

TEST(ColumnDefaults, TheBuildsCheckNamesEveryRowWhoseRecordHoldsAnotherValue)
{
    EXPECT_EQ(
        colonne::valoriInizialiDiversi<cProva>(std::span<const ColonnaProva>(kRighe), "cProva", "prova.h", "prova.cpp"),
        QStringList{QStringLiteral("prova.cpp: the row of Limite stores the default \"-1\" where a new cProva "
                                   "(prova.h) holds 0: give the field its row's default")});
    // The engine's own spellings of a yes/no, and a record that holds every default.
    ColonnaProva righe[] = {kRighe[0], kRighe[1], kRighe[2], kRighe[3]};
    righe[1].posto = posto(2).def("0");
    for (const char *vero : {"Yes", "True", "-1", "1"}) {
        righe[2].posto = posto(3).def(vero);
        EXPECT_EQ(colonne::valoriInizialiDiversi<cProva>(std::span<const ColonnaProva>(righe), "cProva", "prova.h",
                                                         "prova.cpp"),
                  QStringList())
            << vero;
    }
    righe[2].posto = posto(3).def("No");
    EXPECT_EQ(
        colonne::valoriInizialiDiversi<cProva>(std::span<const ColonnaProva>(righe), "cProva", "prova.h", "prova.cpp")
            .size(),
        1);
    // The lists of the program: the build runs this same check and stops on what it names.
    EXPECT_EQ(ValoriInizialiDiversiLega() + ValoriInizialiDiversiCompetizione(), QStringList());
}

} // namespace qvr::test
