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

# qvr_next_line(<text> <fragment> <offset>): finds <fragment> in <text> at or after <offset>
# and sets line to the line where it begins and offset to the offset past it. Every fragment
# starts with the newline that ends the line before it.
function(qvr_next_line text fragment start)
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "${fragment}" at)
    math(EXPR at "${start} + ${at}")
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line)
    math(EXPR line "${line} + 1")
    string(LENGTH "${fragment}" length)
    math(EXPR offset "${at} + ${length}")
    set(line ${line} PARENT_SCOPE)
    set(offset ${offset} PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        file(READ "${source}" text)
        # A CMake list splits at `;`, and keeps a `[` together with what follows up to its `]`:
        # read without them, each match below is exactly one element of its list. The newline in
        # front makes the first line begin as the others do.
        string(REPLACE ";" " " text "${text}")
        string(REPLACE "[" " " text "${text}")
        string(REPLACE "]" " " text "${text}")
        set(text "\n${text}")

        # Each anonymous namespace with the next line that is not blank.
        string(REGEX MATCHALL "\n[ \t]*namespace[ \t]*{[^\n]*\n[ \t\n]*[^\n]*" openings "${text}")
        set(offset 0)
        foreach(opening IN LISTS openings)
            qvr_next_line("${text}" "${opening}" ${offset})
            if(NOT opening MATCHES "{[^\n]*\n[ \t\n]*namespace THIS_FILE {")
                message(NOTICE "${shown}:${line}: an anonymous namespace without `namespace THIS_FILE {` \
on its next line: write `namespace {` then `namespace THIS_FILE {` (closed by `} // namespace THIS_FILE` \
then `} // namespace`), and THIS_FILE::name where the file uses a name of it outside")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()

        string(REGEX MATCHALL "\nstatic[ \t][^\n]*" statics "${text}")
        set(offset 0)
        foreach(declaration IN LISTS statics)
            qvr_next_line("${text}" "${declaration}" ${offset})
            message(NOTICE "${shown}:${line}: `static` at file scope: move it into the file's \
`namespace { namespace THIS_FILE {`, without `static`, and write THIS_FILE::name where the file uses it")
            math(EXPR faults "${faults} + 1")
        endforeach()

        string(REGEX MATCHALL "\nusing[ \t]+namespace[ \t][^\n]*" directives "${text}")
        set(offset 0)
        foreach(directive IN LISTS directives)
            qvr_next_line("${text}" "${directive}" ${offset})
            string(REGEX REPLACE "^\nusing[ \t]+namespace[ \t]+([^ \t;]*).*" "\\1" used "${directive}")
            message(NOTICE "${shown}:${line}: `using namespace ${used}` at file scope: remove it and write \
${used}::name where the file uses a name of it")
            math(EXPR faults "${faults} + 1")
        endforeach()

        # Every `using` at the start of a line that is neither a directive nor an alias (`=`); the
        # text's semicolons are blanks by now.
        string(REGEX MATCHALL "\nusing[ \t][^\n]*" declarations "${text}")
        set(offset 0)
        foreach(declaration IN LISTS declarations)
            qvr_next_line("${text}" "${declaration}" ${offset})
            string(REGEX REPLACE "^\nusing[ \t]+" "" used "${declaration}")
            string(FIND "${used}" "//" comment)
            if(comment GREATER_EQUAL 0)
                string(SUBSTRING "${used}" 0 ${comment} used)
            endif()
            string(STRIP "${used}" used)
            if(used MATCHES "^namespace[ \t]" OR used MATCHES "=")
                continue()
            endif()
            message(NOTICE "${shown}:${line}: `using ${used}` at namespace scope: remove it and write ${used} \
where the file uses the name (a short name for a table is an alias in the file's THIS_FILE, \
`using O = OrigineCopiaIniziale;`)")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} file-local name(s) outside their file's THIS_FILE, or `using` at namespace \
scope: two files of a unity batch could meet through them (see qvr_unity in cmake/Quorvane.cmake)")
endif()
