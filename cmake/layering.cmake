# Each target sees its own folder and the public headers of what it links,
# never the repository's root, so that a folder cannot reach another's
# internals by accident.
#
# sprung_own_headers(TARGET SCOPE): the headers of the current folder as
# FOLDER/NAME.h, for TARGET (SCOPE: PRIVATE, or INTERFACE for a library of
# headers), through a folder in the build tree that holds a link to this
# folder only. The folder is kept as the global property
# SPRUNG_HEADERS_OF_<FOLDER>, for the tests of what lies inside it.
function(sprung_own_headers target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/own_headers)
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
  set_property(GLOBAL PROPERTY SPRUNG_HEADERS_OF_${folder} ${root})
endfunction()

# sprung_public_headers(TARGET HEADER...): those headers of the current
# folder, and no others, as FOLDER/HEADER for TARGET and what links it.
function(sprung_public_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/public_headers)
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${ARGN})
    if(NOT IS_SYMLINK ${root}/${folder}/${header})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# The own headers of FOLDERS for TARGET: for tests, which look inside.
function(sprung_headers_of target)
  foreach(folder ${ARGN})
    get_property(root GLOBAL PROPERTY SPRUNG_HEADERS_OF_${folder})
    if(NOT root)
      message(FATAL_ERROR "no headers of ${folder} are known yet")
    endif()
    target_include_directories(${target} PRIVATE ${root})
  endforeach()
endfunction()
