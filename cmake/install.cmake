# `cmake --install` gives the library, its tracker, the headers, the packaged data and the package "Zandory".

include(CMakePackageConfigHelpers)

set_target_properties(zandory PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(zandory_headers PROPERTIES EXPORT_NAME headers)
install(TARGETS zandory zandory_headers EXPORT Zandory LIBRARY DESTINATION lib INCLUDES DESTINATION include)
install(TARGETS faceplugin LIBRARY DESTINATION lib)
install(DIRECTORY include/zandory DESTINATION include)

# Links are followed: the landmark model is only a link in the build.
install(CODE "execute_process(COMMAND_ERROR_IS_FATAL ANY COMMAND \"${CMAKE_COMMAND}\" -E copy_directory
  \"${ZANDORY_CONTENT_DIR}/packaged\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/zandory/packaged\")")

install(EXPORT Zandory NAMESPACE Zandory:: FILE ZandoryConfig.cmake DESTINATION lib/cmake/Zandory)
write_basic_package_version_file(ZandoryConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZandoryConfigVersion.cmake DESTINATION lib/cmake/Zandory)
