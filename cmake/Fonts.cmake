# The interface's typeface, Quicksand (Debian package fonts-quicksand: every Portuguese letter, a
# friendly rounded face). The files are copied into the build's asset folder, fonts/, where the game
# reads them at run time; the browser bundle packs the same folder (each file is under 100 KB, so
# no baking or subsetting is needed). Another copy of Quicksand can be given with
# -DKIVALOR_FONT_DIR=<folder holding Quicksand-Bold.ttf and Quicksand-Regular.ttf>.
if(NOT DEFINED KIVALOR_ASSET_DIR)
  set(KIVALOR_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
endif()

set(KIVALOR_FONT_FILES Quicksand-Bold.ttf Quicksand-Regular.ttf)
foreach(font_file ${KIVALOR_FONT_FILES})
  string(MAKE_C_IDENTIFIER "KIVALOR_FONT_${font_file}" font_var)
  find_file(${font_var} ${font_file}
    HINTS ${KIVALOR_FONT_DIR}
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand quicksand
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${font_var})
    message(FATAL_ERROR "The font ${font_file} was not found under /usr/share/fonts. "
      "Install the Debian package fonts-quicksand (apt-get install fonts-quicksand), "
      "or pass -DKIVALOR_FONT_DIR=<folder with ${font_file}>.")
  endif()
  configure_file(${${font_var}} ${KIVALOR_ASSET_DIR}/fonts/${font_file} COPYONLY)
endforeach()
