# Shared compile settings and the helper that declares one engine or game module.

include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
add_library(brew_warnings INTERFACE)
target_compile_options(brew_warnings INTERFACE ${BREW_WARNING_FLAGS})
if(BREWHOLLOW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# brew_module(name dir): a static library of every .cpp under dir (sdl excluded unless it is the dir).
function(brew_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE brew_warnings)
endfunction()

# brew_tests(name dir libs...): one GoogleTest executable of every .cpp under tests/dir.
function(brew_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} brew_testing GTest::gtest_main GTest::gmock brew_warnings)
  brew_discover_tests(${name})
endfunction()

# brew_discover_tests(name): the GoogleTest cases of executable `name` as CTest tests, run in the
# source folder with the shipped content, the offscreen video driver and the dummy audio driver.
function(brew_discover_tests name)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
  # The tests' environment is set once they are discovered: a list given through the discovery's
  # PROPERTIES reaches CTest split into separate properties, and only its first entry is kept.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${env_file} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"BREWHOLLOW_CONTENT=${CMAKE_SOURCE_DIR}/content;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()
