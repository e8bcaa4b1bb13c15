# The file-local names check on a small tree of its own: it passes a file whose local names all
# live in `namespace THIS_FILE`, and each way of making a name local outside it alone fails it.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckFileLocalNames.cmake> -P CheckFileLocalNamesTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(src ${QVR_WORK_DIR}/src)
set(map ${QVR_WORK_DIR}/layer-sources.cmake)
file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_lower)
set(QVR_LAYER_SOURCES_qvr_lower \"${src}/lower/Lower.h\" \"${src}/lower/Lower.cpp\")
")
# A header may hold what it likes: only the library's .cpp files meet in a batch.
file(WRITE ${src}/lower/Lower.h "#pragma once\nnamespace {\nstatic int inTheHeader;\n}\n")

# One case a row: the body of lower/Lower.cpp, then a fragment of the report it must give ("" for
# a file the check must accept). A `[` of a body needs its `]` in the same body: this table is a
# CMake list too.
set(ok "namespace qvr {\n\nnamespace {\nnamespace THIS_FILE {\n\nint helper() { static int calls = 0\; return ++calls\; }\n\n} // namespace THIS_FILE\n} // namespace\n\nint use() { return THIS_FILE::helper()\; }\n\n} // namespace qvr\n")
set(cases
    "${ok}" ""
    "namespace qvr {\nnamespace { // helpers\n\nnamespace THIS_FILE {\nint a\;\n}\n}\nstatic_assert(true)\;\n}\n" ""
    "namespace qvr {\nstruct Counter {\n    static int count\;\n}\;\n}\n" ""
    "namespace qvr {\n#define X(n) namespace { int n\; }\n}\n" ""
    "namespace qvr {\n\nnamespace {\n\nint helper()\;\n\n} // namespace\n}\n"
        "lower/Lower.cpp:3: an anonymous namespace without `namespace THIS_FILE {` on its next line: write `namespace {` then `namespace THIS_FILE {`"
    "namespace {\nint a = 1\;\n}\n" "lower/Lower.cpp:1: an anonymous namespace"
    "namespace {\n// helpers\nnamespace THIS_FILE {\n}\n}\n" "lower/Lower.cpp:1: an anonymous namespace"
    # A bracket or a semicolon of the code hides no later fault and moves no line number.
    "${ok}namespace {\nconst char *open = \"[\"\;\nconst char *close = \"]\"\;\n}\nnamespace {\nint a\;\n}\n"
        "lower/Lower.cpp:18: an anonymous namespace"
    "${ok}namespace qvr {\nstatic int helper2() { return 2\; }\n}\n"
        "lower/Lower.cpp:15: `static` at file scope: move it into the file's `namespace { namespace THIS_FILE {`"
    "static const char *open = \"[\"\;\nstatic int two\;\nstatic const char *close = \"]\"\;\n"
        "lower/Lower.cpp:2: `static` at file scope")

list(LENGTH cases length)
math(EXPR last "${length} - 1")
set(failed 0)
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET cases ${i} body)
    list(GET cases ${j} expected)
    file(WRITE ${src}/lower/Lower.cpp "${body}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_LAYER_MAP=${map} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "${expected}" found)
    if(expected STREQUAL "" AND NOT rc EQUAL 0)
        message(NOTICE "[${body}] should pass, but the check failed:\n${out}")
        set(failed 1)
    elseif(NOT expected STREQUAL "" AND (rc EQUAL 0 OR found LESS 0))
        message(NOTICE "[${body}] should fail with \"${expected}\", but the check gave (${rc}):\n${out}")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "the file-local names check does not report as it should")
endif()
