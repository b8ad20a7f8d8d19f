# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package (cpack -G DEB in the build folder), laid out as Debian
# keeps a game: both programs in games/, the sound module in lib/games/morva, the sounds and help
# in share/morva, the changelog and the copyright file in share/doc/morva, the manual pages in
# section 6. Included from the top level once the programs exist.

include(GNUInstallDirs)

set(MORVA_GAMES_DIR games)
set(MORVA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/morva)
# The sound module is the game's own and built for one architecture.
set(MORVA_MODULE_DIR lib/games/morva)
set(MORVA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/morva)
set(MORVA_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man6)
set(morva_packaging_src ${CMAKE_SOURCE_DIR}/packaging)
set(morva_packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${morva_packaging_out})

# The installed program finds its data folder from its own place, whatever the prefix.
file(RELATIVE_PATH morva_data_from_program /prefix/${MORVA_GAMES_DIR} /prefix/${MORVA_DATA_DIR})
file(RELATIVE_PATH morva_module_from_program /prefix/${MORVA_GAMES_DIR} /prefix/${MORVA_MODULE_DIR})
target_compile_definitions(morva_dialogs PRIVATE
                           MORVA_DATA_FROM_PROGRAM="${morva_data_from_program}"
                           MORVA_MODULE_FROM_PROGRAM="${morva_module_from_program}")

