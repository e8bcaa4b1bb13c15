# The lists the guide's recipes add a row to keep one entry a line under the house style, however
# much of them the formatter formats: a row added to each, its paragraph (from the blank line
# before it to the blank line after it) formatted whole with clang-format, leaves every other line
# of the paragraph as the same formatting leaves them without the row. A list packed several
# entries a line, or laid out in columns, is rewritten by the first row a change adds to it; a list
# whose entries line up their trailing comments is rewritten by a row longer than the others, as
# the formatter lines the comments up again. The recipes' lists of CMake and of the guide itself,
# which the formatter does not read, are not here.
#
#   cmake -DQVR_SOURCE_DIR=<sources> -DQVR_WORK_DIR=<empty folder> -P RecipeListsTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(clang_format NAMES clang-format-14 clang-format REQUIRED)
find_program(diff NAMES diff REQUIRED)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
file(COPY ${QVR_SOURCE_DIR}/.clang-format DESTINATION ${QVR_WORK_DIR})

# One case a row: the file, a fragment of the line the row goes after (its first line that holds
# it), the row as a newcomer writes it, as long as a newcomer's may be (indented as that line; a
# row of several lines holds the indentation of those after its first).
set(cases
    # A window and the command that opens it.
    app/TipiVista.cpp "QStringLiteral(\"Caricamento stato finestre: Calendario - \")},"
        "{QStringLiteral(\"PROVA\"), QStringLiteral(\"frmProva\"), QStringLiteral(\"Prova\"), QString(), C::Nessuno, false,\n\
         QStringLiteral(\"ID_ARProva\"), QStringLiteral(\"ID_ProvaFast\"), QStringLiteral(\"Prova_\"), QStringLiteral(\"Prova_-1\"),\n\
         QStringLiteral(\"Salvataggio stato finestre: Prova - \"), QStringLiteral(\"Caricamento stato finestre: Prova - \")},"
    app/CatalogoComandi.cpp "{\"ID_Documenti\", B,"
        "{\"ID_Prova\", B, \"Prova...\", \"Apre la finestra di prova.\", \"Finestra di prova\", 0},"
    app/CatalogoComandi.cpp "\"ID_Documenti|Documenti...\"," "\"ID_Prova|Prova...\","
    app/CatalogoComandi.cpp "QStringLiteral(\"ID_Documenti\")," "QStringLiteral(\"ID_Prova\"),"
    app/CatalogoComandi.cpp "QStringLiteral(\"id_CompetizioneElimina\")," "QStringLiteral(\"ID_Prova\"),"
    app/gui/ComandiLega.h "std::function<void()> Documenti\;" "std::function<void()> FinestraDiProvaDelNuovoArrivato\; // its window"
    app/gui/ComandiLega.cpp "{\"ID_Documenti\", &ComandiLega::Documenti}," "{\"ID_Prova\", &ComandiLega::Prova},"
    app/gui/CollegaProgramma.cpp "CollegaDocumenti(finestra, contesto)\;" "CollegaProva(finestra, contesto)\;"
    tests/app/RassegnaFinestreTest.cpp "{\"ID_Documenti\", Atteso::Finestre}," "{\"ID_Prova\", Atteso::Finestre},"
    # A shipped data file: its name, its writer, its row, its copy at the first run.
    platform/fs/ProgramFolderReaders.h "inline constexpr char Guida[] = "
        "inline constexpr char NotaDelQuickLoaderDiProva[] = \"prova_nota.txt\"\; // the newcomer's note"
    data/Programma/FileProgramma.h "QString ScriviGuida(const QString &percorso)\;"
        "QString ScriviNotaDelQuickLoaderDiProva(const QString &percorso)\; // the newcomer's note"
    data/Programma/FileCartellaProgramma.cpp "{fs::elenco::Guida, ScriviGuida},"
        "{fs::elenco::NotaDelQuickLoaderDiProva, ScriviNotaDelQuickLoaderDiProva},"
    common/settings/PreparaCartellaDati.cpp "{fs::elenco::PrimaEsecuzione, O::FileProgramma},"
        "{fs::elenco::NotaDelQuickLoaderDiProva, O::FileProgramma},"
    common/settings/PreparaCartellaDati.cpp "{\"siti\", O::Installazione}," "{fs::elenco::CartellaDiProva, O::FileProgramma},"
    # A column of Lega and one of Competizione: the field, the number, the row, the numbering.
    db/records/cLega.h "QDate VincoloData{1899, 12, 30}\;" "qint16 ProvaDelNuovoArrivato = 0\; // a 16-bit column of Lega"
    db/settings/LeagueSettingByIndex.h "VincoloData = 44," "Prova = 45,"
    db/settings/LeagueColumns.cpp "{\"Nome\", F(Nome), N(Nome)," "{\"Prova\", F(Prova), N(Prova), posto(46)},"
    tests/db/settings/LeagueSettingByIndexTest.cpp "{0, QVR_CAMPO(Nome)}," "{45, QVR_CAMPO(Prova)},"
    db/records/cCompetizione.h "bool RegolaDelta3Drevani = false\;" "bool RegolaDiProvaDelNuovoArrivato = false\; // a yes/no rule"
    db/settings/CompetitionRuleByIndex.h "RegolaDelta3Drevani = 87," "RegolaDiProva = 88,"
    db/settings/CompetitionColumns.cpp "{\"ID\", F(ID), N(ID), posto(1).numerata()},"
        "{\"RegolaDiProva\", F(RegolaDiProva), N(RegolaDiProva), posto(89).esistenti(\"True\"),\n     Lettura::Tollerante, 0, kNullFalso},"
    tests/db/settings/CompetitionRuleByIndexTest.cpp "{87, QVR_CAMPO(RegolaDelta3Drevani)}," "{88, QVR_CAMPO(RegolaDiProva)},")

