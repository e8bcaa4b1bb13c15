# The shipped files check on a program folder and an installation of its own: an installation
# that holds every file passes, whatever the build's programs and hidden files; a file left out
# or installed with other bytes fails, named.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckShippedFiles.cmake> -P CheckShippedFilesTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${QVR_WORK_DIR})
set(program ${QVR_WORK_DIR}/build/bin)
set(installed ${QVR_WORK_DIR}/install)
set(products ${QVR_WORK_DIR}/build/products.txt)
file(WRITE ${products} "qvr\ntest_prova\n")
foreach(file qvr test_prova .qvr-chiusure modello.ini help/index.htm data/Lega.qvr)
    file(WRITE ${program}/${file} "${file}\n")
endforeach()
# The installation holds the program and the files, not the test program nor the hidden record.
foreach(file qvr modello.ini help/index.htm data/Lega.qvr)
    file(WRITE ${installed}/bin/${file} "${file}\n")
endforeach()

function(run expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -DQVR_PROGRAM_DIR=${program} -DQVR_INSTALL_DIR=${installed}
        -DQVR_BUILD_PRODUCTS=${products} -P ${QVR_CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(FIND "${out}" "${expected}" found)
    if(expected STREQUAL "" AND NOT rc EQUAL 0)
        message(FATAL_ERROR "a complete installation should pass, but the check failed:\n${out}")
    elseif(NOT expected STREQUAL "" AND (rc EQUAL 0 OR found LESS 0))
        message(FATAL_ERROR "the check should report \"${expected}\", but gave (${rc}):\n${out}")
    endif()
endfunction()

run("")
file(REMOVE ${installed}/bin/help/index.htm)
run("bin/help/index.htm: the program folder holds it and the installation leaves it out. A file of the program \
folder's list is written and installed from its row in FileCartellaProgramma() (data/Programma/FileCartellaProgramma.cpp)")
run("a file nothing writes any longer was left by an earlier build: delete it (rm ${program}/help/index.htm)")
file(WRITE ${installed}/bin/help/index.htm "help/index.htm\n")
file(WRITE ${installed}/bin/data/Lega.qvr "another league\n")
run("bin/data/Lega.qvr: the installed file differs from the one the build wrote")
