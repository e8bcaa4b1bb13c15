# Checks that the lines changed since a fixed commit follow the house style of .clang-format:
# the C++ lines that differ between the work tree and the commit named in cmake/FormatBase.txt,
# committed and uncommitted ones alike. A commit cannot move that base, so what lands on main is
# checked on main and in CI's fresh clone of it as in the change's own work tree; a line nobody
# has touched since stays as it is, and the tree is not reformatted at once. A branch that left
# main before the base is checked from where it left (`git merge-base HEAD <base>`), so it
# answers only for its own lines. Without the file the base is where the change left main
# (`git merge-base HEAD main`, or origin/main in a clone without the branch). A file moved since
# the base is compared with what it was before the move.
#
#   cmake -DQVR_SOURCE_DIR=<sources> [-DQVR_BASE=<commit>] -P CheckFormat.cmake
#
# Its failure shows what clang-format would make of the lines and the command that does it: the
# same script with -DQVR_FORMAT=ON, which formats those lines, and only those, in the work tree
# (git clang-format given the same base, its moves made in it). Without QVR_SOURCE_DIR the sources
# are the folder above this script's. Format mode needs the change staged (git add -A): git
# clang-format sees no file git does not track, and refuses one with unstaged changes.
cmake_minimum_required(VERSION 3.25)
if(NOT QVR_SOURCE_DIR)
    set(QVR_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
get_filename_component(QVR_SOURCE_DIR ${QVR_SOURCE_DIR} ABSOLUTE)

find_program(git NAMES git)
find_program(clang_format NAMES clang-format-14 clang-format)
find_program(git_clang_format NAMES git-clang-format-14 git-clang-format)
if(NOT git OR NOT clang_format OR NOT git_clang_format)
    message(FATAL_ERROR "the format check needs git, clang-format and git-clang-format (scripts/deps.sh installs them)")
endif()

execute_process(COMMAND ${git} rev-parse --is-inside-work-tree WORKING_DIRECTORY ${QVR_SOURCE_DIR}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(NOTICE "${QVR_SOURCE_DIR} is no git work tree: there is no change to check")
    return()
endif()

set(base ${QVR_BASE})
set(base_file ${QVR_SOURCE_DIR}/cmake/FormatBase.txt)
if(NOT base AND EXISTS ${base_file})
    file(STRINGS ${base_file} fixed LIMIT_COUNT 1)
    string(STRIP "${fixed}" fixed)
    execute_process(COMMAND ${git} merge-base HEAD ${fixed} WORKING_DIRECTORY ${QVR_SOURCE_DIR}
        RESULT_VARIABLE rc OUTPUT_VARIABLE base OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT rc EQUAL 0)
        message(NOTICE "The commit ${fixed} of cmake/FormatBase.txt, from which every changed line is checked, \
is not in this clone's history (a shallow clone?): fetch the whole history (git fetch --unshallow) and run again.")
        message(FATAL_ERROR "the base of the format check is not in this clone: see above")
    endif()
endif()
if(NOT base)
    foreach(branch main origin/main)
        execute_process(COMMAND ${git} merge-base HEAD ${branch} WORKING_DIRECTORY ${QVR_SOURCE_DIR}
            RESULT_VARIABLE rc OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(rc EQUAL 0)
            set(base ${found})
            break()
        endif()
    endforeach()
endif()
if(NOT base)
    message(NOTICE "no main branch to compare with: there is no change to check")
    return()
endif()

# git-clang-format does not follow a moved file: every line of it would count as changed. So the
# comparison is made with the base as it would be had the moves since been made there, a commit of
# its own that holds each moved file's old text under its new name: a file moved as it is counts as
# unchanged, one moved and edited as changed where it was edited. The moves are read commit by
# commit since the base, then the uncommitted ones, so a move is found however much the file
# changed before or after it.
execute_process(COMMAND ${git} -c core.quotePath=false log -M --diff-filter=R --name-status --format= --reverse
    ${base}..HEAD -- WORKING_DIRECTORY ${QVR_SOURCE_DIR} OUTPUT_VARIABLE committed ERROR_QUIET)
execute_process(COMMAND ${git} -c core.quotePath=false diff -M --diff-filter=R --name-status HEAD --
    WORKING_DIRECTORY ${QVR_SOURCE_DIR} OUTPUT_VARIABLE uncommitted ERROR_QUIET)
string(REGEX MATCHALL "R[0-9]*\t[^\t\n]*\t[^\n]*" moves "${committed}${uncommitted}")
set(compared ${base})
if(moves)
    # Where each file of the base is now (a file moved twice takes its last place); a file made
    # after the base and then moved has no old text, and all of it is new.
    set(moved_files "")
    foreach(move IN LISTS moves)
        string(REGEX REPLACE "^R[0-9]*\t([^\t]*)\t(.*)$" "\\1" from "${move}")
        string(REGEX REPLACE "^R[0-9]*\t([^\t]*)\t(.*)$" "\\2" to "${move}")
        set(origin "")
        foreach(file IN LISTS moved_files)
            if(now_${file} STREQUAL from)
                set(origin ${file})
            endif()
        endforeach()
        if(origin STREQUAL "")
            list(APPEND moved_files "${from}")
            set(origin "${from}")
        endif()
        set(now_${origin} "${to}")
    endforeach()
    set(entries "")
    foreach(file IN LISTS moved_files)
        execute_process(COMMAND ${git} ls-tree ${base} -- ${file} WORKING_DIRECTORY ${QVR_SOURCE_DIR}
            OUTPUT_VARIABLE old OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(old MATCHES "^([0-9]+) blob ([0-9a-f]+)\t")
            string(APPEND entries "0 0000000000000000000000000000000000000000\t${file}\n\
${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\t${now_${file}}\n")
        endif()
    endforeach()
    execute_process(COMMAND ${git} rev-parse --git-path qvr-format-moves WORKING_DIRECTORY ${QVR_SOURCE_DIR}
        OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(scratch "${scratch}" ABSOLUTE BASE_DIR ${QVR_SOURCE_DIR})
    file(WRITE ${scratch}.entries "${entries}")
    set(in_scratch ${CMAKE_COMMAND} -E env GIT_INDEX_FILE=${scratch}.index GIT_AUTHOR_NAME=format-check
        GIT_AUTHOR_EMAIL=format-check@invalid GIT_COMMITTER_NAME=format-check GIT_COMMITTER_EMAIL=format-check@invalid)
    # In a scratch index: the base, its files moved, written as a tree, then as a commit of that
    # tree (each step's output, the last one's the commit, is the next one's TREE).
    set(made "")
    foreach(step "read-tree ${base}" "update-index --index-info" "write-tree" "commit-tree TREE -m moves")
        string(REPLACE "TREE" "${made}" step "${step}")
        separate_arguments(step)
        execute_process(COMMAND ${in_scratch} ${git} ${step} WORKING_DIRECTORY ${QVR_SOURCE_DIR}
            INPUT_FILE ${scratch}.entries RESULT_VARIABLE rc OUTPUT_VARIABLE made
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            file(REMOVE ${scratch}.entries ${scratch}.index)
            message(FATAL_ERROR "git ${step} failed (${rc}) on the base with the change's moves:\n${err}")
        endif()
    endforeach()
    file(REMOVE ${scratch}.entries ${scratch}.index)
    set(compared ${made})
endif()

if(QVR_FORMAT)
    execute_process(COMMAND ${git_clang_format} --binary ${clang_format} --extensions h,cpp,c ${compared} --
        WORKING_DIRECTORY ${QVR_SOURCE_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(NOTICE "${out}${err}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "git-clang-format failed (${rc}), saying why above: a file with unstaged changes is \
staged first (git add -A; not git stash, whose list every worktree of the clone shares); a lock on its index \
(clang-format-index.lock) is the format check's, running at the same time")
    endif()
    return()
endif()

execute_process(COMMAND ${git_clang_format} --binary ${clang_format} --diff --extensions h,cpp,c ${compared} --
    WORKING_DIRECTORY ${QVR_SOURCE_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# git-clang-format 14 leaves with 0 whether or not it would change a line: its diff tells.
if(NOT rc EQUAL 0 AND NOT rc EQUAL 1)
    message(FATAL_ERROR "git-clang-format failed (${rc}):\n${out}${err}")
endif()
string(FIND "${out}" "diff --git" at)
if(at LESS 0)
    return()
endif()
# The command is this script in format mode, named from the sources' folder when it is theirs.
get_filename_component(own_sources ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(own_sources STREQUAL QVR_SOURCE_DIR)
    file(RELATIVE_PATH script ${QVR_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
    set(command "cmake -DQVR_FORMAT=ON -P ${script}")
else()
    set(command "cmake -DQVR_SOURCE_DIR=${QVR_SOURCE_DIR} -DQVR_FORMAT=ON -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
message(NOTICE "Lines changed since ${base} are not in the house style (.clang-format); clang-format \
would make them:\n\n${out}\nTo format them, and only them, stage the change and run in ${QVR_SOURCE_DIR}:\n\n    \
git add -A && ${command}\n\nthen look at the result (git diff) and commit it.")
message(FATAL_ERROR "lines changed since ${base} are not formatted: see above")
