# The column lists on a new column whose number by index the enum does not name: its field is
# added to the record and its row last to the list, as the guide's recipe says, and the enum is
# left as it is. The first error of the compiler is then the list's own, naming the enum and its
# header, not an unknown name or a check of the list that the row's error made fail.
#
#   cmake -DQVR_SOURCE_DIR=<sources> -DQVR_WORK_DIR=<empty folder> -DQVR_COMPILER=<c++>
#         "-DQVR_INCLUDES=<Qt Core's include folders>" -P ColumnNumberNamesTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${QVR_WORK_DIR})

# One case a row: the record's header, the start of the field after which the new one goes, the
# list, the record's alias in the list, the enum, its header.
set(cases
    db/records/cLega.h "QDate VincoloData{" db/settings/LeagueColumns.cpp L ParametroLega
        db/settings/LeagueSettingByIndex.h
    db/records/cCompetizione.h "bool RegolaDelta3Drevani" db/settings/CompetitionColumns.cpp C
        ParametroCompetizione db/settings/CompetitionRuleByIndex.h)

string(ASCII 59 semicolon)
set(includes)
foreach(folder IN LISTS QVR_INCLUDES)
    list(APPEND includes -isystem ${folder})
endforeach()
set(failed 0)
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(i RANGE 0 ${last} 6)
    foreach(k RANGE 0 5)
        math(EXPR at "${i} + ${k}")
        list(GET cases ${at} value_${k})
    endforeach()
    set(record ${value_0})
    set(field ${value_1})
    set(list ${value_2})
    set(alias ${value_3})
    set(enum ${value_4})
    set(enum_header ${value_5})
    set(tree ${QVR_WORK_DIR}/${i})

    file(READ ${QVR_SOURCE_DIR}/${record} text)
    string(FIND "${text}" "${field}" at)
    if(at LESS 0)
        message(FATAL_ERROR "${record} has no `${field}`: mend this test's table with the record")
    endif()
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "\n" end)
    math(EXPR end "${at} + ${end} + 1")
    string(SUBSTRING "${text}" 0 ${end} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    file(WRITE ${tree}/${record} "${head}    bool ColonnaNuova = false${semicolon}\n${tail}")

    # The new row names its number as the list's first row does, and takes the place after the last.
    file(READ ${QVR_SOURCE_DIR}/${list} text)
    if(NOT text MATCHES "\n    {\"([A-Za-z0-9_]+)\", &${alias}::[A-Za-z0-9_]+, ([^,]+),")
        message(FATAL_ERROR "${list}: no first row `{\"Name\", &${alias}::Field, number, ...}`: mend this test")
    endif()
    string(REPLACE "${CMAKE_MATCH_1}" "ColonnaNuova" number "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "posto\\(([0-9]+)\\)" places "${text}")
    list(LENGTH places place)
    math(EXPR place "${place} + 1")
    string(FIND "${text}" "\n}${semicolon}" end)
    string(SUBSTRING "${text}" 0 ${end} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    file(WRITE ${tree}/${list}
        "${head}\n    {\"ColonnaNuova\", &${alias}::ColonnaNuova, ${number}, posto(${place}), campi::Lettura::ConNull},${tail}")

    execute_process(COMMAND ${QVR_COMPILER} -std=c++20 -fsyntax-only -I${tree} -I${QVR_SOURCE_DIR} ${includes} ${tree}/${list}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REGEX MATCH "error: [^\n]*" first "${out}")
    set(expected "the column ColonnaNuova has no number by index: name it in ${enum} (${enum_header})")
    string(FIND "${first}" "${expected}" found)
    if(rc EQUAL 0 OR found LESS 0)
        message(NOTICE "${list} with a row whose number ${enum} lacks: the first error should say \"${expected}\", \
but the compiler gave (${rc}):\n${out}")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "a column list does not name the enum that lacks a row's number: see above")
endif()
