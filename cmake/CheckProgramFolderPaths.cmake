# Checks that the code of the layers takes every path of the program folder from a declaration of
# its name (platform/fs/ProgramFolderReaders.h), never from a name joined to the folder by hand: a
# file read by a path built by hand has no declaration to hold against the build's list, so when
# the list lacks its row nothing fails, and a build folder made anew holds nothing for the reader.
# The program folder is what the code names `cartellaProgramma` (a variable, a member, a function)
# or `applicationDirPath()`; a path is built by hand with QDir(<folder>).filePath(...), a QDir made
# of the folder, <folder> + "/...", or AggiungiBackslash(<folder>) + .... A name looked for in the
# folder by a function that finds an entry whatever its case (fs::findEntry, EsisteIn) comes from
# its declaration too, `kNome.nome()`.
#
# So that the folder is known wherever it goes, it keeps that name there: the check follows it
# from where it comes, in the layers and in the programs' `main.cpp`, into what takes it whole, and
# names each that takes it under another name: the parameter of a function or a constructor of
# the tree it is given to, the member a constructor's list initialises with it, the variable or
# the field it is assigned to. A function that takes any folder and joins no name of its own to
# it is listed below as such (`any_folder`); a function outside the tree (Qt's, the standard
# library's) is not followed, and a braced list gives the folder to a field by its place, which
# the check does not see.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckProgramFolderPaths.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the file, the line and what to write instead; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})
include(${CMAKE_CURRENT_LIST_DIR}/SourceText.cmake)

# The declarations' own paths.
set(declarations platform/fs/ProgramFolderReaders.cpp)

# CMake's expressions hold at most nine groups: these hold nine.
set(folder "([A-Za-z0-9_.>-]*[cC]artellaProgramma(\\(\\))?|[A-Za-z:]*applicationDirPath[(][)])")
set(slash "(u?'/'|QLatin1Char *[(] *'/'|QChar *[(] *'/'|QStringLiteral *[(] *u?\"/|QLatin1String[A-Za-z]* *[(] *\"/|QString *[(] *u?\"/|u?\"/)")
# A name given to a function that finds it in the program folder, whatever its case.
set(looked_for "(findEntry|EsisteIn) *[(] *${folder} *, *(([^()]|[(][^()]*[)])*)[)]")
set(from_a_declaration "^([A-Za-z_][A-Za-z0-9_]*::)*(k[A-Za-z0-9_]*) *[.] *nome *[(] *[)]$")
set(by_hand "QDir *[(] *${folder} *[)] *[.] *[a-zA-Z]*[fF]ilePath *[(]")
string(APPEND by_hand "|QDir +[A-Za-z_][A-Za-z0-9_]* *[({] *${folder} *[)}]")
string(APPEND by_hand "|${folder} *[+] *${slash}")
string(APPEND by_hand "|[A-Za-z]*Backslash *[(] *${folder} *[)] *[+]")

# The functions that take any folder and join no name of their own to it: the program folder goes
# through them as any other, and the check does not follow it there.
set(any_folder
    TerminaConBackslash # common/Paths.h: the folder with its separator
    findEntry           # platform/fs/FileNames.h: a name the caller gives, found whatever its case (held below)
    EsisteIn            # app/PassiAvvio.h: the same, for a file (held below)
    CartellaDati        # common/settings/CartellaDati.h: the data folder, the program's with no documents folder
    CreateShellLink)    # platform/shell/ShellLink.h: a shortcut's working folder

# The sources: the layers' and the programs' (their `main.cpp`, where a program's folder comes from).
set(sources)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    list(APPEND sources ${QVR_LAYER_SOURCES_${library}})
endforeach()
list(APPEND sources ${QVR_PROGRAM_SOURCES})
list(REMOVE_DUPLICATES sources)
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    # As qvr_source_text reads it, but with brackets for square brackets: a lambda's captures are
    # then a list of their own, not arguments of the call that takes the lambda.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    # A comment builds nothing (a "//" inside a text only shortens what is read of its line).
    string(REGEX REPLACE "//[^\n]*" "" text "\n${text}")
    set(text_${source} "${text}")
