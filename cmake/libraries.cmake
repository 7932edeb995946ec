# The system libraries, each as a target lib::NAME. packages.txt names the packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(tessaly_find_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

tessaly_find_library(benchmark benchmark)
tessaly_find_library(cli11 CLI11)
tessaly_find_library(crypto libcrypto)
tessaly_find_library(curl libcurl)
tessaly_find_library(fmt fmt)
tessaly_find_library(freetype freetype2)
tessaly_find_library(gles glesv2)
tessaly_find_library(gtest gtest gmock)
tessaly_find_library(harfbuzz harfbuzz)
tessaly_find_library(httplib cpp-httplib)
tessaly_find_library(icu icu-uc icu-i18n)
tessaly_find_library(jpeg libjpeg)
tessaly_find_library(json nlohmann_json)
tessaly_find_library(openal openal)
tessaly_find_library(sdl sdl2)
tessaly_find_library(stb stb)
tessaly_find_library(yaml yaml-cpp)
tessaly_find_library(zip libzip)
tessaly_find_library(zlib zlib)

# These definitions only announce threads. Left in, they would make the precompiled header unusable for their users.
foreach(name IN ITEMS benchmark gtest sdl)
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
