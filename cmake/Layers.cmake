set(PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(<name> FOLDERS <folders of src/>... [ABOVE <layer>])
#
# A layer's include path holds links to its own folders only, and it inherits those of the layer below. An include
# that points the wrong way therefore does not compile.
function(add_layer name)
  cmake_parse_arguments(ARG "" ABOVE FOLDERS ${ARGN})
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_ABOVE})
  if(name MATCHES "^(engine|core)$")
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM core)
  endif()
endfunction()
