# Runs the game headless for a frame without and with --dev and reads from its log whether the
# lobby got the developer panel. PROGRAM: the game; DEBUG_BUILD: ON for a debug build; WORK: a
# scratch directory.
set(said "Developer panel on")
function(run_game out)
  file(REMOVE_RECURSE "${WORK}")
  execute_process(COMMAND "${PROGRAM}" --headless --frames 1 --no-analytics --data-dir "${WORK}/data" ${ARGN}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the game ${ARGN} exited with ${code}:\n${log}")
  endif()
  set(${out} "${log}" PARENT_SCOPE)
endfunction()

run_game(plain)
run_game(dev --dev)
file(REMOVE_RECURSE "${WORK}")
string(FIND "${dev}" "${said}" with)
if(with EQUAL -1)
  message(FATAL_ERROR "--dev: no developer panel:\n${dev}")
endif()
string(FIND "${plain}" "${said}" without)
if(DEBUG_BUILD AND without EQUAL -1)
  message(FATAL_ERROR "a debug build without --dev has no developer panel:\n${plain}")
elseif(NOT DEBUG_BUILD AND NOT without EQUAL -1)
  message(FATAL_ERROR "the game a player runs has the developer panel:\n${plain}")
endif()
