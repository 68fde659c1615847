find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet openal lua5.4-c++ yaml-cpp freetype2 libunibreak stb spdlog)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What only the engine layer may include.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE PkgConfig::PACKAGES ${RECAST} ${DETOUR})
