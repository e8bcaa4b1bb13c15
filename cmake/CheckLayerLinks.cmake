# Checks, on the object files the build made, that each sub-folder of a layer that orders its
# sub-folders (SUBFOLDERS of qvr_layer) links only itself and the sub-folders before it: no object
# of a sub-folder uses a function or a variable that only a later sub-folder defines. The include
# check (CheckLayerIncludes.cmake) cannot see this: a member of a class declared low and defined
# in a later sub-folder, or a function declared in a low header and defined above, compiles and
# links, and ties the low sub-folder to the later one all the same.
#
#   cmake -DQVR_LAYER_MAP=<build>/layer-sources.cmake -DQVR_OBJECTS_DIR=<build>/layer-objects
#         -DQVR_SOURCE_DIR=<sources> -DQVR_NM=<nm> -P CheckLayerLinks.cmake
#
# The map is written at configure time by qvr_layer_sources_tests() (cmake/Quorvane.cmake), with
# <library>.txt in QVR_OBJECTS_DIR listing the library's object files, one a line. An object of a
# unity batch is read with the batch's source beside it, whose files must all lie in one
# sub-folder (qvr_unity groups them so); any other object is the file its path names.
# Each fault is one line naming the file, the symbol, where it is defined and what to do.
cmake_minimum_required(VERSION 3.25)
include(${QVR_LAYER_MAP})

get_filename_component(nm_dir "${QVR_NM}" DIRECTORY)
find_program(cxxfilt NAMES c++filt HINTS "${nm_dir}")

