# Common warning flags for every target of the project (linked through `kivalor_warnings`).
add_library(kivalor_warnings INTERFACE)
target_compile_options(kivalor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
  # A local that shadows another local is a bug waiting; g++ and clang spell the check differently.
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
if(KIVALOR_WERROR)
  target_compile_options(kivalor_warnings INTERFACE -Werror)
endif()
if(EMSCRIPTEN)
  # libc++ 13 keeps coroutines under <experimental/coroutine> (see engine/Coroutine.h) and warns
  # that they are deprecated there.
  target_compile_options(kivalor_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
