# Plays SCRIPT (NAME.script) with `velmora play --headless` on a fresh data
# directory under WORK, with the rest of the command line from the script's
# header (`# args: ...`). Sets: name, dir, data, out, err, status, and
# expected_exit (from `# exit: N`, 0 when absent). A script whose header says
# `# data of: OTHER` plays on the data directory OTHER's run left, as a second
# start of the same install.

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
    elseif(line MATCHES "^# data of: *([A-Za-z0-9_]+)")
        set(data_of "${CMAKE_MATCH_1}")
    endif()
endforeach()

if(data_of)
    set(data "${WORK}/${data_of}.data")
    if(NOT EXISTS "${data}")
        message(FATAL_ERROR "${name}: the run of ${data_of} left no data directory at ${data}")
    endif()
else()
    set(data "${WORK}/${name}.data")
    file(REMOVE_RECURSE "${data}")
endif()
execute_process(
    COMMAND "${VELMORA}" play --headless --script "${name}.script" --data-dir "${data}" ${args}
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
