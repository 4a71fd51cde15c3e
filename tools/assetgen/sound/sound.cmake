# The sound half of the asset generator: sound effects and the music module.
# A library of its own so that the tests can run the generators too.
add_library(assetgen_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wav_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/it_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tonal_sample.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tracker_samples.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_notation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music.cpp
)
target_include_directories(assetgen_sound PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(assetgen_sound PRIVATE vuroduv_warnings)
target_link_libraries(assetgen PRIVATE assetgen_sound)
