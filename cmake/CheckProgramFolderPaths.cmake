# Checks that the code of the layers takes every path of the program folder from a declaration of
# its name (platform/fs/ProgramFolderReaders.h), never from a name joined to the folder by hand: a
# file read by a path built by hand has no declaration to hold against the build's list, so when
# the list lacks its row nothing fails, and a build folder made anew holds nothing for the reader.
# The program folder is what the code names `cartellaProgramma` (a variable, a member, a function)
# or `applicationDirPath()`; a path is built by hand with QDir(<folder>).filePath(...), a QDir made
# of the folder, <folder> + "/...", or AggiungiBackslash(<folder>) + ....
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
set(by_hand "QDir *[(] *${folder} *[)] *[.] *[a-zA-Z]*[fF]ilePath *[(]")
string(APPEND by_hand "|QDir +[A-Za-z_][A-Za-z0-9_]* *[({] *${folder} *[)}]")
string(APPEND by_hand "|${folder} *[+] *${slash}")
string(APPEND by_hand "|[A-Za-z]*Backslash *[(] *${folder} *[)] *[+]")

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        if(shown IN_LIST declarations)
            continue()
        endif()
        qvr_source_text("${source}" text)
        # A comment builds nothing (a "//" inside a text only shortens what is read of its line).
        string(REGEX REPLACE "//[^\n]*" "" text "${text}")
        qvr_matches("${text}" "${by_hand}" path)
        foreach(path line IN ZIP_LISTS path_matches path_lines)
            message(NOTICE "${shown}:${line}: builds a path of the program folder by hand (`${path}`): declare its \
name at namespace scope beside the code that reads it and take the path from the declaration, `kNome.in(<folder>)` \
(platform/fs/ProgramFolderReaders.h). A file the build writes is `const fs::FileDelProgramma kNome{fs::elenco::Nome, \
\"<who reads it, and where>\"};` with its name in fs::elenco and its row, with its writer, in FileCartellaProgramma() \
(data/Programma/FileCartellaProgramma.cpp); one the build's list does not write (a program of the build, an outside \
program, a file the user puts there) is `const fs::FileFuoriElenco kNome{\"<its name>\", \"<who reads it, who puts it \
there>\"};`")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} path(s) of the program folder built by hand: take each from the declaration of its \
name, so the tests FileCartellaProgramma.* hold it against the build's list (CONTRIBUTING.md, \"A shipped data file\")")
endif()
