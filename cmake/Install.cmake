# Installs the game in the usual layout of a desktop program and packs it as a Debian package
# (`make package`). The designer tools need the source tree and are not installed.
include(GNUInstallDirs)

install(TARGETS linehaul RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/linehaul")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/linehaul.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/desktop/linehaul.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The theme's sizes: the window icon itself and its scaled copies.
install(FILES "${CMAKE_SOURCE_DIR}/assets/desktop/linehaul.png"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
foreach(size 32 48 64 128)
  install(FILES "${CMAKE_SOURCE_DIR}/desktop/icons/${size}x${size}/linehaul.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linehaul)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Linehaul developers")
set(CPACK_PACKAGE_CONTACT "Linehaul developers <linehaul@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physics puzzle game: draw lines, drive the truck, deliver the cargo")
set(CPACK_PACKAGE_DESCRIPTION "Draw lines that become solid ramps, bridges and levers, drive a truck you\nbuilt yourself in the garage and bring its cargo into the target square.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, as Debian names their packages (dpkg-shlibdeps), plus the
# font it draws its texts with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The debug information stays in the build folder's binary.
set(CPACK_STRIP_FILES ON)
include(CPack)
