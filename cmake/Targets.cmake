# How every target of the project is compiled.

set(RADEVER_SANITIZERS "" CACHE STRING "Comma-separated sanitizers for the game and its tests")

# Sets OUT to the sources in and below the given folders.
function(radever_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the sanitizers and the precompiled header. Sanitized builds leave the game's own code unoptimised,
# which compiles three times faster; HOT marks code that runs so often that tests would crawl without optimisation.
# Their line tables are compressed and their relocations packed: every test program holds the whole game, and so
# the sanitized build takes a quarter less room on the disk.
function(radever_configure target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "HOT" "" "")
  target_compile_definitions(${target} PRIVATE RADEVER_PCH)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
  if(RADEVER_SANITIZERS)
    target_compile_options(${target} PRIVATE -fsanitize=${RADEVER_SANITIZERS} -fno-sanitize-recover=all
                           -fno-omit-frame-pointer -gline-tables-only -gz=zlib $<$<BOOL:${ARG_HOT}>:-O1>)
    target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PUBLIC -fsanitize=${RADEVER_SANITIZERS} LINKER:-z,pack-relative-relocs
                        LINKER:--compress-debug-sections=zlib)
  endif()
endfunction()

# A library that can include only the named folders of src/, so that an include pointing upwards fails to build.
function(radever_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;SEES")
  add_library(${target} STATIC ${ARG_SOURCES})
  set(view "${PROJECT_BINARY_DIR}/layers/${target}")
  file(MAKE_DIRECTORY "${view}")
  foreach(folder IN LISTS ARG_SEES)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE "${view}")
  radever_configure(${target} HOT)
endfunction()

# A program that runs the game's code, and so needs the packed assets.
function(radever_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
  add_executable(${target} ${ARG_SOURCES})
  if(RADEVER_SANITIZERS MATCHES address)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp")
  endif()
  target_link_libraries(${target} PRIVATE radever_game radever_desktop ${ARG_LINKS})
  radever_configure(${target})
  add_dependencies(${target} radever_assets)
endfunction()
