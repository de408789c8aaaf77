find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
                  sdl2 egl glesv2 bullet openal freetype2 stb yaml-cpp libcurl libcrypto libzip spdlog)

# The command-line parser is all templates, and runs once.
set_property(TARGET CLI11::CLI11 APPEND PROPERTY INTERFACE_COMPILE_OPTIONS -O0)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

# What only the engine may use.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE)

# Recast comes with no CMake or pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(name DetourCrowd Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
