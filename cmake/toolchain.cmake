# Compiler, cache and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # When it optimises, g++ 12 raises these falsely inside std::string, std::optional and std::vector.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-array-bounds -fpch-preprocess)
  # And this one for a dynamic_cast of a reference's address, except under the undefined-behaviour sanitizer.
  if(NOT TESSALY_SANITIZERS MATCHES undefined)
    add_compile_options(-Wno-nonnull-compare)
  endif()
endif()

set(TESSALY_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")
if(TESSALY_SANITIZERS)
  add_compile_options(-fsanitize=${TESSALY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSALY_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # A cache of the project's own, so that removing it takes nothing of other projects'. Relative paths let the
  # project's checkouts share it; the sloppiness is what precompiled headers need.
  if(DEFINED ENV{CCACHE_DIR})
    set(TESSALY_CCACHE_DIR $ENV{CCACHE_DIR})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(TESSALY_CCACHE_DIR $ENV{XDG_CACHE_HOME}/tessaly/ccache)
  else()
    set(TESSALY_CCACHE_DIR $ENV{HOME}/.cache/tessaly/ccache)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DIR=${TESSALY_CCACHE_DIR} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The loader reads every relocation at start-up. Packed, the position-independent code's million bytes of them come to
# a few dozen thousand, which the game then need not keep resident. The loader refuses a program whose linker packs
# them without also naming the loader's version that reads them, as this mold does; so the release links with the
# system's own linker where a program that mold packs cannot start. The other builds keep mold for its speed.
include(CheckCXXSourceRuns)
function(tessaly_packs_relocations result linker)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${linker} -Wl,-z,pack-relative-relocs)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_runs("int main() { return 0; }" ${result})
endfunction()

find_program(MOLD mold)
set(TESSALY_LINKER "")
if(MOLD)
  set(TESSALY_LINKER -fuse-ld=mold)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TESSALY_SANITIZERS)
  tessaly_packs_relocations(TESSALY_PACKS_WITH_MOLD "${TESSALY_LINKER}")
  if(TESSALY_PACKS_WITH_MOLD)
    add_link_options(-Wl,-z,pack-relative-relocs)
  else()
    tessaly_packs_relocations(TESSALY_PACKS_WITH_BFD -fuse-ld=bfd)
    if(TESSALY_PACKS_WITH_BFD)
      set(TESSALY_LINKER -fuse-ld=bfd)
      add_link_options(-Wl,-z,pack-relative-relocs)
    endif()
  endif()
endif()
add_link_options(${TESSALY_LINKER} -Wl,--as-needed)

# Thin archives point at the object files instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
