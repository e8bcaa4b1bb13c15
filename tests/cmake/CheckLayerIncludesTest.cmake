# The include check on a small tree of its own: it passes when every include follows the links,
# and each wrong include alone fails it with the line that says what to do.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckLayerIncludes.cmake> -P CheckLayerIncludesTest.cmake
#
# Layers, in order: qvr_lower (with a window library qvr_lower_gui), qvr_side, qvr_upper, qvr_top.
# qvr_upper links qvr_lower only.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(src ${QVR_WORK_DIR}/src)
foreach(header lower/Lower.h lower/gui/Window.h side/Side.h upper/Upper.h top/Top.h)
    file(WRITE ${src}/${header} "#pragma once\n")
endforeach()
set(map ${QVR_WORK_DIR}/layer-includes.cmake)
file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_lower qvr_lower_gui qvr_side qvr_upper qvr_top)
set(QVR_LAYER_SOURCES_qvr_upper \"${src}/upper/Upper.cpp\")
set(QVR_LAYER_LINKS_qvr_upper qvr_upper qvr_lower)
")

# One case a row: the line added to upper/Upper.cpp, then a fragment of the report it must give
# ("" for an include the check must accept).
set(cases
    "#include \"lower/Lower.h\"" ""
    "#include \"Upper.moc\"" ""
    "// #include \"side/Side.h\"" ""
    "#include \"side/Side.h\""
        "upper/Upper.cpp: includes \"side/Side.h\", but qvr_upper does not link qvr_side: add qvr_side to CORE_DEPS of qvr_layer(upper) in upper/CMakeLists.txt"
    "  #  include \"side/Side.h\"" "qvr_upper does not link qvr_side"
    "#include \"lower/gui/Window.h\"" "includes \"lower/gui/Window.h\", a window library's header: qvr_upper is logic"
    "#include \"top/Top.h\"" "but qvr_top is declared after qvr_upper"
    "#include \"tests/support/Season.h\"" "which belongs to no layer library")

qvr_check_cases(cases upper/Upper.cpp "#include \"upper/Upper.h\"\n#include <QString>\n" "\n" "include check")
