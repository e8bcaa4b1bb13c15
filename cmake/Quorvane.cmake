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

# qvr_layer(<dir> [CORE_DEPS ...] [GUI_DEPS ...])
#
# A top-level directory becomes up to two libraries:
#   qvr_<dir>      every .cpp of the directory outside `gui/` folders; links Qt Core only,
#                  so its logic is testable and benchmarkable without a display;
#   qvr_<dir>_gui  every .cpp under a `gui/` folder (windows, widgets, printing).
# Sources are globbed so adding a file needs no CMake edit; `main.cpp` files are programs.
function(qvr_layer dir)
    cmake_parse_arguments(L "" "" "CORE_DEPS;GUI_DEPS" ${ARGN})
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
        target_link_libraries(${core}_gui PUBLIC ${core}
            Qt6::Widgets Qt6::PrintSupport Qt6::Charts ${L_GUI_DEPS})
    endif()
endfunction()
