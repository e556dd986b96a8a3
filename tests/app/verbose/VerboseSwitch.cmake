# Wins level 1 headless with its solution, without and with --verbose, and reads the terminal:
# the cargo bonus line of the win is debug detail. PROGRAM: the game; INPUT: the solution;
# WORK: a scratch directory.
set(detail "CargoCoins ")
function(play out)
  file(REMOVE_RECURSE "${WORK}")
  execute_process(COMMAND "${PROGRAM}" play --world simple --level 1 --input "${INPUT}"
    --data-dir "${WORK}/data" --report "${WORK}/report.json" ${ARGN}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "play ${ARGN} exited with ${code}:\n${log}")
  endif()
  file(READ "${WORK}/report.json" report)
  string(FIND "${report}" "\"won\":true" won)
  if(won EQUAL -1)
    message(FATAL_ERROR "play ${ARGN}: the solution did not win:\n${report}")
  endif()
  set(${out} "${log}" PARENT_SCOPE)
endfunction()

play(quiet)
play(verbose --verbose)
file(REMOVE_RECURSE "${WORK}")
string(FIND "${quiet}" "${detail}" inQuiet)
if(NOT inQuiet EQUAL -1)
  message(FATAL_ERROR "a plain run prints the debug detail:\n${quiet}")
endif()
string(FIND "${verbose}" "${detail}" inVerbose)
if(inVerbose EQUAL -1)
  message(FATAL_ERROR "--verbose does not print the debug detail:\n${verbose}")
endif()
