# Plays one end-to-end script and compares the output with the expected files.
# Inputs: VELMORA (the program), SCRIPT (NAME.script), WORK (a scratch folder).

get_filename_component(name "${SCRIPT}" NAME_WE)
get_filename_component(dir "${SCRIPT}" DIRECTORY)
file(STRINGS "${SCRIPT}" header LIMIT_COUNT 5)
set(args "")
set(expected_exit 0)
foreach(line IN LISTS header)
    if(line MATCHES "^# args:(.*)$")
        separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^# exit: *([0-9]+)")
        set(expected_exit "${CMAKE_MATCH_1}")
    endif()
endforeach()

set(data "${WORK}/${name}.data")
file(REMOVE_RECURSE "${data}")
execute_process(
    COMMAND "${VELMORA}" play --headless --script "${name}.script" --data-dir "${data}" ${args}
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)

if(DEFINED ENV{VELMORA_E2E_UPDATE})
    file(WRITE "${dir}/${name}.expected" "${out}")
    if(err OR EXISTS "${dir}/${name}.stderr")
        file(WRITE "${dir}/${name}.stderr" "${err}")
    endif()
endif()

set(faults "")
if(NOT status STREQUAL expected_exit)
    string(APPEND faults "exit status ${status}, expected ${expected_exit}\n")
endif()
file(READ "${dir}/${name}.expected" expected_out)
if(NOT out STREQUAL expected_out)
    file(WRITE "${WORK}/${name}.actual" "${out}")
    string(APPEND faults "standard output differs from ${name}.expected: see ${WORK}/${name}.actual\n")
endif()
if(EXISTS "${dir}/${name}.stderr")
    file(READ "${dir}/${name}.stderr" expected_err)
    if(NOT err STREQUAL expected_err)
        file(WRITE "${WORK}/${name}.actual-stderr" "${err}")
        string(APPEND faults "standard error differs from ${name}.stderr: see ${WORK}/${name}.actual-stderr\n")
    endif()
elseif(err)
    string(APPEND faults "unexpected standard error:\n${err}")
endif()
if(faults)
    message(FATAL_ERROR "${name}:\n${faults}")
endif()
