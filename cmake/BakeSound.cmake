# Script: renders RECIPE with CSOUND to the temporary file WAV, and encodes that with OGGENC as OGG.

# Csound talks even when all is well, so its log is shown only after a failure. A recipe that never calls Effect or
# Loop would run for ever.
cmake_path(GET RECIPE PARENT_PATH folder)
execute_process(
  COMMAND ${CSOUND} --nosound --nodisplays --messagelevel=0 --strset1=${WAV} --orc ${RECIPE}
  WORKING_DIRECTORY ${folder}
  TIMEOUT 300
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(failed OR log MATCHES "error:|ERROR")
  message(FATAL_ERROR "${RECIPE} did not render (${failed}):\n${log}")
endif()

# A fixed stream serial makes the file the same at every bake.
execute_process(COMMAND ${OGGENC} --quiet --quality 4 --serial 1 --output ${OGG} ${WAV} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${WAV})
