# Draws the art and gathers everything that the game loads under share/radever.

# The system's own interpreter starts many times faster than a version manager's wrapper.
find_program(RADEVER_PYTHON python3 HINTS /usr/bin REQUIRED)
pkg_check_modules(PACKER REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo libxml-2.0 libpng fmt)

# The packer is a build step: optimised in every preset, and never sanitized.
# It makes the first mipmaps of the game's pages with the game's own code.
radever_sources(packer_sources "${PROJECT_SOURCE_DIR}/tools/packer")
add_executable(radever-packer ${packer_sources} "${PROJECT_SOURCE_DIR}/src/engine/render/Mipmaps.cpp")
target_include_directories(radever-packer PRIVATE "${PROJECT_SOURCE_DIR}/src")
target_compile_options(radever-packer PRIVATE -O1)
target_compile_definitions(radever-packer PRIVATE RADEVER_PYTHON="${RADEVER_PYTHON}")
target_link_libraries(radever-packer PRIVATE PkgConfig::PACKER Threads::Threads)

# Adds a target that draws SOURCE/art to atlases in OUTPUT and copies the rest of SOURCE there.
# OUTPUT/sprites.json is written last, so other steps can depend on it. HALF_PAGES writes each page's first mipmap
# beside it.
function(radever_pack target source output)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "HALF_PAGES" "" "")
  set(flags "")
  if(ARG_HALF_PAGES)
    set(flags --half-pages)
  endif()
  set(library "${PROJECT_SOURCE_DIR}/assets/art")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${source}/*")
  file(GLOB shared CONFIGURE_DEPENDS LIST_DIRECTORIES false "${library}/*")
  # The list is an input itself, so that deleting a file packs again.
  set(list "${PROJECT_BINARY_DIR}/CMakeFiles/${target}.inputs")
  file(CONFIGURE OUTPUT "${list}" CONTENT "${inputs}" @ONLY)
  add_custom_command(OUTPUT "${output}/sprites.json"
                     COMMAND radever-packer ${flags} "${source}" "${output}" "${library}"
                     DEPENDS radever-packer "${list}" ${inputs} ${shared}
                     COMMENT "Packing ${target}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}/sprites.json")
endfunction()

# The weeks' bundles keep their pages whole: a download should carry no more than it must.
radever_pack(radever_assets "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/share/radever" HALF_PAGES)

# The tour's weeks, in the order in which they come round. Medals are stored by week number, so a change of this list
# changes the look of those already won.
set(weeks blossom bamboo maple snow)
list(TRANSFORM weeks PREPEND "${PROJECT_BINARY_DIR}/weeks/" OUTPUT_VARIABLE drawn)
list(TRANSFORM drawn APPEND "/sprites.json" OUTPUT_VARIABLE indexes)
file(GLOB languages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/texts/*.json")
set(server "${PROJECT_BINARY_DIR}/share/radever/bundles")
set(map "${server}/radever-halyard/release/Android/bundle_map.json")
add_custom_command(OUTPUT "${map}"
                   COMMAND "${RADEVER_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/pack-weeks" "${server}"
                           "${PROJECT_SOURCE_DIR}/assets/texts" ${drawn}
                   DEPENDS "${PROJECT_SOURCE_DIR}/tools/pack-weeks" ${indexes} ${languages}
                   COMMENT "Packing the weekly bundles" VERBATIM)
add_custom_target(radever_bundles DEPENDS "${map}")
foreach(week IN LISTS weeks)
  radever_pack(radever_week_${week} "${PROJECT_SOURCE_DIR}/weeks/${week}" "${PROJECT_BINARY_DIR}/weeks/${week}")
  add_dependencies(radever_bundles radever_week_${week})
endforeach()
add_dependencies(radever_assets radever_bundles)
