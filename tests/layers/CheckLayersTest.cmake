# cmake -DROOT=<source tree> -P tests/layers/CheckLayersTest.cmake
# The layer check refuses each include that runs up a layer, in every form it is written, and lets
# the downward ones be: run on the small tree beside this file, it must fail naming exactly these.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}/tests/layers/tree -P ${ROOT}/cmake/CheckLayers.cmake
  RESULT_VARIABLE rc ERROR_VARIABLE out OUTPUT_VARIABLE out2)
if(rc EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree whose game and engine include upward:\n${out}${out2}")
endif()
set(expected
  "battle/Spawner.h:2: battle/ may not include content/Templates.h"
  "story/Lines.h:2: story/ may not include content/GameData.h"
  "engine/Scene.h:3: engine/ may not include field/Grid.h"
  "content/Scenes.h:2: content/ may not include app/Options.h")
foreach(line ${expected})
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layer check did not name '${line}':\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "may not include" found "${out}")
list(LENGTH found count)
list(LENGTH expected want)
if(NOT count EQUAL want)
  message(FATAL_ERROR "the layer check named ${count} includes, not ${want}:\n${out}")
endif()

# The project's own tree keeps its layers.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${ROOT}/cmake/CheckLayers.cmake
  RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${out}")
endif()
