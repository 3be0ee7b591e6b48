/*
 * Parses a binary glTF file and hands out its buffer views and accessors with their bounds
 * checked. The constructor checks the container, screens the JSON in a SAX pass and only then lets
 * tinygltf fill `file`. After that view() cuts a byte range out of a buffer, and read() goes
 * through it to convert stored components into floats or unsigned integers, with sparse
 * replacements laid on top. What read() returns is charged beforehand to a budget that the whole
 * object shares. A failed check throws BundleError.
 */
#include "platform/bundle/gltf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Zandory {
namespace {

// Bounds what read() multiplies: 2,097,152 elements of 16 floats come to 128 MiB, so the product
// cannot overflow before spend() sees it.
constexpr std::size_t most_elements = 1 << 21;
constexpr int deepest_json = 32;

// Copies instead of casting the pointer, because the bytes may be unaligned. The value is taken in
// the machine's own byte order, so callers count on a little-endian one.
template <class T>
T load(const std::uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

/// Looks through the JSON for what must never reach the glTF library, which recurses and follows URIs.
struct Screening : nlohmann::json_sax<JsonValue> {
  // The root object is depth 1, a list such as `buffers` is 2 and its items are 3, so
  // buffers[0].uri is refused while a `uri` deeper down, say in an item's extras, passes.
  bool key(string_t& name) override {
    require(depth != 3 || name != "uri", "it refers to data outside itself");
    return true;
  }
  bool start_object(std::size_t) override { return enter(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_object() override { return --depth, true; }
  bool end_array() override { return --depth, true; }
  bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error) override {
    throw BundleError(error.what());
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }

  bool enter() {
    require(++depth <= deepest_json, "its JSON is nested too deeply");
    return true;
  }

  int depth = 0;
};

/// Checks the container, and gives its JSON and its binary chunk.
std::pair<ByteView, ByteView> chunks_of(ByteView glb) {
  require(glb.size() >= 12 && text_of(glb).starts_with("glTF") && load<std::uint32_t>(&glb[4]) == 2,
          "it is not binary glTF 2.0");
  require(load<std::uint32_t>(&glb[8]) == glb.size(), "it is not as long as its header says");
  ByteView rest = glb.subspan(12);
  // Cuts the next chunk off the front of `rest`: four bytes of length, four of type, then the
  // data. The test for 8 bytes comes first, so `rest.size() - 8` cannot wrap.
  const auto take = [&](std::string_view type) {
    require(rest.size() >= 8 && text_of(rest.subspan(4, 4)) == type, "a chunk is missing");
    const std::size_t length = load<std::uint32_t>(rest.data());
    require(length <= rest.size() - 8, "a chunk is cut short");
    const ByteView chunk = rest.subspan(8, length);
    rest = rest.subspan(8 + length);
    return chunk;
  };
  const ByteView json = take("JSON");
  // The binary chunk may be absent. Its type is given with a length of 4, since a plain C string
  // would end before the zero byte.
  return {json, rest.empty() ? rest : take({"BIN\0", 4})};
}

// Relies on unpack for the bounds. `out` must hold whole elements, as the inner loop writes
// `width` values without looking at its end.
template <class Stored, class T>
void convert(const std::uint8_t* in, std::size_t stride, int width, bool normalized, std::span<T> out) {
  constexpr bool scales = std::is_floating_point_v<T> && std::is_integral_v<Stored>;
  for (std::size_t i = 0; i < out.size(); in += stride) {
    for (int c = 0; c < width; ++c, ++i) {
      out[i] = static_cast<T>(load<Stored>(in + c * sizeof(Stored)));
      if constexpr (scales) {
        // An unsigned byte of 255 gives 1. A signed one of -128 would give about -1.008, so it is
        // raised to -1.
        if (normalized) out[i] = std::max<T>(out[i] / static_cast<T>(std::numeric_limits<Stored>::max()), -1);
      }
    }
  }
}

/// Fills `out` with elements that start `offset` bytes into `bytes`, `stride` apart (0 for packed).
template <class T>
void unpack(ByteView bytes, std::size_t offset, std::size_t stride, int type, int width, bool normalized,
            std::span<T> out) {
  const auto from = [&]<class Stored>(Stored) {
    require(std::is_floating_point_v<T> || std::is_unsigned_v<Stored>, "an index is not an unsigned integer");
    const std::size_t size = sizeof(Stored) * width;
    if (stride == 0) stride = size;
    // The last element needs its own size, not a full stride: 10 elements of 12 bytes, 16 apart,
    // need 9 * 16 + 12 = 156. `out` must not be empty, or the `- 1` would wrap; read() sees to
    // that.
    require(stride >= size && stride <= 256 && offset <= bytes.size() &&
                (out.size() / width - 1) * stride + size <= bytes.size() - offset,
            "an accessor reaches beyond its buffer view");
    convert<Stored>(bytes.data() + offset, stride, width, normalized, out);
  };
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return from(std::int8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return from(std::uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT: return from(std::int16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return from(std::uint16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return from(std::uint32_t{});
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return from(float{});
    default: throw BundleError("an accessor has an unknown component type");
  }
}

}  // namespace

Gltf::Gltf(ByteView glb) {
  const ByteView json = chunks_of(glb).first;
  Screening screening;
  JsonValue::sax_parse(json.begin(), json.end(), &screening);

  tinygltf::TinyGLTF loader;
  // Makes the loader keep the text of extras, which extras_of parses; without it they would come
  // out null.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                           void*) { return true; },
                        nullptr);
  std::string error, warning;
  bool loaded = false;
  try {
    loaded = loader.LoadBinaryFromMemory(&file, &error, &warning, glb.data(), static_cast<unsigned>(glb.size()));
  } catch (const std::exception& thrown) {
    // The loader trusts some of what it has not checked itself.
    error = thrown.what();
  }
  if (!loaded) throw BundleError(error.empty() ? "it is not valid glTF" : error);
  require(file.extensionsRequired.empty(), "it requires a glTF extension");
}

// The result points into `file`, so it must not outlive this object.
ByteView Gltf::view(int index) const {
  const tinygltf::BufferView& view = element(file.bufferViews, index, "buffer view");
  const ByteView buffer = element(file.buffers, view.buffer, "buffer").data;
  require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "a buffer view reaches beyond its buffer");
  return buffer.subspan(view.byteOffset, view.byteLength);
}

template <class T>
std::vector<T> Gltf::read(int index, int width) {
  const tinygltf::Accessor& accessor = element(file.accessors, index, "accessor");
  require(tinygltf::GetNumComponentsInType(accessor.type) == width, "an accessor is of the wrong type");
  require(accessor.count >= 1 && accessor.count <= most_elements, "an accessor has too many elements, or none");
  spend(accessor.count * width * sizeof(T));

  // Starts as zeros, which is what an accessor without a buffer view holds before its sparse
  // values.
  std::vector<T> values(accessor.count * width);
  if (accessor.bufferView >= 0) {
    const ByteView bytes = view(accessor.bufferView);
    unpack<T>(bytes, accessor.byteOffset, file.bufferViews[accessor.bufferView].byteStride, accessor.componentType,
              width, accessor.normalized, values);
  }
  if (!accessor.sparse.isSparse) return values;

  const auto& sparse = accessor.sparse;
  require(sparse.count >= 1 && std::cmp_less_equal(sparse.count, accessor.count), "a sparse accessor has a bad count");
  std::vector<std::uint32_t> places(sparse.count);
  std::vector<T> replacements(places.size() * width);
  unpack<std::uint32_t>(view(sparse.indices.bufferView), sparse.indices.byteOffset, 0, sparse.indices.componentType, 1,
                        false, places);
  unpack<T>(view(sparse.values.bufferView), sparse.values.byteOffset, 0, accessor.componentType, width,
            accessor.normalized, replacements);
  // With a width of 3, place 5 overwrites values 15 to 17. Of two equal places the later one wins.
  for (std::size_t i = 0; i < places.size(); ++i) {
    require(places[i] < accessor.count, "a sparse index is out of range");
    std::copy_n(&replacements[i * width], width, &values[std::size_t{places[i]} * width]);
  }
  return values;
}

std::vector<float> Gltf::numbers(int accessor, int width) {
  std::vector<float> values = read<float>(accessor, width);
  // Written so that a NaN fails too, as no comparison with it is true.
  require(std::ranges::all_of(values, [](float value) { return std::abs(value) <= 1e9f; }), "a number is out of range");
  return values;
}

std::vector<std::uint32_t> Gltf::integers(int accessor, int width) { return read<std::uint32_t>(accessor, width); }

void Gltf::spend(std::size_t bytes) {
  require(bytes <= budget_, "it would take too much memory");
  budget_ -= bytes;
}

}  // namespace Zandory
