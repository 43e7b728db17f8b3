# The web game: build/web/site holds everything a browser loads, and nothing else:
#   index.html     the page shell (web/index.html, or a plain generated one until that exists)
#   kivalor.js     emscripten's loader, kivalor.wasm the game, kivalor.data the preloaded files
#   web/*          any other file of web/ (styles, scripts, the manifest), copied as it is
#   icons, sw.js   the installable app's icons and service worker (cmake/WebApp.cmake)
# `./play --web` serves this folder on 127.0.0.1; the browser tests load it the same way.
#
# Files preloaded into the game's virtual file system: data/ at /data and the build's asset folder
# (cmake/Assets.cmake) at /assets. Other build steps add more with
#     set_property(GLOBAL APPEND PROPERTY KIVALOR_WEB_PRELOAD "<host path>@/<game path>")
# before app/ is configured, but writing into ${KIVALOR_ASSET_DIR} is simpler. The data file is
# remade on every link of kivalor, which comes after kivalor_assets.
set(KIVALOR_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site CACHE INTERNAL "Output folder of the web game")
include(${CMAKE_CURRENT_LIST_DIR}/WebApp.cmake)

function(kivalor_web_site target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${KIVALOR_WEB_SITE_DIR}
    SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_GLFW=3 -lopenal -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
  # The browser decodes the atlas pages while the WebAssembly compiles.
  set(decoder ${PROJECT_SOURCE_DIR}/engine/backend/glfw/WebImageDecoder.pre.js)
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${decoder}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${decoder})

  # Preloaded files: data/ (when it has files) and the asset folder. A stamp that changes with
  # their contents makes kivalor relink (and so repack) whenever one of them changed.
  get_property(extra GLOBAL PROPERTY KIVALOR_WEB_PRELOAD)
  set(preload)
  file(GLOB data_any CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  if(data_any)
    list(APPEND preload "${PROJECT_SOURCE_DIR}/data@/data")
  endif()
  list(APPEND preload "${KIVALOR_ASSET_DIR}@/assets" ${extra})
  foreach(p ${preload})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${p}")
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/${target}_preload.stamp)
  add_custom_target(${target}_preload_stamp
    COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} "-DDIRS=${PROJECT_SOURCE_DIR}/data;${KIVALOR_ASSET_DIR}"
            -P ${PROJECT_SOURCE_DIR}/cmake/StampDir.cmake
    BYPRODUCTS ${stamp}
    COMMENT "Checking the files the web game preloads"
    VERBATIM)
  add_dependencies(${target}_preload_stamp kivalor_assets)
  add_dependencies(${target} ${target}_preload_stamp)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${stamp})

  # The page shell and the other static files of web/.
  file(GLOB web_files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/web/*)
  list(FILTER web_files EXCLUDE REGEX "/(package(-lock)?\\.json|node_modules|sw\\.js)$")
  set(outputs)
  foreach(f ${web_files})
    get_filename_component(name ${f} NAME)
    add_custom_command(OUTPUT ${KIVALOR_WEB_SITE_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${KIVALOR_WEB_SITE_DIR}/${name}
      DEPENDS ${f} VERBATIM)
    list(APPEND outputs ${KIVALOR_WEB_SITE_DIR}/${name})
  endforeach()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/web/index.html)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/web_index.html.in ${KIVALOR_WEB_SITE_DIR}/index.html @ONLY)
  endif()
  kivalor_web_icons(outputs)
  add_custom_target(${target}_site ALL DEPENDS ${outputs})
  add_dependencies(${target} ${target}_site)
  kivalor_web_worker(${target})
endfunction()
