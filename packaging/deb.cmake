# The Debian package korvel, made by CPack from the install rules (./scripts/package runs it).
# Dependencies come from dpkg-shlibdeps; the package declares libzalt.so.1 in its shlibs file and
# runs ldconfig through dpkg's trigger. The desktop, MIME and icon caches are refreshed by the
# triggers of the packages that own them, so the package needs no maintainer scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "The Korvel developers")
set(CPACK_PACKAGE_CONTACT "The Korvel developers <maintainers@korvel.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program for learning B-trees")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvel.example.org/)
# The extended description; CPack puts the summary above it and indents it. Blank lines part
# paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Korvel builds B-trees of order n, in which every page but the root holds n to
2n keys, and draws them. Keys are positive integers, RGB colours or images;
pages are records linked by pointers or chains of cells in a page heap of
fixed size. Insert, extract and search keys, walk the tree level by level and
page by page, compare the two page stores in the statistic window, and save
trees in .btr files.

The package also holds korvel-cli, which creates, changes and draws tree
files without a window, and the engine libzalt with its header, a CMake
package and a pkg-config file for programs of your own.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzalt.so.1 comes with the package itself: dpkg-shlibdeps finds it there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb_drop_ldconfig_scripts.cmake)

include(CPack)
