# The check of the settings' numbers on a small tree of its own: the two headers of the numbers
# with a few of them, a function of another file that passes its parameter on as the index, and
# a file of cases. A number given by its name, by its group's name plus the role, or by a variable
# passes; a bare number given to a reader, to a lambda or a function that passes it on as the
# index fails, naming the file, the line and the name to write.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckSettingNumbers.cmake> -P CheckSettingNumbersTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
qvr_check_tree(qvr_lower lower/Regole.cpp lower/Uso.cpp)
file(WRITE ${src}/db/settings/LeagueSettingByIndex.h "#pragma once
namespace ParametroLega {
enum Numero : qint32 {
    Versione = 4,
    GiocatoriInRosaP = 6,
    CostoAcquistoP = 14,
    VincoloML = 43,
};
} // namespace ParametroLega
ValoreVariant GetParametroLega(LeagueDb &db, qint32 indice);
void SetParametroLega(LeagueDb &db, qint32 indice, const dao::Variant &valore);
")
file(WRITE ${src}/db/settings/CompetitionRuleByIndex.h "#pragma once
namespace ParametroCompetizione {
enum Numero : qint32 {
    ID = 0,
    Nome = 1,
    GiocInPanchinaP = 40,
};
} // namespace ParametroCompetizione
ValoreVariant GetParametroCompetizione(LeagueDb &db, const QString &idCompetizione,
                                       qint32 indice);
")
file(WRITE ${src}/lower/Regole.cpp "#include \"lower/Regole.h\"
int RegolaDiProva(LeagueDb &db, const QString &id, int indice)
{
    return GetParametroCompetizione(db, id, indice).toInt();
}
")

# One case a row: the body of lower/Uso.cpp, then a fragment of the report it must give ("" for a
# file the check must accept). A `[` of a body needs its `]` in the same body: this table is a CMake
# list too. Each body follows two lines, so a fault of its first line is on line 3.
set(before "#include \"lower/Uso.h\"\n\n")
set(fault "reads a setting by the bare number")
set(cases
    "bool v = GetParametroLega(db, ParametroLega::VincoloML).toBool()\;\n" ""
    "int c = GetParametroLega(db, ParametroLega::CostoAcquistoP + ruolo).toInt()\;\n" ""
    "int r = GetParametroCompetizione(db, id, ParametroCompetizione::GiocInPanchinaP + ruolo - 1).toInt()\;\n" ""
    # A number by a variable is the caller's; the value a writer stores, or another function's number, is no index.
    "for (qint32 indice = 0\; indice < 44\; ++indice)\n    GetParametroLega(db, indice)\;\n" ""
    "SetParametroLega(db, ParametroLega::Versione, 8)\;\n" ""
    "int m = qMax(6, k)\;\n" ""
    "// GetParametroLega(db, 43) was the old way\n" ""
    # Another file's lambda of that name makes no reader here.
    "int x = p(6 + k)\;\n" ""
    "bool v = GetParametroLega(db, 43).toBool()\;\n"
        "lower/Uso.cpp:3: ${fault} `43` (GetParametroLega): write its name, `ParametroLega::VincoloML`"
    "int e\;\nSetParametroLega(db, 4, 8)\;\n" "lower/Uso.cpp:4: ${fault} `4` (SetParametroLega): write its name, `ParametroLega::Versione`"
    "int c = GetParametroLega(db, k + 14).toInt()\;\n" "`ParametroLega::CostoAcquistoP + k`"
    "int z = GetParametroLega(db, 99).toInt()\;\n" "`ParametroLega::<the name of the number>`"
    "auto p = [&](int i) { return GetParametroLega(db, i)\; }\;\nint a = p(6 + k).toInt()\;\n"
        "lower/Uso.cpp:4: ${fault} `6 + k` (p, which gives GetParametroLega its index): write its name, `ParametroLega::GiocatoriInRosaP + k`"
    "const auto regola = [&](int colonna, qint32 indice) {\n    return GetParametroCompetizione(db, id, indice)\;\n}\;\nregola(0, ParametroCompetizione::Nome)\;\nregola(2, 1)\;\n"
        "lower/Uso.cpp:7: ${fault} `1` (regola, which gives GetParametroCompetizione its index): write its name, `ParametroCompetizione::Nome`"
    "int n = RegolaDiProva(db, id, 0)\;\n"
        "lower/Uso.cpp:3: ${fault} `0` (RegolaDiProva, which gives GetParametroCompetizione its index): write its name, `ParametroCompetizione::ID`")

qvr_check_cases(cases lower/Uso.cpp "${before}" "" "settings' numbers check")
