# sprung_add_plugin(CLASS source...): the plug-in CLASS.so, which exports
# only `main` and links against the host API library. Used by this project
# and, through the installed package, by projects that make plug-ins of
# their own. It is installed into LIBDIR/sprung/plugins, the folder the
# runner searches beside its host library.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(sprung_add_plugin name)
  add_library(${name} MODULE ${ARGN})
  target_link_libraries(${name} PRIVATE sprung::MaxAPI)
  # Host operations called through the address table, one jump less a call;
  # the runner binds a plug-in's symbols when it loads it anyway.
  target_compile_options(${name} PRIVATE -fno-plt)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden
    # From LIBDIR/sprung/plugins to the host library in LIBDIR.
    INSTALL_RPATH "$ORIGIN/../..")
  if(SPRUNG_PLUGIN_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SPRUNG_PLUGIN_DIR})
  endif()
  # Inside this project: the folder's own headers, the shared geometry, and
  # the target of all plug-ins.
  if(COMMAND sprung_own_headers)
    sprung_own_headers(${name} PRIVATE)
  endif()
  if(TARGET sprung_common)
    target_link_libraries(${name} PRIVATE sprung_common)
  endif()
  if(TARGET sprung_plugins)
    add_dependencies(sprung_plugins ${name})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sprung/plugins)
endfunction()
