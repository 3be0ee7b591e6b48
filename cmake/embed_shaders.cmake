# Script: writes OUTPUT, a C++ file that holds the text of each of FILES.

set(entries "")
foreach(file IN LISTS FILES)
  cmake_path(GET file FILENAME name)
  file(READ ${file} text)
  string(APPEND entries "      {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"platform/render/shader.h\"

std::span<const Zandory::ShaderFile> Zandory::shader_files() {
  static constexpr ShaderFile files[] = {
${entries}  };
  return files;
}
")
