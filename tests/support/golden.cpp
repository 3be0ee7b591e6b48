#include "support/golden.h"

#include <cstdlib>

namespace Zandory {

float difference(const Image& a, const Image& b) {
  if (a.size != b.size) return 1;
  int differing = 0;
  for (int y = 0; y < a.size.height; ++y) {
    for (int x = 0; x < a.size.width; ++x) differing += glm::distance(a.pixel(x, y), b.pixel(x, y)) > 0.12f;
  }
  return static_cast<float>(differing) / static_cast<float>(a.size.width * a.size.height);
}

testing::AssertionResult matches_golden(const Image& image, const std::string& name) {
  const std::filesystem::path golden = std::filesystem::path(GOLDEN_FOLDER) / (name + ".png");
  if (std::getenv("ZANDORY_UPDATE_GOLDEN")) replace_file(golden, encode_png(image));

  const float share = difference(image, decode_image(read_file(golden)));
  if (share < 0.005f) return testing::AssertionSuccess();
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
  replace_file(actual, encode_png(image));
  return testing::AssertionFailure() << share * 100 << "% of the pixels differ; see " << actual;
}

}  // namespace Zandory
