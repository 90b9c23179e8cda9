# GoogleTest compiled for the target from Debian's sources (package googletest), injected
# with CMAKE_PROJECT_TOP_LEVEL_INCLUDES: the project's find_package(GTest) then builds and
# takes these targets instead of the build machine's library.
include(FetchContent)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
