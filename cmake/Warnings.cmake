# Common warning flags for every target of the project.
add_library(kivalor_warnings INTERFACE)
target_compile_options(kivalor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)
if(KIVALOR_WERROR)
  target_compile_options(kivalor_warnings INTERFACE -Werror)
endif()
if(EMSCRIPTEN)
  target_compile_options(kivalor_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
