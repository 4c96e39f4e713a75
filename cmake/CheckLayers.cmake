# Run as a script, with SOURCE_DIR and GAME_FOLDERS: fails on an include that docs/architecture.md forbids.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" game "${GAME_FOLDERS}")
set(system_headers "SDL|AL/|curl/|libav|libsw|unistd|fcntl|dlfcn|sys/")

function(forbid folder pattern reason)
  list(TRANSFORM ARGN PREPEND ${SOURCE_DIR}/src/${folder}/ OUTPUT_VARIABLE globs)
  file(GLOB_RECURSE files ${globs})
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include [\"<](${pattern})")
    if(lines)
      message(SEND_ERROR "${file}: ${lines}: ${reason}")
    endif()
  endforeach()
endfunction()

list(JOIN game "/|" any_game)
forbid(engine "${any_game}/|platform/|app/|driver/|${system_headers}" "the engine stands alone" *.h *.cpp)
forbid(platform "${any_game}/|app/|driver/" "the platform knows only the engine" *.h *.cpp)

set(outer "app/")
foreach(folder ${game})
  forbid(${folder} "platform/|app/|driver/|${system_headers}" "the game knows only the engine" *.h *.cpp)
  forbid(${folder} "${outer}" "a header can't include an outer folder; declare the class instead" *.h)
  string(APPEND outer "|${folder}/")
endforeach()
