# Checks that what is local to a .cpp file of a layer library lives in the file's own namespace,
# so the files a unity batch compiles together never meet (see qvr_unity in cmake/Quorvane.cmake):
# every anonymous namespace opens `namespace THIS_FILE {` on its next line that is not blank,
# nothing is made local with `static` at file scope, that is at the start of a line (namespaces
# are not indented; members and a function's statics are), and no `using namespace` nor
# using-declaration (`using campi::leggi;`) stands at namespace scope, where it would change what
# the names of the files after it in the batch find: a later file would compile in its batch and
# not alone. An alias (`using O = OrigineCopiaIniziale;`) declares a name of its own, which
# THIS_FILE holds.
# Headers are not read: what a header declares is shared by every file that includes it, in a
# batch or not.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckFileLocalNames.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the file, the line and what to write instead; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})
include(${CMAKE_CURRENT_LIST_DIR}/SourceText.cmake)

# qvr_fault(<line> <message>): reports a fault of the source `shown` at <line>.
macro(qvr_fault line)
    message(NOTICE "${shown}:${line}: ${ARGN}")
    math(EXPR faults "${faults} + 1")
endmacro()

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        qvr_source_text("${source}" text)

        # Each anonymous namespace with the next line that is not blank.
        qvr_matches("${text}" "\n[ \t]*namespace[ \t]*{[^\n]*\n[ \t\n]*[^\n]*" opening)
        foreach(opening line IN ZIP_LISTS opening_matches opening_lines)
            if(NOT opening MATCHES "{[^\n]*\n[ \t\n]*namespace THIS_FILE {")
                qvr_fault(${line} "an anonymous namespace without `namespace THIS_FILE {` on its next line: write \
`namespace {` then `namespace THIS_FILE {` (closed by `} // namespace THIS_FILE` then `} // namespace`), and \
THIS_FILE::name where the file uses a name of it outside")
            endif()
        endforeach()

        qvr_matches("${text}" "\nstatic[ \t][^\n]*" static)
        foreach(line IN LISTS static_lines)
            qvr_fault(${line} "`static` at file scope: move it into the file's `namespace { namespace THIS_FILE {`, \
without `static`, and write THIS_FILE::name where the file uses it")
        endforeach()

        # Every `using` at the start of a line: a directive, or a declaration unless it is an alias
        # (`=`); the text's semicolons are blanks by now.
        qvr_matches("${text}" "\nusing[ \t][^\n]*" using)
        foreach(declaration line IN ZIP_LISTS using_matches using_lines)
            string(REGEX REPLACE "^\nusing[ \t]+" "" used "${declaration}")
            string(FIND "${used}" "//" comment)
            if(comment GREATER_EQUAL 0)
                string(SUBSTRING "${used}" 0 ${comment} used)
            endif()
            string(STRIP "${used}" used)
            if(used MATCHES "^namespace[ \t]+([^ \t]*)")
                qvr_fault(${line} "`using namespace ${CMAKE_MATCH_1}` at file scope: remove it and write \
${CMAKE_MATCH_1}::name where the file uses a name of it")
            elseif(NOT used MATCHES "=")
                qvr_fault(${line} "`using ${used}` at namespace scope: remove it and write ${used} where the file \
uses the name (a short name for a table is an alias in the file's THIS_FILE, `using O = OrigineCopiaIniziale;`)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} file-local name(s) outside their file's THIS_FILE, or `using` at namespace \
scope: two files of a unity batch could meet through them (see qvr_unity in cmake/Quorvane.cmake)")
endif()
