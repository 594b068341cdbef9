# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Run at install time: chooses the places of this installation and installs the launcher and the
# desktop entry made for them. Set before: CRIBBAGE_PLAIN_LAYOUT, LAUNCHER_SOURCE (this folder)
# and LAUNCHER_MADE (a folder of the build for the files made here).
#
# The games layout (the default) keeps Debian's places for games under /usr and /usr/local
# (games/, lib/games/cribbage, share/games/cribbage) and takes bin/, libexec/cribbage and
# share/cribbage under any other prefix; the plain layout takes the latter under every prefix.
if(NOT CRIBBAGE_PLAIN_LAYOUT AND CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  set(CRIBBAGE_BIN_DIR games)
  set(CRIBBAGE_GAME_DIR lib/games/cribbage)
  set(CRIBBAGE_SHARE_DIR share/games/cribbage)
else()
  set(CRIBBAGE_BIN_DIR bin)
  set(CRIBBAGE_GAME_DIR libexec/cribbage)
  set(CRIBBAGE_SHARE_DIR share/cribbage)
endif()

# The launcher finds the game and the data files from where it stands; the desktop entry names
# the launcher by its full path. Both are made for this installation in a folder of its own, so
# that installations into other places may run meanwhile.
file(RELATIVE_PATH BIN_TO_SHARE /${CRIBBAGE_BIN_DIR} /${CRIBBAGE_SHARE_DIR})
file(RELATIVE_PATH BIN_TO_GAME /${CRIBBAGE_BIN_DIR} /${CRIBBAGE_GAME_DIR}/cribbage)

# The launcher's path as the desktop entry's Exec key takes it: quoted where it holds a reserved
# character (a blank, a quote, $ ...), with ", `, $ and \ escaped inside the quotes; then \ and
# a new line escaped as in every string value, and % doubled.
set(CRIBBAGE_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${CRIBBAGE_BIN_DIR}/cribbage")
if(CRIBBAGE_LAUNCHER MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" CRIBBAGE_LAUNCHER "${CRIBBAGE_LAUNCHER}")
  set(CRIBBAGE_LAUNCHER "\"${CRIBBAGE_LAUNCHER}\"")
endif()
string(REPLACE "\\" "\\\\" CRIBBAGE_LAUNCHER "${CRIBBAGE_LAUNCHER}")
string(REPLACE "\n" "\\n" CRIBBAGE_LAUNCHER "${CRIBBAGE_LAUNCHER}")
string(REPLACE "%" "%%" CRIBBAGE_LAUNCHER "${CRIBBAGE_LAUNCHER}")

string(MD5 installation "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made "${LAUNCHER_MADE}/${installation}")
configure_file("${LAUNCHER_SOURCE}/cribbage.in" "${made}/cribbage" @ONLY)
configure_file("${LAUNCHER_SOURCE}/cribbage.desktop.in" "${made}/cribbage.desktop" @ONLY)
file(INSTALL "${made}/cribbage" DESTINATION "${CMAKE_INSTALL_PREFIX}/${CRIBBAGE_BIN_DIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
file(INSTALL "${made}/cribbage.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
