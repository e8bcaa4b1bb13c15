# The guide citations check on a small tree of its own: a guide that cites what the tree has
# passes, each kind of citation that names what it lacks fails with its line, in the text and in
# each kind of fenced block, a drawing of a layer's sub-folders or the README's rows that differ
# from the order the build has fail, and a file or a member renamed after the guide cited it
# fails the guide that passed before.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckGuideCitations.cmake> -P CheckGuideCitationsTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(src ${QVR_WORK_DIR}/src)
# No layer orders its sub-folders here.
set(map ${QVR_WORK_DIR}/unordered.cmake)
file(WRITE ${map} "")
file(WRITE ${src}/lower/Lower.h "#pragma once\nstruct Dispatcher { void registra()\; }\;\n// CostruisciOrario is a word of a comment only\n")
file(WRITE ${src}/lower/gui/Finestra.cpp "int CostruisciFinestra() { return THIS_FILE_NAME\; }\n")
file(WRITE ${src}/CMakeLists.txt "option(QVR_PROVA \"a setting\" ON)\n")
file(WRITE ${src}/README.md "The README cites `lower/Lower.h`.\n")
# A name that only the documents hold is not in the tree.
file(WRITE ${src}/NOTES.md "SoloNeiDocumenti\n")

# One case a row: the guide's text, then a fragment of the report it must give ("" for a guide
# the check must accept). A `[` of a text needs its `]` in the same text: this table is a CMake
# list too.
set(cases
    "Paths `lower/Lower.h`, `lower/gui/`, `gui/`, `lower/gui/*.cpp`, `build/bin` and `build-sanitize/`.\n" ""
    "Names `Dispatcher::registra`, `CostruisciFinestra()`, `-DQVR_PROVA=OFF`, `QVR_PROVA=1`.\n" ""
    # A name that only a comment holds is a name the code lost.
    "The `CostruisciOrario` helper.\n" "CONTRIBUTING.md:1: `CostruisciOrario` is in no source, CMake file or script of the tree (a comment still names it: lower/Lower.h:3)"
    "A call `CostruisciFinestra(widget, \"btnOk\")`, a program `cmake`, and what is neither: `make test JOBS=4`, `<window>/<control>`, `a\\|b`.\n" ""
    # A fenced block is read as what it says it holds.
    "A drawing:\n```text\nlower/Missing.h Mancante::Nome\n```\n" ""
    "```\nlower/Lower.h\n```\n" "CONTRIBUTING.md:1: a fenced block says what it holds"
    "```cpp\nint x = CostruisciFinestra()\;   // lower/gui/Finestra.cpp\nauto f = &Dispatcher::registra\;\n```\n" ""
    "```cpp\nauto f = &Dispatcher::Mancante\;\n```\n" "CONTRIBUTING.md:2: `Dispatcher::Mancante` is in no source"
    "```cpp\nCostruisciOrario(ui)\;\n```\n" "`CostruisciOrario(` is in no source, CMake file or script of the tree (a comment still names it: lower/Lower.h:3)"
    "```cpp\n#include \"lower/Mancante.h\"\n```\n" "CONTRIBUTING.md:2: `lower/Mancante.h` names no file"
    "```sh\nbuild/bin/test_lower --gtest_filter='Dispatcher.*'\nctest -R \"Dispatcher.regis|CostruisciFin\"\n```\n" ""
    "```sh\nbuild/bin/test_lower --gtest_filter='Mancante.*'\n```\n" "CONTRIBUTING.md:2: `Mancante.*`: its part `Mancante` is in no source"
    "```sh\nctest -R Dispatcher.Manc\n```\n" "CONTRIBUTING.md:2: `-R Dispatcher.Manc`: its part `Manc` is in no source"
    "```sh\nLSAN_OPTIONS=suppressions=$PWD/lower/Mancante.txt prog\n```\n" "CONTRIBUTING.md:2: `lower/Mancante.txt` names no file"
    "line one\n\nSee `lower/Missing.h`.\n" "CONTRIBUTING.md:3: `lower/Missing.h` names no file or folder of the tree"
    "Windows match `lower/gui/*.h`.\n" "CONTRIBUTING.md:1: `lower/gui/*.h` matches no file of the tree"
    "Its `widgets/` folder.\n" "CONTRIBUTING.md:1: `widgets/` is no folder of a layer"
    "Call `Dispatcher::registraTipo`.\n" "CONTRIBUTING.md:1: `Dispatcher::registraTipo` is in no source"
    "The `Costruisci` helper.\n" "CONTRIBUTING.md:1: `Costruisci` is in no source, CMake file or script of the tree"
    "Only the notes say `SoloNeiDocumenti`.\n" "`SoloNeiDocumenti` is in no source"
    "Set `-DQVR_ALTRO=ON`.\n" "CONTRIBUTING.md:1: `-DQVR_ALTRO=ON`: its part `QVR_ALTRO` is in no source"
    "Run `make\ntest` and `lower/Lower.h`.\n" "CONTRIBUTING.md:1: a back-quote left open at the end of the line"
    # A `;` or a backslash of the text moves no line number and hides no later citation.
    "Fields by `\;`, `a\\|b`,\nand `lower/Old.h`.\n" "CONTRIBUTING.md:2: `lower/Old.h` names no file")
