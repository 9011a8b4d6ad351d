# Regenerates the game scene with tools/scenegen into OUT and fails when the committed assets/Scenes/Game.json
# differs from it.
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/scenegen/make_game_scene.py ${OUT} RESULT_VARIABLE generated)
if(generated)
  message(FATAL_ERROR "tools/scenegen/make_game_scene.py failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SOURCE}/assets/Scenes/Game.json RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "assets/Scenes/Game.json is not what tools/scenegen/make_game_scene.py writes: "
                      "run the generator and commit its output")
endif()
