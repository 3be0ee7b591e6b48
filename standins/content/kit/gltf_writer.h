// Turns a bundle into glTF. Only the kit includes this.
#pragma once

#include <tiny_gltf.h>

#include "kit/bundle.h"

namespace Content {

class GltfWriter {
 public:
  explicit GltfWriter(Bundle bundle) : bundle_(std::move(bundle)) {}
  std::string write();

 private:
  int add_view(const void* bytes, size_t size, int target = 0);
  // `type` and `component` are tinygltf's constants.
  int add_accessor(const void* data, size_t count, int type, int component, int target = 0);
  int add_floats(const std::vector<float>& values, int type);
  int add_vectors(const std::vector<vec3>& values, bool sparse);

  void add_node(int index);
  int add_stand_in(const Track& track);
  void add_animation(const Clip& clip);
  int add_material(const Material& material);
  int add_skin(int node, const std::vector<std::string>& joints);
  void add_mesh(int node);

  Bundle bundle_;
  tinygltf::Model model_;
  std::vector<unsigned char> bytes_;
};

tinygltf::Value to_value(const Json& json);

}  // namespace Content