# Debian's hardening for what it ships, in the optimised build that the package is made from:
# checked buffer functions, and every symbol bound at start so the relocations can be read-only.
foreach(target ${MORVA_CORE_LIBRARIES} morva_art morva_dialogs morva_shell morva_sound_effects morva_sound morva morva-solve)
  target_compile_definitions(${target} PRIVATE $<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
endforeach()
foreach(target morva morva-solve morva_sound)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
endforeach()

# ---- NEWS: the changelog, and the same releases in the metainfo ------------------------------
set(morva_metainfo ${CMAKE_SOURCE_DIR}/assets/io.github.morva.morva.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/NEWS
                                                               ${morva_metainfo})
set(MORVA_MAINTAINER "Morva maintainers <maintainers@users.noreply.c-seed-6b2111c7.example>")

# Day of the week (Sun..Sat) of a date, for the changelog's RFC 5322 dates.
function(morva_weekday year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS news_lines ENCODING UTF-8)
set(changelog "")
set(news_releases)
set(entry "")
set(entry_end "")
foreach(line IN LISTS news_lines)
  if(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    set(date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
    set(day_text ${CMAKE_MATCH_4})
    math(EXPR month "1${CMAKE_MATCH_3} - 100")  # without a leading zero
    math(EXPR day "1${CMAKE_MATCH_4} - 100")
    morva_weekday(${year} ${month} ${day} weekday)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    string(APPEND changelog "${entry_end}morva (${version}) unstable; urgency=medium\n\n")
    set(entry_end
        "\n -- ${MORVA_MAINTAINER}  ${weekday}, ${day_text} ${month_name} ${year} 12:00:00 +0000\n\n")
    list(APPEND news_releases "${version} ${date}")
  elseif(news_releases AND line MATCHES "^- (.*)$")
    string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
  elseif(news_releases AND line MATCHES "^  (.*)$")
    string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
  elseif(news_releases AND NOT line STREQUAL "")
    message(FATAL_ERROR "NEWS: a release's lines are items (\"- \") or their continuations: ${line}")
  endif()
endforeach()
string(APPEND changelog "${entry_end}")
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
if(NOT news_releases)
  message(FATAL_ERROR "NEWS names no release")
endif()
list(GET news_releases 0 newest)
if(NOT newest MATCHES "^${PROJECT_VERSION} ")
  message(FATAL_ERROR "NEWS begins with ${newest}, the project is version ${PROJECT_VERSION}")
endif()
file(STRINGS ${morva_metainfo} release_lines REGEX "<release ")
set(metainfo_releases)
foreach(line IN LISTS release_lines)
  if(line MATCHES "version=\"([^\"]+)\" date=\"([^\"]+)\"")
    list(APPEND metainfo_releases "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT metainfo_releases STREQUAL news_releases)
  message(FATAL_ERROR "The metainfo's releases (${metainfo_releases}) are not those of NEWS "
                      "(${news_releases})")
endif()
file(WRITE ${morva_packaging_out}/changelog.new "${changelog}")
configure_file(${morva_packaging_out}/changelog.new ${morva_packaging_out}/changelog COPYONLY)

# ---- Compressed files: changelog and manual pages, as Debian wants them (gzip -9n) -----------
set(morva_gzipped)
function(morva_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${output} -P ${morva_packaging_src}/gzip.cmake
    DEPENDS ${source} ${morva_packaging_src}/gzip.cmake
    VERBATIM)
  set(morva_gzipped ${morva_gzipped} ${output} PARENT_SCOPE)
endfunction()
morva_gzip(${morva_packaging_out}/changelog ${morva_packaging_out}/changelog.gz)
foreach(page morva morva-solve)
  morva_gzip(${CMAKE_SOURCE_DIR}/docs/man/${page}.6 ${morva_packaging_out}/${page}.6.gz)
endforeach()
# Translated manual pages, docs/man/<code>/<page>.6, go to man/<code>/man6; where a page has no
# translation, man shows the English one.
file(GLOB morva_translated_pages CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/docs/man
     ${CMAKE_SOURCE_DIR}/docs/man/*/*.6)
foreach(page ${morva_translated_pages})
  get_filename_component(language ${page} DIRECTORY)
  file(MAKE_DIRECTORY ${morva_packaging_out}/${language})
  morva_gzip(${CMAKE_SOURCE_DIR}/docs/man/${page} ${morva_packaging_out}/${page}.gz)
endforeach()
add_custom_target(morva_packaging_files ALL DEPENDS ${morva_gzipped})

# The mark that tells the program it is an installed copy: settings in each player's own
# configuration folder, whoever runs it. Only the install step puts it there.
file(WRITE ${morva_packaging_out}/installed.new
     "This folder belongs to an installed copy of Morva: each player's settings live in the\n"
     "player's configuration folder (~/.config/morva).\n")
configure_file(${morva_packaging_out}/installed.new ${morva_packaging_out}/installed COPYONLY)

# ---- Installation ---------------------------------------------------------------------------
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS morva morva-solve RUNTIME DESTINATION ${MORVA_GAMES_DIR})
install(TARGETS morva_sound LIBRARY DESTINATION ${MORVA_MODULE_DIR})
install(FILES ${morva_data_sounds} ${morva_packaging_out}/installed DESTINATION ${MORVA_DATA_DIR})
foreach(name ${morva_data_help_names})
  get_filename_component(folder ${name} DIRECTORY)
  install(FILES ${CMAKE_BINARY_DIR}/help/${name} DESTINATION ${MORVA_DATA_DIR}/help/${folder})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/morva.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${morva_data_icon_sizes})
  install(FILES ${morva_data_icons}/${size}x${size}/morva.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/morva.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${morva_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${morva_packaging_out}/morva.6.gz ${morva_packaging_out}/morva-solve.6.gz
        DESTINATION ${MORVA_MAN_DIR})
foreach(page ${morva_translated_pages})
  get_filename_component(language ${page} DIRECTORY)
  install(FILES ${morva_packaging_out}/${page}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
install(FILES ${morva_packaging_out}/changelog.gz ${morva_packaging_src}/copyright
        DESTINATION ${MORVA_DOC_DIR})
if(EXISTS ${morva_packaging_src}/lintian-overrides)
  install(FILES ${morva_packaging_src}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME morva)
endif()

# ---- The Debian package ---------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morva)
set(CPACK_PACKAGE_VENDOR "Morva")
set(CPACK_PACKAGE_CONTACT "${MORVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-pack patience game")
# One line of the package description each; Debian wants them under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Morva is a patience game played with two packs of cards in one window.\n"
    "Eight fanned rows lie on both sides of eight foundations; cards are moved\n"
    "one at a time onto a card one rank higher of the other colour, onto an\n"
    "empty row or onto a foundation, built up in its suit from ace to king.\n"
    "\n"
    "The game in progress is saved after every action; every deal has a number;\n"
    "hints, a solvability check and a demonstration come from a built-in solver.\n"
    "The package also holds morva-solve, which solves deals from the command line.")
# The licence: GPL-3.0-or-later, stated in COPYING and in the package's copyright file.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Beyond the libraries the program links: the SVG plugin draws its icon, the fonts its cards.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation")
# Qt's own texts in the player's language; and a sans-serif face for the menus and windows, as
# the desktops have it (with only the Liberation fonts, fontconfig's sans-serif is Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
# The desktop's card decks, offered beside Morva's own faces when they are installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kdegames-card-data-kf5")
include(CPack)
