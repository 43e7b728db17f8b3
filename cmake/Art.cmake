# The art build: every art/**/*.svg becomes a sprite of the game's atlas, named by its path without
# the extension (art/soldier/head.svg -> "soldier/head"). Each SVG is rasterised by rsvg-convert at
# 100 pixels per world unit unless its root element asks otherwise (tools/atlas/SvgInfo.h), then
# all are packed into ${KIVALOR_ASSET_DIR}/atlas/atlas0.png, ... with the index atlas.toml that
# engine/SpriteAtlas reads. Nothing is written into the source tree. A missing or malformed SVG
# fails the build naming the file; with no SVGs the index is written empty.
#
#   cmake --build <build> --target kivalor_art     # just the atlas
set(KIVALOR_ART_SOURCE_DIR ${PROJECT_SOURCE_DIR}/art)
set(KIVALOR_ART_WORK_DIR ${PROJECT_BINARY_DIR}/art)
set(KIVALOR_ATLAS_DIR ${KIVALOR_ASSET_DIR}/atlas)
file(GLOB_RECURSE KIVALOR_ART_SVGS CONFIGURE_DEPENDS ${KIVALOR_ART_SOURCE_DIR}/*.svg)
list(SORT KIVALOR_ART_SVGS)

# The tool runs on the build machine. A cross build (the web) builds it apart with the host compiler.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  find_program(KIVALOR_HOST_CXX NAMES g++ c++ clang++ NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KIVALOR_HOST_CXX)
    message(FATAL_ERROR "The art build needs a C++ compiler for the build machine (g++) to make its atlas tool.")
  endif()
  set(KIVALOR_ATLAS_TOOL ${PROJECT_BINARY_DIR}/tools/atlas-host/kivalor_atlas)
  ExternalProject_Add(kivalor_atlas_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/atlas
    BINARY_DIR ${PROJECT_BINARY_DIR}/tools/atlas-host
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KIVALOR_HOST_CXX} -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${KIVALOR_ATLAS_TOOL})
  # The tool's file too, so a changed tool repacks (a target alone only orders the steps).
  set(KIVALOR_ATLAS_TOOL_TARGET kivalor_atlas_host ${KIVALOR_ATLAS_TOOL})
else()
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/atlas ${PROJECT_BINARY_DIR}/tools/atlas)
  set(KIVALOR_ATLAS_TOOL $<TARGET_FILE:kivalor_atlas>)
  set(KIVALOR_ATLAS_TOOL_TARGET kivalor_atlas)
endif()

if(KIVALOR_ART_SVGS)
  find_program(KIVALOR_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KIVALOR_RSVG_CONVERT)
    message(FATAL_ERROR "The art build needs rsvg-convert: apt-get install librsvg2-bin")
  endif()
endif()

set(kivalor_art_outputs)
set(kivalor_art_list "")
foreach(svg ${KIVALOR_ART_SVGS})
  file(RELATIVE_PATH rel ${KIVALOR_ART_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" "" name "${rel}")
  set(png ${KIVALOR_ART_WORK_DIR}/${name}.png)
  set(meta ${KIVALOR_ART_WORK_DIR}/${name}.meta.toml)
  add_custom_command(OUTPUT ${png} ${meta}
    COMMAND ${KIVALOR_ATLAS_TOOL} raster --rsvg ${KIVALOR_RSVG_CONVERT} --svg ${svg} --png ${png} --meta ${meta}
    DEPENDS ${svg} ${KIVALOR_ATLAS_TOOL_TARGET}
    COMMENT "Rasterising art/${rel}"
    VERBATIM)
  list(APPEND kivalor_art_outputs ${png} ${meta})
  string(APPEND kivalor_art_list "${name}\t${png}\t${meta}\n")
endforeach()

set(KIVALOR_ART_LIST ${KIVALOR_ART_WORK_DIR}/sprites.list)
file(GENERATE OUTPUT ${KIVALOR_ART_LIST} CONTENT "${kivalor_art_list}")
add_custom_command(OUTPUT ${KIVALOR_ATLAS_DIR}/atlas.toml
  COMMAND ${KIVALOR_ATLAS_TOOL} pack --list ${KIVALOR_ART_LIST} --out ${KIVALOR_ATLAS_DIR} --name atlas
          --page-size 2048 --padding 2 --colours 256
  DEPENDS ${kivalor_art_outputs} ${KIVALOR_ART_LIST} ${KIVALOR_ATLAS_TOOL_TARGET}
  COMMENT "Packing the sprite atlas"
  VERBATIM)
add_custom_target(kivalor_art DEPENDS ${KIVALOR_ATLAS_DIR}/atlas.toml)
add_dependencies(kivalor_assets kivalor_art)
