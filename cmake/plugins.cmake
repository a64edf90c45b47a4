# Every plug-in joins this target, so that tests and tools can depend on all
# plug-ins being built.
add_custom_target(sprung_plugins)

# sprung_add_plugin(CLASS source...): the plug-in CLASS.so, which exports
# only `main` and links against the host API library.
function(sprung_add_plugin name)
  add_library(${name} MODULE ${ARGN})
  target_link_libraries(${name} PRIVATE MaxAPI sprung_common)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden
    LIBRARY_OUTPUT_DIRECTORY ${SPRUNG_PLUGIN_DIR})
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sprung/plugins)
  add_dependencies(sprung_plugins ${name})
endfunction()
