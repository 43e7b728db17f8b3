# Header-only libraries from the host (Debian packages) for the web build.
#
# em++ must never see -I/usr/include: the host's libc and libstdc++ headers would shadow
# emscripten's own. So just the folders of the header-only libraries we use are linked into a
# private include dir, build/web/hostinc, which engine/CMakeLists.txt adds for EMSCRIPTEN.
# Natively nothing is needed: toml++ is found in /usr/include and stb by -isystem /usr/include/stb.
if(NOT EMSCRIPTEN)
  return()
endif()

set(KIVALOR_HOSTINC ${PROJECT_BINARY_DIR}/hostinc)
file(MAKE_DIRECTORY ${KIVALOR_HOSTINC})
foreach(lib toml++ stb)
  set(src /usr/include/${lib})
  if(NOT IS_DIRECTORY ${src})
    message(FATAL_ERROR "Host header library ${src} is missing: run ./check or ./play once to install "
                        "libtomlplusplus-dev and libstb-dev.")
  endif()
  if(NOT EXISTS ${KIVALOR_HOSTINC}/${lib})
    file(CREATE_LINK ${src} ${KIVALOR_HOSTINC}/${lib} SYMBOLIC)
  endif()
endforeach()

# stb's headers are included by bare name (<stb_image.h>), as natively with -isystem /usr/include/stb.
include_directories(SYSTEM ${KIVALOR_HOSTINC}/stb)
