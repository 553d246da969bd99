# SPDX-License-Identifier: GPL-3.0-or-later
# Choices for whoever installs or publishes the game. All of them can be set on the cmake
# command line (-DNAME=VALUE); README.md, "Installing", lists them.

# Debian and its derivatives keep games in /usr/games (the prefix's "games"); elsewhere
# they go with every other program.
if(EXISTS /etc/debian_version)
    set(quorvane_game_dir games)
else()
    set(quorvane_game_dir ${CMAKE_INSTALL_BINDIR})
endif()
set(QUORVANE_INSTALL_GAMEDIR ${quorvane_game_dir} CACHE STRING
    "Where the game is installed, relative to the prefix (or absolute)")

# The publisher's support mail address and web page: shown on the support screen and in the
# instructions, and the web page also as the software-centre homepage. Empty means the copy
# offers none; nobody may ship an address that does not reach its publisher.
set(QUORVANE_SUPPORT_MAIL "" CACHE STRING "Support mail address the game offers (empty: none)")
set(QUORVANE_WEB_SITE "" CACHE STRING "http(s) web page the game offers (empty: none)")
if(NOT QUORVANE_SUPPORT_MAIL STREQUAL "" AND
   NOT QUORVANE_SUPPORT_MAIL MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
    message(FATAL_ERROR "QUORVANE_SUPPORT_MAIL is not a plain mail address: ${QUORVANE_SUPPORT_MAIL}")
endif()
if(NOT QUORVANE_WEB_SITE STREQUAL "" AND
   NOT QUORVANE_WEB_SITE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~!$()*+,;=:@%/?#-]*)?$")
    message(FATAL_ERROR "QUORVANE_WEB_SITE is not an http(s) address: ${QUORVANE_WEB_SITE}")
endif()
