# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages, one per install component (packaging/CMakeLists.txt), made by CPack
# (./scripts/package runs it):
#
#   libzalt1      the shared library libzalt.so.1 (section libs); its shlibs file declares it, and
#                 dpkg's ldconfig trigger runs ldconfig for it
#   libzalt-dev   what building against it takes: zalt.h, libzalt.so, the CMake package, zalt.pc
#                 and the example (section libdevel); it needs exactly the libzalt1 of its build
#   korvel        the programs, their data and manual pages, the handbook (section education)
#
# The programs' other dependencies come from dpkg-shlibdeps. The desktop, MIME and icon caches are
# refreshed by the triggers of the packages that own them, so no package has maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL zalt_runtime zalt_development korvel)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "The Korvel developers")
set(CPACK_PACKAGE_CONTACT "The Korvel developers <maintainers@korvel.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE korvel) # all three come from the one source
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvel.example.org/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs link libzalt.so.1, which is in no package being built beside them: dpkg-shlibdeps
# finds it in the build tree and, knowing no package of it, leaves it to the Depends below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/engine)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb_drop_ldconfig_scripts.cmake)

# Descriptions: the synopsis, then the extended description, which CPack indents; blank lines
# part paragraphs.
set(zalt_about "libzalt keeps B-trees of order n, in which every page but the root holds n to
2n keys, on either of two page stores: records linked by pointers, or chains
of cells in a page heap of fixed size. Beside insertion, extraction and search
with a finger it walks trees level by level and page by page, lays a subtree
out for drawing, and reports each step of an operation to a receiver. It
needs nothing beyond the C++ standard library.")

set(CPACK_DEBIAN_ZALT_RUNTIME_PACKAGE_NAME ${ZALT_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_ZALT_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ZALT_RUNTIME_DESCRIPTION "paged B-tree engine of Korvel
${zalt_about}

This package holds the shared library.")
set(CPACK_DEBIAN_ZALT_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/triggers)

set(CPACK_DEBIAN_ZALT_DEVELOPMENT_PACKAGE_NAME ${ZALT_DEV_PACKAGE})
set(CPACK_DEBIAN_ZALT_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_ZALT_DEVELOPMENT_PACKAGE_DEPENDS "${ZALT_RUNTIME_PACKAGE} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_ZALT_DEVELOPMENT_DESCRIPTION "paged B-tree engine of Korvel - development files
${zalt_about}

This package holds what programs of your own need to build against libzalt:
the header zalt.h, the link libzalt.so, a CMake package (find_package(Zalt)
gives Zalt::zalt), a pkg-config file (zalt) and an example program.")

set(CPACK_DEBIAN_KORVEL_PACKAGE_NAME ${KORVEL_PACKAGE})
set(CPACK_DEBIAN_KORVEL_PACKAGE_SECTION education)
set(CPACK_DEBIAN_KORVEL_PACKAGE_DEPENDS "${ZALT_RUNTIME_PACKAGE} (>= ${PROJECT_VERSION})")
# Qt's own catalogues: the buttons and titles of the standard dialogs in the user's language
# (Korvel's catalogues are inside the program).
set(CPACK_DEBIAN_KORVEL_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_KORVEL_DESCRIPTION "program for learning B-trees
Korvel builds B-trees of order n, in which every page but the root holds n to
2n keys, and draws them. Keys are positive integers, RGB colours or images;
pages are records linked by pointers or chains of cells in a page heap of
fixed size. Insert, extract and search keys, walk the tree level by level and
page by page, play each operation step by step, undo it, compare the two page
stores, and save trees in .btr files. Exercises ask what an operation will do
and which rule a tree breaks; experiments measure trees of many sizes.

The package also holds korvel-cli, which creates, changes, checks and draws
tree files without a window, and the Korvel Handbook.")

include(CPack)
