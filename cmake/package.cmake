# The installed CMake package (find_package(sprung)) and the Debian package
# that cpack makes of the same install.
include(CMakePackageConfigHelpers)
set(SPRUNG_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/sprung)
install(EXPORT sprungTargets NAMESPACE sprung:: DESTINATION ${SPRUNG_PACKAGE_DIR})
configure_package_config_file(cmake/sprungConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/sprungConfig.cmake
  INSTALL_DESTINATION ${SPRUNG_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/sprungConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/sprungConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/sprungConfigVersion.cmake
  cmake/sprung_add_plugin.cmake
  DESTINATION ${SPRUNG_PACKAGE_DIR})

set(CPACK_PACKAGE_NAME sprung)
set(CPACK_PACKAGE_CONTACT "sprung developers <sprung@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physical-modelling objects for a patching host, and a headless patch runner")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Building plug-ins and embedding programs against the package needs these.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cmake, g++, nlohmann-json3-dev, pkg-config, libsndfile1-dev")
# The Python module runs in Debian's Python with its numpy; sweeps on a
# cluster need Dask.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "${CPACK_DEBIAN_PACKAGE_SUGGESTS}, python3-distributed")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sprung)
include(CPack)
