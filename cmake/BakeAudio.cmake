# Every score (.abc) and recipe (.sox) under assets/Audio becomes a WAV file. tools/bake-audio has their format.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/Audio/*.abc assets/Audio/*.sox)
set(clips)
foreach(score ${scores})
  string(REGEX REPLACE "\\.[a-z]+$" ".wav" clip ${CMAKE_BINARY_DIR}/baked/${score})
  add_custom_command(OUTPUT ${clip} VERBATIM
                     DEPENDS ${CMAKE_SOURCE_DIR}/assets/${score} ${CMAKE_SOURCE_DIR}/tools/bake-audio
                     COMMAND ${CMAKE_SOURCE_DIR}/tools/bake-audio ${CMAKE_SOURCE_DIR}/assets/${score} ${clip} ${SOUND_FONT})
  list(APPEND clips ${clip})
endforeach()
add_custom_target(baked_audio DEPENDS ${clips})
add_dependencies(baked baked_audio)
