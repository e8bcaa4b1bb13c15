# qvr_check_cases(<cases variable> <source> <before> <after> <check's name>): runs the check ${QVR_CHECK}
# on the map ${map} and the tree ${src} once for each case of the list <cases variable> names, pairs
# of a text and a fragment of the report the check must give for it ("" for a text the check
# must accept). Each text is written to ${src}/<source> between <before> and <after>. Every case
# that is not reported as it should is printed, and the script fails at the end.
# qvr_check_tree(<library> <source>...): a tree of its own, emptied, in ${QVR_WORK_DIR}: sets `src`
# to its folder and `map` to a layer map in which the one library <library> holds the <source>s
# (paths in `src`).
# qvr_report_as_expected(<what> <expected> <rc> <output>): when the check's report on <what>, its
# exit code <rc> and its <output>, is not the one expected (a pass for an <expected> of "", else a
# failure whose output holds <expected>), prints why and sets `failed` to 1 in the caller.
function(qvr_check_tree library)
    file(REMOVE_RECURSE ${QVR_WORK_DIR})
    set(src ${QVR_WORK_DIR}/src)
    set(map ${QVR_WORK_DIR}/layer-sources.cmake)
    list(TRANSFORM ARGN PREPEND "\"${src}/" OUTPUT_VARIABLE quoted)
    list(TRANSFORM quoted APPEND "\"")
    list(JOIN quoted " " quoted)
    file(WRITE ${map} "set(QVR_LAYER_LIBRARIES ${library})\nset(QVR_LAYER_SOURCES_${library} ${quoted})\n")
    set(src ${src} PARENT_SCOPE)
    set(map ${map} PARENT_SCOPE)
endfunction()

function(qvr_report_as_expected what expected rc output)
    string(FIND "${output}" "${expected}" found)
    if(expected STREQUAL "" AND NOT rc EQUAL 0)
        message(NOTICE "[${what}] should pass, but the check failed:\n${output}")
        set(failed 1 PARENT_SCOPE)
    elseif(NOT expected STREQUAL "" AND (rc EQUAL 0 OR found LESS 0))
        message(NOTICE "[${what}] should fail with \"${expected}\", but the check gave (${rc}):\n${output}")
        set(failed 1 PARENT_SCOPE)
    endif()
endfunction()

function(qvr_check_cases cases_variable source before after name)
    list(LENGTH ${cases_variable} length)
    math(EXPR last "${length} - 1")
    set(failed 0)
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET ${cases_variable} ${i} text)
        list(GET ${cases_variable} ${j} expected)
        file(WRITE ${src}/${source} "${before}${text}${after}")
        execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_LAYER_MAP=${map} -DQVR_SOURCE_DIR=${src} -P ${QVR_CHECK}
            RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        qvr_report_as_expected("${text}" "${expected}" "${rc}" "${out}")
    endforeach()
    if(failed)
        message(FATAL_ERROR "the ${name} does not report as it should")
    endif()
endfunction()
