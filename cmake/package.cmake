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

# The licence, as the copyright file a Debian package carries.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE sprung_license)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: sprung\n\nFiles: *\nCopyright: The sprung developers\nLicense: MIT\n\n${sprung_license}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, made from the command's own --help and --version.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(FATAL_ERROR "help2man not found: install it with apt-get install help2man")
endif()
set(manual_page ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1/sprung.1.gz)
add_custom_command(OUTPUT ${manual_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1
  COMMAND ${HELP2MAN} --no-info --help-option=--help-all --section 1 --name "run patches of physical-modelling objects without the host"
          --output ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1/sprung.1 $<TARGET_FILE:sprung>
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1/sprung.1
  DEPENDS sprung
  COMMENT "Writing the manual page of sprung")
add_custom_target(sprung_manual_page ALL DEPENDS ${manual_page})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Everything that `cmake --install` installs, so that building this one
# target (as the main job does) is enough to install.
add_custom_target(sprung_installed)
add_dependencies(sprung_installed sprung sprung_plugins make_network sprung_classes_page sprung_manual_page)
if(TARGET sprung_python)
  add_dependencies(sprung_installed sprung_python)
endif()

set(CPACK_PACKAGE_NAME sprung)
set(CPACK_PACKAGE_CONTACT "sprung developers <sprung@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physical-modelling objects for a patching host, and a headless patch runner")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Building plug-ins and embedding programs against the package needs these.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cmake, g++, nlohmann-json3-dev, pkg-config, libsndfile1-dev")
# The Python module runs in Debian's Python with its numpy; sweeps on a
# cluster need Dask.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "${CPACK_DEBIAN_PACKAGE_SUGGESTS}, python3-distributed")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sprung)
include(CPack)
