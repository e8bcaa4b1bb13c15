# Checks that an installation holds every file the build writes into the program folder:
# whatever lies in the build's program folder (build/bin), the build's own programs and
# libraries and the hidden files apart (the engine's records of its clean closes), is in the
# installed program folder with the same bytes. A file a generator of data/ writes is installed
# from the generator's list; any other needs its install line in data/CMakeLists.txt, which is
# what this check finds missing, unless nothing writes the file any longer and an earlier build
# left it there: the report says the three.
#
#   cmake -DQVR_PROGRAM_DIR=<build>/bin -DQVR_INSTALL_DIR=<folder> -DQVR_BUILD_PRODUCTS=<file>
#         [-DQVR_BUILD_DIR=<build>] -P CheckShippedFiles.cmake
#
# QVR_BUILD_PRODUCTS names the build's programs and libraries, one a line (configure writes it:
# qvr_shipped_files_tests() in cmake/Quorvane.cmake). With QVR_BUILD_DIR the build is first
# installed into QVR_INSTALL_DIR, emptied before; without, QVR_INSTALL_DIR is taken as it is.
# Each fault is one line naming the file; any fault fails.
cmake_minimum_required(VERSION 3.25)

if(DEFINED QVR_BUILD_DIR)
    file(REMOVE_RECURSE ${QVR_INSTALL_DIR})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${QVR_BUILD_DIR} --prefix ${QVR_INSTALL_DIR}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the installation of ${QVR_BUILD_DIR} failed:\n${out}")
    endif()
endif()

file(STRINGS ${QVR_BUILD_PRODUCTS} products)
set(installed ${QVR_INSTALL_DIR}/bin)
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${QVR_PROGRAM_DIR} ${QVR_PROGRAM_DIR}/*)
list(SORT entries)
set(faults 0)
set(checked 0)
foreach(entry IN LISTS entries)
    string(REGEX MATCH "^[^/]+" top "${entry}")
    if(entry MATCHES "(^|/)\\." OR top IN_LIST products)
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    if(NOT EXISTS ${installed}/${entry})
        message(NOTICE "bin/${entry}: the program folder holds it and the installation leaves it out. A file of \
the program folder's list is written and installed from its row in FileCartellaProgramma() \
(data/Programma/FileCartellaProgramma.cpp): give it one; a file another command of data/CMakeLists.txt puts there \
needs an install line beside that command; a file nothing writes any longer was left by an earlier build: \
delete it (rm ${QVR_PROGRAM_DIR}/${entry})")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(SHA256 ${QVR_PROGRAM_DIR}/${entry} built)
    file(SHA256 ${installed}/${entry} copy)
    if(NOT built STREQUAL copy)
        message(NOTICE "bin/${entry}: the installed file differs from the one the build wrote")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "${QVR_PROGRAM_DIR} holds no file the build ships: is the build done?")
endif()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} of the ${checked} files of the program folder are not installed as the build \
wrote them")
endif()
