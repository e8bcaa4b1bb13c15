# Checks that every source of a layer library includes project headers only of the libraries it
# links, so the link graph is the layers as they are. A header "<dir>/.../X.h" belongs to
# qvr_<dir>, or to qvr_<dir>_gui when it lies under a gui/ folder; headers without a folder
# (a file's own .moc) are the file's own.
#
# A layer that orders its sub-folders (SUBFOLDERS of qvr_layer) is checked inside too: a file of
# sub-folder S includes headers of the layer only from S and the sub-folders before it, so no
# two of them include each other; a file outside every sub-folder of the order is named.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_SOURCE_DIR=<sources> -P CheckLayerIncludes.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake).
# Each fault is one line naming the source, the line, the header and what to do; any fault fails.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})

# qvr_line_of(<source> <text of a line>): sets `line` to the number of the first line of <source>
# that holds the text.
function(qvr_line_of source text_of_line)
    file(READ "${source}" text)
    string(FIND "${text}" "${text_of_line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line)
    math(EXPR line "${line} + 1")
    set(line ${line} PARENT_SCOPE)
endfunction()

# qvr_subfolder(<path inside the layer's folder>): sets `subfolder` to the first folder of the
# path, or to "" for a file of the layer's folder itself.
function(qvr_subfolder path)
    set(subfolder "")
    if(path MATCHES "^([^/]+)/")
        set(subfolder ${CMAKE_MATCH_1})
    endif()
    set(subfolder "${subfolder}" PARENT_SCOPE)
endfunction()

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
    set(order ${QVR_LAYER_SUBFOLDERS_${library}})
    list(JOIN order ", " shown_order)
    set(where_order "SUBFOLDERS of qvr_layer(${library_dir}) in ${library_dir}/CMakeLists.txt")
    foreach(source IN LISTS QVR_LAYER_SOURCES_${library})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        set(source_position -1)
        if(order)
            file(RELATIVE_PATH inside "${QVR_SOURCE_DIR}/${library_dir}" "${source}")
            qvr_subfolder("${inside}")
            set(source_subfolder "${subfolder}")
            list(FIND order "${source_subfolder}" source_position)
            if(source_subfolder STREQUAL "")
                message(NOTICE "${shown}: lies in ${library_dir}/ itself, whose files belong to its ordered \
sub-folders (${shown_order}): move it into the sub-folder of its code")
                math(EXPR faults "${faults} + 1")
            elseif(source_position LESS 0)
                message(NOTICE "${shown}: lies in ${library_dir}/${source_subfolder}/, which the order of \
${library_dir}'s sub-folders (${shown_order}) lacks: add ${source_subfolder} to ${where_order}, after every \
sub-folder its files include and before every one that includes them")
                math(EXPR faults "${faults} + 1")
            endif()
        endif()
        foreach(include_line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${include_line}")
            string(REGEX REPLACE "/.*$" "" header_dir "${header}")
            if(header MATCHES "/gui/")
                set(needed qvr_${header_dir}_gui)
            else()
                set(needed qvr_${header_dir})
            endif()
            if(needed IN_LIST links)
                # A header of the layer's own sub-folders: one of a sub-folder outside the order is
                # named as a file of its own.
                if(header_dir STREQUAL library_dir AND source_position GREATER_EQUAL 0)
                    string(FIND "${header}" "/" slash)
                    math(EXPR slash "${slash} + 1")
                    string(SUBSTRING "${header}" ${slash} -1 inside)
                    qvr_subfolder("${inside}")
                    list(FIND order "${subfolder}" header_position)
                    if(header_position GREATER source_position)
                        qvr_line_of("${source}" "${include_line}")
                        message(NOTICE "${shown}:${line}: includes \"${header}\", but ${subfolder} comes after \
${source_subfolder} in the order of ${library_dir}'s sub-folders, ${shown_order} (${where_order}): a sub-folder \
uses only itself and those before it: move what ${source_subfolder} needs down to ${source_subfolder} or a \
sub-folder before it (or split the header), or move this code up to ${subfolder} or after it")
                        math(EXPR faults "${faults} + 1")
                    endif()
                endif()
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
            qvr_line_of("${source}" "${include_line}")
            message(NOTICE "${shown}:${line}: includes \"${header}\", ${why}")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) of a library not linked or of a later sub-folder, or file(s) outside \
the order of the sub-folders: declare the link or move the code")
endif()
