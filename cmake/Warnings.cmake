# The warnings every part of the project is built with: the game, its tests and tools, and the fuzzers
# (a project of their own). With BREWHOLLOW_WERROR they are errors.
set(BREW_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(BREWHOLLOW_WERROR)
  list(APPEND BREW_WARNING_FLAGS -Werror)
endif()
