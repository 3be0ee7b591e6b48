// An item made from a plain textured glTF by zandory-make-item, as docs/bundles.md walks an author through it, shows
// its picture on the avatar, and in the icon that the catalogue's tools photograph.
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "avatar/character_manager.h"
#include "phone/content.h"
#include "platform/animation/animation.h"
#include "platform/bundle/model.h"
#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/storage/files.h"
#include "support/glb.h"
#include "support/host_test.h"

namespace Zandory {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::FloatNear;
using testing::Pointwise;

void append_floats(std::string& binary, std::initializer_list<float> values) {
  for (const float value : values) binary.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The 36 corners of the twelve triangles of a box, with no indices; the front (+z) first.
void append_box(std::string& binary, Vec3 low, Vec3 high) {
  const Vec3 corners[8] = {{low.x, low.y, low.z},    {high.x, low.y, low.z}, {high.x, high.y, low.z},
                           {low.x, high.y, low.z},   {low.x, low.y, high.z}, {high.x, low.y, high.z},
                           {high.x, high.y, high.z}, {low.x, high.y, high.z}};
  // Each face, its corners anticlockwise as seen from outside.
  const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
  for (const auto& face : faces) {
    for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
      append_floats(binary, {corners[corner].x, corners[corner].y, corners[corner].z});
    }
  }
}

/// A box with no normals and no indices, under a node that moves and scales it. Its front shows the left half of a
/// picture that is green on the left and blue on the right, but for one triangle, which shows the blue. The material
/// has the base colour factor given, and the picture only if `textured`.
std::string textured_box(const std::vector<float>& factor = {1, 1, 1, 1}, bool textured = true) {
  std::string binary;
  const auto floats = [&](std::initializer_list<float> values) { append_floats(binary, values); };
  append_box(binary, {-1, 0, -1}, {1, 2, 1});
  const std::size_t positions = binary.size();
  for (int triangle = 0; triangle < 12; ++triangle) {
    const float u = triangle == 1 ? 0.75f : 0.25f;
    floats({u, 0.5f, u, 0.5f, u, 0.5f});
  }
  const std::size_t coordinates = binary.size() - positions;
  Image picture(Size{2, 1});
  picture.rgba = {0, 255, 0, 255, 0, 0, 255, 255};
  const Bytes png = encode_png(picture);
  binary.append(reinterpret_cast<const char*>(png.data()), png.size());
  const std::size_t picture_size = png.size();
  binary.resize((binary.size() + 3) / 4 * 4);

  json gltf = {
      {"asset", {{"version", "2.0"}}},
      {"buffers", {{{"byteLength", binary.size()}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", positions}},
        {{"buffer", 0}, {"byteOffset", positions}, {"byteLength", coordinates}},
        {{"buffer", 0}, {"byteOffset", positions + coordinates}, {"byteLength", picture_size}}}},
      {"accessors",
       {{{"bufferView", 0},
         {"componentType", 5126},
         {"count", 36},
         {"type", "VEC3"},
         {"min", {-1, 0, -1}},
         {"max", {1, 2, 1}}},
        {{"bufferView", 1}, {"componentType", 5126}, {"count", 36}, {"type", "VEC2"}}}},
      {"images", {{{"bufferView", 2}, {"mimeType", "image/png"}}}},
      {"samplers", {{{"magFilter", 9728}, {"minFilter", 9728}}}},
      {"textures", {{{"source", 0}, {"sampler", 0}}}},
      {"materials", {{{"name", "painted"}, {"pbrMetallicRoughness", {{"baseColorFactor", factor}}}}}},
      {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}, {"TEXCOORD_0", 1}}}, {"material", 0}}}}}}},
      {"nodes",
       {{{"name", "model"}, {"scale", {3, 3, 3}}, {"children", {1}}},
        {{"name", "box"}, {"mesh", 0}, {"translation", {5, 0, 0}}}}},
      {"scenes", {{{"nodes", {0}}}}},
  };
  if (textured) gltf["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  return glb_file(parse_json(gltf.dump()), binary);
}

/// One triangle that slopes up and back, (0, -1, 1) with its normal, under a node of the scale given.
std::string sloping_triangle(const std::vector<float>& scale) {
  std::string binary;
  append_floats(binary, {0, 0, 0, 1, 0, 0, 0, 1, 1});
  const std::size_t positions = binary.size();
  const float n = std::sqrt(0.5f);
  for (int vertex = 0; vertex < 3; ++vertex) append_floats(binary, {0, -n, n});
  json gltf = {
      {"asset", {{"version", "2.0"}}},
      {"buffers", {{{"byteLength", binary.size()}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", positions}},
        {{"buffer", 0}, {"byteOffset", positions}, {"byteLength", binary.size() - positions}}}},
      {"accessors",
       {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}},
        {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}}}},
      {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}}}}}}}},
      {"nodes", {{{"name", "slope"}, {"mesh", 0}, {"scale", scale}}}},
      {"scenes", {{{"nodes", {0}}}}},
  };
  return glb_file(parse_json(gltf.dump()), binary);
}

