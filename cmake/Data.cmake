# Puts data/ beside the app: the hand-written files as they are, and the pictures and sounds that the bake makes.

set(DATA_DIR "${PROJECT_BINARY_DIR}/data")

file(GLOB_RECURSE written_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data" "${PROJECT_SOURCE_DIR}/data/*")
foreach(file IN LISTS written_files)
  add_custom_command(
    OUTPUT "${DATA_DIR}/${file}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/data/${file}" "${DATA_DIR}/${file}"
    DEPENDS "${PROJECT_SOURCE_DIR}/data/${file}"
    COMMENT "Copying data/${file}")
  list(APPEND copied_files "${DATA_DIR}/${file}")
endforeach()
add_custom_target(written_data ALL DEPENDS ${copied_files})

# The bake keeps its own account of what changed, so it runs every time. It makes the texture sizes that
# game/settings.xml has the game load. Without a number of jobs it bakes on as many processes as the cores and free
# memory allow, and no more than CMAKE_BUILD_PARALLEL_LEVEL when the build is run with that set.
find_program(NODE node REQUIRED)
set(HOLLOWMERE_BAKE_JOBS "" CACHE STRING "How many processes the bake runs at once (empty: its own choice)")
set(bake_jobs "")
if(HOLLOWMERE_BAKE_JOBS)
  set(bake_jobs --jobs "${HOLLOWMERE_BAKE_JOBS}")
endif()
add_custom_target(baked_data ALL
  COMMAND "${NODE}" art/bake.mjs --out "${DATA_DIR}" --asset-key "${HOLLOWMERE_ASSET_KEY}" ${bake_jobs}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Baking pictures and sounds"
  USES_TERMINAL)

add_custom_target(data DEPENDS written_data baked_data)
