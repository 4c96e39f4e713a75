# scripts/setup installs all of these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(Chipmunk UNKNOWN IMPORTED)
set_target_properties(Chipmunk PROPERTIES IMPORTED_LOCATION ${CHIPMUNK_LIBRARY})

set(font_folders /usr/share/fonts/opentype/bebas-neue /usr/share/fonts/truetype/lato)
find_file(ZENTROVA_TITLE_FONT BebasNeue-Bold.otf PATHS ${font_folders} REQUIRED)
find_file(ZENTROVA_BODY_FONT Lato-Semibold.ttf PATHS ${font_folders} REQUIRED)
find_file(ZENTROVA_BODY_BOLD_FONT Lato-Black.ttf PATHS ${font_folders} REQUIRED)
