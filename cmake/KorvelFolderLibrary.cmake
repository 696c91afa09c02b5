# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the application's folders are, for this project and for tests/tsan, which includes this file.
cmake_path(SET KORVEL_APP_DIR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../app)

# korvel_folder_library(<folder> [LINKS <library>...])
#
# Makes korvel_<folder>, the static library of app/<folder>, linked to the libraries below it.
# Its sources and its users include its headers as "<folder>/name.h", and they find no header of
# a library it does not link: each library's include root holds a link to its own folder and
# nothing else, so an include that climbs a floor fails to compile instead of linking by luck.
# Sources are added by the folder itself: target_sources(korvel_<folder> PRIVATE file.cpp).
function(korvel_folder_library folder)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  korvel_include_root(${folder} root)
  add_library(korvel_${folder} STATIC)
  target_include_directories(korvel_${folder} PUBLIC ${root})
  target_link_libraries(korvel_${folder} PUBLIC ${arg_LINKS})
endfunction()

# korvel_include_root(<folder> <out-var>)
#
# The include root of app/<folder> (made when missing): a folder of the build tree that holds
# <folder> as a link to the source folder.
function(korvel_include_root folder out)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${KORVEL_APP_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# korvel_header_root(<name> <out-var> <header>...)
#
# An include root that holds the given headers and nothing else, as links to them (made when
# missing): build/include/<name>/<file name of each header>. A library whose users may see only
# some of its headers gives them this root instead of its source folder, so an include of any
# other header of that folder fails to compile.
function(korvel_header_root name out)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(header IN LISTS ARGN)
    cmake_path(GET header FILENAME file)
    file(CREATE_LINK ${header} ${root}/${file} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
