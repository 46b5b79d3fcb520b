# Writes the dynamic list of the symbols a front-end module takes from the program that loads it: the
# ones it leaves undefined and its vague-linkage copies (inline functions' statics, type information),
# which must bind to the program's own so that both share one engine. Run as
#   cmake -DNM=nm -DMODULE=brewhollow-sdl.so -DOUT=module-symbols.list -P ModuleSymbols.cmake
execute_process(COMMAND ${NM} -D ${MODULE} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(body "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>" or "<type> <name>" for an undefined one; a version follows an @.
  if(line MATCHES "(^|[ \t])([UVWuvw])[ \t]+([^ \t@]+)")
    string(APPEND body "  ${CMAKE_MATCH_3};\n")
  endif()
endforeach()
set(text "{\n${body}};\n")
# Rewritten only when it changes, so that the program is linked again only then.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
