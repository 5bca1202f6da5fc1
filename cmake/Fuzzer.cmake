# libFuzzer targets, built only where the compiler supports -fsanitize=fuzzer (clang;
# scripts/fuzz.sh configures such a build); elsewhere they are left out with a note.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] TESSIVAR_HAS_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# tessivar_add_fuzzer(target source libraries...): the fuzz target `target` built from
# `source` and linked with `libraries`.
function(tessivar_add_fuzzer target source)
  if(NOT TESSIVAR_HAS_LIBFUZZER)
    message(STATUS "${target} is not built: ${CMAKE_CXX_COMPILER_ID} lacks -fsanitize=fuzzer")
    return()
  endif()
  add_executable(${target} ${source})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARGN})
  tessivar_warnings(${target})
endfunction()