/// A bar four times as long as it is wide, modelled lying along +z and skinned to a joint that stands it up along +y.
/// The node that holds the mesh is scaled, as a skinned mesh's node may be, to no effect.
std::string skinned_bar() {
  std::string binary;
  append_box(binary, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 4});
  const std::size_t positions = binary.size();
  for (int vertex = 0; vertex < 36; ++vertex) binary.append({0, 0, 0, 0});
  const std::size_t joints = binary.size() - positions;
  for (int vertex = 0; vertex < 36; ++vertex) append_floats(binary, {1, 0, 0, 0});
  const std::size_t weights = binary.size() - positions - joints;

  json gltf = {
      {"asset", {{"version", "2.0"}}},
      {"buffers", {{{"byteLength", binary.size()}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", positions}},
        {{"buffer", 0}, {"byteOffset", positions}, {"byteLength", joints}},
        {{"buffer", 0}, {"byteOffset", positions + joints}, {"byteLength", weights}}}},
      {"accessors",
       {{{"bufferView", 0}, {"componentType", 5126}, {"count", 36}, {"type", "VEC3"}},
        {{"bufferView", 1}, {"componentType", 5121}, {"count", 36}, {"type", "VEC4"}},
        {{"bufferView", 2}, {"componentType", 5126}, {"count", 36}, {"type", "VEC4"}}}},
      {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 1}, {"WEIGHTS_0", 2}}}}}}}}},
      {"skins", {{{"joints", {1}}}}},
      {"nodes",
       {{{"name", "bar"}, {"mesh", 0}, {"skin", 0}, {"scale", {10, 10, 10}}},
        {{"name", "rig"}, {"rotation", {-std::sqrt(0.5), 0, 0, std::sqrt(0.5)}}}}},
      {"scenes", {{{"nodes", {0, 1}}}}},
  };
  return glb_file(parse_json(gltf.dump()), binary);
}

/// The pixels that are plainly green, and those that are plainly blue.
std::pair<int, int> painted_pixels(const Image& image) {
  int green = 0, blue = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    const int r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
    green += g > 150 && r < 90 && b < 90;
    blue += b > 150 && r < 90 && g < 90;
  }
  return {green, blue};
}

class TexturedItem : public HostTest {
 protected:
  TexturedItem() { replace_file(path("model.glb"), bytes_of(textured_box())); }