endforeach()

# Where the folder is handed over whole: a call's argument (the word before the name, a type or
# `new`, and the list's arguments before it kept), a braced initialiser's, a constructor's list, an
# assignment. Nine groups each at most.
set(call "(([A-Za-z_][A-Za-z0-9_:]*) +)?([A-Za-z_][A-Za-z0-9_:]*)(<[^<>()]*>)? *[(](([^()]|[(][^()]*[)])*,)? *(std::move *[(] *)?${folder} *[)]? *[,)]")
set(braced "(([A-Za-z_][A-Za-z0-9_:]*) +)?([A-Za-z_][A-Za-z0-9_]*) *[{] *(std::move *[(] *)?${folder} *[)]? *[}]")
set(assigned "([A-Za-z_][A-Za-z0-9_.>-]*) *= *(std::move *[(] *)?${folder} *[)]? *\n")
set(keywords if for while switch return sizeof catch else new delete throw case)
set(named_so "[cC]artellaProgramma$")

# Every declaration of the sources that takes a text (`NAME(..., const QString &x, ...)`), by the
# name it declares: the function or the constructor the folder may be given to.
set(declaration "[A-Za-z_][A-Za-z0-9_]* *[(]([^()]|[(][)])*QString[ &*]+[A-Za-z_][A-Za-z0-9_]*([^()]|[(][)])*[)]")
foreach(source IN LISTS sources)
    string(REGEX MATCHALL "${declaration}" found "${text_${source}}")
    foreach(declared IN LISTS found)
        string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${declared}")
        list(APPEND declared_${name} "${declared}")
        list(APPEND declared_in_${name} "${source}")
    endforeach()
endforeach()

# qvr_near(<source>): in `near_<source>` the files whose declarations <source> sees: itself, the
# headers it includes and their own sources (where what they declare is defined), its header's.
function(qvr_near source)
    string(REGEX REPLACE "\\.(cpp|h)$" "" stem "${source}")
    set(near "${source}" "${stem}.h" "${stem}.cpp")
    foreach(own IN ITEMS "${source}" "${stem}.h")
        string(REGEX MATCHALL "#include \"[^\"]*\"" includes "${text_${own}}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^#include \"(.*)\\.h\"$" "${QVR_SOURCE_DIR}/\\1" included "${include}")
            list(APPEND near "${included}.h" "${included}.cpp")
        endforeach()
    endforeach()
    set(near_${source} "${near}" PARENT_SCOPE)
endfunction()

# qvr_parameters(<function> <index> <source>): in `taken` the name of the parameter at <index> of
# every declaration of <function> that <source> sees (qvr_near) that takes a text there, and in
# `taken_at` the first's file and line; both empty when it sees no such function.
function(qvr_parameters function index source)
    set(taken)
    set(taken_at "")
    set(calling "${source}")
    foreach(declared source IN ZIP_LISTS declared_${function} declared_in_${function})
        if(NOT source IN_LIST near_${calling})
            continue()
        endif()
        qvr_arguments("${declared}" parameters)
        list(LENGTH parameters count)
        if(count LESS_EQUAL index)
            continue()
        endif()
        list(GET parameters ${index} parameter)
        if(parameter MATCHES "QString[ &*]+([A-Za-z_][A-Za-z0-9_]*)( *=.*)?$")
            list(APPEND taken ${CMAKE_MATCH_1})
            if(taken_at STREQUAL "")
                qvr_matches("${text_${source}}" "${function} *[(]([^()]|[(][)])*QString[ &*]+${CMAKE_MATCH_1}" where)
                list(GET where_lines 0 line)
                file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
                set(taken_at "${shown}:${line}")
            endif()
        endif()
    endforeach()
    set(taken "${taken}" PARENT_SCOPE)
    set(taken_at "${taken_at}" PARENT_SCOPE)
endfunction()

