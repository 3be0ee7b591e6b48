/*
 * Builds a small binary glTF file in memory, opens it as a bundle and checks what comes out:
 * assets by name, a rendered picture, an animated pose, or a reason for refusal. Sample holds the
 * JSON and the binary part separately, so a test can alter the JSON first and have `glb()` join
 * the two afterwards. The tests of altered files change one value at a time, so that a failure
 * points at a single place. The Note reader has to be registered before a bundle is opened, which
 * the fixture does in its constructor.
 */
#include "platform/bundle/bundle.h"

#include "platform/animation/animation.h"
#include "platform/bundle/field.h"
#include "platform/core/json.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "support/engine_test.h"
#include "support/glb.h"
#include "support/near.h"

namespace Zandory {
namespace {

/// A small file that uses most of the format: two primitives over interleaved vertices, a sparse morph target, a skin,
/// a texture, and one channel of each interpolation.
struct Sample {
  // Buffer views are numbered in the order of the `view` calls below, and the accessors in the
  // JSON refer to those numbers. Moving or inserting a call therefore means renumbering. Accessor
  // 2 names no buffer view and reads as zeros, which binds each vertex to the skin's only joint.
  Sample() {
    json = parse_json(R"({
      asset: {version: '2.0'}, scenes: [{nodes: [0]}],
      nodes: [{name: 'card', mesh: 0, skin: 0, children: [1], extras: {components: [{type: 'Animation', clip: 0}]}},
              {name: 'joint', translation: [1, 0, 0], children: [2]}, {name: 'tip'}],
      skins: [{joints: [1]}],
      meshes: [{extras: {targetNames: ['lift']}, primitives: [
        {attributes: {POSITION: 0, NORMAL: 1, JOINTS_0: 2, WEIGHTS_0: 3}, indices: 4, material: 0, targets: [{POSITION: 6}]},
        {attributes: {POSITION: 0, NORMAL: 1, JOINTS_0: 2, WEIGHTS_0: 3}, indices: 5, material: 1, targets: [{POSITION: 6}]}]}],
      materials: [{extras: {shader: 'Unlit/Texture', colors: {_Color: [1, 0, 0, 1]}}},
                  {extras: {shader: 'Unlit/Texture', textures: {_MainTex: 0}}}],
      textures: [{source: 0}], images: [{bufferView: 8, mimeType: 'image/png'}],
      animations: [{name: 'move',
        samplers: [{input: 7, output: 8, interpolation: 'STEP'}, {input: 7, output: 9}, {input: 7, output: 10, interpolation: 'CUBICSPLINE'}],
        channels: [{sampler: 0, target: {node: 0, path: 'weights'}}, {sampler: 1, target: {node: 2, path: 'rotation'}},
                   {sampler: 2, target: {node: 2, path: 'translation'}}]}],
      accessors: [
        {bufferView: 0, componentType: 5126, count: 4, type: 'VEC3'},
        {bufferView: 0, byteOffset: 12, componentType: 5126, count: 4, type: 'VEC3'},
        {componentType: 5121, count: 4, type: 'VEC4'},
        {bufferView: 1, componentType: 5121, normalized: true, count: 4, type: 'VEC4'},
        {bufferView: 2, componentType: 5123, count: 3, type: 'SCALAR'},
        {bufferView: 2, byteOffset: 6, componentType: 5123, count: 3, type: 'SCALAR'},
        {componentType: 5126, count: 4, type: 'VEC3',
         sparse: {count: 1, indices: {bufferView: 2, byteOffset: 8, componentType: 5123}, values: {bufferView: 3}}},
        {bufferView: 4, componentType: 5126, count: 2, type: 'SCALAR'},
        {bufferView: 5, componentType: 5126, count: 2, type: 'SCALAR'},
        {bufferView: 6, componentType: 5126, count: 2, type: 'VEC4'},
        {bufferView: 7, componentType: 5126, count: 6, type: 'VEC3'}],
      extras: {assets: [{name: 'item', type: 'record', record: 'Note', fields: {shown: 0}},
                        {name: 'item', type: 'template', node: 0}, {name: 'blue', type: 'texture', texture: 0},
                        {name: 'later', type: 'hologram'}]}})");
    // Position and normal alternate, 12 bytes each, hence the stride of 24. The stride is set at
    // once because the returned reference may dangle after the next `view` call.
    view<float>({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1})["byteStride"] = 24;
    view<std::uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
    // Two triangles share this list, the second from byte 6. The sparse morph target reads its
    // index from byte 8, which is the value 3, so only the vertex at (1, 1, 0) is displaced.
    view<std::uint16_t>({0, 1, 2, 1, 3, 2});
    view<float>({0, 2, 0});
    view<float>({0, 1});
    view<float>({0.25f, 1});
    // No turn at first, then 90° about y.
    view<float>({0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f});
    // A cubic key is three vectors: incoming tangent, value, outgoing tangent. The first key
    // leaves 0 with tangent 8, and the second arrives at 2 with tangent 0.
    view<float>({0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0});
    view(encode_png(Image({2, 2}, {0, 0, 1, 1})));
    // The length is known only after the last view has been appended.
    json["buffers"] = {{{"byteLength", binary.size()}}};
  }

