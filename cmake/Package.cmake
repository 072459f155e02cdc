# Everything under assets/ becomes the package that the game loads.

set(KUORIMO_BAKE_CACHE "$ENV{KUORIMO_BAKE_CACHE}" CACHE PATH "Where baked symbols are kept between builds")
if(NOT KUORIMO_BAKE_CACHE)
  # The builds under build/ share one; a build elsewhere keeps its own.
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${CMAKE_BINARY_DIR} in_source_tree)
  if(in_source_tree)
    set(KUORIMO_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache)
  else()
    set(KUORIMO_BAKE_CACHE ${CMAKE_BINARY_DIR}/bake-cache)
  endif()
endif()

# Adds a target that bakes the SVG symbols of a folder into <package>/art.
function(kuorimo_bake target sources package)
  file(GLOB_RECURSE symbols CONFIGURE_DEPENDS ${sources}/*.svg)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  # A renamed or removed symbol keeps the old times, so the list itself must be a dependency too; this file
  # changes only when the list does.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}.symbols)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${symbols}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND kuorimo-bake all ${sources} ${package}/art --cache ${KUORIMO_BAKE_CACHE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS kuorimo-bake ${symbols} ${listing}
    COMMENT "Baking ${target}")
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()

# Adds a target that copies files into a folder.
function(kuorimo_copy target folder)
  foreach(file ${ARGN})
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT ${folder}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name} DEPENDS ${file})
    list(APPEND copies ${folder}/${name})
  endforeach()
  add_custom_target(${target} DEPENDS ${copies})
endfunction()

# The art's lettering needs these too. Without them the SVG renderer would quietly stand in another font, and the
# bake cache would keep that.
find_file(KUORIMO_BRUSH kouzan-mouhitsu.ttf PATHS /usr/share/fonts/truetype/kouzan-mouhitsu REQUIRED)
find_file(KUORIMO_KLEE KleeOne-Regular.ttf PATHS /usr/share/fonts/truetype/klee REQUIRED)
find_file(KUORIMO_KLEE_BOLD KleeOne-SemiBold.ttf PATHS /usr/share/fonts/truetype/klee REQUIRED)
kuorimo_bake(art ${PROJECT_SOURCE_DIR}/assets/art ${KUORIMO_PACKAGE_DIR})

file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/textfile/*.txt)
kuorimo_copy(tables ${KUORIMO_PACKAGE_DIR}/textfile ${tables})

file(GLOB pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pages/*)
kuorimo_copy(pages ${KUORIMO_PACKAGE_DIR}/pages ${pages})

find_file(KUORIMO_MINCHO BIZUDMincho-Regular.ttf PATHS /usr/share/fonts/truetype/bizud-mincho REQUIRED)
find_file(KUORIMO_GOTHIC BIZUDGothic-Regular.ttf PATHS /usr/share/fonts/truetype/bizud-gothic REQUIRED)
kuorimo_copy(fonts ${KUORIMO_PACKAGE_DIR}/fonts ${KUORIMO_MINCHO} ${KUORIMO_GOTHIC})

configure_file(${PROJECT_SOURCE_DIR}/assets/application.xml ${KUORIMO_PACKAGE_DIR}/application.xml)

# The game only opens the master database, to prove that the package is whole.
find_program(KUORIMO_SQLITE sqlite3 REQUIRED)
set(master ${KUORIMO_PACKAGE_DIR}/kuoDB_Master.db)
add_custom_command(OUTPUT ${master} COMMAND ${KUORIMO_SQLITE} ${master} "PRAGMA user_version = 1" VERBATIM)

include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)

add_custom_target(assets ALL DEPENDS ${master})
add_dependencies(assets art tables pages fonts sounds)
