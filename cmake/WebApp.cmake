# The web game as an app a phone installs and plays offline (docs/web-app.md):
#   icon-*.png, apple-touch-icon.png, favicon.png   rendered from web/icon/app-icon.svg.in, which
#                  frames the start screen's Ruby (art/campaign/title_ruby.svg), and compressed
#                  again by the atlas tool (tools/atlas, `kivalor_atlas png`); the manifest
#                  (web/manifest.webmanifest) and index.html name them
#   sw.js          the service worker (web/sw.js), written by cmake/WebWorker.cmake after the rest of
#                  the site with the hash of every file in it
find_program(KIVALOR_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
if(NOT KIVALOR_RSVG_CONVERT)
  message(FATAL_ERROR "The web game's icons need rsvg-convert: apt-get install librsvg2-bin")
endif()

# kivalor_web_icons(<out list>): the icon PNGs of the site, appended to <out list>.
function(kivalor_web_icons out)
  set(work ${PROJECT_BINARY_DIR}/icon)
  set(template ${PROJECT_SOURCE_DIR}/web/icon/app-icon.svg.in)
  configure_file(${PROJECT_SOURCE_DIR}/art/campaign/title_ruby.svg ${work}/title_ruby.svg COPYONLY)
  # Two frames on a 512 square: a badge with round corners and an ink edge (browsers, the desktop),
  # and the full square that a phone crops to its own shape, Ruby inside the middle 80 % it keeps.
  foreach(frame badge full)
    if(frame STREQUAL badge)
      set(ICON_INSET 16)
      set(ICON_SIDE 480)
      set(ICON_RADIUS 96)
      set(ICON_OUTLINE 10)
      set(RUBY_X 91)
      set(RUBY_Y 70)
      set(RUBY_W 330)
      set(RUBY_H 381)
      set(MEADOW_Y 520)
    else()
      set(ICON_INSET 0)
      set(ICON_SIDE 512)
      set(ICON_RADIUS 0)
      set(ICON_OUTLINE 0)
      set(RUBY_X 126)
      set(RUBY_Y 104)
      set(RUBY_W 260)
      set(RUBY_H 300)
      set(MEADOW_Y 500)
    endif()
    configure_file(${template} ${work}/app-icon-${frame}.svg @ONLY)
  endforeach()

  # name, frame, side in pixels: what Android (192, 512, and the same masked), iOS (180, full
  # square: it rounds the corners itself) and a browser tab (48) ask for.
  set(icons
    icon-192.png badge 192
    icon-512.png badge 512
    icon-maskable-192.png full 192
    icon-maskable-512.png full 512
    apple-touch-icon.png full 180
    favicon.png badge 48)
  set(pngs ${${out}})
  while(icons)
    list(POP_FRONT icons name frame side)
    set(png ${KIVALOR_WEB_SITE_DIR}/${name})
    # Written again by the atlas tool, as small as it goes (a palette only where it would not show).
    add_custom_command(OUTPUT ${png}
      COMMAND ${KIVALOR_RSVG_CONVERT} -w ${side} -h ${side} -o ${work}/${name} ${work}/app-icon-${frame}.svg
      COMMAND ${KIVALOR_ATLAS_TOOL} png --in ${work}/${name} --out ${png}
      DEPENDS ${work}/app-icon-${frame}.svg ${work}/title_ruby.svg ${KIVALOR_ATLAS_TOOL_TARGET}
      COMMENT "Rendering the web game's ${name}"
      VERBATIM)
    list(APPEND pngs ${png})
  endwhile()
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()

# kivalor_web_worker(<target>): writes the service worker once <target> and the site are built.
function(kivalor_web_worker target)
  set(template ${PROJECT_SOURCE_DIR}/web/sw.js)
  add_custom_target(${target}_worker ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${KIVALOR_WEB_SITE_DIR} -DTEMPLATE=${template}
            -P ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
    BYPRODUCTS ${KIVALOR_WEB_SITE_DIR}/sw.js
    COMMENT "Writing the web game's service worker"
    VERBATIM)
  add_dependencies(${target}_worker ${target} ${target}_site)
endfunction()
