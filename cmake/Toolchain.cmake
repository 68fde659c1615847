add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# A seed gives the same run in every build only if no multiplication is fused with an addition.
add_compile_options(-ffp-contract=off)

# The libraries ask for threads, and a precompiled header only serves files that agree with it on that.
add_compile_options(-pthread)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every file needs are compiled once.
add_library(common_headers OBJECT cmake/CommonHeaders.cpp)
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A library of every source file in and below a folder, less the Main.cpp of a program.
function(quendrel_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC fmt::fmt)
  target_precompile_headers(${name} REUSE_FROM common_headers)
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
