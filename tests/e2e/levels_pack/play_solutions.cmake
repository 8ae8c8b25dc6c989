# Plays the solver's solution of LEVEL of PACK, as `velmora levels solve` writes it
# (the swipes with the waits they needed in the game), with `velmora levels play`,
# which builds the level as it stands. The run must end in the win stage with no
# car left on the board.
#
#   cmake -DVELMORA=... -DPACK=... -DLEVEL=150 -DWORK=dir -P play_solutions.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${VELMORA}" levels solve "${PACK}" --level ${LEVEL}
                OUTPUT_VARIABLE solution ERROR_VARIABLE solve_err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "level ${LEVEL}: the solver failed (${rc}): ${solution}${solve_err}")
endif()
file(WRITE "${WORK}/solution.script" "${solution}")

execute_process(COMMAND "${VELMORA}" levels play "${PACK}" --level ${LEVEL} --script "${WORK}/solution.script"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(WRITE "${WORK}/output.jsonl" "${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "level ${LEVEL}: the run failed (${rc}): ${err}")
endif()

# The solution ends with a `state` line; the final state line repeats it.
string(REPLACE "\n" ";" lines "${out}")
set(last "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\\{\"type\":\"state\"")
        set(last "${line}")
    endif()
endforeach()
if(last STREQUAL "")
    message(FATAL_ERROR "level ${LEVEL}: no state line (output in ${WORK})")
endif()
string(JSON actual GET "${last}" ActualLevelID)
string(JSON won GET "${last}" WinStage)
string(JSON cars LENGTH "${last}" cars)
if(NOT actual EQUAL LEVEL OR NOT won OR NOT cars EQUAL 0)
    message(FATAL_ERROR "level ${LEVEL}: the solution ended with ActualLevelID ${actual}, "
                        "WinStage ${won}, ${cars} cars on the board (output in ${WORK})")
endif()
message(STATUS "level ${LEVEL}: won")
