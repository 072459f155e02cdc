# Every recipe assets/sounds/<name>.orc becomes <package>/sounds/<name>.ogg.

find_program(KUORIMO_CSOUND csound REQUIRED)
find_program(KUORIMO_OGGENC oggenc REQUIRED)

# Adds a target that bakes the recipes of a folder into <package>/sounds.
function(kuorimo_bake_sounds target sources package)
  file(GLOB recipes CONFIGURE_DEPENDS ${sources}/*.orc)
  file(GLOB includes CONFIGURE_DEPENDS ${sources}/common/*.inc)
  foreach(recipe ${recipes})
    cmake_path(GET recipe STEM name)
    set(wav ${CMAKE_CURRENT_BINARY_DIR}/${target}-${name}.wav)
    set(ogg ${package}/sounds/${name}.ogg)
    add_custom_command(
      OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -DCSOUND=${KUORIMO_CSOUND} -DOGGENC=${KUORIMO_OGGENC} -DRECIPE=${recipe} -DWAV=${wav}
              -DOGG=${ogg} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BakeSound.cmake
      DEPENDS ${recipe} ${includes} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BakeSound.cmake
      COMMENT "Baking sound ${name}"
      VERBATIM)
    list(APPEND baked ${ogg})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${baked})
endfunction()

kuorimo_bake_sounds(sounds ${PROJECT_SOURCE_DIR}/assets/sounds ${KUORIMO_PACKAGE_DIR})
