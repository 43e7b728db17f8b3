# Sanitizer builds: -DKIVALOR_SANITIZE=address,undefined (the asan preset) instruments every target
# of the project, compile and link alike. Native only.
set(KIVALOR_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined (native only)")
if(KIVALOR_SANITIZE AND NOT EMSCRIPTEN)
  add_compile_options(-fsanitize=${KIVALOR_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KIVALOR_SANITIZE})
endif()