  // Appends the values to the binary part and describes them in a new buffer view. The offset is
  // taken before the bytes are added.
  template <class T>
  JsonValue& view(const std::vector<T>& values) {
    json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", values.size() * sizeof(T)}});
    binary.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    // Rounds up to a multiple of four, for example from 5 to 8, to align the next view. The
    // padding is not part of `byteLength`.
    binary.resize((binary.size() + 3) / 4 * 4);
    return json["bufferViews"].back();
  }

  std::string glb() const { return glb_file(json, binary); }

  JsonValue json;
  std::string binary;
};

struct Note : Asset {
  std::shared_ptr<Template> shown;
};

struct Bundles : GraphicsTest {
  Bundles() {
    // Maps the record type named in the file to a function that builds the asset from its fields.
    // The field `shown` holds a node number, which is resolved to that node's template.
    global<BundleTypes>().records["Note"] = [](const Field& fields) {
      auto note = std::make_shared<Note>();
      note->shown = fields["shown"].object_template();
      return note;
    };
  }

  std::shared_ptr<Bundle> open(const std::string& bytes) { return Bundle::open(write("sample.glb", bytes)); }

  Sample sample;
};

TEST_F(Bundles, GiveAssetsByNameAndTypeThatOutliveThem) {
  const auto bundle = open(sample.glb());
  ASSERT_TRUE(bundle) << faults.at(0);
  // Two assets are called "item". Asked for a plain Asset, the bundle gives the record that is
  // listed first; a Clip of that name does not exist.
  EXPECT_TRUE(asset_cast<Note>(bundle->load<Asset>("item"))->shown);
  EXPECT_FALSE(bundle->load<Clip>("item"));
  const std::weak_ptr<Texture> texture = bundle->load<Texture>("blue");
  Object& card = bundle->load<Template>("item")->instantiate();
  // Unloading empties the bundle, yet the card keeps its texture alive until it is destroyed
  // itself.
  Bundle::unload_all();
  EXPECT_FALSE(bundle->loaded() || bundle->load<Asset>("item"));

  // Seen from the front, as its modeller saw it: x runs to the right, and the blue half is the upper right one.
  Camera& camera = spawn<Camera>();
  camera.transform().set_local({0, 0, 5}, {0, 180, 0});
  camera.orthographic_size = 4;
  frames();
  const Image image = display().read();
  // The view's centre is pixel (96, 128) and 32 pixels make a unit. The joint at x = 1 shifts the
  // card 32 pixels to the right.
  EXPECT_EQ(image.pixel(96 + 32 + 8, 128 + 8), Color(1, 0, 0, 1));
  // This point is 1.25 units up, above the flat card. It is covered only because the clip's first
  // weight, 0.25, lifts the corner by 0.5; near the left edge the card stays lower, so the next
  // pixel is black.
  EXPECT_EQ(image.pixel(96 + 32 + 29, 128 + 40), Color(0, 0, 1, 1));
  EXPECT_EQ(image.pixel(96 + 32 + 3, 128 + 40), black);

  card.destroy();
  frames();
  EXPECT_TRUE(texture.expired());
}

TEST_F(Bundles, WithoutATableAreOneTemplateThatLoopsItsFirstClip) {
  sample.json.erase("extras");
  sample.json["nodes"][0].erase("extras");
  Object& root = open(sample.glb())->load<Template>("sample")->instantiate();
  // After 1.5 s the one-second clip is halfway through its second pass.
  frames(90);
  const Transform& tip = root.descendant("tip")->transform;
  // Stepped keys hold the first weight, 0.25, which the renderer counts as 25.
  EXPECT_EQ(root.first_below<SkinnedRenderer>()->weight(0), 25);
  // Halfway to 90° is 45°. Loading mirrors the x axis, which reverses the turn to -45°, read back
  // as 315°.
  EXPECT_THAT(tip.local_euler(), Near(Vec3(0, 315, 0), 0.1f));
  // At the midpoint the outgoing tangent adds 8 * 0.125 = 1 and the second key 2 * 0.5 = 1. The
  // sum of 2 is negated by the mirrored axis.
  EXPECT_THAT(tip.local_position, Near(Vec3(-2, 0, 0), 0.01f));
}

TEST_F(Bundles, ThatAreHostileFailWithAReason) {
  const std::string nested = std::string(40, '[') + std::string(40, ']');
  // Each case puts one value at a JSON pointer and names a part of the expected reason. The offset
  // near 2^64 is there for overflow: adding the accessor's 84 bytes to it would wrap round to 68,
  // which looks like a place inside the view.
  const struct {
    const char* place;
    std::string value;
    const char* reason;
  } cases[] = {
      {"/buffers/0/uri", "'/etc/passwd'", "outside itself"},
      {"/images/0/uri", "'file.png'", "outside itself"},
      {"/extras/deep", nested, "nested too deeply"},
      {"/nodes/2/children", "[0]", "cycle"},
      {"/nodes/2/children", "[1]", "two parents"},
      {"/nodes/2/children", "[7]", "no node 7"},
      {"/nodes/0/mesh", "3", "no mesh 3"},
      {"/nodes/0/extras/components/0/clip", "4", "no animation 4"},
      {"/skins/0/joints/0", "-2", "no node -2"},
      {"/accessors/0/count", "5", "beyond its buffer view"},
      {"/accessors/0/byteOffset", "18446744073709551600", "beyond its buffer view"},
      {"/accessors/2/count", "4000000000", "too many elements"},
      {"/accessors/2/bufferView", "1", "joint out of range"},
      {"/accessors/4/bufferView", "1", "vertex out of range"},
      {"/accessors/6/sparse/indices/bufferView", "1", "sparse index"},
      {"/accessors/8/count", "1", "do not fit"},
      {"/bufferViews/8/byteLength", "99999", "beyond its buffer"},
      {"/buffers/0/byteLength", "0", "range"},
      {"/bufferViews/8/byteLength", "20", "PNG"},
      {"/meshes/0/primitives/0/indices", "99", "accessor"},
      {"/meshes/0/primitives/0/material", "2", "no material 2"},
      {"/extras/assets/1/node", "1", "not a top node"},
      {"/extras/assets/0/name", "[]", "not a text"},
      {"/meshes/0/extras/targetNames/0", "3", "morph target's name"},
      {"/meshes/0/extras/targetNames", "'lift'", "not a list"},
  };
  for (const auto& hostile : cases) {
    Sample changed;
    // The pointer also creates places that the sample lacks, such as a buffer's `uri`.
    changed.json[JsonValue::json_pointer(hostile.place)] = parse_json(hostile.value);
    faults.clear();
    const std::string bytes = changed.glb();
    // The reason is the reader's own, not an accident inside a library.
    EXPECT_THROW(Bundle::parse(bytes_of(bytes), "sample"), std::runtime_error) << hostile.place;
    // Where `parse` throws, `open` returns nothing and reports exactly one fault.
    EXPECT_FALSE(open(bytes)) << hostile.place;
    EXPECT_THAT(faults, ElementsAre(HasSubstr(hostile.reason))) << hostile.place;
  }
  EXPECT_FALSE(open(sample.glb().substr(0, 500)));
  EXPECT_FALSE(Bundle::open(path("missing")));
  // A refused file must leave no half-built objects behind.
  EXPECT_EQ(world().object_count(), 0);
}

TEST_F(Bundles, WithAnyOneValueReplacedAreRefusedOrSafeToShow) {
  spawn<Camera>().transform().set_local({0, 0, 5}, {0, 180, 0});
  RenderTarget target({8, 8});
  // Flattening yields one entry for each single value in the JSON, keyed by its pointer; the
  // binary part stays as it is.
  const JsonValue leaves = sample.json.flatten();
  const JsonValue replacements = parse_json("[-1, 0, 1, 3, 1000000, 1e30, null, 'x', [], {}]");
  int opened = 0;
  for (const auto& leaf : leaves.items()) {
    for (const JsonValue& replacement : replacements) {
      Sample changed = sample;
      changed.json[JsonValue::json_pointer(leaf.key())] = replacement;
      const auto bundle = open(changed.glb());
      const auto item = bundle ? bundle->load<Template>("item") : nullptr;
      // Refusal is a good outcome, and so is a bundle that no longer has a template of this name.
      if (!item) continue;
      ++opened;
      Object& card = item->instantiate();
      for (const Ref<Animation>& animation : card.all_below<Animation>()) animation->advance(0.5f);
      world().find<Camera>()->render_into(target);
      // The card is removed at once, so that the next round renders and counts nothing of this
      // one.
      card.destroy_now();
      world().finish_destruction();
    }
  }
  // Guards against a reader that refuses nearly everything, which would leave the steps above
  // untried.
  EXPECT_GT(opened, 100);
}

}  // namespace
}  // namespace Zandory
