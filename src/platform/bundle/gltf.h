#pragma once

#include <tiny_gltf.h>

#include "platform/bundle/model.h"

// Reading glTF, for the three files of this folder that do it and for zandory-make-item.
namespace Zandory {

/// A parsed file, whose every index, range and size is still to be doubted.
class Gltf {
 public:
  /// Follows no URI and decodes no image.
  explicit Gltf(ByteView glb);

  tinygltf::Model file;

  /// The bytes of a buffer view.
  ByteView view(int index) const;

  /// An accessor's elements, which must have `width` components, as finite floats.
  std::vector<float> numbers(int accessor, int width);
  /// The same, for an accessor of unsigned integers.
  std::vector<std::uint32_t> integers(int accessor, int width);

  /// Counts something that is about to be made against a limit for the whole file. Indices let a small file describe
  /// an enormous result, by naming the same data again and again.
  void spend(std::size_t bytes);

 private:
  template <class T>
  std::vector<T> read(int accessor, int width);

  std::size_t budget_ = std::size_t{256} << 20;
};

/// Taken from the text, since the library's own reading drops the nulls and empty objects from a list and so moves the
/// items after them.
JsonValue extras_of(const auto& owner) {
  return owner.extras_json_string.empty() ? JsonValue() : JsonValue::parse(owner.extras_json_string);
}

/// The names of a mesh's morph targets; one without a name is called by its number.
std::vector<std::string> shape_names(const tinygltf::Mesh& mesh);

/// `joints` is empty for a mesh that has no skin.
std::shared_ptr<const Mesh> read_mesh(Gltf& gltf, const tinygltf::Mesh& mesh, std::vector<Joint> joints);

}  // namespace Zandory
