# Checks that the code of the layers gives a setting read or written by its number (a league
# setting by ParametroLega, a competition's rule by ParametroCompetizione) the number's name, never
# a bare number: `GetParametroLega(db, ParametroLega::VincoloML)`, and a role's setting as its
# group's first plus the role, `ParametroLega::CostoAcquistoP + ruolo`. A bare number reads
# whatever column comes to hold that number, and a reader says nothing of which setting it wants.
#
# The readers by number are the functions the two headers of the numbers declare with a parameter
# `indice`; a function or a lambda that passes a parameter of its own as that index is a reader
# too (`auto p = [&](int i) { return GetParametroLega(db, i); }`), in its file for a lambda and in
# every file for a function. An index that holds a number and no name of its enum is a fault; one
# given by a variable is the caller's (a loop over every number, a wrapper's parameter).
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckSettingNumbers.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the file, the line and what to write instead; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})
include(${CMAKE_CURRENT_LIST_DIR}/SourceText.cmake)

# The headers of the numbers, and the namespace of each one's enum.
set(headers db/settings/LeagueSettingByIndex.h db/settings/CompetitionRuleByIndex.h)
set(enums ParametroLega ParametroCompetizione)

set(call_arguments "\\(([^()]|\\(([^()]|\\([^()]*\\))*\\))*\\)")
set(readers)
foreach(header enum IN ZIP_LISTS headers enums)
    if(NOT EXISTS ${QVR_SOURCE_DIR}/${header})
        message(FATAL_ERROR "${header}, which names the settings' numbers, is not in the tree: mend this check's list")
    endif()
    qvr_source_text(${QVR_SOURCE_DIR}/${header} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    # The numbers and their names, for the name to write in place of a number.
    string(REGEX MATCHALL "\n *[A-Za-z_][A-Za-z0-9_]* *= *[0-9]+," entries "${text}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^\n *([A-Za-z_][A-Za-z0-9_]*) *= *([0-9]+),$" "\\1" name "${entry}")
        string(REGEX REPLACE "^\n *([A-Za-z_][A-Za-z0-9_]*) *= *([0-9]+),$" "\\2" number "${entry}")
        set(name_${enum}_${number} ${name})
    endforeach()
    # Its functions that take a number by index, and where.
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*${call_arguments}" declarations "${text}")
    foreach(declaration IN LISTS declarations)
        qvr_arguments("${declaration}" parameters)
        set(at 0)
        foreach(parameter IN LISTS parameters)
            if(parameter MATCHES "[ &*]indice$")
                string(REGEX REPLACE "\\(.*" "" function "${declaration}")
                list(APPEND readers ${function})
                set(index_${function} ${at})
                set(enum_${function} ${enum})
                set(through_${function} ${function})
            endif()
            math(EXPR at "${at} + 1")
        endforeach()
    endforeach()
endforeach()
if(NOT readers)
    message(FATAL_ERROR "no function with a parameter `indice` in the headers of the settings' numbers: mend this check")
endif()

# The sources, their texts without comments.
set(sources)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    list(APPEND sources ${QVR_LAYER_SOURCES_${library}})
endforeach()
list(REMOVE_DUPLICATES sources)

# qvr_reader_calls(<text> <readers...>): the calls in <text> of the readers named, in `calls` with
# their lines in `call_lines` and the reader each calls in `call_readers`.
function(qvr_reader_calls text)
    list(JOIN ARGN "|" names)
    qvr_matches("${text}" "(^|[^A-Za-z0-9_])(${names}) *${call_arguments}" found)
    set(readers_called)
    set(stripped)
    foreach(call IN LISTS found_matches)
        string(REGEX REPLACE "^[^A-Za-z_]" "" call "${call}")
        string(REGEX REPLACE " *\\(.*" "" called "${call}")
        list(APPEND readers_called ${called})
        list(APPEND stripped "${call}")
    endforeach()
    set(calls "${stripped}" PARENT_SCOPE)
    set(call_lines "${found_lines}" PARENT_SCOPE)
    set(call_readers "${readers_called}" PARENT_SCOPE)
endfunction()

# qvr_reader_key(): `key`, under which what is known of the reader `reader` of the source `source`
# is kept: a lambda is known in its file alone, so two files' lambdas of one name never meet.
macro(qvr_reader_key)
    if(reader IN_LIST lambdas_${source})
        set(key "${source}__${reader}")
    else()
        set(key ${reader})
    endif()
endmacro()

# qvr_index_given(): `index`, the argument the call `call` of the reader `reader` gives as the
# number (empty when it gives none), with `key` (qvr_reader_key) set for the reader.
macro(qvr_index_given)
    qvr_reader_key()
    qvr_arguments("${call}" arguments)
    list(LENGTH arguments count)
    set(index "")
    if(count GREATER ${index_${key}})
        list(GET arguments ${index_${key}} index)
    endif()
endmacro()

# A function or a lambda whose parameter a reader's call takes as its index is a reader: found
# until no new one comes (a wrapper of a wrapper), each named where its index goes in the end.
set(global_readers ${readers})
set(found_new 1)
while(found_new)
    set(found_new 0)
    foreach(source IN LISTS sources)
        if(NOT DEFINED text_${source})
            qvr_source_text("${source}" text)
            string(REGEX REPLACE "//[^\n]*" "" text "${text}")
            set(text_${source} "${text}")
        endif()
        qvr_reader_calls("${text_${source}}" ${global_readers} ${lambdas_${source}})
        foreach(call line reader IN ZIP_LISTS calls call_lines call_readers)
            qvr_index_given()
            if(NOT index MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
                continue()
            endif()
            # The nearest head before the call whose parameters take that name: a lambda's,
            # `name = [...](...)` (its brackets are blanks in the text), or a function's.
            set(parameter "[A-Za-z0-9_>][ &*]+${index}( *=[^,()]*)? *[,)]")
            qvr_matches("${text_${source}}"
                "[A-Za-z_][A-Za-z0-9_]* *= *[ &=,A-Za-z0-9_]*\\([^()]*${parameter}|[A-Za-z_][A-Za-z0-9_]*\\([^()]*${parameter}" head)
            set(wrapper "")
            foreach(match head_line IN ZIP_LISTS head_matches head_lines)
                if(head_line GREATER line)
                    break()
                endif()
                set(wrapper "${match}")
            endforeach()
            if(wrapper STREQUAL "" OR wrapper MATCHES "^(${reader}|if|for|while|switch|return|catch) *\\(")
                continue()
            endif()
            string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${wrapper}")
            if(name IN_LIST global_readers OR name IN_LIST lambdas_${source})
                continue()
            endif()
            # The wrapper's index: its parameters before the one named.
            string(FIND "${wrapper}" "(" open)
            math(EXPR open "${open} + 1")
            string(SUBSTRING "${wrapper}" ${open} -1 before)
            string(REGEX REPLACE "[ &*]+${index}( *=[^,()]*)? *[,)]$" "" before "${before}")
            string(REGEX MATCHALL "," commas "${before}")
            list(LENGTH commas at)
            if(wrapper MATCHES "=")
                list(APPEND lambdas_${source} ${name})
                set(wrapper_key "${source}__${name}")
            else()
                list(APPEND global_readers ${name})
                set(wrapper_key ${name})
            endif()
            set(index_${wrapper_key} ${at})
            set(enum_${wrapper_key} ${enum_${key}})
            set(through_${wrapper_key} ${through_${key}})
            set(found_new 1)
        endforeach()
    endforeach()
endwhile()

set(faults 0)
foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
    qvr_reader_calls("${text_${source}}" ${global_readers} ${lambdas_${source}})
    foreach(call line reader IN ZIP_LISTS calls call_lines call_readers)
        qvr_index_given()
        set(enum ${enum_${key}})
        if(NOT index MATCHES "(^|[^A-Za-z0-9_.])[0-9]" OR index MATCHES "${enum}::")
            continue()
        endif()
        # The name to write: the number's own, with what the index adds to it.
        set(named "${enum}::<the name of the number>")
        if(index MATCHES "^([0-9]+)( *[-+].*)?$")
            set(number ${CMAKE_MATCH_1})
            set(rest "${CMAKE_MATCH_2}")
        elseif(index MATCHES "^([A-Za-z_][A-Za-z0-9_]*) *[+] *([0-9]+)$")
            set(number ${CMAKE_MATCH_2})
            set(rest " + ${CMAKE_MATCH_1}")
        else()
            set(number "")
        endif()
        if(NOT number STREQUAL "" AND DEFINED name_${enum}_${number})
            set(named "${enum}::${name_${enum}_${number}}${rest}")
        endif()
        if(reader STREQUAL through_${key})
            set(how "${reader}")
        else()
            set(how "${reader}, which gives ${through_${key}} its index")
        endif()
        message(NOTICE "${shown}:${line}: reads a setting by the bare number `${index}` (${how}): write its name, \
`${named}` (the numbers are named in db/settings/LeagueSettingByIndex.h and db/settings/CompetitionRuleByIndex.h)")
        math(EXPR faults "${faults} + 1")
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} setting(s) read or written by a bare number: name each by its number's name \
(CONTRIBUTING.md, \"A column of a league table\")")
endif()
