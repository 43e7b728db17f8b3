# GoogleTest for the web build, compiled by em++ from Debian's sources (package googletest):
# Debian's libgtest is built for the host only. Gives the same target names as find_package(GTest):
# GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main.
set(gt ${KIVALOR_GTEST_SRC}/googletest)
set(gm ${KIVALOR_GTEST_SRC}/googlemock)
# No threads on the web build; gtest sees exceptions are off and does without them.
add_library(kivalor_web_gtest STATIC ${gt}/src/gtest-all.cc)
target_include_directories(kivalor_web_gtest SYSTEM PUBLIC ${gt}/include PRIVATE ${gt})
target_compile_definitions(kivalor_web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
add_library(kivalor_web_gtest_main STATIC ${gt}/src/gtest_main.cc)
target_link_libraries(kivalor_web_gtest_main PUBLIC kivalor_web_gtest)
add_library(kivalor_web_gmock STATIC ${gm}/src/gmock-all.cc)
target_include_directories(kivalor_web_gmock SYSTEM PUBLIC ${gm}/include PRIVATE ${gm})
target_link_libraries(kivalor_web_gmock PUBLIC kivalor_web_gtest)
add_library(kivalor_web_gmock_main STATIC ${gm}/src/gmock_main.cc)
target_link_libraries(kivalor_web_gmock_main PUBLIC kivalor_web_gmock)

add_library(GTest::gtest ALIAS kivalor_web_gtest)
add_library(GTest::gtest_main ALIAS kivalor_web_gtest_main)
add_library(GTest::gmock ALIAS kivalor_web_gmock)
add_library(GTest::gmock_main ALIAS kivalor_web_gmock_main)
