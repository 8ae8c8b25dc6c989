# Plays the solver's solutions of LEVELS (a list of consecutive levels of PACK) in one
# headless run: the first level from a fresh data directory, each next one after a
# click on the win dialog's next-level button. Each level must end in the win stage
# with no car left on the board.
#
#   cmake -DVELMORA=... -DPACK=... -DLEVELS="150;151" -DWORK=dir -P play_solutions.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
list(GET LEVELS 0 first)

set(script "")
set(index 0)
foreach(level IN LISTS LEVELS)
    execute_process(COMMAND "${VELMORA}" levels solve "${PACK}" --level ${level}
                    OUTPUT_VARIABLE solution ERROR_VARIABLE solve_err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "level ${level}: the solver failed (${rc}): ${solution}${solve_err}")
    endif()
    if(index GREATER 0)
        # The win dialog comes up after the coin rain; go on to the next level,
        # past the interstitial that comes with it.
        string(APPEND script "wait 4\nclick NextButton\nad close\n")
    endif()
    string(APPEND script "${solution}")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${WORK}/solution.script" "${script}")

execute_process(COMMAND "${VELMORA}" play --headless --skip-splash --level ${first} --seed 1
                        --script "${WORK}/solution.script" --data-dir "${WORK}/data"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(WRITE "${WORK}/output.jsonl" "${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "levels ${LEVELS}: the run failed (${rc}): ${err}")
endif()

# Every `state` line the solutions end with must show the level won and the board empty.
string(REPLACE "\n" ";" lines "${out}")
set(wins 0)
set(index 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^\\{\"type\":\"state\"")
        continue()
    endif()
    list(LENGTH LEVELS expected)
    if(wins EQUAL expected)
        break()  # the final state line repeats the last one
    endif()
    list(GET LEVELS ${wins} level)
    string(JSON actual GET "${line}" ActualLevelID)
    string(JSON won GET "${line}" WinStage)
    string(JSON cars LENGTH "${line}" cars)
    if(NOT actual EQUAL level OR NOT won OR NOT cars EQUAL 0)
        message(FATAL_ERROR "level ${level}: the solution ended with ActualLevelID ${actual}, "
                            "WinStage ${won}, ${cars} cars on the board (output in ${WORK})")
    endif()
    math(EXPR wins "${wins} + 1")
endforeach()
list(LENGTH LEVELS expected)
if(NOT wins EQUAL expected)
    message(FATAL_ERROR "levels ${LEVELS}: only ${wins} of ${expected} levels reached their state line")
endif()
message(STATUS "levels ${LEVELS}: won")
