# The built assets (fonts, atlas pages and their index, sounds): one folder per build,
# build/<preset>/bin/assets, next to the programs, so build/<preset>/bin is a whole game folder.
# The web game preloads the same folder at /assets (cmake/WebSite.cmake).
#
# A build step that makes assets (rasterising art/, packing atlases) writes into
# ${KIVALOR_ASSET_DIR} and hangs its target on the umbrella target:
#     add_dependencies(kivalor_assets my_atlas_target)
# The game program and every test program are built after kivalor_assets.
set(KIVALOR_ASSET_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
file(MAKE_DIRECTORY ${KIVALOR_ASSET_DIR})
add_custom_target(kivalor_assets ALL)

# Tells the engine (engine/Assets.cpp) where this build's assets are; the program falls back to
# "assets" next to itself (or /assets in the browser) when that folder is not there.
function(kivalor_use_dev_assets target)
  target_compile_definitions(${target} PRIVATE KIVALOR_DEV_ASSET_ROOT="${KIVALOR_ASSET_DIR}")
endfunction()
