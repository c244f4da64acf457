set(COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
  <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# What nearly every file of the features and their tests includes. Precompiling it halves their build.
set(FRAMEWORK_HEADERS
  <data/GameManager.h> <engine/audio/AudioClip.h> <engine/markup/Binder.h> <engine/motion/Animator.h>
  <engine/motion/Tween.h> <engine/ui/Image.h> <engine/ui/Text.h> <engine/ui/Toggle.h> <net/NetworkManager.h>
  <ui/UIManager.h> <ui/stack/AnimatedPopup.h> <ui/stack/StackedUI.h>)

# add_layer(name [OPTIMIZED] [FOLDERS folder...] [ON layer...] [PRIVATE library...] [HEADERS precompiled...])
#
# A layer is an object library, because behaviours register themselves and an archive would drop them.
# OPTIMIZED layers crunch numbers and are optimised in debug builds too.
function(add_layer name)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "FOLDERS;ON;PRIVATE;HEADERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${name})
  endif()
  list(TRANSFORM ARG_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name}_layer INTERFACE)
  list(TRANSFORM ARG_ON APPEND _layer)
  target_link_libraries(${name}_layer INTERFACE ${ARG_ON})
  if(NOT sources)
    return()
  endif()

  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARG_HEADERS})
  if(ARG_OPTIMIZED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
  target_sources(${name}_layer INTERFACE $<TARGET_OBJECTS:${name}>)
  target_link_libraries(${name}_layer INTERFACE ${name})
endfunction()

# add_program(name SOURCES pattern... ON layer... [LIBRARIES library...])
function(add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;ON;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  list(TRANSFORM ARG_ON APPEND _layer)
  target_link_libraries(${name} PRIVATE ${ARG_ON} ${ARG_LIBRARIES})
  target_compile_definitions(${name} PRIVATE TIDEWHIRL_VERSION="${PROJECT_VERSION}")
endfunction()
