# How folders become targets. A folder's sources are found by pattern, so a new file needs no entry anywhere.

# With TESSALY_SHARED_LIBRARIES, as the sanitizer build sets it, each library is a shared one: the dozens of test
# programs then share one copy of each layer's code instead of holding all of it, and a change relinks one library.
# STATIC keeps a library static even then, as the test helpers are, so that GoogleTest is linked only into programs.
option(TESSALY_SHARED_LIBRARIES "Build the libraries of the layers as shared libraries" OFF)
if(TESSALY_SHARED_LIBRARIES)
  # A program takes in a library's new code at its next start; it is linked again only when its own code changes.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # A library names all that it needs, so that a missing one stops the build rather than a test. Its calls to its own
  # functions go straight to them, not through the loader's tables, which wins back most of what those cost the tests.
  # Only an inline function's address can then differ between two libraries.
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-z,defs -Wl,-Bsymbolic-functions")
  # The precompiled headers serve libraries and programs alike, so all code is compiled the same way.
  add_compile_options(-fPIC)
endif()

function(tessaly_precompiled_header name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>)
tessaly_precompiled_header(standard_pch ${standard_headers})
tessaly_precompiled_header(test_pch ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)

# The sources below `folder`, without the `main.cpp` files that belong to programs.
function(tessaly_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessaly_library(name FOLDER dir [STATIC] [EXCEPT regex] [PCH target] [USES targets...]
#                 [LIBRARIES private libraries...])
function(tessaly_library name)
  cmake_parse_arguments(arg "STATIC" "FOLDER;EXCEPT;PCH" "USES;LIBRARIES" ${ARGN})
  tessaly_sources(sources ${arg_FOLDER})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  if(NOT arg_PCH)
    set(arg_PCH standard_pch)
  endif()
  set(type STATIC)
  if(TESSALY_SHARED_LIBRARIES AND NOT arg_STATIC)
    set(type SHARED)
  endif()
  add_library(${name} ${type} EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()

# tessaly_program(name SOURCES files... [PCH target] USES targets...)
function(tessaly_program name)
  cmake_parse_arguments(arg "" "PCH" "SOURCES;USES" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH standard_pch)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
endfunction()
