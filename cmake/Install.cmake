# What `cmake --install` and the .deb put in place, laid out as a game. The app looks for its module and data/ beside
# its own file, so those go together in lib/games/hollowmere2/, data/ there being a link to the shared,
# architecture-free share/games/hollowmere2/. Being in no folder that the dynamic linker searches, the private
# libraries need no ldconfig: the app finds them by its RPATH.
include(GNUInstallDirs)

set(APP_DIR lib/games/hollowmere2)
set(SHARE_DIR "${CMAKE_INSTALL_DATADIR}/games/hollowmere2")
set(DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/hollowmere2")
set(HOLLOWMERE_MAINTAINER "Quorvel <hollowmere2@quorvel.example>" CACHE STRING "The package's maintainer: a name and a mail address")

install(TARGETS app RUNTIME DESTINATION "${APP_DIR}")
# The platform library needs none of the app's own libraries, so it has no search path to change.
set_target_properties(platform PROPERTIES INSTALL_RPATH "")
install(TARGETS platform game LIBRARY DESTINATION "${APP_DIR}")
install(DIRECTORY "${DATA_DIR}/" DESTINATION "${SHARE_DIR}/data")
file(RELATIVE_PATH data_link "/${APP_DIR}" "/${SHARE_DIR}/data")
# Under the system's own prefixes the launcher goes in games/, which their users have on their PATH; under any other
# prefix, such as ~/.local, in bin/.
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(launcher_dir ${CMAKE_INSTALL_BINDIR})
  if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?$\")
    set(launcher_dir games)
  endif()
  file(RELATIVE_PATH app_link \"/\${launcher_dir}\" \"/${APP_DIR}/hollowmere2\")
  file(MAKE_DIRECTORY \"\${root}/\${launcher_dir}\")
  file(CREATE_LINK ${data_link} \"\${root}/${APP_DIR}/data\" SYMBOLIC)
  file(CREATE_LINK \${app_link} \"\${root}/\${launcher_dir}/hollowmere2\" SYMBOLIC)
")

install(FILES packaging/hollowmere2.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${DATA_DIR}/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME hollowmere2.png)
string(TIMESTAMP RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(packaging/com.quorvel.hollowmere2.metainfo.xml
               "${PROJECT_BINARY_DIR}/com.quorvel.hollowmere2.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/com.quorvel.hollowmere2.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The manual page and the changelog, compressed as Debian keeps them: at the highest level, with no name or time.
string(TIMESTAMP RELEASE_MONTH "%B %Y" UTC)
configure_file(packaging/hollowmere2.6 "${PROJECT_BINARY_DIR}/hollowmere2.6" @ONLY)
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^hollowmere2 \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${changelog_top}', not with version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)
foreach(page IN ITEMS "${PROJECT_BINARY_DIR}/hollowmere2.6" "${PROJECT_SOURCE_DIR}/packaging/changelog")
  cmake_path(GET page FILENAME name)
  execute_process(COMMAND gzip -9nc "${page}" OUTPUT_FILE "${PROJECT_BINARY_DIR}/${name}.gz" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES "${PROJECT_BINARY_DIR}/hollowmere2.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION "${DOC_DIR}")

# The licences of what the pictures, type and sounds were made from.
install(FILES packaging/copyright DESTINATION "${DOC_DIR}")
install(FILES packaging/licences/OFL-1.1.txt packaging/licences/Fluent-Emoji-3D.txt DESTINATION "${DOC_DIR}/licences")
install(FILES art/node_modules/@dicebear/toon-head/LICENSE DESTINATION "${DOC_DIR}/licences" RENAME ToonHead.txt)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION "${DOC_DIR}/licences"
        RENAME MuseScore_General.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hollowmere2)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "${HOLLOWMERE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hidden-object game: find the objects in painted scenes")
# Debian wraps a description's lines at 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Help Emma and Greg search an old magician's house, and the five worlds
he painted, for the things on their list: thirty painted scenes, a story
of 75 levels told in conversations and paintings, an arcade of 300 levels,
free modes that the stars you earn unlock, and match-3 boards between the
scenes.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY hollowmere2)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
