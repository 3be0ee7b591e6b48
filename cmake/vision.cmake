# OpenCV and dlib as targets. Debian describes OpenCV only in the package that installs all of it.

find_path(OPENCV_INCLUDE_DIR opencv2/calib3d.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(zandory_opencv INTERFACE)
target_include_directories(zandory_opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
target_link_libraries(zandory_opencv INTERFACE opencv_calib3d opencv_imgproc opencv_core)

# Marks sources of `target` that include dlib. Its templates are unusably slow unless optimised, in any kind of build.
function(zandory_use_dlib target)
  zandory_use(${target} PRIVATE dlib-1)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-O3;-fno-sanitize=all")
endfunction()
