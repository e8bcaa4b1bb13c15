# The format check on a repository of its own: a main branch whose file is not in the house
# style, and a change on top of it. A line the change touches out of the style fails with what
# clang-format makes of it and the command that formats it; the untouched lines never do; the
# change formatted by that command passes. Once main records a base (cmake/FormatBase.txt), a
# line out of the style committed on main itself fails too, there and in a fresh clone of it.
# Last, a newcomer's change made after a file moved on main: the guide's formatting command
# (CONTRIBUTING.md) touches the change's own file and no other.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckFormat.cmake> -DQVR_STYLE=<.clang-format>
#         -DQVR_GUIDE=<CONTRIBUTING.md> -P CheckFormatTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(git NAMES git REQUIRED)
find_program(sh NAMES sh REQUIRED)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(repo ${QVR_WORK_DIR}/repo)
file(MAKE_DIRECTORY ${repo})
function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${repo} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
endfunction()
function(check expect_pass fragment what)
    if(NOT checked)
        set(checked ${repo})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_SOURCE_DIR=${checked} -P ${checked}/cmake/CheckFormat.cmake
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "${fragment}" found)
    if(expect_pass AND NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}: the check should pass, but gave:\n${out}")
    elseif(NOT expect_pass AND (rc EQUAL 0 OR found LESS 0))
        message(FATAL_ERROR "${what}: the check should fail with \"${fragment}\", but gave (${rc}):\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
# run_shell(<command line> <what>): runs the line as a shell does in the repository, the cmake
# that runs this test first on the path.
get_filename_component(cmake_folder ${CMAKE_COMMAND} DIRECTORY)
function(run_shell line what)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${cmake_folder}:$ENV{PATH}" ${sh} -c "${line}"
        WORKING_DIRECTORY ${repo} RESULT_VARIABLE rc OUTPUT_VARIABLE shown ERROR_VARIABLE shown)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what}: `${line}` failed (${rc}):\n${shown}")
    endif()
endfunction()
# run_printed(<what>): runs the command the last check's failure names.
function(run_printed what)
    if(NOT out MATCHES "\n    (git add -A && [^\n]+)\n")
        message(FATAL_ERROR "${what}: the failure names no command that formats the lines:\n${out}")
    endif()
    run_shell("${CMAKE_MATCH_1}" "${what}")
endfunction()
# check_untouched_left_out(<what>): the report of the last check names no line the change left as it
# was (`a+b` of main, which clang-format makes `a + b`).
function(check_untouched_left_out what)
    string(FIND "${out}" "a + b" untouched)
    if(untouched GREATER_EQUAL 0)
        message(FATAL_ERROR "${what}: a line the change did not touch was reported:\n${out}")
    endif()
endfunction()
# check_untouched_kept(<file> <what>): the formatting left that line of <file> as it was.
function(check_untouched_kept file what)
    file(READ ${repo}/${file} text)
    string(FIND "${text}" "return a+b;" kept)
    if(kept LESS 0)
        message(FATAL_ERROR "${what}: the formatting reached a line the change did not touch:\n${text}")
    endif()
endfunction()

set(git_user -c user.name=prova -c user.email=prova@example.invalid)
run(${git} init -q -b main)
file(COPY ${QVR_STYLE} DESTINATION ${repo})
file(COPY ${QVR_CHECK} DESTINATION ${repo}/cmake)
# Main holds a line out of the style that no change touches.
file(WRITE ${repo}/Prova.cpp "int somma(int a, int b)\n{\n    return a+b;\n}\n\nint doppio(int a)\n{\n    return 2 * a;\n}\n")
run(${git} add -A)
run(${git} ${git_user} commit -q -m main)
check(TRUE "" "main itself")

run(${git} checkout -q -b lavoro)
file(WRITE ${repo}/Prova.cpp "int somma(int a, int b)\n{\n    return a+b;\n}\n\nint doppio(int a)\n{\n      return 2*a;\n}\n")
check(FALSE "+    return 2 * a;" "a touched line, uncommitted")
check(FALSE "\n    git add -A && cmake -DQVR_FORMAT=ON -P cmake/CheckFormat.cmake\n" "the command to run")
run(${git} ${git_user} commit -q -am lavoro)
check(FALSE "+    return 2 * a;" "a touched line, committed")
check_untouched_left_out("a touched line, committed")

