# Shared build settings and the one way every layer library is declared.

# Standard, warnings and Qt strictness for every target of the project.
add_library(qvr_options INTERFACE)
target_compile_features(qvr_options INTERFACE cxx_std_20)
target_compile_options(qvr_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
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
# build runs a fraction of the compiler steps. The files of a batch share one scope: a helper
# local to a file (anonymous namespace, static) must have a name no other file of its library
# uses, or two of them meet in a batch, and two functions of one name become overloads.
# QVR_UNITY=OFF compiles every file alone, to check that each stands by itself.
option(QVR_UNITY "Compile the libraries' sources in batches" ON)
set(QVR_UNITY_BATCH_SIZE 8 CACHE STRING "Sources of a library compiled together in a unity build")

# qvr_unity(<target>): the target compiles its sources in batches when QVR_UNITY is on.
function(qvr_unity target)
    if(QVR_UNITY)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QVR_UNITY_BATCH_SIZE})
        # A class of a .cpp with a member of a type local to that file is sound there; the compiler
        # warns about it only when the file is included, as a batch includes every file.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# qvr_layer(<dir> [CORE_DEPS ...] [GUI_DEPS ...])
#
# A top-level directory becomes up to two libraries:
#   qvr_<dir>      every .cpp of the directory outside `gui/` folders; links Qt Core only,
#                  so its logic is testable and benchmarkable without a display;
#   qvr_<dir>_gui  every .cpp under a `gui/` folder (windows, widgets, printing).
# Sources are globbed so adding a file needs no CMake edit; `main.cpp` files are programs.
function(qvr_layer dir)
    cmake_parse_arguments(L "" "" "CORE_DEPS;GUI_DEPS" ${ARGN})
    # A layer's window library exists only once it has a window: a dependency on one that does
    # not exist yet is left out, as the test programs do.
    foreach(kind CORE_DEPS GUI_DEPS)
        set(kept)
        foreach(dep ${L_${kind}})
            if(TARGET ${dep} OR NOT dep MATCHES "^qvr_")
                list(APPEND kept ${dep})
            endif()
        endforeach()
        set(L_${kind} ${kept})
    endforeach()
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(FILTER all_sources EXCLUDE REGEX "/main\\.cpp$")
    set(core_sources ${all_sources})
    list(FILTER core_sources EXCLUDE REGEX "/gui/")
    set(gui_sources ${all_sources})
    list(FILTER gui_sources INCLUDE REGEX "/gui/")

    set(core qvr_${dir})
    if(core_sources)
        add_library(${core} STATIC ${core_sources})
        qvr_precompile(${core} core)
        qvr_unity(${core})
    else()
        add_library(${core} INTERFACE)
    endif()
    get_target_property(core_type ${core} TYPE)
    if(core_type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${core} INTERFACE qvr_options Qt6::Core ${L_CORE_DEPS})
    else()
        target_link_libraries(${core} PUBLIC qvr_options Qt6::Core ${L_CORE_DEPS})
    endif()

    if(gui_sources)
        add_library(${core}_gui STATIC ${gui_sources})
        qvr_precompile(${core}_gui gui)
        qvr_unity(${core}_gui)
        target_link_libraries(${core}_gui PUBLIC ${core}
            Qt6::Widgets Qt6::PrintSupport Qt6::Charts ${L_GUI_DEPS})
    endif()
endfunction()