# qvr_type_of(<name> <source>): in `type` the type <source> or its header declares a member or a
# variable <name> of (`Compressione m_compressione`), or empty.
function(qvr_type_of name source)
    set(type "")
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    foreach(text IN ITEMS "${text_${source}}" "${text_${header}}")
        string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_:]*) +${name} *(\n|[{=])" found "${text}")
        if(found)
            set(type ${CMAKE_MATCH_1})
            break()
        endif()
    endforeach()
    set(type "${type}" PARENT_SCOPE)
endfunction()

set(faults 0)
set(renamed 0)
# How a name of the program folder is declared, for the reports.
set(declare "A file the build writes is `const fs::FileDelProgramma kNome{fs::elenco::Nome, \"<who reads it, and \
where>\"};` with its name in fs::elenco and its row, with its writer, in FileCartellaProgramma() \
(data/Programma/FileCartellaProgramma.cpp); one the build's list does not write (a program of the build, an outside \
program, a file the user puts there) is `const fs::FileFuoriElenco kNome{\"<its name>\", \"<who reads it, who puts it \
there>\"};`")

# qvr_renamed(<line> <what>): reports that the folder is taken under another name.
macro(qvr_renamed line what)
    message(NOTICE "${shown}:${line}: ${what}: name it cartellaProgramma (m_cartellaProgramma for a member), so that the \
check of paths built by hand knows the program folder there; a function that takes any folder and joins no name of its \
own to it is listed in cmake/CheckProgramFolderPaths.cmake (`any_folder`)")
    math(EXPR renamed "${renamed} + 1")
endmacro()

# qvr_check_taker(<line> <function> <index> <how>): the parameter <function> takes the folder as,
# named so; `checked` tells whether the tree declares the function.
macro(qvr_check_taker line function index how)
    qvr_parameters(${function} ${index} ${source})
    set(checked 0)
    if(taken)
        set(checked 1)
        # Every declaration, the definition's too, where the code that takes it stands.
        set(other "")
        foreach(parameter IN LISTS taken)
            if(NOT parameter MATCHES "${named_so}" AND other STREQUAL "")
                set(other ${parameter})
            endif()
        endforeach()
        if(NOT other STREQUAL "")
            qvr_renamed(${line} "${how} ${function}, which takes it as `${other}` (${taken_at})")
        endif()
    endif()
endmacro()

foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
    if(shown IN_LIST declarations)
        continue()
    endif()
    set(text "${text_${source}}")
    qvr_matches("${text}" "${by_hand}" path)
    foreach(path line IN ZIP_LISTS path_matches path_lines)
        message(NOTICE "${shown}:${line}: builds a path of the program folder by hand (`${path}`): declare its \
name at namespace scope beside the code that reads it and take the path from the declaration, `kNome.in(<folder>)` \
(platform/fs/ProgramFolderReaders.h). ${declare}")
        math(EXPR faults "${faults} + 1")
    endforeach()
    qvr_matches("${text}" "${looked_for}" looked)
    foreach(call line IN ZIP_LISTS looked_matches looked_lines)
        string(REGEX MATCH "${looked_for}" call "${call}")
        string(STRIP "${CMAKE_MATCH_4}" name)
        # The declaration's own name, declared in the file as one of the program folder.
        string(REGEX MATCH "${from_a_declaration}" declared "${name}")
        if(declared AND text MATCHES "fs::(FileDelProgramma|FileFuoriElenco) +${CMAKE_MATCH_2} *[{(]")
            continue()
        endif()
        message(NOTICE "${shown}:${line}: looks for `${name}` in the program folder by a name no declaration gives \
(`${call}`): declare it at namespace scope beside the code that reads it and give its name from the declaration, \
`kNome.nome()` (platform/fs/ProgramFolderReaders.h). ${declare}")
        math(EXPR faults "${faults} + 1")
    endforeach()

    string(REGEX MATCH "${folder}" mentioned "${text}")
    if(NOT mentioned)
        continue()
    endif()
    qvr_near(${source})

    # Given to a function, a constructor, a member or a variable made of it.
    qvr_matches("${text}" "${call}" given)
    qvr_matches("${text}" "${braced}" braced)
    set(handed_over ${given_matches} ${braced_matches})
    set(handed_lines ${given_lines} ${braced_lines})
    foreach(handed line IN ZIP_LISTS handed_over handed_lines)
        string(REGEX MATCH "^(([A-Za-z_][A-Za-z0-9_:]*) +)?([A-Za-z_][A-Za-z0-9_:]*)(<[^<>()]*>)? *[({]" head "${handed}")
        set(before_word "${CMAKE_MATCH_2}")
        set(name "${CMAKE_MATCH_3}")
        set(template "${CMAKE_MATCH_4}")
        # Qt's and the standard library's functions are not followed.
        if(name MATCHES "^(Q[A-Z][A-Za-z0-9]*|std)::" AND NOT name MATCHES "^std::make_(unique|shared)$")
            continue()
        endif()
        string(REGEX REPLACE "^.*::" "" name "${name}")
        string(REGEX REPLACE "^.*::" "" before_word "${before_word}")
        if(name MATCHES "^make_(unique|shared)$" AND template MATCHES "^<([A-Za-z_:]*[A-Za-z0-9_]*)>$")
            string(REGEX REPLACE "^.*::" "" name "${CMAKE_MATCH_1}")
        endif()
        if(name IN_LIST keywords OR name IN_LIST any_folder OR name MATCHES "${named_so}")
            continue()
        endif()
        # The arguments before the folder, the brackets inside them emptied: its place is their commas.
        string(LENGTH "${head}" skip)
        string(SUBSTRING "${handed}" ${skip} -1 arguments)
        string(REGEX REPLACE " *(std::move *[(] *)?${folder} *[)]? *[,)}]$" "" arguments "${arguments}")
        set(emptied "")
        while(NOT emptied STREQUAL arguments)
            set(emptied "${arguments}")
            string(REGEX REPLACE "[(][^()]*[)]" "" arguments "${arguments}")
        endwhile()
        string(REGEX MATCHALL "," commas "${arguments}")
        list(LENGTH commas index)

        # `Type name(folder)`: the constructor's parameter, or the name of a text made of it.
        if(NOT before_word STREQUAL "" AND NOT before_word IN_LIST keywords AND NOT before_word MATCHES "^(const|auto)$")
            if(before_word STREQUAL "QDir")
                continue() # a path built by hand, named above
            endif()
            qvr_check_taker(${line} ${before_word} ${index} "makes a ${before_word} of the program folder with")
            if(NOT checked AND before_word STREQUAL "QString" AND NOT name MATCHES "${named_so}")
                qvr_renamed(${line} "keeps the program folder as `${name}`")
            endif()
            continue()
        endif()
        qvr_check_taker(${line} ${name} ${index} "gives the program folder to")
        if(checked)
            continue()
        endif()
        # A constructor's list: the member, or its type's constructor.
        if(handed MATCHES "^[A-Za-z_][A-Za-z0-9_]* *[({]" AND NOT name IN_LIST any_folder)
            qvr_type_of(${name} ${source})
            if(NOT type STREQUAL "" AND NOT type IN_LIST keywords)
                if(type STREQUAL "QString")
                    qvr_renamed(${line} "keeps the program folder in the member `${name}`")
                else()
                    qvr_check_taker(${line} ${type} ${index} "makes its ${type} `${name}` of the program folder with")
                endif()
            endif()
        endif()
    endforeach()

    # Assigned to a variable, a member or a field.
    qvr_matches("${text}" "${assigned}" assigned)
    foreach(assignment line IN ZIP_LISTS assigned_matches assigned_lines)
        string(REGEX REPLACE " *=.*" "" target "${assignment}")
        string(REGEX REPLACE "^.*[.>]" "" target "${target}")
        if(NOT target MATCHES "${named_so}")
            qvr_renamed(${line} "keeps the program folder as `${target}`")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0 OR renamed GREATER 0)
    message(FATAL_ERROR "${faults} path(s) or name(s) of the program folder taken by hand and ${renamed} place(s) where \
the folder goes on under another name: take each path and name from the declaration of the name, and keep the folder's \
name wherever it goes, so that the tests FileCartellaProgramma.* hold every file read there against the build's list (CONTRIBUTING.md, \
\"A shipped data file\")")
endif()
