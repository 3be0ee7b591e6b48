/*
 * Tests the editor's widgets against a scripted server and a manifest built for each case:
 * thumbnail grids, suit downloads, the flow layout, the server's tab bar and the colour swatches.
 * Assets named in pack() are there locally, while those in publish() have to be fetched, so a test
 * steers a download by changing the server's reply between steps. Widgets do their work over
 * frames, so most checks follow frames() or until().
 */
#include "assets/character_profile.h"
#include "assets/manifest/manifest_test.h"
#include "assets/manifest/resource_manager.h"
#include "editor/catalogue/tab_bars.h"
#include "editor/colors/color_grid.h"
#include "editor/thumbnails/mixed_layout_group.h"
#include "platform/storage/settings.h"

namespace Zandory {
namespace {

using namespace UI;
using namespace UI::Setup;

struct Widgets : ManifestTest {
  static Picture& add_picture(Object& object) {
    object.add<Panel>();
    return object.add<Picture>();
  }

  // Builds a grid whose items have all the parts that the toggles use: picture, download button,
  // status picture with a progress child, and retry sprite. The two frames at the end let the new
  // grid run before the caller adds icons.
  template <class Grid, class ItemToggle>
  Grid& make_grid() {
    Grid& grid = spawn<Grid>();
    grid.object().template add<ToggleGroup>();
    grid.toggleTemplate = make_template("Item", [](Object& root) {
      auto& toggle = root.add<ItemToggle>();
      root.add<Toggle>();
      toggle.rawImage = add_picture(root);
      toggle.downloadButton = root.create_child("Download").add<Button>();
      toggle.statusImage = add_picture(root.create_child("Status"));
      add_picture(toggle.statusImage->object().create_child("Progress"));
      toggle.retrySprite = std::make_shared<Texture>();
    });
    frames(2);
    return grid;
  }
};

TEST_F(Widgets, AGridLoadsOneThumbnailAFrameRetriesMissingOnesAndClearsWhenDisabled) {
  pack({packed("thumbnails/a"), packed("thumbnails/b"), packed("ui/thumbnail_label/wrong"), packed("a")});
  const AssetMetaData late = served("thumbnails/c");
  // Replaces the good reply that served() set up, so the first fetch of this thumbnail fails.
  server.serve("thumbnails/c", ScriptedServer::reply("", "503 Busy"));
  publish({late});
  ASSERT_TRUE(update_manifest());

  auto& grid = make_grid<FeatureItemGrid, FeatureItemToggle>();
  grid.labelTemplate =
      make_template("Label", [](Object& root) { root.add<ThumbnailLabel>().rawImage = add_picture(root); });
  grid.add_icons({"thumbnails/a", "thumbnails/b", "ui/thumbnail_label/wrong", "thumbnails/c"});
  const auto toggles = grid.object().all_below<ThumbnailToggle>();
  // Four icons give three toggles, because the path under ui/thumbnail_label makes a label
  // instead.
  ASSERT_EQ(toggles.size(), 3);
  EXPECT_EQ(toggles[1]->assetID, "b");
  frames();
  EXPECT_TRUE(toggles[0]->iconReady && !toggles[1]->iconReady);
  frames(2);
  // Asset "a" is packed along with its thumbnail, so there is nothing to download; "b" has only
  // its thumbnail, so its button stays.
  EXPECT_FALSE(toggles[0]->downloadButton->active());
  EXPECT_TRUE(toggles[1]->downloadButton->active());
  EXPECT_TRUE(logged("Loaded ThumbnailLabelAsset type error"));
  // The label whose asset has the wrong type is gone, which leaves the three toggles.
  EXPECT_EQ(grid.object().child_count(), 3);

  // The failed fetch must be over before the good reply returns, or the first attempt could
  // succeed and no retry would be tested. Nothing here asks for the retry: the grid makes it by
  // itself as the frames pass.
  ASSERT_TRUE(until([&] { return !downloader().GetDownloadTask("thumbnails/c")->processing; }));
  served("thumbnails/c");
  frames(185);
  EXPECT_TRUE(until([&] { return toggles[2]->iconReady; }));

  grid.set_enabled(false);
  frames();
  EXPECT_EQ(grid.object().child_count(), 0);
}

TEST_F(Widgets, ASuitIsDownloadedOnlyOnceAllItsGarmentsAre) {
  pack({packed("thumbnails/suit"), packed("bottom")});
  const AssetMetaData top = served("top"), shoe = served("shoe");
  server.serve("shoe", ScriptedServer::reply("", "404 Not Found"));
  publish({top, shoe});
  ASSERT_TRUE(update_manifest());

  auto& grid = make_grid<ClothesSuitGrid, ClothesSuitToggle>();
  grid.add_icons({"thumbnails/suit"});
  auto& suit = *grid.object().first_below<ClothesSuitToggle>();
  suit.OnClick();
  EXPECT_FALSE(suit.downloadingAsset) << "its thumbnail is not ready";
  frames();
  std::tie(suit.top, suit.bottom, suit.shoe) = std::tuple("top", "bottom", "shoe");

  suit.OnClick();
  // The packed bottom counts as done at once, while top and shoe are still to come: 1 of 3.
  EXPECT_FLOAT_EQ(suit.assetDownloadProgress(), 1.0f / 3);
  // downloadingAsset turns false after a failure as well as a success, so the sprite and the
  // button have to tell which it was.
  ASSERT_TRUE(until([&] { return !suit.downloadingAsset; }));
  EXPECT_EQ(suit.statusImage->texture, suit.retrySprite);
  EXPECT_TRUE(suit.downloadButton->active());

  served("shoe");
  suit.OnClick();
  ASSERT_TRUE(until([&] { return !suit.downloadingAsset; }));
  EXPECT_FALSE(suit.downloadButton->active());
  // The second click fetched only the missing shoe; the top from the first try was kept.
  EXPECT_EQ(requests_for("top"), 1);
}

TEST_F(Widgets, AFlowWrapsItsRowsAndGivesAChildWithoutWidthAWholeOne) {
  auto& layout = spawn<MixedLayoutGroup>();
  const Panel& own = layout.object().add<Panel>();
  layout.gridWidth = 100;
  layout.spacing = {5, 2};
  layout.padding = {.left = 10, .top = 3, .bottom = 7};
  for (const Vec2& size : {Vec2(0, 10), Vec2(40, 20), Vec2(45, 30), Vec2(40, 20)}) {
    layout.object().create_child("Child").add<Panel>().size = size;
  }
  layout.UpdateLayout();
  std::vector<Vec2> places;
  for (const Ref<Object>& child : layout.object().children()) places.push_back(child->get<Panel>()->position);
  // Places run downwards as negative y, with the spacing of 2 before each row, the first included:
  // 3 + 2 = 5, then 5 + 10 + 2 = 17, then 17 + 30 + 2 = 49. The widths 40 + 5 + 45 = 90 fit into
  // 100, and another 5 + 40 would not, so the last child wraps.
  EXPECT_THAT(places, ElementsAre(Vec2(10, -5), Vec2(10, -17), Vec2(55, -17), Vec2(10, -49)));
  // The last row starts at 49, is 20 high and has 7 of padding below it: 76.
  EXPECT_EQ(own.size.y, 76);
}

TEST_F(Widgets, TheServerTabBarAddsTheTabsOfEachReply) {
  ZandoryInterface::BaseURL() = server.url();
  server.serve(ZandoryInterface::GET_BODY_TYPE_LIST_INFO, R"({"code":200,"data":{"body_type":[{"type":"head"},{}]}})");
  settings().set("is_change", "1");
  Object& bar = Object::create("Bar");
  const Panel& panel = bar.add<Panel>(Placement::centered({0, 80}));
  bar.add<GridLayout>().spacing.x = 10;
  const ToggleGroup& group = bar.add<ToggleGroup>();
  bar.add<FeatureTypeInit>().featureTemplate = make_template("Tab", [](Object& root) { root.add<Toggle>(); });

  // Four tabs are twice the two entries of the reply, so a later reply adds its tabs to those
  // already there. An entry with no type still gets a tab.
  ASSERT_TRUE(until([&] { return bar.child_count() == 4; }));
  // The width grows with the tabs, 110 for each with the spacing of 10 counted in, while the
  // height stays at 80.
  EXPECT_EQ(panel.size, Vec2(440, 80));
  EXPECT_EQ(group.selected(), bar.child(2)->get<Toggle>());
  EXPECT_THAT(server.requests().front().body, HasSubstr("sex=0"));
}

TEST_F(Widgets, SwatchesMarkTheStoredColourAndMayFollowTheManifest) {
  auto& grid = spawn<FeatureItemColorGrid>();
  grid.object().add<Panel>();
  grid.object().add<RowLayout>();
  const ToggleGroup& group = grid.object().add<ToggleGroup>();
  grid.background = Object::create("Background");
  grid.colorToggleTemplate = make_template("Swatch", [](Object& root) {
    auto& swatch = root.add<FeatureItemColorToggle>();
    swatch.mImage = add_picture(root);
    swatch.mToggle = root.add<Toggle>();
  });

  settings().set("femalemouthcolor", "RGBA(0.988, 0.820, 0.827, 1.000)");
  grid.CreateColorWithColors({{255, 0, 0, 255}, {252, 209, 211, 255}}, AssetType::mouth);
  // The stored text has fractions with three decimals, and 252, 209 and 211 over 255 round to
  // 0.988, 0.820 and 0.827, which marks the second swatch.
  EXPECT_EQ(group.selected(), grid.object().child(1)->get<Toggle>());
  grid.object().child(0)->get<Toggle>()->set_on(true);
  EXPECT_EQ(settings().text("femalemouthcolor"), "RGBA(1.000, 0.000, 0.000, 1.000)");
  // An empty list removes the old swatches and hides the background as well.
  grid.CreateColorWithColors({}, AssetType::mouth);
  EXPECT_EQ(grid.object().child_count(), 0);
  EXPECT_FALSE(grid.background->active());

  AssetMetaData dyed = packed("dyed");
  dyed.extraInfo = write_json(write_record(AssetExtraData{true, {{}, {}, {}}}));
  pack({packed("plain"), dyed});
  loader().Init();
  Resources::ResourceManager::instance().assetManifestExtra = {
      .commonFeatureColors = {{AssetType::haircut, {ColorBytes{}}}}};
  CharacterProfile::instance().selectedFeatures = {{AssetType::haircut, "plain"}};
  FeatureToggle::selectedFeature() = spawn<FeatureToggle>();
  grid.run(grid.RegisterEvents());
  frames(2);
  EXPECT_EQ(grid.object().child_count(), 1);
  // "dyed" brings three colours of its own, while "plain" has none and falls back on the single
  // common haircut colour. Going from 3 back to 1 shows that an update replaces the swatches and
  // does not add to them.
  for (const auto& [item, swatches] : {std::pair("dyed", 3), std::pair("plain", 1)}) {
    CharacterProfile::onAssetUpdate().raise(AssetType::haircut, item);
    EXPECT_EQ(grid.object().child_count(), swatches);
  }
}

}  // namespace
}  // namespace Zandory