  /// Runs the program as the docs do, with the model and the item's path first.
  testing::AssertionResult make_item(const fs::path& item, const std::string& placing,
                                     const std::string& model = "model.glb") {
    const std::string command = fmt::format("'{}' '{}' '{}' {} > '{}' 2>&1", MAKE_ITEM, path(model), item.string(),
                                            placing, path("make-item.log"));
    if (std::system(command.c_str()) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << read("make-item.log");
  }

  /// The stock avatar, wearing the item as its part of that type.
  std::string avatar_wearing(int type, const std::string& name, const fs::path& folder) {
    json avatar = json::parse(std::ifstream(Host::content_folder() / "avatars/female.json"));
    json features = json::array({{{"type", type}, {"name", name}, {"path", folder}, {"color", ""}}});
    for (const json& feature : avatar["feature"]) {
      if (feature["type"] != type) features.push_back(feature);
    }
    avatar["feature"] = features;
    return write("avatar.json", avatar.dump());
  }

  Image shown(const std::string& avatar) {
    start();
    phone->bridge.answer("_orvelGetCharacterJson", avatar, "0");
    EXPECT_TRUE(open("Avatar Setup"));
    phone->frames(4);
    for (const Ref<Animation>& animation : world().active<Animation>()) animation->stop();
    phone->frames(1);
    return display().read();
  }
};

TEST_F(TexturedItem, ShowsItsPictureOnTheAvatar) {
  ASSERT_TRUE(make_item(path("g_headwear_a101"), "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.62 0"));
  const auto [green, blue] = painted_pixels(shown(avatar_wearing(306, "g_headwear_a101", folder)));
  EXPECT_GT(green, 200);
  EXPECT_GT(blue, 100);
  EXPECT_THAT(faults, IsEmpty());

  const auto [green_without, blue_without] =
      painted_pixels(shown(avatar_wearing(306, "g_headwear_a000", Host::content_folder() / "items")));
  EXPECT_LT(green_without + blue_without, 10);
}

TEST_F(TexturedItem, PlacesASkinnedModelAsItsJointsHoldItAtRest) {
  replace_file(path("bar.glb"), bytes_of(skinned_bar()));
  ASSERT_TRUE(make_item(path("g_headwear_a102"), "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.62 0", "bar.glb"));
  const auto item = read_model(read_file(path("g_headwear_a102")));
  ASSERT_TRUE(item->nodes.at(0).mesh);
  const MeshData& mesh = item->nodes[0].mesh->data;
  ASSERT_EQ(mesh.joints.size(), 1u);
  EXPECT_EQ(mesh.joints[0].name, "head");
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.add(vertex.position);
  EXPECT_THAT(std::vector({bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z}),
              Pointwise(FloatNear(1e-5f), {-0.025f, 1.62f, -0.025f, 0.025f, 1.82f, 0.025f}));
}

TEST_F(TexturedItem, TakesOnTheBaseColourFactorOfTheModel) {
  // A factor that keeps only green leaves the blue of the picture black.
  replace_file(path("green.glb"), bytes_of(textured_box({0, 1, 0, 1})));
  ASSERT_TRUE(make_item(path("g_headwear_a103"), "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.62 0", "green.glb"));
  const auto [green, blue] = painted_pixels(shown(avatar_wearing(306, "g_headwear_a103", folder)));
  EXPECT_GT(green, 200);
  EXPECT_LT(blue, 10);

  // A model coloured by its factor alone keeps that colour, as the engine reads vertex colours: as seen on screen.
  replace_file(path("grey.glb"), bytes_of(textured_box({0.2f, 0.5f, 0.8f, 1}, false)));
  ASSERT_TRUE(make_item(path("g_headwear_a104"), "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.62 0", "grey.glb"));
  const auto item = read_model(read_file(path("g_headwear_a104")));
  ASSERT_TRUE(item->nodes.at(0).mesh);
  for (const VertexDetail& detail : item->nodes[0].mesh->data.details) {
    ASSERT_EQ(detail.color, glm::u8vec4(123, 186, 230, 0));
  }
}

TEST_F(TexturedItem, FacesAsTheModelDoesUnderAnyScaleOfItsNode) {
  // The triangle's normal, and the front that its corners' order gives, against the true slope once scaled.
  const std::vector<std::vector<float>> scales = {{1, 1, 1}, {1, 3, 1}, {1, 1, 0.25f}, {-1, 1, 1}, {1, -2, 1}};
  std::optional<float> plain_front;
  for (const std::vector<float>& scale : scales) {
    SCOPED_TRACE(json(scale).dump());
    replace_file(path("slope.glb"), bytes_of(sloping_triangle(scale)));
    ASSERT_TRUE(make_item(path("g_headwear_a105"), "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.62 0", "slope.glb"));
    const auto item = read_model(read_file(path("g_headwear_a105")));
    ASSERT_TRUE(item->nodes.at(0).mesh);
    const MeshData& mesh = item->nodes[0].mesh->data;
    ASSERT_EQ(mesh.indices.size(), 3u);
    const Vec3 a = mesh.vertices[mesh.indices[0]].position, b = mesh.vertices[mesh.indices[1]].position,
               c = mesh.vertices[mesh.indices[2]].position;
    const Vec3 front = glm::normalize(glm::cross(b - a, c - a));
    for (const Vertex& vertex : mesh.vertices) {
      const float along = glm::dot(glm::normalize(vertex.normal), front);
      EXPECT_NEAR(std::abs(along), 1, 1e-4f);
      if (!plain_front) plain_front = along;
      EXPECT_GT(along * *plain_front, 0) << "the corners' order turns the triangle's front away from its normal";
    }
  }
}

TEST_F(TexturedItem, EntersTheCatalogueWithAnIconThatShowsItsPicture) {
#if defined(CATALOGUE_PROGRAM) && defined(ICONS_PROGRAM)
  const fs::path content = path("content");
  fs::create_directories(content);
  for (const char* part : {"items", "stickers"}) {
    fs::copy(Host::content_folder() / part, content / part, fs::copy_options::recursive);
  }
  ASSERT_TRUE(make_item(content / "items/g_glasses_a101", "--joint head 0 1.15 0 --size 0.2 --bottom 0 1.3 0.2"));
  json index = json::parse(std::ifstream(content / "items/index.json"));
  const auto last_glasses = std::find_if(
      index.rbegin(), index.rend(), [](const json& item) { return item["part"] == "glass" && item["sex"] != "male"; });
  const json entry = {{"name", "g_glasses_a101"}, {"sex", "female"},   {"feature", 110},
                      {"part", "glass"},          {"built_in", false}, {"color", false}};
  index.insert(std::prev(last_glasses.base()), entry);
  replace_file(content / "items/index.json", bytes_of(index.dump(1)));

  const std::string programs = fmt::format("'{}' '{}' && '{}' '{}' '{}'", CATALOGUE_PROGRAM, content.string(),
                                           ICONS_PROGRAM, content.string(), path("studio"));
  ASSERT_EQ(std::system(programs.c_str()), 0);
  const json pages = json::parse(std::ifstream(content / "catalogue/catalogue.json"));
  const json& glasses = pages["female"]["glass"]["items"];
  const auto offered = std::ranges::find_if(glasses, [](const json& item) { return item["name"] == "g_glasses_a101"; });
  ASSERT_NE(offered, glasses.end());
  EXPECT_FALSE(offered->contains("lock"));

  const auto [green, blue] = painted_pixels(decode_image(read_file(content / "catalogue" / (*offered)["icon"])));
  EXPECT_GT(green, 30);
  EXPECT_GT(blue, 10);
#else
  GTEST_SKIP() << "This build generates no catalogue of its own";
#endif
}

}  // namespace
}  // namespace Zandory
