# The column lists on a new column that one place of the guide's recipe lacks: its row is added
# last to the list, and then either its field is added to the record and the enum of the numbers
# by index left as it is, or the enum names it and the record is left as it is. The first error
# of the compiler is then the list's own, naming the place and its header, not an unknown name
# of the file's alias or a check of the list that the row's error made fail.
#
#   cmake -DQVR_SOURCE_DIR=<sources> -DQVR_WORK_DIR=<empty folder> -DQVR_COMPILER=<c++>
#         "-DQVR_INCLUDES=<Qt Core's include folders>" -P ColumnRowNamesTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${QVR_WORK_DIR})

# One case a row: the record and its header, the start of its last field, the list, the enum
# and its header.
set(cases
    cLega db/records/cLega.h "QDate VincoloData{" db/settings/LeagueColumns.cpp
        ParametroLega db/settings/LeagueSettingByIndex.h
    cCompetizione db/records/cCompetizione.h "bool RegolaDelta3Drevani" db/settings/CompetitionColumns.cpp
        ParametroCompetizione db/settings/CompetitionRuleByIndex.h)

string(ASCII 59 semicolon)
set(includes)
foreach(folder IN LISTS QVR_INCLUDES)
    list(APPEND includes -isystem ${folder})
endforeach()

# qvr_insert_after(<text variable> <fragment> <line>): <line> as a line of its own after the
# line of the text that holds <fragment>.
function(qvr_insert_after variable fragment line)
    set(text "${${variable}}")
    string(FIND "${text}" "${fragment}" at)
    if(at LESS 0)
        message(FATAL_ERROR "no line holds `${fragment}`: mend this test's table with the sources")
    endif()
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "\n" end)
    math(EXPR end "${at} + ${end} + 1")
    string(SUBSTRING "${text}" 0 ${end} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    set(${variable} "${head}${line}\n${tail}" PARENT_SCOPE)
endfunction()

set(failed 0)
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(i RANGE 0 ${last} 6)
    foreach(k RANGE 0 5)
        math(EXPR at "${i} + ${k}")
        list(GET cases ${at} value_${k})
    endforeach()
    set(record ${value_0})
    set(record_header ${value_1})
    set(field ${value_2})
    set(list ${value_3})
    set(enum ${value_4})
    set(enum_header ${value_5})

    # The row, last, as the list's rows are written, with the place after the last.
    file(READ ${QVR_SOURCE_DIR}/${list} text)
    string(REGEX MATCHALL "posto\\(([0-9]+)\\)" places "${text}")
    list(LENGTH places place)
    math(EXPR place "${place} + 1")
    if(NOT text MATCHES "\n    {\"([A-Za-z0-9_]+)\", ([^,]+), ([^,]+), posto\\(1\\)")
        message(FATAL_ERROR "${list}: no first row `{\"Name\", field, number, posto(1)...}`: mend this test")
    endif()
    string(REPLACE "${CMAKE_MATCH_1}" "ColonnaNuova" with_field "${CMAKE_MATCH_2}")
    string(REPLACE "${CMAKE_MATCH_1}" "ColonnaNuova" with_number "${CMAKE_MATCH_3}")
    string(FIND "${text}" "\n}${semicolon}" end)
    string(SUBSTRING "${text}" 0 ${end} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    set(list_text "${head}\n    {\"ColonnaNuova\", ${with_field}, ${with_number}, posto(${place}), campi::Lettura::ConNull},${tail}")

    file(READ ${QVR_SOURCE_DIR}/${record_header} record_text)
    qvr_insert_after(record_text "${field}" "    bool ColonnaNuova = false${semicolon}")
    file(READ ${QVR_SOURCE_DIR}/${enum_header} enum_text)
    string(REGEX MATCHALL "= [0-9]+," numbers "${enum_text}")
    list(LENGTH numbers number)
    string(FIND "${enum_text}" "\n}${semicolon}\n} // namespace ${enum}" end)
    if(end LESS 0)
        message(FATAL_ERROR "${enum_header}: no end of the enum of ${enum}: mend this test")
    endif()
    string(SUBSTRING "${enum_text}" 0 ${end} head)
    string(SUBSTRING "${enum_text}" ${end} -1 tail)
    set(enum_text "${head}\n    ColonnaNuova = ${number},${tail}")

    foreach(left_out number field)
        set(tree ${QVR_WORK_DIR}/${i}-${left_out})
        file(WRITE ${tree}/${list} "${list_text}")
        if(left_out STREQUAL "number")
            file(WRITE ${tree}/${record_header} "${record_text}")
            set(expected "the column ColonnaNuova has no number by index: name it in ${enum} (${enum_header})")
        else()
            file(WRITE ${tree}/${enum_header} "${enum_text}")
            set(expected "the column ColonnaNuova has no field: add it to ${record} (${record_header})")
        endif()
        execute_process(COMMAND ${QVR_COMPILER} -std=c++20 -fsyntax-only -I${tree} -I${QVR_SOURCE_DIR} ${includes}
            ${tree}/${list} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        string(REGEX MATCH "error: [^\n]*" first "${out}")
        string(FIND "${first}" "${expected}" found)
        if(rc EQUAL 0 OR found LESS 0)
            message(NOTICE "${list} with a new row whose ${left_out} is left out: the first error should say \
\"${expected}\", but the compiler gave (${rc}):\n${out}")
            set(failed 1)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "a column list does not name the place a new row lacks: see above")
endif()
