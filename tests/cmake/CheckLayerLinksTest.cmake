# The link check on a small layer of its own, compiled here: it passes when each sub-folder uses
# only what it and those before it define, and each use of a later sub-folder's symbol fails it
# with the line that names the file, the symbol and where it is defined.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckLayerLinks.cmake> -DQVR_CXX=<compiler>
#         -DQVR_NM=<nm> -P CheckLayerLinksTest.cmake
#
# The layer qvr_upper orders its sub-folders low, high; a shared header of low declares what both
# files may call.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(src ${QVR_WORK_DIR}/src)
set(objects_dir ${QVR_WORK_DIR}/layer-objects)
set(target_dir ${QVR_WORK_DIR}/build/upper/CMakeFiles/qvr_upper.dir)
set(map ${QVR_WORK_DIR}/layer-sources.cmake)
file(WRITE ${map} "set(QVR_LAYER_LIBRARIES qvr_upper)
set(QVR_LAYER_SOURCES_qvr_upper \"${src}/upper/low/Low.cpp\" \"${src}/upper/high/High.cpp\")
set(QVR_LAYER_LINKS_qvr_upper qvr_upper)
set(QVR_LAYER_SUBFOLDERS_qvr_upper low high)
")
file(WRITE ${src}/upper/low/Low.h "#pragma once
struct Lega { int apri(); };
int basso();
int alto();
inline int comune() { return 7; }
")

# qvr_compile(<object> <source>): compiles the source into the object, or fails the test.
function(qvr_compile object source)
    get_filename_component(folder ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${QVR_CXX} -std=c++20 -I${src} -c ${source} -o ${object}
                    RESULT_VARIABLE rc ERROR_VARIABLE errors)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cannot compile ${source}: ${errors}")
    endif()
endfunction()

# One case a row: the body of low/Low.cpp, the body of high/High.cpp (`@` for a semicolon, which
# would split the list), how they are compiled (`files`: one object each; `batches`: a unity
# batch each; `one batch`: both in one unity batch), then a fragment of the report the check
# must give ("" for a layer it must accept).
set(cases
    "int basso() { return 1@ }" "int alto() { return basso() + comune()@ }" "files" ""
    "int basso() { return comune()@ }" "int alto() { return basso()@ }" "batches" ""
    "int basso() { return alto()@ }" "int alto() { return 2@ }" "files"
        "upper/low/Low.cpp: uses alto(), which upper/high/High.cpp defines, but high comes after low in the order of upper's sub-folders, low, high (SUBFOLDERS of qvr_layer(upper) in upper/CMakeLists.txt): a sub-folder links only itself and those before it: define it in low or a sub-folder before it, or move the code that uses it up to high or after it"
    "int basso() { Lega l@ return l.apri()@ }" "int Lega::apri() { return 3@ }" "batches"
        "upper/low/Low.cpp: uses Lega::apri(), which upper/high/High.cpp defines, but high comes after low"
    "int basso() { return 1@ }" "int alto() { return basso()@ }" "one batch"
        "one unity batch holds files of the sub-folders low, high of upper")

string(ASCII 59 semicolon)
list(LENGTH cases length)
math(EXPR last "${length} - 1")
set(failed 0)
foreach(i RANGE 0 ${last} 4)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    math(EXPR l "${i} + 3")
    list(GET cases ${i} low)
    list(GET cases ${j} high)
    list(GET cases ${k} how)
    list(GET cases ${l} expected)
    string(REPLACE "@" "${semicolon}" low "${low}")
    string(REPLACE "@" "${semicolon}" high "${high}")
    file(REMOVE_RECURSE ${target_dir} ${objects_dir})
    file(WRITE ${src}/upper/low/Low.cpp "#include \"upper/low/Low.h\"\n${low}\n")
    file(WRITE ${src}/upper/high/High.cpp "#include \"upper/low/Low.h\"\n${high}\n")
    set(objects)
    if(how STREQUAL "files")
        foreach(file low/Low.cpp high/High.cpp)
            qvr_compile(${target_dir}/${file}.o ${src}/upper/${file})
            list(APPEND objects ${target_dir}/${file}.o)
        endforeach()
    else()
        if(how STREQUAL "batches")
            set(batches low_0 low/Low.cpp high_0 high/High.cpp)
        else()
            set(batches mix_0 "low/Low.cpp|high/High.cpp")
        endif()
        list(LENGTH batches count)
        math(EXPR count "${count} - 1")
        foreach(b RANGE 0 ${count} 2)
            math(EXPR f "${b} + 1")
            list(GET batches ${b} group)
            list(GET batches ${f} files)
            string(REPLACE "|" ";" files "${files}")
            set(batch ${target_dir}/Unity/unity_${group}_cxx.cxx)
            set(text "")
            foreach(file IN LISTS files)
                string(APPEND text "#include \"${src}/upper/${file}\"\n")
            endforeach()
            file(WRITE ${batch} "${text}")
            qvr_compile(${batch}.o ${batch})
            list(APPEND objects ${batch}.o)
        endforeach()
    endif()
    list(JOIN objects "\n" listing)
    file(WRITE ${objects_dir}/qvr_upper.txt "${listing}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_LAYER_MAP=${map} -DQVR_OBJECTS_DIR=${objects_dir}
                            -DQVR_SOURCE_DIR=${src} -DQVR_NM=${QVR_NM} -P ${QVR_CHECK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    qvr_report_as_expected("${low} / ${high}, ${how}" "${expected}" "${rc}" "${out}")
endforeach()
if(failed)
    message(FATAL_ERROR "the link check does not report as it should")
endif()
