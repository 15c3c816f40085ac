# What `cmake --install` and the .deb put in place. The app looks for its module and data/ beside its own file, so
# those go together in lib/hollowmere2/, data/ there being a link to the shared, architecture-free share/hollowmere2/.
include(GNUInstallDirs)

set(APP_DIR lib/hollowmere2)
set(SHARE_DIR "${CMAKE_INSTALL_DATADIR}/hollowmere2")
set(DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/hollowmere2")

install(TARGETS app RUNTIME DESTINATION "${APP_DIR}")
# The platform library needs none of the app's own libraries, so it has no search path to change.
set_target_properties(platform PROPERTIES INSTALL_RPATH "")
install(TARGETS platform game LIBRARY DESTINATION "${APP_DIR}")
install(DIRECTORY "${DATA_DIR}/" DESTINATION "${SHARE_DIR}/data")
file(RELATIVE_PATH data_link "/${APP_DIR}" "/${SHARE_DIR}/data")
file(RELATIVE_PATH app_link "/${CMAKE_INSTALL_BINDIR}" "/${APP_DIR}/hollowmere2")
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ${data_link} \"\${root}/${APP_DIR}/data\" SYMBOLIC)
  file(CREATE_LINK ${app_link} \"\${root}/${CMAKE_INSTALL_BINDIR}/hollowmere2\" SYMBOLIC)
")

install(FILES packaging/hollowmere2.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${DATA_DIR}/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME hollowmere2.png)
string(TIMESTAMP RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(packaging/com.quorvel.hollowmere2.metainfo.xml
               "${PROJECT_BINARY_DIR}/com.quorvel.hollowmere2.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/com.quorvel.hollowmere2.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The licences of what the pictures, type and sounds were made from.
install(FILES packaging/copyright DESTINATION "${DOC_DIR}")
install(FILES packaging/licences/OFL-1.1.txt DESTINATION "${DOC_DIR}/licences")
install(FILES art/node_modules/@dicebear/toon-head/LICENSE DESTINATION "${DOC_DIR}/licences" RENAME ToonHead.txt)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION "${DOC_DIR}/licences"
        RENAME MuseScore_General.txt)
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION "${DOC_DIR}/licences" RENAME Apache-2.0.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hollowmere2)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT Quorvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hidden-object game: find the objects in painted scenes")
set(CPACK_PACKAGE_INSTALL_DIRECTORY hollowmere2)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
