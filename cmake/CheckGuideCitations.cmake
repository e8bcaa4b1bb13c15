# Checks that what the contributor's guide and the README cite in back-quotes is still in the
# tree, so a rename that forgets them fails here. Text outside fenced blocks is read; each
# back-quoted citation is
#   - a path when it holds a `/` and only the letters of a path (`platform/ui/Ui.h`,
#     `app/gui/Collega*.cpp`, `data/skin/`): a file or folder of the tree, a pattern that
#     matches one at least; a single folder name (`gui/`) is a folder of some layer; paths
#     in a build folder (`build/bin`, `build-sanitize/`) are the build's own and not checked;
#   - a name when it is a C++ or CMake name, alone or joined by `::` or `.`
#     (`MouseInAttesa`, `Dispatcher::registra`, `ComandiSoloLega()`, `named(widget, "btnOk")`,
#     `UnityBatches.FileLocalNamesLiveInTheirFilesOwnNamespace`), or the name of a setting
#     given a value (`QVR_AUTOMAZIONE=1`, `-DQVR_UNITY=OFF`): every part found as a whole word
#     in the code (sources, CMake files, scripts; not the documents themselves), or a program
#     of the system the guide tells to run (`lscpu`);
#   - anything else (a command line, a code fragment, a placeholder such as `<window>`) is left.
# A citation is read on its line: one that runs on to the next is a fault of its own.
#
#   cmake -DQVR_SOURCE_DIR=<sources> -P CheckGuideCitations.cmake
#
# Each fault is one line naming the document, the line and the citation; any fault fails.
cmake_minimum_required(VERSION 3.25)

set(documents CONTRIBUTING.md README.md)

# The code the names are looked for in: every source of the top folders but the build folders
# (a folder holding a CMakeCache.txt) and the hidden ones, and the files at the root.
file(GLOB tops RELATIVE ${QVR_SOURCE_DIR} ${QVR_SOURCE_DIR}/*)
set(code)
foreach(top IN LISTS tops)
    set(at ${QVR_SOURCE_DIR}/${top})
    if(IS_DIRECTORY ${at})
        if(top MATCHES "^\\." OR EXISTS ${at}/CMakeCache.txt)
            continue()
        endif()
        file(GLOB_RECURSE found ${at}/*.h ${at}/*.cpp ${at}/*.cmake ${at}/CMakeLists.txt ${at}/*.py ${at}/*.sh)
        list(APPEND code ${found})
    elseif(top MATCHES "^(CMakeLists\\.txt|Makefile)$")
        list(APPEND code ${at})
    endif()
endforeach()
file(GLOB_RECURSE ci ${QVR_SOURCE_DIR}/.ci/*)
list(APPEND code ${ci})

# qvr_find_words(<names variable>): sets `missing` to the names of the list that no file of the
# code holds as a whole word. A cheap search of each file for the names still missing comes
# first; only a file that holds one is matched word by word.
function(qvr_find_words names_variable)
    set(missing ${${names_variable}})
    foreach(source IN LISTS code)
        if(NOT missing)
            break()
        endif()
        file(READ ${source} text)
        set(still)
        foreach(name IN LISTS missing)
            string(FIND "${text}" "${name}" at)
            if(at GREATER_EQUAL 0)
                string(REGEX MATCH "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)" word "${text}")
                if(word STREQUAL "")
                    list(APPEND still ${name})
                endif()
            else()
                list(APPEND still ${name})
            endif()
        endforeach()
        set(missing ${still})
    endforeach()
    set(missing ${missing} PARENT_SCOPE)
endfunction()

set(faults 0)
set(names)
foreach(document IN LISTS documents)
    set(at ${QVR_SOURCE_DIR}/${document})
    if(NOT EXISTS ${at})
        message(NOTICE "${document}: missing")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(READ ${at} text)
    # A CMake list splits at `;` and keeps a `[` with what follows up to its `]`, and a `\`
    # escapes the next character: none of them is in a path or a name, so they become spaces
    # and each line is one element of the list.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    string(REPLACE "\\" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(fenced FALSE)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*```")
            if(fenced)
                set(fenced FALSE)
            else()
                set(fenced TRUE)
            endif()
            continue()
        endif()
        if(fenced)
            continue()
        endif()
        # A citation that runs on to the next line would pair the back-quotes wrongly.
        string(REGEX REPLACE "[^`]" "" quotes "${line}")
        string(LENGTH "${quotes}" count)
        math(EXPR odd "${count} % 2")
        if(odd)
            message(NOTICE "${document}:${number}: a back-quote left open at the end of the line: keep each \
citation on one line")
            math(EXPR faults "${faults} + 1")
            continue()
        endif()
        string(REGEX MATCHALL "`[^`]+`" citations "${line}")
        foreach(quoted IN LISTS citations)
            string(REGEX REPLACE "^`(.*)`$" "\\1" citation "${quoted}")
            if(citation MATCHES "^[A-Za-z0-9_.*-]*/[A-Za-z0-9_./*-]*$" AND NOT citation MATCHES "^-")
                if(citation MATCHES "^build[^/]*/")
                    continue()
                endif()
                if(citation MATCHES "^[A-Za-z0-9_.-]+/$")
                    file(GLOB folders LIST_DIRECTORIES true ${QVR_SOURCE_DIR}/*/${citation})
                    if(NOT folders AND NOT IS_DIRECTORY ${QVR_SOURCE_DIR}/${citation})
                        message(NOTICE "${document}:${number}: `${citation}` is no folder of a layer")
                        math(EXPR faults "${faults} + 1")
                    endif()
                elseif(citation MATCHES "[*]")
                    file(GLOB matched ${QVR_SOURCE_DIR}/${citation})
                    if(NOT matched)
                        message(NOTICE "${document}:${number}: `${citation}` matches no file of the tree")
                        math(EXPR faults "${faults} + 1")
                    endif()
                elseif(NOT EXISTS ${QVR_SOURCE_DIR}/${citation})
                    message(NOTICE "${document}:${number}: `${citation}` names no file or folder of the tree")
                    math(EXPR faults "${faults} + 1")
                endif()
                continue()
            endif()
            # A call names its routine: `ComandiSoloLega()`, `named(widget, "btnOk")`.
            string(REGEX REPLACE "^([A-Za-z_][A-Za-z0-9_:]*)\\(.*\\)$" "\\1" name "${citation}")
            string(REGEX REPLACE "^(-D)?([A-Za-z_][A-Za-z0-9_]*)=[^ ]*$" "\\2" name "${name}")
            if(name MATCHES "^[A-Za-z_][A-Za-z0-9_]*((::|\\.)[A-Za-z_][A-Za-z0-9_]*)*$")
                string(REGEX REPLACE "::|\\." ";" parts "${name}")
                foreach(part IN LISTS parts)
                    list(APPEND names ${part})
                    list(APPEND cited_${part} "${document}:${number}: `${citation}`")
                endforeach()
            endif()
        endforeach()
    endforeach()
endforeach()

list(REMOVE_DUPLICATES names)
qvr_find_words(names)
foreach(name IN LISTS missing)
    find_program(program_${name} ${name})
    if(program_${name})
        continue()
    endif()
    foreach(where IN LISTS cited_${name})
        if(where MATCHES "`${name}`$")
            message(NOTICE "${where} is in no source, CMake file or script of the tree")
        else()
            message(NOTICE "${where}: its part `${name}` is in no source, CMake file or script of the tree")
        endif()
        math(EXPR faults "${faults} + 1")
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} citation(s) of the guide name what the tree does not have: mend the \
document with the rename, or the check's reading of it (cmake/CheckGuideCitations.cmake)")
endif()
