# Records headless runs of PROGRAM and plays them back: the played-back run ends with the same
# summary line and leaves the same save file, byte for byte, in a folder of its own; a second
# recording starts from the save the first left and brings it along. A replay of another version,
# or into a folder that holds a save, is refused with a message and touches no save. An autoplayed
# battle plays back the same way. Everything goes under OUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run_program expected_status output_var)
    execute_process(COMMAND ${PROGRAM} --headless ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err TIMEOUT 600)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "${ARGN}: ended with ${status}, expected ${expected_status}\n${out}\n${err}")
    endif()
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

function(summary_of text output_var)
    string(REGEX MATCH "ran [0-9]+ frames; [^\n]*" line "${text}")
    if(line STREQUAL "")
        message(FATAL_ERROR "no summary line in:\n${text}")
    endif()
    set(${output_var} "${line}" PARENT_SCOPE)
endfunction()

function(expect_same_file a b)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${a} and ${b} differ")
    endif()
endfunction()

set(save puzzle/clientSaveData.sm)
foreach(step first second)
    # The second recording starts from the first's save in the same folder.
    run_program(0 recorded --frames 240 --seed 11 --record ${OUT}/${step}.replay --save-dir ${OUT}/recorded)
    summary_of("${recorded}" recordedSummary)
    file(COPY_FILE ${OUT}/recorded/${save} ${OUT}/${step}-recorded.sm)
    run_program(0 played --replay ${OUT}/${step}.replay --save-dir ${OUT}/played-${step})
    summary_of("${played}" playedSummary)
    if(NOT playedSummary STREQUAL recordedSummary)
        message(FATAL_ERROR "recorded: ${recordedSummary}\nplayed back: ${playedSummary}")
    endif()
    expect_same_file(${OUT}/${step}-recorded.sm ${OUT}/played-${step}/${save})
    message(STATUS "${step}: ${playedSummary}")
endforeach()
file(STRINGS ${OUT}/first.replay firstSave REGEX "^save ")
file(STRINGS ${OUT}/second.replay secondSave REGEX "^save ")
if(NOT firstSave STREQUAL "save none" OR secondSave STREQUAL "save none")
    message(FATAL_ERROR "the first recording should start from no save, the second from the first's")
endif()

# Into a folder that already holds a save: refused, and that save stays as it was.
run_program(1 refused --replay ${OUT}/second.replay --save-dir ${OUT}/recorded)
if(NOT refused MATCHES "already holds a save")
    message(FATAL_ERROR "no reason given for refusing the folder:\n${refused}")
endif()
expect_same_file(${OUT}/second-recorded.sm ${OUT}/recorded/${save})

# Another version's replay.
file(READ ${OUT}/first.replay text)
string(REGEX REPLACE "\nversion [^\n]*\n" "\nversion 0.0.0-older\n" text "${text}")
file(WRITE ${OUT}/older.replay "${text}")
run_program(2 older --replay ${OUT}/older.replay --save-dir ${OUT}/older)
if(NOT older MATCHES "recorded by version 0.0.0-older of the game")
    message(FATAL_ERROR "no clear refusal of another version:\n${older}")
endif()
if(EXISTS ${OUT}/older/${save})
    message(FATAL_ERROR "a refused replay left a save")
endif()

# An autoplayed battle, recorded: played back, it ends with the same summary line and leaves the
# same save, byte for byte.
run_program(0 autoplayed --autoplay --seed 3 --battles 1 --record ${OUT}/autoplayed.replay --save-dir ${OUT}/autoplayed)
summary_of("${autoplayed}" autoplayedSummary)
if(NOT autoplayed MATCHES "battles 1: won [01], lost [01];")
    message(FATAL_ERROR "the autoplayed run played no battle:\n${autoplayed}")
endif()
run_program(0 autoplayedBack --replay ${OUT}/autoplayed.replay --save-dir ${OUT}/autoplayed-played)
summary_of("${autoplayedBack}" autoplayedBackSummary)
if(NOT autoplayedBackSummary STREQUAL autoplayedSummary)
    message(FATAL_ERROR "autoplayed: ${autoplayedSummary}\nplayed back: ${autoplayedBackSummary}")
endif()
expect_same_file(${OUT}/autoplayed/${save} ${OUT}/autoplayed-played/${save})
message(STATUS "autoplayed: ${autoplayedBackSummary}")
