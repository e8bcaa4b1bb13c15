# Checks that every program of the installation is built after the generators of the program
# folder's files, so that a program built alone (`cmake --build build --target qvrload` in a build
# folder made anew) finds beside itself the files it reads there. It asks the build's own graph,
# Ninja's: what each program needs before it, every step below it included.
#
#   cmake -DQVR_BUILD_DIR=<build> -DQVR_NINJA=<ninja> -DQVR_PROGRAMS=<targets> -DQVR_GENERATORS=<target,...> -P CheckProgramsWaitForTheirFiles.cmake
#
# Each program that does not wait for a generator is one line naming both; any fails.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" generators "${QVR_GENERATORS}")
set(faults 0)
foreach(program IN LISTS QVR_PROGRAMS)
    execute_process(COMMAND ${QVR_NINJA} -C ${QVR_BUILD_DIR} -t inputs ${program}
        RESULT_VARIABLE rc OUTPUT_VARIABLE inputs ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ninja -t inputs ${program} failed (${rc}):\n${err}")
    endif()
    foreach(generator IN LISTS generators)
        if(NOT inputs MATCHES "(^|\n|/)${generator}(\n|$)")
            message(NOTICE "${program} is built without waiting for ${generator}: built alone, it finds none of that \
generator's files beside it. Name it in `qvr_programmi` of data/CMakeLists.txt, whose programs wait for the \
generators of the program folder")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} generator(s) of the program folder that a program of the installation does not \
wait for: see above")
endif()
