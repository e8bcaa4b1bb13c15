# Checks that every source of a layer library includes project headers only of the libraries it
# links, so the link graph is the layers as they are. A header "<dir>/.../X.h" belongs to
# qvr_<dir>, or to qvr_<dir>_gui when it lies under a gui/ folder; headers without a folder
# (a file's own .moc) are the file's own.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckLayerIncludes.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the source, the header and what to declare; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})

set(faults 0)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    set(links ${QVR_LAYER_LINKS_${library}})
    string(REGEX REPLACE "^qvr_|_gui$" "" library_dir ${library})
    if(library MATCHES "_gui$")
        set(deps_kind GUI_DEPS)
    else()
        set(deps_kind CORE_DEPS)
    endif()
    list(FIND QVR_LAYER_LIBRARIES ${library} library_position)
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
            string(REGEX REPLACE "/.*$" "" header_dir "${header}")
            if(header MATCHES "/gui/")
                set(needed qvr_${header_dir}_gui)
            else()
                set(needed qvr_${header_dir})
            endif()
            if(needed IN_LIST links)
                continue()
            endif()
            list(FIND QVR_LAYER_LIBRARIES ${needed} needed_position)
            if(needed_position LESS 0)
                set(why "which belongs to no layer library: a layer links none of tests/, data/ or bench/")
            elseif(needed MATCHES "_gui$" AND NOT library MATCHES "_gui$")
                set(why "a window library's header: ${library} is logic and links Qt Core only; move the \
source under a gui/ folder, or what it needs out of gui/")
            elseif(needed_position GREATER library_position)
                set(why "but ${needed} is declared after ${library}: a layer uses only the layers added \
before it in the top CMakeLists.txt; move the code it needs down a layer")
            else()
                set(why "but ${library} does not link ${needed}: add ${needed} to ${deps_kind} of \
qvr_layer(${library_dir}) in ${library_dir}/CMakeLists.txt")
            endif()
            message(NOTICE "${shown}: includes \"${header}\", ${why}")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) of a library not linked: declare the link or move the code")
endif()
