# Helpers that declare the project's targets.

# Sets `out` to the sources under the given folders of the current directory.
function(sources_under out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and whatever links it include from the current top-level folder, and from no other. The repository's
# root is never on the include path, so the shell including the game (or the reverse) fails to compile.
function(publish_headers target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/include")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/include/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/include")
endfunction()

function(hide_symbols target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A module that a host loads at run time, as `target`.so. It exports nothing but its entry point.
function(add_loadable_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "")
  hide_symbols(${target})
  target_link_libraries(${target} PRIVATE platform)
endfunction()

# The standard library's headers that most sources include, read once for each target rather than once for each
# source: they took half the time of compiling most of the game's files. A target's own headers stay out, so that
# touching one rebuilds only the sources that include it.
set(STANDARD_HEADERS <algorithm> <array> <chrono> <cstddef> <cstdint> <filesystem> <functional> <map> <memory>
                     <optional> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
function(precompile_standard_headers target)
  target_precompile_headers(${target} PRIVATE ${STANDARD_HEADERS} ${ARGN})
endfunction()