qvr_check_cases(cases CONTRIBUTING.md "" "" "guide citations check")

# A layer that orders its sub-folders: the guide draws them, the highest first, and the README
# has a row for each.
set(map ${QVR_WORK_DIR}/ordered.cmake)
file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_lower qvr_lower_gui)
set(QVR_LAYER_SUBFOLDERS_qvr_lower low high)
set(QVR_LAYER_SUBFOLDERS_qvr_lower_gui low high)
")
file(MAKE_DIRECTORY ${src}/lower/low ${src}/lower/high)
file(WRITE ${src}/README.md "| `lower/low/` | the lower |\n| `lower/high/`, `lower/gui/` | the upper |\n")
set(drawing "```text SUBFOLDERS of lower\n  high   the upper\n  low    the lower\n```\n")
set(where "SUBFOLDERS of qvr_layer(lower) in lower/CMakeLists.txt")
set(cases
    "${drawing}" ""
    "The order:\n```text SUBFOLDERS of lower\n  low    the lower\n```\n"
        "CONTRIBUTING.md:2: the drawing of lower's sub-folders lacks high, which ${where} orders: draw its line above low"
    "```text SUBFOLDERS of lower\n  low\n  high\n```\n"
        "CONTRIBUTING.md:1: the drawing of lower's sub-folders draws low, high, and ${where} orders them, the highest first, high, low"
    "```text SUBFOLDERS of lower\n  high\n  middle\n  low\n```\n"
        "the drawing of lower's sub-folders draws middle, which ${where} lacks"
    "No drawing.\n" "CONTRIBUTING.md: no drawing of the order of lower's sub-folders"
    "${drawing}```text SUBFOLDERS of upper\n  top\n```\n" "CONTRIBUTING.md:5: a drawing of the sub-folders of upper, which orders none")
qvr_check_cases(cases CONTRIBUTING.md "" "" "check of the drawing of the sub-folders")
file(WRITE ${src}/README.md "| `lower/low/` | the lower |\n")
set(cases "${drawing}" "README.md: no row of its layout cites `lower/high/`, a sub-folder of ${where}")
qvr_check_cases(cases CONTRIBUTING.md "" "" "check of the README's rows of the sub-folders")
file(WRITE ${src}/README.md "The README cites `lower/Lower.h`.\n")

# A file the guide cites, renamed without the guide.
file(WRITE ${src}/CONTRIBUTING.md "Copy `lower/Lower.h`.\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK} RESULT_VARIABLE before OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT before EQUAL 0)
    message(FATAL_ERROR "the guide should pass before the rename, but the check gave:\n${out}")
endif()
file(RENAME ${src}/lower/Lower.h ${src}/lower/Inferiore.h)
execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK} RESULT_VARIABLE after OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(FIND "${out}" "CONTRIBUTING.md:1: `lower/Lower.h` names no file or folder of the tree" found)
string(FIND "${out}" "README.md:1: `lower/Lower.h` names no file" found_readme)
if(after EQUAL 0 OR found LESS 0 OR found_readme LESS 0)
    message(FATAL_ERROR "the rename of lower/Lower.h should fail the guide and the README, but the check gave (${after}):\n${out}")
endif()

# A member renamed after a fenced example cited it: the guide fails, naming the comment that
# the rename left behind too.
file(WRITE ${src}/README.md "")
file(REMOVE ${src}/lower/Inferiore.h)
file(WRITE ${src}/lower/Lower.h "#pragma once\nstruct Dispatcher { void registra()\; }\;\n")
file(WRITE ${src}/CONTRIBUTING.md "```cpp\nauto f = &Dispatcher::registra\;\n```\n")
file(WRITE ${src}/lower/gui/Uso.cpp "// Dispatcher::registra takes the click\nvoid usa(Dispatcher &d) { d.registra()\; }\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK} RESULT_VARIABLE before OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT before EQUAL 0)
    message(FATAL_ERROR "the fenced example should pass before the rename, but the check gave:\n${out}")
endif()
file(WRITE ${src}/lower/Lower.h "#pragma once\nstruct Dispatcher { void registraClic()\; }\;\n")
file(WRITE ${src}/lower/gui/Uso.cpp "// Dispatcher::registra takes the click\nvoid usa(Dispatcher &d) { d.registraClic()\; }\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK} RESULT_VARIABLE after OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(FIND "${out}" "CONTRIBUTING.md:2: `Dispatcher::registra` is in no source, CMake file or script of the tree (a comment still names it: lower/gui/Uso.cpp:1)" found)
if(after EQUAL 0 OR found LESS 0)
    message(FATAL_ERROR "the rename of Dispatcher::registra should fail the fenced example, but the check gave (${after}):\n${out}")
endif()
