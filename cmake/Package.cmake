# `cpack -G DEB` in the build folder makes deedwell_<version>_<arch>.deb of
# what cmake/Install.cmake installs, under /usr. Its library dependencies are
# read from the binary by dpkg-shlibdeps (dpkg-dev); the ones below are what
# no binary shows: the font the style asks for, the sound libraries the game
# opens only when the music first plays (src/audio/SoundLibrary.h), and the
# MIDI instruments the music player uses for .mid files.
set(CPACK_PACKAGE_NAME deedwell)
set(CPACK_PACKAGE_VENDOR "Deedwell")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game that teaches small-scale real-estate investing")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Packing installs what is built; it never builds the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer 2.6 is the first with the music length and position calls.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-2.0-0, libasound2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "freepats")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Deedwell developers <developers@deedwell.example>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You start a life with a monthly income and a net-worth goal, rent a place to\n\
live, buy homes with mortgages, let their units to tenants, pay taxes and\n\
repairs, improve your homes, borrow against their equity and sell them, until\n\
you reach your goal or your years run out.")
include(CPack)
