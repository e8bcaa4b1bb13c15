# Checks that a window says a failure of the engine in the one way the program has, the shared
# error report (db/core/LeagueDb.h): every catch of a dao::DaoError in the windows (the sources of
# the layers' `_gui` libraries) hands the error to GestisciErroreDB, which shows the report and
# undoes the open level's work, to LivelloComando::Segnala for the level the window holds, or to
# MostraErroreDB once the level is already over; or it throws it on (`throw;`) to a caller that
# does. A command that runs its writes in InLivelloProprio has no catch of its own: the level does
# it. A catch that answers with a message of its own, or with nothing, tells the user something
# else than every other window does, or leaves the failed level's work standing.
#
# A dao::DaoError is a std::exception: a window's catch of every exception (`std::exception`, or
# `...`) catches the engine's error too. It hands what it caught to LeagueDb::GestisciEccezione,
# which gives an engine error to GestisciErroreDB and shows any other by its own text; or a catch
# of the engine's error comes before it in the same try; or it throws it on (`throw;`). Where an
# engine error is rightly not the report's (a best-effort read that may fail quietly, a step with
# a report of its own, work that reads no league), the catch says why on its first line, in a
# comment that begins "Outside the report:".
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
# A catch of every exception, and its body; the same right after a catch of the engine's error.
set(every_exception "catch *[(] *(const +std::exception|std::exception|const +exception|[.][.][.])[^)]*[)] *[{]")
set(every_caught "${every_exception}([^{}]|[{]([^{}]|[{][^{}]*[}])*[}])*[}]")
set(after_the_engines "${caught}[ \n]*${every_exception}")
# The comment that says why a catch of every exception is outside the report, kept as a word.
# Its reason follows it on the line: the comment alone says nothing.
set(outside_comment "//[ ]*Outside the report: *[^ \n]")
set(outside "@outside-the-report@")
# The head of either kind of catch: each must be read with its body by one of the two above, or
# the check names it as one it cannot read, rather than pass it unread.
set(any_head "catch *[(] *(const +(qvr::)?(dao::)?DaoError *&|const +std::exception|std::exception|const +exception|[.][.][.])[^)]*[)] *[{]")
# A text or a character, whose braces are none of the code's.
set(quoted_text "\"([^\"\\\\\n]|\\\\.)*\"")
set(quoted_character "'([^'\\\\\n]|\\\\.)'")

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    if(NOT library MATCHES "_gui$")
        continue()
    endif()
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        qvr_source_text("${source}" text)
        # A comment handles nothing (a "//" inside a text only shortens what is read of its line),
        # but for the one that puts a catch outside the report.
        string(REGEX REPLACE "${outside_comment}" "${outside} //" text "${text}")
        string(REGEX REPLACE "//[^\n]*" "" text "${text}")
        string(REGEX REPLACE "${quoted_text}" "\"\"" text "${text}")
        string(REGEX REPLACE "${quoted_character}" "' '" text "${text}")
        set(read_lines)
        qvr_matches("${text}" "${caught}" catch)
        list(APPEND read_lines ${catch_lines})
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

        # The lines of the catches of every exception that a catch of the engine's error precedes.
        qvr_matches("${text}" "${after_the_engines}" after)
        set(preceded)
        foreach(pair line IN ZIP_LISTS after_matches after_lines)
            string(FIND "${pair}" "catch" last REVERSE)
            string(SUBSTRING "${pair}" 0 ${last} before_it)
            string(REGEX MATCHALL "\n" newlines "${before_it}")
            list(LENGTH newlines down)
            math(EXPR line "${line} + ${down}")
            list(APPEND preceded ${line})
        endforeach()
        qvr_matches("${text}" "${every_caught}" every)
        list(APPEND read_lines ${every_lines})
        foreach(handler line IN ZIP_LISTS every_matches every_lines)
            if(line IN_LIST preceded OR handler MATCHES "GestisciEccezione *[(]|throw *(\n|})"
               OR handler MATCHES "^[^{]*[{][ \n]*${outside}")
                continue()
            endif()
            message(NOTICE "${shown}:${line}: a window's catch of every exception that lets an engine error past the \
shared error report (a dao::DaoError is a std::exception): hand what it caught to \
`m_db.GestisciEccezione(e, QStringLiteral(\"<the procedure>\"))`, which gives an engine error to the report and shows \
any other by its text, or catch `const dao::DaoError &` before it; where an engine error is rightly not the report's \
(a best-effort read that may fail quietly, a step with a report of its own, work that reads no league), say why on \
the catch's first line, `// Outside the report: <why>` (CONTRIBUTING.md, \"A command that writes\")")
            math(EXPR faults "${faults} + 1")
        endforeach()

        qvr_matches("${text}" "${any_head}" head)
        foreach(line IN LISTS head_lines)
            if(NOT line IN_LIST read_lines)
                message(NOTICE "${shown}:${line}: a window's catch whose body this check cannot read (braces nested \
deeper than three levels): move the inner blocks into a function of their own, so that what the catch does with the \
error can be read")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} catch(es) in the windows that let the engine's error past the shared error report: \
see above")
endif()
