# Starts the program in a home of its own and lets it run for a few seconds:
# it must still be running then (not crashed, not ended), and have made its
# configuration and work folders in that home only.
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${home})
execute_process(COMMAND timeout -s TERM 5 env HOME=${home} XDG_DATA_HOME=${home}/.local/share
                        XDG_CONFIG_HOME=${home}/.config XDG_CACHE_HOME=${home}/.cache QT_QPA_PLATFORM=offscreen
                        ${PROGRAM}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 124)
  message(FATAL_ERROR "${PROGRAM} ended by itself (${rc}):\n${out}\n${err}")
endif()
foreach(folder .local/share/korvex/kv/miniatury Documents/rodelia_publikacja/temp)
  if(NOT IS_DIRECTORY ${home}/${folder})
    message(FATAL_ERROR "${PROGRAM} did not make ${folder}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
