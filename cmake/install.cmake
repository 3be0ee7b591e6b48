# `cmake --install` gives the library, its tracker, the headers, the packaged data and the package "Zandory".

include(CMakePackageConfigHelpers)

set_target_properties(zandory PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(zandory_headers PROPERTIES EXPORT_NAME headers)
# A host whose functions are in its own program (`host_library` "") needs them among the program's dynamic symbols,
# where the engine looks them up.
set_property(TARGET zandory APPEND PROPERTY INTERFACE_LINK_OPTIONS
  "$<INSTALL_INTERFACE:$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--export-dynamic>>")
install(TARGETS zandory zandory_headers EXPORT Zandory LIBRARY DESTINATION lib INCLUDES DESTINATION include)
install(TARGETS faceplugin LIBRARY DESTINATION lib)
# Shipped as a package ships them, without the build's debug information: it is most of the libraries' size.
install(CODE "set(strip \"${CMAKE_STRIP}\")")
install(CODE [[
  file(GLOB libraries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/*.so*")
  foreach(library IN LISTS libraries)
    if(NOT IS_SYMLINK "${library}")
      execute_process(COMMAND "${strip}" --strip-debug "${library}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
]])
install(DIRECTORY include/zandory DESTINATION include)

# The packaged data, with the build's links followed. The tracker and the still-photo mode may read the same landmark
# model under their two names: then it is shipped once, and the tracker's name is a link to it.
install(CODE "set(packaged \"${ZANDORY_CONTENT_DIR}/packaged\")")
install(CODE [[
  set(to "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/zandory/packaged")
  set(model sp_human_face_68.dat)
  set(tracker_model tracker/v3.bytes)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${packaged}/${model}" "${packaged}/${tracker_model}"
                  RESULT_VARIABLE models_differ OUTPUT_QUIET ERROR_QUIET)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${packaged}" "${packaged}/*")
  foreach(file IN LISTS files)
    if(file STREQUAL tracker_model AND NOT models_differ)
      continue()
    endif()
    message(STATUS "Installing: ${to}/${file}")
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY "${to}/${folder}")
    file(COPY_FILE "${packaged}/${file}" "${to}/${file}" ONLY_IF_DIFFERENT)
  endforeach()
  if(NOT models_differ)
    message(STATUS "Linking: ${to}/${tracker_model}")
    file(CREATE_LINK "../${model}" "${to}/${tracker_model}" SYMBOLIC)
  endif()
]])

install(EXPORT Zandory NAMESPACE Zandory:: FILE ZandoryConfig.cmake DESTINATION lib/cmake/Zandory)
write_basic_package_version_file(ZandoryConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZandoryConfigVersion.cmake DESTINATION lib/cmake/Zandory)
