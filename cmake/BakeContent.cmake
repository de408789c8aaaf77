# assets/Stages becomes content/, the folder that a content host serves. Its key stays outside that folder.
add_executable(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE services CLI11::CLI11)

# The list is a dependency too, so that removing a stage packs again.
file(GLOB_RECURSE stages CONFIGURE_DEPENDS assets/Stages/*.yaml)
file(CONFIGURE OUTPUT stages.list CONTENT "${stages}")

set(served ${CMAKE_BINARY_DIR}/content/tolv/a)
add_custom_command(OUTPUT ${served}/assetbundle_data ${served}/map VERBATIM
                   BYPRODUCTS ${CMAKE_BINARY_DIR}/content.key
                   DEPENDS pack ${stages} ${CMAKE_BINARY_DIR}/stages.list
                   COMMAND pack --stages ${CMAKE_SOURCE_DIR}/assets/Stages --out ${CMAKE_BINARY_DIR}/content
                           --key-file ${CMAKE_BINARY_DIR}/content.key)
add_custom_target(baked_content DEPENDS ${served}/assetbundle_data)
add_dependencies(baked baked_content)