set(failed 0)
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET cases ${i} source)
    list(GET cases ${j} anchor)
    list(GET cases ${k} row)
    file(READ ${QVR_SOURCE_DIR}/${source} text)
    string(FIND "${text}" "${anchor}" at)
    if(at LESS 0)
        message(NOTICE "${source}: no line holds `${anchor}`: mend this test's table with the list")
        set(failed 1)
        continue()
    endif()
    # The row goes after the anchor's line, with its indentation.
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCH "[ \t]+$" indentation "${before}")
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "\n" end)
    math(EXPR cut "${at} + ${end} + 1")
    string(SUBSTRING "${text}" 0 ${cut} head)
    string(SUBSTRING "${text}" ${cut} -1 tail)
    string(REGEX MATCHALL "\n" newlines "${head}")
    list(LENGTH newlines before_row)
    math(EXPR line "${before_row} + 1")
    string(REGEX MATCHALL "\n" row_newlines "${row}")
    list(LENGTH row_newlines last)
    math(EXPR last "${line} + ${last}")
    get_filename_component(name ${source} NAME)
    set(changed ${QVR_WORK_DIR}/${i}/${name})
    file(WRITE ${changed}.before "${text}")
    file(WRITE ${changed} "${head}${indentation}${row}\n${tail}")
    # The paragraph the row lands in, from the blank line before it to the blank line after it:
    # formatted whole, as the lines a later change touches there will be.
    set(first 1)
    string(FIND "${head}" "\n\n" blank REVERSE)
    if(blank GREATER_EQUAL 0)
        string(SUBSTRING "${head}" 0 ${blank} above)
        string(REGEX MATCHALL "\n" newlines "${above}")
        list(LENGTH newlines first)
        math(EXPR first "${first} + 3")
    endif()
    string(FIND "${tail}" "\n\n" blank)
    if(blank LESS 0)
        string(LENGTH "${tail}" blank)
    endif()
    string(SUBSTRING "${tail}" 0 ${blank} below)
    string(REGEX MATCHALL "\n" newlines "${below}")
    list(LENGTH newlines end_para)
    math(EXPR end_para "${last} + ${end_para} + 1")
    math(EXPR rows "${last} - ${line} + 1")
    math(EXPR end_before "${end_para} - ${rows}")
    execute_process(COMMAND ${clang_format} --style=file:${QVR_WORK_DIR}/.clang-format --lines=${first}:${end_before}
            ${changed}.before
        OUTPUT_FILE ${changed}.before.formatted RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(rc EQUAL 0)
        execute_process(COMMAND ${clang_format} --style=file:${QVR_WORK_DIR}/.clang-format --lines=${first}:${end_para}
                ${changed}
            OUTPUT_FILE ${changed}.formatted RESULT_VARIABLE rc ERROR_VARIABLE err)
    endif()
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "clang-format failed on ${changed} (${rc}):\n${err}")
    endif()
    # The file before the row and after the formatter: lines added, none taken out.
    execute_process(COMMAND ${diff} -u ${changed}.before.formatted ${changed}.formatted OUTPUT_VARIABLE shown)
    string(REPLACE ";" "," counted "${shown}")
    string(REGEX MATCHALL "\n-[^-][^\n]*|\n-\n" rewritten "\n${counted}")
    if(rewritten)
        list(LENGTH rewritten count)
        message(NOTICE "${source}:${line}: a row added after `${anchor}` makes the formatter rewrite ${count} line(s) \
of the list around it:\n${shown}\nLay the list out one entry a line: a comma after its last entry keeps a braced list \
so; a table whose rows are longer than a line stands between `// clang-format off` and `// clang-format on`; an entry's \
note goes on the line above it, not beside it, where the formatter lines it up with the others'.")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "a list of the guide's recipes is rewritten by the row a change adds: see above")
endif()
