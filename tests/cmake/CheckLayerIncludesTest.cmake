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
        "upper/Upper.cpp:3: includes \"side/Side.h\", but qvr_upper does not link qvr_side: add qvr_side to CORE_DEPS of qvr_layer(upper) in upper/CMakeLists.txt"
    "  #  include \"side/Side.h\"" "qvr_upper does not link qvr_side"
    "#include \"lower/gui/Window.h\"" "includes \"lower/gui/Window.h\", a window library's header: qvr_upper is logic"
    "#include \"top/Top.h\"" "but qvr_top is declared after qvr_upper"
    "#include \"tests/support/Season.h\"" "which belongs to no layer library")

qvr_check_cases(cases upper/Upper.cpp "#include \"upper/Upper.h\"\n#include <QString>\n" "\n" "include check")

# The same layer with its sub-folders ordered, low before high, and a window library whose
# files lie in the same sub-folders.
file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_lower qvr_lower_gui qvr_side qvr_upper qvr_upper_gui qvr_top)
set(QVR_LAYER_SOURCES_qvr_upper \"${src}/upper/low/Low.cpp\")
set(QVR_LAYER_LINKS_qvr_upper qvr_upper qvr_lower)
set(QVR_LAYER_SUBFOLDERS_qvr_upper low high)
set(QVR_LAYER_SOURCES_qvr_upper_gui \"${src}/upper/low/gui/Panel.cpp\")
set(QVR_LAYER_LINKS_qvr_upper_gui qvr_upper_gui qvr_upper qvr_lower)
set(QVR_LAYER_SUBFOLDERS_qvr_upper_gui low high)
")
file(WRITE ${src}/upper/low/gui/Panel.cpp "#include \"upper/low/Low.h\"\n")
set(cases
    "#include \"upper/low/Other.h\"" ""
    "#include \"upper/Upper.h\"" ""
    "#include \"lower/high/Lower.h\"" ""
    "#include \"upper/high/High.h\""
        "upper/low/Low.cpp:3: includes \"upper/high/High.h\", but high comes after low in the order of upper's sub-folders, low, high (SUBFOLDERS of qvr_layer(upper) in upper/CMakeLists.txt): a sub-folder uses only itself and those before it: move what low needs down to low or a sub-folder before it (or split the header), or move this code up to high or after it"
    "#include \"upper/high/gui/Window.h\"" "includes \"upper/high/gui/Window.h\", a window library's header")
qvr_check_cases(cases upper/low/Low.cpp "#include \"upper/low/Low.h\"\n#include <QString>\n" "\n" "sub-folder check")

# A window of a sub-folder belongs to it, not to a sub-folder named gui.
file(WRITE ${src}/upper/low/Low.cpp "#include \"upper/low/Low.h\"\n")
set(cases
    "#include \"upper/low/gui/Other.h\"" ""
    "#include \"upper/high/High.h\"" "upper/low/gui/Panel.cpp:2: includes \"upper/high/High.h\", but high comes after low")
qvr_check_cases(cases upper/low/gui/Panel.cpp "#include \"upper/low/Low.h\"\n" "\n" "sub-folder check of a window library")

# A file outside every sub-folder of the order: in the layer's folder itself, or in a sub-folder
# the order lacks.
foreach(outside upper/Upper.cpp upper/middle/Middle.cpp)
    file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_lower qvr_upper)
set(QVR_LAYER_SOURCES_qvr_upper \"${src}/${outside}\")
set(QVR_LAYER_LINKS_qvr_upper qvr_upper qvr_lower)
set(QVR_LAYER_SUBFOLDERS_qvr_upper low high)
")
    if(outside STREQUAL "upper/Upper.cpp")
        set(report "upper/Upper.cpp: lies in upper/ itself, whose files belong to its ordered sub-folders (low, high): \
move it into the sub-folder of its code")
    else()
        set(report "upper/middle/Middle.cpp: lies in upper/middle/, which the order of upper's sub-folders (low, high) \
lacks: add middle to SUBFOLDERS of qvr_layer(upper) in upper/CMakeLists.txt")
    endif()
    set(cases "#include \"upper/low/Low.h\"" "${report}")
    qvr_check_cases(cases ${outside} "" "\n" "check of the files outside the order")
endforeach()