# The command the failure names formats the touched line only.
run_printed("the change")
check(TRUE "" "the change once formatted")
check_untouched_kept(Prova.cpp "the change once formatted")

# Main records the commit it is at as the base, then a line out of the style lands on main
# itself, as every change here lands.
run(${git} ${git_user} commit -q -am "lavoro formattato")
run(${git} checkout -q main)
run(${git} merge -q --ff-only lavoro)
execute_process(COMMAND ${git} rev-parse HEAD WORKING_DIRECTORY ${repo} OUTPUT_VARIABLE base
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE ${repo}/cmake/FormatBase.txt "${base}\n")
run(${git} add -A)
run(${git} ${git_user} commit -q -m "base del formato")
check(TRUE "" "main at its base")
file(APPEND ${repo}/Prova.cpp "\nint triplo(int a)\n{\n    return 3*a;\n}\n")
run(${git} ${git_user} commit -q -am "arriva su main")
check(FALSE "+    return 3 * a;" "a line committed on main")
check(FALSE "-DQVR_FORMAT=ON" "the command to run on main")

# CI's fresh clone holds what main holds, the base included; a shallow one lacks the base.
run(${git} clone -q ${repo} ${QVR_WORK_DIR}/clone)
set(checked ${QVR_WORK_DIR}/clone)
check(FALSE "+    return 3 * a;" "a line committed on main, in a fresh clone")
run(${git} clone -q --depth 1 file://${repo} ${QVR_WORK_DIR}/shallow)
set(checked ${QVR_WORK_DIR}/shallow)
check(FALSE "is not in this clone's history" "a shallow clone")

set(checked ${repo})
check(FALSE "+    return 3 * a;" "a line committed on main")
run_printed("main")
check(TRUE "" "main once formatted")

# A file moved since the base counts as touched only where it is edited: moved as it is, its line
# out of the style passes; moved and edited, the edited line fails and the command the failure
# names formats that line only.
run(${git} ${git_user} commit -q -am "main formattato")
file(MAKE_DIRECTORY ${repo}/altrove)
run(${git} mv Prova.cpp altrove/Prova.cpp)
check(TRUE "" "a file moved as it is")
file(WRITE ${repo}/altrove/Prova.cpp "int somma(int a, int b)\n{\n    return a+b;\n}\n\nint doppio(int a)\n{\n    return 3*a;\n}\n")
check(FALSE "+    return 3 * a;" "an edited line of a moved file")
check_untouched_left_out("an edited line of a moved file")
run_printed("the moved file")
check(TRUE "" "the moved file once formatted")
check_untouched_kept(altrove/Prova.cpp "the moved file once formatted")
run(${git} ${git_user} commit -q -am "spostato")
check(TRUE "" "the moved file, committed")

# A newcomer's change after that move: a new file with a line out of the style. The guide's
# formatting command, its `sh` line that names clang-format or this check, formats that file and
# leaves the moved one, whose untouched line is out of the style, as it is.
file(STRINGS ${QVR_GUIDE} guide)
set(fence "")
set(command "")
foreach(line IN LISTS guide)
    if(line MATCHES "^```(.*)$")
        set(fence "${CMAKE_MATCH_1}")
    elseif(fence STREQUAL "sh" AND line MATCHES "clang-format|CheckFormat" AND command STREQUAL "")
        set(command "${line}")
    endif()
endforeach()
if(command STREQUAL "")
    message(FATAL_ERROR "${QVR_GUIDE} gives no formatting command (an `sh` line naming clang-format or CheckFormat)")
endif()
file(WRITE ${repo}/Nuovo.cpp "int nuovo(int a)\n{\n    return 4*a;\n}\n")
run(${git} add -A)
check(FALSE "+    return 4 * a;" "the newcomer's file")
run_shell("${command}" "the guide's formatting command")
execute_process(COMMAND ${git} diff --name-only WORKING_DIRECTORY ${repo} OUTPUT_VARIABLE touched
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT touched STREQUAL "Nuovo.cpp")
    string(REPLACE "\n" ", " touched "${touched}")
    message(FATAL_ERROR "the guide's formatting command, `${command}`, touched ${touched}, where the change \
holds Nuovo.cpp alone: it must format the change's lines and no other")
endif()
check(TRUE "" "the newcomer's file once formatted by the guide's command")
check_untouched_kept(altrove/Prova.cpp "the guide's formatting command")
