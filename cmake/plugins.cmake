# Every plug-in of this build joins this target, so that tests and tools can
# depend on all plug-ins being built.
add_custom_target(sprung_plugins)
include(${CMAKE_CURRENT_LIST_DIR}/sprung_add_plugin.cmake)
