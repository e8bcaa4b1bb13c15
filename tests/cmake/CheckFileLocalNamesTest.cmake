# The file-local names check on a small tree of its own: it passes a file whose local names all
# live in `namespace THIS_FILE`, and each way of making a name local outside it alone fails it, as
# a `using namespace` or a using-declaration at namespace scope does.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckFileLocalNames.cmake> -P CheckFileLocalNamesTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
qvr_check_tree(qvr_lower lower/Lower.h lower/Lower.cpp)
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
        "lower/Lower.cpp:2: `static` at file scope"
    # A function's own `using namespace` ends with the function; one at file scope reaches the
    # files after it in the batch.
    "namespace qvr {\nvoid f()\n{\n    using namespace grid\;\n}\n}\n" ""
    "${ok}namespace qvr {\nusing namespace grid\;\n}\n"
        "lower/Lower.cpp:15: `using namespace grid` at file scope: remove it and write grid::name where the file uses a name of it"
    "using  namespace qvr::dao\; // the records\n"
        "lower/Lower.cpp:1: `using namespace qvr::dao` at file scope"
    # A using-declaration at namespace scope lets a later file of the batch find the name, inside
    # THIS_FILE as well as outside; a class's or a function's is indented, an alias names a
    # name of its own.
    "${ok}namespace qvr {\nusing campi::leggi\;\nusing campi::leggiConNull\; // the fields\n}\n"
        "lower/Lower.cpp:16: `using campi::leggiConNull` at namespace scope: remove it and write campi::leggiConNull where the file uses the name"
    "${ok}namespace qvr {\nusing campi::leggi\;\n}\n" "lower/Lower.cpp:15: `using campi::leggi` at namespace scope"
    "namespace qvr {\nnamespace {\nnamespace THIS_FILE {\n\nusing grid::Grid\;\n\n} // namespace THIS_FILE\n} // namespace\n}\n"
        "lower/Lower.cpp:5: `using grid::Grid` at namespace scope"
    "namespace qvr {\nnamespace {\nnamespace THIS_FILE {\nusing L = cLega\;\nusing Lettura =\n    campi::Lettura\;\n}\n}\n}\n" ""
    "namespace qvr {\nstruct Delegato : Base {\n    using Base::Base\;\n}\;\nvoid f()\n{\n    using std::swap\;\n}\n}\n" "")

qvr_check_cases(cases lower/Lower.cpp "" "" "file-local names check")
