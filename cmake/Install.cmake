# What `cmake --install` puts where, relative to the prefix, and the Debian package CPack makes of it:
#   bin/kivalor                                  the game
#   share/kivalor/data, share/kivalor/assets     its data files and built assets (the program finds them
#                                                 from its own folder: engine/GameFolders)
#   share/applications/kivalor.desktop           the desktop entry
#   share/icons/hicolor/NxN/apps/kivalor.png     the icon, drawn from app/desktop/kivalor.svg, which is
#   share/icons/hicolor/scalable/apps/kivalor.svg  also installed as the scalable one
# Native builds only; the web game is its site folder.
#
#   cmake --install build/release --prefix ~/.local
#   cmake --build build/release --target package    # build/release/kivalor_VERSION_ARCH.deb
if(EMSCRIPTEN)
  return()
endif()
include(GNUInstallDirs)

set(KIVALOR_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/app/desktop)
set(KIVALOR_ICON_SVG ${KIVALOR_DESKTOP_DIR}/kivalor.svg)
set(KIVALOR_ICON_SIZES 16 24 32 48 64 128 256 512)
set(KIVALOR_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)

find_program(KIVALOR_RSVG_CONVERT rsvg-convert)
if(NOT KIVALOR_RSVG_CONVERT)
  message(FATAL_ERROR "The icon needs rsvg-convert: apt-get install librsvg2-bin")
endif()
set(kivalor_icon_pngs)
foreach(size ${KIVALOR_ICON_SIZES})
  set(png ${KIVALOR_ICON_DIR}/${size}x${size}/apps/kivalor.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVALOR_ICON_DIR}/${size}x${size}/apps
    COMMAND ${KIVALOR_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${KIVALOR_ICON_SVG}
    DEPENDS ${KIVALOR_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND kivalor_icon_pngs ${png})
endforeach()
add_custom_target(kivalor_icons ALL DEPENDS ${kivalor_icon_pngs})

install(TARGETS kivalor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kivalor/data)
install(DIRECTORY ${KIVALOR_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kivalor/assets)
install(FILES ${KIVALOR_DESKTOP_DIR}/kivalor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${KIVALOR_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${KIVALOR_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package: its dependencies are the shared libraries the program links (dpkg-shlibdeps
# reads them from the installed program and names the packages that hold them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivalor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kivalor team")
set(CPACK_PACKAGE_CONTACT "The Kivalor team <kivalor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lane defence game: baby dragons defend the dragon queen's cave")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The dragon queen's cave is under siege. A human army marches on it day
after day, and only her baby dragons stand in the way. A small mascot dragon
flies their eggs onto a 9x5 battlefield; where an egg lands, a dragon hatches
and holds its lane. A thirty-day campaign, in English and Portuguese.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# `package_source` packs the sources only: no build folders, no git, no npm packages.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\.git/" "/node_modules/")
include(CPack)
