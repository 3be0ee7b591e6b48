# Helpers for declaring targets.

# The three public C headers.
add_library(zandory_headers INTERFACE)
target_include_directories(zandory_headers INTERFACE $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>)

# Sets `result` to every .cpp file in and below the current folder.
function(zandory_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links `target` to the pkg-config modules that follow.
function(zandory_use target scope)
  foreach(module IN LISTS ARGN)
    if(NOT TARGET PkgConfig::${module})
      pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    endif()
    target_link_libraries(${target} ${scope} PkgConfig::${module})
  endforeach()
endfunction()

# Defines ZANDORY_DEVELOPER, as 0 or 1, in one source file.
function(zandory_tell_developer source)
  set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS ZANDORY_DEVELOPER=$<BOOL:${ZANDORY_DEVELOPER}>)
endfunction()
