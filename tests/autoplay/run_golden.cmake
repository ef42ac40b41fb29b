# Runs the headless player and compares its output with the golden file.
# -DPLAYER= -DGOLDEN= -DARGS="..." ; with -DUPDATE=1 the golden file is rewritten instead.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PLAYER} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kisapomo-autoplay failed (${rc}): ${err}")
endif()
if(UPDATE)
  file(WRITE ${GOLDEN} "${out}")
  return()
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${GOLDEN}.actual "${out}")
  message(FATAL_ERROR "The headless season differs from ${GOLDEN}; see ${GOLDEN}.actual. "
                      "If the change is meant, update the file deliberately "
                      "(cmake -DUPDATE=1 ... -P run_golden.cmake).")
endif()
