# The target `tidy`: clang-tidy, with the checks of .clang-tidy, over the sources of the folders below, one build step
# for each source, so that a second run reads again only the sources whose files changed.

find_program(CLANG_TIDY clang-tidy)
if(NOT CLANG_TIDY)
  add_custom_target(tidy
    COMMAND "${CMAKE_COMMAND}" -E echo "clang-tidy is not installed: see packaging/debian-packages.txt"
    COMMAND "${CMAKE_COMMAND}" -E false)
  return()
endif()

# The folders that clang-tidy reads, sources and headers: all of the project's own C++.
set(TIDIED_FOLDERS platform game shell tests bench fuzz)

list(JOIN TIDIED_FOLDERS "|" tidied)
set(tidied_headers "/(${tidied})/")

# Sets `out` to the C++ sources that the targets of `directory` and those below it compile.
function(compiled_sources out directory)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}")
      if(source MATCHES "\\.cpp$")
        list(APPEND found "${source}")
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    compiled_sources(below "${subdirectory}")
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# What this build compiles of the folders above: the fuzzers, say, are compiled by their preset alone.
compiled_sources(sources "${PROJECT_SOURCE_DIR}")
list(REMOVE_DUPLICATES sources)
list(TRANSFORM TIDIED_FOLDERS PREPEND "^${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE folder_patterns)
list(TRANSFORM folder_patterns APPEND "/")
list(JOIN folder_patterns "|" folder_pattern)
list(FILTER sources INCLUDE REGEX "${folder_pattern}")

# clang reads the build's own compile commands, less what only GCC knows.
set(tidy_dir "${PROJECT_BINARY_DIR}/tidy")
add_custom_command(
  OUTPUT "${tidy_dir}/compile_commands.json"
  COMMAND "${CMAKE_COMMAND}" "-Din=${PROJECT_BINARY_DIR}/compile_commands.json"
          "-Dout=${tidy_dir}/compile_commands.json" "-Dflags=${GCC_ONLY_FLAGS}"
          -P "${PROJECT_SOURCE_DIR}/cmake/TidyDatabase.cmake"
  DEPENDS "${PROJECT_BINARY_DIR}/compile_commands.json" "${PROJECT_SOURCE_DIR}/cmake/TidyDatabase.cmake"
  COMMENT "Writing the compile commands for clang"
  VERBATIM)

foreach(source IN LISTS sources)
  file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${source}")
  set(done "${tidy_dir}/${name}.done")
  add_custom_command(
    OUTPUT "${done}"
    COMMAND "${CMAKE_COMMAND}" "-Dtidy=${CLANG_TIDY}" "-Ddatabase=${tidy_dir}" "-Dsource=${source}"
            "-Dheaders=${tidied_headers}" "-Ddone=${done}" -P "${PROJECT_SOURCE_DIR}/cmake/TidySource.cmake"
    DEPENDS "${source}" "${tidy_dir}/compile_commands.json" "${PROJECT_SOURCE_DIR}/.clang-tidy"
            "${PROJECT_SOURCE_DIR}/cmake/TidySource.cmake"
    DEPFILE "${done}.d"
    COMMENT "clang-tidy ${name}"
    VERBATIM)
  list(APPEND tidy_done "${done}")
endforeach()
add_custom_target(tidy DEPENDS ${tidy_done})
