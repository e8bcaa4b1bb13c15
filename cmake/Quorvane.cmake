# Shared build settings and the one way every layer library is declared.

# The warnings of every target of the project. With QVR_WERROR each is an error, so a change
# that brings a warning fails its build: `make build`, `make test` (so CI), `make sanitize`, and
# under clang `make clang` (which CI runs after the tests) and `make fuzz`, turn it on. A build configured by hand, or a new folder of `make run`, only shows
# them, so that a newer compiler's new warnings do not stop a user who only builds the program.
option(QVR_WERROR "Treat compiler warnings as errors" OFF)
add_library(qvr_warnings INTERFACE)
target_compile_options(qvr_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(QVR_WERROR)
    target_compile_options(qvr_warnings INTERFACE -Werror)
endif()

# Standard, warnings and Qt strictness for every target of the project.
add_library(qvr_options INTERFACE)
target_compile_features(qvr_options INTERFACE cxx_std_20)
target_link_libraries(qvr_options INTERFACE qvr_warnings)
target_compile_definitions(qvr_options INTERFACE
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
target_include_directories(qvr_options INTERFACE ${PROJECT_SOURCE_DIR})

if(QVR_SANITIZE)
    # An undefined behaviour stops the program, so the test that meets it fails instead of
    # printing a line nobody reads; frame pointers keep the reports' stacks whole.
    target_compile_options(qvr_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(qvr_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz targets of tests/fuzz (`make fuzz`): clang's libFuzzer, every target of the project
# built with its coverage and with AddressSanitizer and UndefinedBehaviorSanitizer.
if(QVR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QVR_FUZZ needs clang (CC=clang CXX=clang++)")
    endif()
    target_compile_options(qvr_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(qvr_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: the outside headers that nearly all files include (cmake/pch/) are most
# of a translation unit's parse time. Each of the three kinds is precompiled once, by a target
# of its own that has the compile options of every target of that kind, and reused by them all:
#   core  the logic libraries (Qt Core)
#   gui   the window libraries (Qt Widgets, PrintSupport, Charts)
#   test  the test programs and their support library (built unoptimised, see tests/)
# QVR_PCH=OFF builds without them, to check that every file includes what it uses.
option(QVR_PCH "Precompile the common outside headers" ON)
set(QVR_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
if(QVR_PCH)
    # Clang stamps a precompiled header with the time it was made, and ccache then compiles every
    # file that uses it again: without the stamp a clang build is cached as GCC's is.
    target_compile_options(qvr_options INTERFACE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
    add_library(qvr_pch_core STATIC ${QVR_PCH_SOURCE})
    target_link_libraries(qvr_pch_core PRIVATE qvr_options Qt6::Core)
    target_precompile_headers(qvr_pch_core PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/core.h)
    add_library(qvr_pch_gui STATIC ${QVR_PCH_SOURCE})
    target_link_libraries(qvr_pch_gui PRIVATE qvr_options Qt6::Widgets Qt6::PrintSupport Qt6::Charts)
    target_precompile_headers(qvr_pch_gui PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/gui.h)
endif()

# qvr_precompile(<target> core|gui|test): the target reuses the precompiled header of its kind.
function(qvr_precompile target kind)
    if(QVR_PCH)
        target_precompile_headers(${target} REUSE_FROM qvr_pch_${kind})
    endif()
endfunction()

# Unity build: each library compiles its sources in batches, one translation unit including
# several of its .cpp files, so the project's headers are parsed once per batch and a first
# build runs a fraction of the compiler steps. The files of a batch share one scope, so what is
# local to a .cpp file lives in a namespace of that file alone,
#     namespace {
#     namespace THIS_FILE {
#     ... the file's helpers, types and constants ...
#     } // namespace THIS_FILE
#     } // namespace
# and the file's code outside it names them THIS_FILE::name. In a batch THIS_FILE is a name of
# its own for each file (CMake's UNITY_BUILD_UNIQUE_ID), so two files' helpers of one name never
# meet, however the batches fall; nothing is made local with `static` at file scope. A
# using-declaration or `using namespace` at file scope reaches the files after it in a batch as
# well: qualify the name where it is used instead. The test
# UnityBatches.FileLocalNamesLiveInTheirFilesOwnNamespace (cmake/CheckFileLocalNames.cmake) names
# every anonymous namespace without THIS_FILE, every `static` at file scope and every
# `using namespace` and using-declaration at namespace scope. QVR_UNITY=OFF compiles every file
# alone, to check that each stands by itself;
# QVR_UNITY_BATCH_SIZE=0 compiles each library as one batch, where every two of its files meet
# (a layer that orders its sub-folders, each sub-folder: see qvr_unity).
option(QVR_UNITY "Compile the libraries' sources in batches" ON)
set(QVR_UNITY_BATCH_SIZE 8 CACHE STRING "Sources of a library compiled together in a unity build (0: all)")
if(NOT QVR_UNITY)
    # A file compiled alone is its own batch.
    target_compile_definitions(qvr_options INTERFACE THIS_FILE=this_file)
endif()

# qvr_unity(<target> [<dir>]): the target compiles its sources in batches when QVR_UNITY is on.
# Given the folder <dir> of a layer that orders its sub-folders (SUBFOLDERS of qvr_layer), a batch
# holds the files of one sub-folder only, QVR_UNITY_BATCH_SIZE at a time (0: the whole
# sub-folder), so each object file belongs to one sub-folder and the test LayerLinks can tell
# from the objects what each sub-folder links.
function(qvr_unity target)
    if(NOT QVR_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QVR_UNITY_BATCH_SIZE} UNITY_BUILD_UNIQUE_ID THIS_FILE)
    # A class of a .cpp with a member of a type local to that file is sound there; GCC warns
    # about it only when the file is included, as a batch includes every file. Clang has no
    # such warning, and would warn of the unknown option instead.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    if(ARGC LESS 2)
        return()
    endif()
    set(dir ${ARGV1})
    # A source of a group-mode target outside every group would be compiled alone: each .cpp,
    # those outside the sub-folders too, gets the batch of its sub-folder.
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH inside ${PROJECT_SOURCE_DIR}/${dir} ${source})
        set(subfolder top)
        if(inside MATCHES "^([^/]+)/")
            set(subfolder ${CMAKE_MATCH_1})
        endif()
        if(NOT DEFINED files_in_${subfolder})
            set(files_in_${subfolder} 0)
        endif()
        set(batch 0)
        if(QVR_UNITY_BATCH_SIZE GREATER 0)
            math(EXPR batch "${files_in_${subfolder}} / ${QVR_UNITY_BATCH_SIZE}")
        endif()
        math(EXPR files_in_${subfolder} "${files_in_${subfolder}} + 1")
        set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${subfolder}_${batch})
    endforeach()
endfunction()

# qvr_layer(<dir> [CORE_DEPS ...] [GUI_DEPS ...] [SUBFOLDERS ...])
#
# A top-level directory becomes up to two libraries:
#   qvr_<dir>      every .cpp of the directory outside `gui/` folders; links Qt Core only,
#                  so its logic is testable and benchmarkable without a display;
#   qvr_<dir>_gui  every .cpp under a `gui/` folder (windows, widgets, printing).
# Sources are globbed so adding a file needs no CMake edit; `main.cpp` files are programs.
#
# CORE_DEPS names every library whose headers the logic includes; GUI_DEPS every further one the
# windows include (they may use the logic's CORE_DEPS too). A layer library named there must
# have been declared already: the top CMakeLists.txt adds the layers in the order their
# dependencies point, so the graph cannot loop. The test LayerIncludes checks every #include of
# the sources against these lists.
#
# SUBFOLDERS orders the sub-folders of <dir>, lowest first: a file of one includes headers only of
# its own sub-folder and those before it, so two sub-folders never include each other. The test
# LayerIncludes checks this too, and names a file outside every sub-folder of the list.
function(qvr_layer dir)
    cmake_parse_arguments(L "" "" "CORE_DEPS;GUI_DEPS;SUBFOLDERS" ${ARGN})
    foreach(dep ${L_CORE_DEPS} ${L_GUI_DEPS})
        if(dep MATCHES "^qvr_" AND NOT TARGET ${dep})
            message(FATAL_ERROR "qvr_layer(${dir}): ${dep} is not a library declared before qvr_${dir}; "
                "a layer links only the layers added before it in the top CMakeLists.txt")
        endif()
    endforeach()
    foreach(dep ${L_CORE_DEPS})
        if(dep MATCHES "_gui$" OR dep MATCHES "^Qt6::(Gui|Widgets|PrintSupport|Charts|Multimedia)$")
            message(FATAL_ERROR "qvr_layer(${dir}): the logic links Qt Core only, so ${dep} belongs in GUI_DEPS")
        endif()
    endforeach()
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    # The programs' own sources, for the checks that follow what a program gives its layers.
    set(programs ${all_sources})
    list(FILTER programs INCLUDE REGEX "/main\\.cpp$")
    set_property(GLOBAL APPEND PROPERTY QVR_PROGRAM_SOURCES ${programs})
    list(FILTER all_sources EXCLUDE REGEX "/main\\.cpp$")
    # A loadable extension's entry point (an `extension/` folder) belongs to its own module.
    list(FILTER all_sources EXCLUDE REGEX "/extension/")
    set(core_sources ${all_sources})
    list(FILTER core_sources EXCLUDE REGEX "/gui/")
    set(gui_sources ${all_sources})
    list(FILTER gui_sources INCLUDE REGEX "/gui/")

    set(core qvr_${dir})
    set(batches_by_subfolder)
    if(L_SUBFOLDERS)
        set(batches_by_subfolder ${dir})
    endif()
    if(core_sources)
        add_library(${core} STATIC ${core_sources})
        qvr_precompile(${core} core)
        qvr_unity(${core} ${batches_by_subfolder})
        target_link_libraries(${core} PUBLIC qvr_options Qt6::Core ${L_CORE_DEPS})
    else()
        add_library(${core} INTERFACE)
        target_link_libraries(${core} INTERFACE qvr_options Qt6::Core ${L_CORE_DEPS})
    endif()
    qvr_declare_includes(${core} "${core_sources}" "${L_SUBFOLDERS}" ${core} ${L_CORE_DEPS})

    if(gui_sources)
        add_library(${core}_gui STATIC ${gui_sources})
        qvr_precompile(${core}_gui gui)
        qvr_unity(${core}_gui ${batches_by_subfolder})
        target_link_libraries(${core}_gui PUBLIC ${core}
            Qt6::Widgets Qt6::PrintSupport Qt6::Charts ${L_GUI_DEPS})
        qvr_declare_includes(${core}_gui "${gui_sources}" "${L_SUBFOLDERS}" ${core}_gui ${core} ${L_CORE_DEPS}
            ${L_GUI_DEPS})
    endif()
endfunction()

# qvr_declare_includes(<library> <sources> <sub-folders> <libraries it links...>): remembers, for
# the tests of qvr_layer_sources_tests(), the sources of <library>, the order of its folder's
# sub-folders (empty when it has none) and the project libraries whose headers they may include.
function(qvr_declare_includes library sources subfolders)
    set(linked)
    foreach(dep ${ARGN})
        if(dep MATCHES "^qvr_")
            list(APPEND linked ${dep})
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY QVR_LAYER_LIBRARIES ${library})
    set_property(GLOBAL PROPERTY QVR_LAYER_SOURCES_${library} "${sources}")
    set_property(GLOBAL PROPERTY QVR_LAYER_LINKS_${library} "${linked}")
    set_property(GLOBAL PROPERTY QVR_LAYER_SUBFOLDERS_${library} "${subfolders}")
endfunction()

# qvr_check(<name> <script> [ARGS ...] [TEST <name> <work folder>] [TEST_ARGS ...]): the check
# cmake/<script> run on the tree as the test <name>, given the sources, the map of the layers
# (layer-sources.cmake) and ARGS; with TEST, the check's own test, tests/cmake/<script>'s
# "...Test.cmake", run on trees of its own in test-output/<work folder>, given the check and
# TEST_ARGS.
function(qvr_check name script)
    cmake_parse_arguments(C "" "" "ARGS;TEST;TEST_ARGS" ${ARGN})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DQVR_LAYER_MAP=${CMAKE_BINARY_DIR}/layer-sources.cmake
            ${C_ARGS} -P ${PROJECT_SOURCE_DIR}/cmake/${script})
    if(C_TEST)
        list(GET C_TEST 0 test_name)
        list(GET C_TEST 1 work)
        string(REGEX REPLACE "\\.cmake$" "Test.cmake" test_script ${script})
        add_test(NAME ${test_name}
            COMMAND ${CMAKE_COMMAND} -DQVR_WORK_DIR=${CMAKE_BINARY_DIR}/test-output/${work}
                -DQVR_CHECK=${PROJECT_SOURCE_DIR}/cmake/${script} ${C_TEST_ARGS}
                -P ${PROJECT_SOURCE_DIR}/tests/cmake/${test_script})
    endif()
endfunction()

# qvr_layer_sources_tests(): once every layer is declared, writes what qvr_declare_includes
# remembered to a file and adds the tests that read the layers' sources: their includes against
# the links, what the objects of a layer's sub-folders link, their file-local names (see
# qvr_unity), that a setting read by its number is given the number's name, and that the windows'
# catches of the engine's error go through the shared report; the test that the paths and names
# CONTRIBUTING.md and the README cite are in the tree; the test that the lines a change touches
# follow .clang-format, and that a row added to a list of the guide's recipes is a line added; the
# test that a column whose field or number by index is missing stops the build naming where.
function(qvr_layer_sources_tests)
    set(map ${CMAKE_BINARY_DIR}/layer-sources.cmake)
    get_property(libraries GLOBAL PROPERTY QVR_LAYER_LIBRARIES)
    set(text "# Written by qvr_layer_sources_tests(): each layer library, its sources, what it links and the order \
of its folder's sub-folders, and the programs' main.cpp files.\n")
    string(APPEND text "set(QVR_LAYER_LIBRARIES ${libraries})\n")
    get_property(programs GLOBAL PROPERTY QVR_PROGRAM_SOURCES)
    list(JOIN programs "\" \"" quoted)
    string(APPEND text "set(QVR_PROGRAM_SOURCES \"${quoted}\")\n")
    foreach(library ${libraries})
        get_property(sources GLOBAL PROPERTY QVR_LAYER_SOURCES_${library})
        get_property(linked GLOBAL PROPERTY QVR_LAYER_LINKS_${library})
        list(JOIN sources "\" \"" quoted)
        string(APPEND text "set(QVR_LAYER_SOURCES_${library} \"${quoted}\")\n")
        string(APPEND text "set(QVR_LAYER_LINKS_${library} ${linked})\n")
        get_property(subfolders GLOBAL PROPERTY QVR_LAYER_SUBFOLDERS_${library})
        string(APPEND text "set(QVR_LAYER_SUBFOLDERS_${library} ${subfolders})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${map} CONTENT "${text}" @ONLY)
    # The object files of each library whose folder orders its sub-folders, for the link check.
    set(objects_dir ${CMAKE_BINARY_DIR}/layer-objects)
    foreach(library ${libraries})
        get_property(subfolders GLOBAL PROPERTY QVR_LAYER_SUBFOLDERS_${library})
        if(subfolders AND TARGET ${library})
            file(GENERATE OUTPUT ${objects_dir}/${library}.txt CONTENT "$<JOIN:$<TARGET_OBJECTS:${library}>,\n>\n")
        endif()
    endforeach()
    qvr_check(LayerLinks.EverySubFolderLinksOnlyItselfAndThoseBeforeIt CheckLayerLinks.cmake
        ARGS -DQVR_OBJECTS_DIR=${objects_dir} -DQVR_NM=${CMAKE_NM}
        TEST LayerLinks.ASymbolOfALaterSubFolderIsReportedWithWhereItIsDefined layer-links
        TEST_ARGS -DQVR_CXX=${CMAKE_CXX_COMPILER} -DQVR_NM=${CMAKE_NM})
    qvr_check(LayerIncludes.EverySourceIncludesOnlyWhatItsLibraryLinks CheckLayerIncludes.cmake
        TEST LayerIncludes.AWrongIncludeIsReportedWithTheLinkToDeclare layer-includes)
    qvr_check(UnityBatches.FileLocalNamesLiveInTheirFilesOwnNamespace CheckFileLocalNames.cmake
        TEST UnityBatches.AFileLocalNameOutsideItsNamespaceIsReported file-local-names)
    qvr_check(ShippedFiles.EveryPathOfTheProgramFolderComesFromItsDeclaration CheckProgramFolderPaths.cmake
        TEST ShippedFiles.APathOfTheProgramFolderBuiltByHandIsReportedWithItsLine program-folder-paths)
    qvr_check(SettingNumbers.EverySettingReadByItsNumberIsReadByTheNumbersName CheckSettingNumbers.cmake
        TEST SettingNumbers.ABareNumberGivenToAReaderOfASettingIsReportedWithTheNameToWrite setting-numbers)
    qvr_check(ErrorReport.EveryWindowCatchOfAnEngineErrorGoesThroughTheReport CheckErrorReport.cmake
        TEST ErrorReport.AWindowCatchOutsideTheReportIsReportedWithItsLine error-report)
    qvr_check(GuideCitations.EveryPathAndNameTheGuideCitesIsInTheTree CheckGuideCitations.cmake
        TEST GuideCitations.ACitationOfWhatTheTreeLacksIsReportedWithItsLine guide-citations)
    qvr_check(Formatting.TheLinesThisChangeTouchesAreFormatted CheckFormat.cmake
        TEST Formatting.ATouchedLineOutOfTheStyleIsReportedWithTheCommandThatFormatsIt format
        TEST_ARGS -DQVR_STYLE=${PROJECT_SOURCE_DIR}/.clang-format -DQVR_GUIDE=${PROJECT_SOURCE_DIR}/CONTRIBUTING.md)
    add_test(NAME Formatting.ARowAddedToAListOfTheGuidesRecipesIsALineAdded
        COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DQVR_WORK_DIR=${CMAKE_BINARY_DIR}/test-output/recipe-lists
            -P ${PROJECT_SOURCE_DIR}/tests/cmake/RecipeListsTest.cmake)
    add_test(NAME ColumnLists.AFieldOrANumberARowLacksStopsTheBuildNamingWhere
        COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DQVR_WORK_DIR=${CMAKE_BINARY_DIR}/test-output/column-row-names -DQVR_COMPILER=${CMAKE_CXX_COMPILER}
            "-DQVR_INCLUDES=$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
            -P ${PROJECT_SOURCE_DIR}/tests/cmake/ColumnRowNamesTest.cmake)
endfunction()

# qvr_build_targets(<directory> <variable>): every target of the directory and those below it.
function(qvr_build_targets directory variable)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        qvr_build_targets(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# qvr_shipped_files_tests(): once every target is declared, the test that an installation holds
# every file the build writes into the program folder, and the test of that check. The check is
# told the file names of the build's programs and libraries, which it leaves aside.
function(qvr_shipped_files_tests)
    qvr_build_targets(${PROJECT_SOURCE_DIR} targets)
    set(products)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            string(APPEND products "$<TARGET_FILE_NAME:${target}>\n")
        endif()
    endforeach()
    set(list ${CMAKE_BINARY_DIR}/build-products.txt)
    file(GENERATE OUTPUT ${list} CONTENT "${products}")
    qvr_check(ShippedFiles.AnInstallationHoldsEveryFileOfTheProgramFolder CheckShippedFiles.cmake
        ARGS -DQVR_BUILD_DIR=${CMAKE_BINARY_DIR} -DQVR_PROGRAM_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
            -DQVR_INSTALL_DIR=${CMAKE_BINARY_DIR}/test-output/installazione -DQVR_BUILD_PRODUCTS=${list}
        TEST ShippedFiles.AFileTheInstallationLeavesOutIsReported shipped-files)
endfunction()
