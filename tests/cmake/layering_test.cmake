# Configures a copy of a small project laid out as ours, once clean and once with
# each kind of fault, and checks that only the clean one configures.

function(configure_case name expected_status)
    set(source "${WORK}/${name}")
    file(REMOVE_RECURSE "${source}" "${source}-build")
    file(COPY "${FIXTURE}/" DESTINATION "${source}")
    if(name STREQUAL "include")
        file(WRITE "${source}/src/platform/middle/middle.h" "#pragma once\n#include \"game/game.h\"\n")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}-build" -G "${GENERATOR}"
                "-DHELPERS=${HELPERS}" "-DFAULT=${name}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expected_status EQUAL 0 AND NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: the configuration failed:\n${err}")
    endif()
    if(NOT expected_status EQUAL 0 AND status EQUAL 0)
        message(FATAL_ERROR "${name}: the configuration succeeded")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
    foreach(expected IN LISTS ARGN)
        if(NOT err MATCHES "${expected}")
            message(FATAL_ERROR "${name}: expected '${expected}' in:\n${err}")
        endif()
    endforeach()
endfunction()

configure_case(clean 0)
configure_case(link 1 "velmora_base links velmora_game \\(src/game\\)"
               "velmora_middle links velmora_game \\(src/game\\) through velmora_base")
configure_case(include 1 "src/platform/middle/middle.h: #include \"game/game.h\"")
