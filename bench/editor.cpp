#include <fstream>

#include "editor/catalogue/feature_page.h"
#include "ratio.h"

namespace Zandory::Bench {
namespace {

constexpr int item_count = 200;
constexpr int frames_a_round = 10;

/// The hair page's cache: the items share the icon of one that the catalogue really has, and none is downloaded.
void write_long_page(const Rig& rig) {
  JsonValue entries = JsonValue::array();
  for (int i = 0; i < item_count; ++i) {
    entries.push_back({{"res_name", "item" + std::to_string(i)},
                       {"icon_url", rig.phone.server_url() + "icons/female-g_hair_a007.png"},
                       {"download_url_all", "ios,android"},
                       {"lock_type", "0"},
                       {"last_sup_app_version", "1.0"}});
  }
  std::filesystem::create_directories(rig.folder.path / "persistent");
  std::ofstream(rig.folder.path / "persistent/femalehaircutjsonData.json") << JsonValue{{"info", entries}};
}

/// A frame of the editor while a finger scrolls a page of 200 items, against one with that page empty.
void editor_scrolling(benchmark::State& state) {
  Rig rig;
  write_long_page(rig);
  rig.phone.start();
  rig.phone.send("Home", "LoadScene", "Character Setup");
  rig.phone.wait("_loadSceneAssetsComplete");
  while (Object::find("Waiting")) rig.frame();

  // A page has its items only while it is enabled.
  Object& page = *Object::find("haircut");
  const auto timed = [&](bool with_items) {
    page.get<UI::Setup::FeatureItemInit>()->set_enabled(with_items);
    page.get<Panel>()->position.y = 3000;
    const auto drag = [&](int step) {
      zandory_touch(0, true, 360, 150 + 20 * static_cast<float>(step));
      rig.frame();
    };
    for (int step = 0; step < 3; ++step) drag(step);
    const double total = milliseconds_of([&] {
      for (int step = 0; step < frames_a_round; ++step) drag(3 + step);
    });
    if (with_items && (page.child_count() != item_count || page.get<Panel>()->position.y <= 3000)) {
      state.SkipWithError("the page did not scroll");
    }
    zandory_touch(0, false, 360, 400);
    rig.frame();
    return total / frames_a_round;
  };
  compare_timed(
      state, [&] { return timed(true); }, [&] { return timed(false); }, 1.5);
}

ZANDORY_BENCH(editor_scrolling, 15);

}  // namespace
}  // namespace Zandory::Bench
