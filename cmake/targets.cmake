# How folders become targets. A folder's sources are found by pattern, so a new file needs no entry anywhere.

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

# tessaly_library(name FOLDER dir [EXCEPT regex] [PCH target] [USES targets...] [LIBRARIES private libraries...])
function(tessaly_library name)
  cmake_parse_arguments(arg "" "FOLDER;EXCEPT;PCH" "USES;LIBRARIES" ${ARGN})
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
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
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
