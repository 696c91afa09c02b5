# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once the .deb is made (CPACK_POST_BUILD_SCRIPTS). CPack gives a package with a
# library under /usr/lib a postinst and a postrm that do nothing but call ldconfig; the package's
# ldconfig trigger does that job already, so both scripts are taken out and dpkg-deb builds the
# package again. A script that does anything more is left alone.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(root ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig-scripts)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
  set(dropped 0)
  foreach(script postinst:configure postrm:remove)
    string(REPLACE ":" ";" script ${script})
    list(GET script 0 name)
    list(GET script 1 action)
    set(path ${root}/DEBIAN/${name})
    if(EXISTS ${path})
      file(READ ${path} text)
      if(text STREQUAL "#!/bin/sh\n\nset -e\n\nif [ \"$1\" = \"${action}\" ]; then\n\tldconfig\nfi\n")
        file(REMOVE ${path})
        math(EXPR dropped "${dropped} + 1")
      endif()
    endif()
  endforeach()
  if(dropped GREATER 0)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "CPack: - ${deb}: ${dropped} ldconfig-only maintainer scripts dropped")
  endif()
  file(REMOVE_RECURSE ${root})
endforeach()
