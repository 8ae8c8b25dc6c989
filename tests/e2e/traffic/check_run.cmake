# Plays one traffic script and checks its output. Inputs: VELMORA (the program),
# SCRIPT (NAME.script), WORK (a scratch folder).
#
# The script's header gives the rest of the command line:
#   # args: --levels levels/win.json --seed 1 --development
#
# NAME.checks holds one check a line (`#` starts a comment):
#   has REGEX       some output line matches
#   lacks REGEX     no output line matches
#   count N REGEX   exactly N output lines match
#   final REGEX     the last state line matches
#   sha256 HEX      the hash of the last state line followed by the saved
#                   preference file; VELMORA_E2E_UPDATE=1 rewrites it
#   events NAME...  the data directory's events.jsonl holds exactly these
#                   analytics events, in order (none: no file, or an empty one)

include("${CMAKE_CURRENT_LIST_DIR}/../play_script.cmake")
file(WRITE "${WORK}/${name}.actual" "${out}")

set(faults "")
if(NOT status EQUAL 0)
    string(APPEND faults "exit status ${status}: ${err}\n")
endif()

# One list entry per output line; semicolons inside JSON would split entries.
string(REPLACE ";" "," flat "${out}")
string(REPLACE "\n" ";" lines "${flat}")
set(final "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\\{\"type\":\"state\"")
        set(final "${line}")
    endif()
endforeach()

file(STRINGS "${dir}/${name}.checks" checks)
set(rewritten "")
foreach(check IN LISTS checks)
    set(keep "${check}")
    if(check MATCHES "^(has|lacks) (.*)$")
        set(kind "${CMAKE_MATCH_1}")
        set(regex "${CMAKE_MATCH_2}")
        set(found FALSE)
        foreach(line IN LISTS lines)
            if(line MATCHES "${regex}")
                set(found TRUE)
                break()
            endif()
        endforeach()
        if(kind STREQUAL "has" AND NOT found)
            string(APPEND faults "no output line matches: ${regex}\n")
        elseif(kind STREQUAL "lacks" AND found)
            string(APPEND faults "an output line matches: ${regex}\n")
        endif()
    elseif(check MATCHES "^count ([0-9]+) (.*)$")
        set(want "${CMAKE_MATCH_1}")
        set(regex "${CMAKE_MATCH_2}")
        set(n 0)
        foreach(line IN LISTS lines)
            if(line MATCHES "${regex}")
                math(EXPR n "${n} + 1")
            endif()
        endforeach()
        if(NOT n EQUAL want)
            string(APPEND faults "${n} output lines match, expected ${want}: ${regex}\n")
        endif()
    elseif(check MATCHES "^final (.*)$")
        if(NOT final MATCHES "${CMAKE_MATCH_1}")
            string(APPEND faults "the last state line does not match: ${CMAKE_MATCH_1}\n  ${final}\n")
        endif()
    elseif(check MATCHES "^events( .*)?$")
        string(STRIP "${CMAKE_MATCH_1}" want)
        string(REPLACE " " ";" want "${want}")
        set(got "")
        if(EXISTS "${data}/events.jsonl")
            file(STRINGS "${data}/events.jsonl" records)
            foreach(record IN LISTS records)
                string(JSON event GET "${record}" name)
                list(APPEND got "${event}")
            endforeach()
        endif()
        if(NOT "${got}" STREQUAL "${want}")
            string(APPEND faults "events.jsonl holds [${got}], expected [${want}]\n")
        endif()
    elseif(check MATCHES "^sha256 (.*)$")
        set(prefs "")
        if(EXISTS "${data}/prefs.json")
            file(READ "${data}/prefs.json" prefs)
        endif()
        string(SHA256 hash "${final}\n${prefs}")
        if(DEFINED ENV{VELMORA_E2E_UPDATE})
            set(keep "sha256 ${hash}")
        elseif(NOT hash STREQUAL CMAKE_MATCH_1)
            string(APPEND faults "state hash ${hash}, expected ${CMAKE_MATCH_1}\n  ${final}\n")
        endif()
    elseif(NOT check MATCHES "^[ \t]*(#.*)?$")
        # A check this runner does not know would otherwise pass unread.
        string(APPEND faults "unknown check: ${check}\n")
    endif()
    string(APPEND rewritten "${keep}\n")
endforeach()
if(DEFINED ENV{VELMORA_E2E_UPDATE})
    file(WRITE "${dir}/${name}.checks" "${rewritten}")
endif()

if(faults)
    message(FATAL_ERROR "${name}: output in ${WORK}/${name}.actual\n${faults}")
endif()
