# From the outside in: a header may include only headers of its own folder and of those after it.
set(ZENTROVA_GAME_FOLDERS boot menus battle services skills fight audio data framework)

set(ZENTROVA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/geometric.hpp>
    <glm/vec2.hpp> <glm/vec3.hpp>)

# Compiles the sources under the given folders, less any main.cpp. An object library, because a linker would
# drop from an archive the behaviours that only templates name.
function(zentrova_layer name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/video/module/")
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt glm::glm Threads::Threads)
  target_precompile_headers(${name} PRIVATE ${ZENTROVA_COMMON_HEADERS})
endfunction()
