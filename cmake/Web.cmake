# Flags every target of the web build shares (compile and link alike).
if(NOT EMSCRIPTEN)
  return()
endif()
# Sequences hand control from one coroutine to the next by symmetric transfer, which clang lowers
# to a guaranteed tail call; WebAssembly needs its tail-call feature for that, or em++ stops with
# "WebAssembly 'tail-call' feature not enabled". Node 20, Chrome/Edge 112+, Firefox 121+ and
# Safari 18.2+ run such modules.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
