# Strict warnings for the project's own targets; third-party headers come in as system
# includes and are not affected.
function(tessivar_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wcast-qual)
  if(TESSIVAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
