# Checks that a window says a failure of the engine in the one way the program has, the shared
# error report (db/core/LeagueDb.h): every catch of a dao::DaoError in the windows (the sources of
# the layers' `_gui` libraries) hands the error to GestisciErroreDB, which shows the report and
# undoes the open level's work, to LivelloComando::Segnala for the level the window holds, or to
# MostraErroreDB once the level is already over; or it throws it on (`throw;`) to a caller that
# does. A command that runs its writes in InLivelloProprio has no catch of its own: the level does
# it. A catch that answers with a message of its own, or with nothing, tells the user something
# else than every other window does, or leaves the failed level's work standing.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckErrorReport.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the file, the line and what to write instead; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})
include(${CMAKE_CURRENT_LIST_DIR}/SourceText.cmake)

# A catch of the engine's error and its body, braces nested three deep.
set(caught "catch *[(] *const +(qvr::)?(dao::)?DaoError *&[^)]*[)] *[{]([^{}]|[{]([^{}]|[{][^{}]*[}])*[}])*[}]")
set(through_the_report "(GestisciErroreDB|MostraErroreDB|Segnala) *[(]|throw *(\n|})")

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    if(NOT library MATCHES "_gui$")
        continue()
    endif()
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        qvr_source_text("${source}" text)
        # A comment handles nothing (a "//" inside a text only shortens what is read of its line).
        string(REGEX REPLACE "//[^\n]*" "" text "${text}")
        qvr_matches("${text}" "${caught}" catch)
        foreach(handler line IN ZIP_LISTS catch_matches catch_lines)
            if(NOT handler MATCHES "${through_the_report}")
                message(NOTICE "${shown}:${line}: a window's catch of a dao::DaoError that does not go through the \
shared error report: hand the error to GestisciErroreDB(errore, \"<the window>\") while its level is open (or to \
LivelloComando::Segnala for the level the window holds, MostraErroreDB once the level is over), or throw it on with \
`throw;`; a command that writes runs its writes in InLivelloProprio, which does it (CONTRIBUTING.md, \"A command \
that writes\")")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} catch(es) of the engine's error in the windows outside the shared error report: \
see above")
endif()
