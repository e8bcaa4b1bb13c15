# The lists the guide's recipes add a row to keep one entry a line under the house style: a row
# added to each, formatted as a change's own line is (clang-format on that line alone), leaves
# every other line of the file as it was. A list packed several entries a line, or a table whose
# rows the formatter would wrap, is rewritten whole by the first row a change adds to it.
#
#   cmake -DQVR_SOURCE_DIR=<sources> -DQVR_WORK_DIR=<empty folder> -P RecipeListsTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(clang_format NAMES clang-format-14 clang-format REQUIRED)
find_program(diff NAMES diff REQUIRED)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
file(COPY ${QVR_SOURCE_DIR}/.clang-format DESTINATION ${QVR_WORK_DIR})

# One case a row: the file, a fragment of the line the row goes after (its first line that holds
# it), the row as a newcomer writes it (indented as that line).
set(cases
    app/CatalogoComandi.cpp "{\"ID_Documenti\", B,"
        "{\"ID_Prova\", B, \"Prova...\", \"Apre la finestra di prova.\", \"Finestra di prova\", 0},"
    app/CatalogoComandi.cpp "\"ID_Documenti|Documenti...\"," "\"ID_Prova|Prova...\","
    app/CatalogoComandi.cpp "QStringLiteral(\"ID_Documenti\")," "QStringLiteral(\"ID_Prova\"),"
    app/CatalogoComandi.cpp "QStringLiteral(\"id_CompetizioneElimina\")," "QStringLiteral(\"ID_Prova\"),"
    app/gui/ComandiLega.cpp "{\"ID_Documenti\", &ComandiLega::Documenti}," "{\"ID_Prova\", &ComandiLega::Prova},"
    app/gui/CollegaProgramma.cpp "CollegaDocumenti(finestra, contesto)\;" "CollegaProva(finestra, contesto)\;"
    tests/app/RassegnaFinestreTest.cpp "{\"ID_Documenti\", Atteso::Finestre}," "{\"ID_Prova\", Atteso::Finestre},"
    db/settings/LeagueSettingByIndex.h "VincoloData = 44," "Prova = 45,"
    db/settings/LeagueColumns.cpp "{\"Nome\", F(Nome), N(Nome)," "{\"Prova\", F(Prova), N(Prova), posto(46)},"
    tests/db/settings/LeagueSettingByIndexTest.cpp "{0, QVR_CAMPO(Nome)}," "{45, QVR_CAMPO(Prova)},")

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
    string(REGEX MATCH "[ \t]*$" indentation "${before}")
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "\n" end)
    math(EXPR cut "${at} + ${end} + 1")
    string(SUBSTRING "${text}" 0 ${cut} head)
    string(SUBSTRING "${text}" ${cut} -1 tail)
    string(REGEX MATCHALL "\n" newlines "${head}")
    list(LENGTH newlines line)
    math(EXPR line "${line} + 1")
    get_filename_component(name ${source} NAME)
    set(changed ${QVR_WORK_DIR}/${i}/${name})
    file(WRITE ${changed} "${head}${indentation}${row}\n${tail}")
    execute_process(COMMAND ${clang_format} --style=file:${QVR_WORK_DIR}/.clang-format --lines=${line}:${line} ${changed}
        OUTPUT_FILE ${changed}.formatted RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "clang-format failed on ${changed} (${rc}):\n${err}")
    endif()
    execute_process(COMMAND ${diff} -u ${changed} ${changed}.formatted RESULT_VARIABLE rc OUTPUT_VARIABLE shown)
    if(NOT rc EQUAL 0)
        string(REGEX MATCHALL "\n[-+][^-+][^\n]*|\n[-+]\n" touched "\n${shown}")
        list(LENGTH touched count)
        message(NOTICE "${source}:${line}: a row added after `${anchor}` makes the formatter rewrite the list around it \
(${count} lines in and out):\n${shown}\nLay the list out one entry a line: a comma after its last entry keeps a braced list \
so; a table whose rows are longer than a line stands between `// clang-format off` and `// clang-format on`.")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "a list of the guide's recipes is rewritten by the row a change adds: see above")
endif()