# qvr_object_sources(<library> <object>): sets `sources` to the source files the object was
# compiled from.
function(qvr_object_sources library object)
    set(found)
    string(REGEX REPLACE "\\.o(bj)?$" "" batch "${object}")
    if(batch MATCHES "/unity_[^/]*_cxx\\.cxx$" AND EXISTS "${batch}")
        file(STRINGS "${batch}" includes REGEX "^#include \"")
        foreach(include_line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*$" "\\1" source "${include_line}")
            list(APPEND found "${source}")
        endforeach()
    elseif(object MATCHES "/CMakeFiles/${library}\\.dir/(.+)\\.o(bj)?$")
        set(inside "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "^qvr_|_gui$" "" library_dir ${library})
        list(APPEND found "${QVR_SOURCE_DIR}/${library_dir}/${inside}")
    endif()
    set(sources "${found}" PARENT_SCOPE)
endfunction()

# qvr_symbols(<object> <nm options...>): sets `symbols` to "name;type" pairs of the object's
# symbols, mangled, as nm lists them with those options.
function(qvr_symbols object)
    execute_process(COMMAND "${QVR_NM}" -P ${ARGN} "${object}" OUTPUT_VARIABLE listed RESULT_VARIABLE result
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${QVR_NM} cannot read ${object}: ${errors}")
    endif()
    # One line a symbol: its name, its type, then for a defined one its value and size.
    string(REGEX REPLACE "([^ \n]+ [A-Za-z])[^\n]*\n" "\\1;" pairs "${listed}")
    set(symbols "${pairs}" PARENT_SCOPE)
endfunction()

# qvr_readable(<symbol>): sets `readable` to the symbol demangled and `name` to its bare name (no
# scope, no parameters), which the sources write.
function(qvr_readable symbol)
    set(text "${symbol}")
    if(cxxfilt)
        execute_process(COMMAND "${cxxfilt}" "${symbol}" OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    string(REGEX REPLACE "\\(.*$" "" bare "${text}")
    string(REGEX REPLACE "<.*$" "" bare "${bare}")
    string(REGEX REPLACE "^.*[: ]" "" bare "${bare}")
    set(readable "${text}" PARENT_SCOPE)
    set(name "${bare}" PARENT_SCOPE)
endfunction()

# qvr_files_naming(<name> <sources...>): sets `naming` to the sources (relative to the tree)
# whose text holds the name, or to all of them when none does.
function(qvr_files_naming name)
    set(all)
    set(holding)
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH shown "${QVR_SOURCE_DIR}" "${source}")
        list(APPEND all "${shown}")
        file(READ "${source}" text)
        string(FIND "${text}" "${name}" at)
        if(at GREATER_EQUAL 0)
            list(APPEND holding "${shown}")
        endif()
    endforeach()
    if(NOT holding)
        set(holding ${all})
    endif()
    list(JOIN holding ", " shown)
    set(naming "${shown}" PARENT_SCOPE)
endfunction()

set(faults 0)
set(layers_checked)
foreach(library IN LISTS QVR_LAYER_LIBRARIES)
    set(order ${QVR_LAYER_SUBFOLDERS_${library}})
    string(REGEX REPLACE "^qvr_|_gui$" "" library_dir ${library})
    if(NOT order OR library_dir IN_LIST layers_checked)
        continue()
    endif()
    list(APPEND layers_checked ${library_dir})
    list(JOIN order ", " shown_order)
    set(where_order "SUBFOLDERS of qvr_layer(${library_dir}) in ${library_dir}/CMakeLists.txt")

    # Every object of the layer's libraries (its logic and its windows) with its sub-folder, and
    # where each symbol that an object defines for the others is defined.
    set(objects)
    foreach(part ${library_dir} ${library_dir}_gui)
        set(listing "${QVR_OBJECTS_DIR}/qvr_${part}.txt")
        if(NOT EXISTS "${listing}")
            continue()
        endif()
        file(STRINGS "${listing}" part_objects)
        foreach(object IN LISTS part_objects)
            qvr_object_sources(qvr_${part} "${object}")
            if(NOT sources)
                message(NOTICE "${object}: neither a unity batch with its source beside it nor the object of one \
file: the objects of qvr_${part} cannot be told apart by sub-folder")
                math(EXPR faults "${faults} + 1")
                continue()
            endif()
            set(subfolders)
            foreach(source IN LISTS sources)
                file(RELATIVE_PATH inside "${QVR_SOURCE_DIR}/${library_dir}" "${source}")
                set(subfolder "")
                if(inside MATCHES "^([^/]+)/")
                    set(subfolder ${CMAKE_MATCH_1})
                endif()
                list(APPEND subfolders "${subfolder}")
            endforeach()
            list(REMOVE_DUPLICATES subfolders)
            list(LENGTH subfolders count)
            if(count GREATER 1)
                list(JOIN subfolders ", " shown_subfolders)
                message(NOTICE "${object}: one unity batch holds files of the sub-folders ${shown_subfolders} of \
${library_dir}: qvr_unity (cmake/Quorvane.cmake) must batch them by sub-folder")
                math(EXPR faults "${faults} + 1")
                continue()
            endif()
            list(FIND order "${subfolders}" position)
            if(position LESS 0)
                continue() # a file outside the order: LayerIncludes names it
            endif()
            list(APPEND objects "${object}")
            set(position_of_${object} ${position})
            set(sources_of_${object} "${sources}")
            qvr_symbols("${object}" -g --defined-only)
            foreach(pair IN LISTS symbols)
                # Only a strong definition is the place of a symbol: an inline function or a
                # template's instance is defined weakly by every object that uses it.
                if(pair MATCHES "^([^ ]+) [TDBRCGS]$")
                    set(defined_at_${CMAKE_MATCH_1} "${object}")
                endif()
            endforeach()
        endforeach()
    endforeach()

    foreach(object IN LISTS objects)
        set(position ${position_of_${object}})
        list(GET order ${position} subfolder)
        qvr_symbols("${object}" -u)
        foreach(pair IN LISTS symbols)
            string(REGEX REPLACE " [A-Za-z]$" "" symbol "${pair}")
            set(definer "${defined_at_${symbol}}")
            if(NOT definer OR position_of_${definer} LESS_EQUAL position)
                continue()
            endif()
            list(GET order ${position_of_${definer}} later)
            qvr_readable("${symbol}")
            qvr_files_naming("${name}" ${sources_of_${object}})
            set(users "${naming}")
            qvr_files_naming("${name}" ${sources_of_${definer}})
            message(NOTICE "${users}: uses ${readable}, which ${naming} defines, but ${later} comes after \
${subfolder} in the order of ${library_dir}'s sub-folders, ${shown_order} (${where_order}): a sub-folder links \
only itself and those before it: define it in ${subfolder} or a sub-folder before it, or move the code that uses \
it up to ${later} or after it")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} use(s) of a symbol defined in a later sub-folder, or object(s) that cannot be \
told apart by sub-folder: move the definition down or the use up")
endif()
