/*
 * Makes tracker items from package text through the C interface and checks how long they live, how
 * their parameters read and that other bytes are turned down. Both tests go through create(),
 * which hands a package over and raises the frame event that turns it into an item.
 */
#include <gmock/gmock.h>
#include <zandory/faceplugin.h>

#include <array>
#include <string_view>

namespace {

// The index reads 0 between the hand-over and the event, and still 0 after it when the package is
// refused.
int create(std::string_view package) {
  trk_setItemDataFromPackage(package.data(), static_cast<int>(package.size()));
  EXPECT_EQ(trk_getItemIdxFromPackage(), 0);
  trk_GetRenderEventFunc()(TRK_EVENT_FRAME);
  return trk_getItemIdxFromPackage();
}

TEST(TrackerItems, LiveFromTheirPackageUntilDestroyed) {
  const int hat = create(TRK_ITEM_HEADER "\nsize=1.5\nlabel=top hat\n");
  const int mask = create(TRK_ITEM_HEADER);
  ASSERT_GT(hat, 0);
  ASSERT_GT(mask, hat);
  EXPECT_EQ(trk_ItemGetParamd(hat, "size"), 1.5);

  // The ninth character must stay '?': a length of 8 holds the seven letters and the terminator,
  // and nothing may be written past it.
  std::array<char, 9> text;
  text.fill('?');
  trk_ItemGetParams(hat, "label", text.data(), 8);
  EXPECT_EQ(std::string_view(text.data(), text.size()), std::string_view("top hat\0?", 9));

  const int active[] = {0, 0, mask};
  trk_setItemIds(active, 3, nullptr);
  EXPECT_EQ(trk_ItemGetParamd(mask, "slot"), 2);
  EXPECT_EQ(trk_ItemGetParamd(hat, "slot"), -1);

  trk_DestroyItem(hat);
  EXPECT_FALSE(trk_ItemSetParamd(hat, "size", 2));
  EXPECT_TRUE(trk_ItemSetParamd(mask, "size", 2));
  EXPECT_EQ(trk_ItemGetParamd(mask, "size"), 2);
}

TEST(TrackerItems, AreNotMadeFromOtherBytes) {
  for (const char* package : {"hat", TRK_ITEM_HEADER "\nno value"}) {
    EXPECT_EQ(create(package), 0);
    EXPECT_EQ(trk_GetSystemError(), TRK_ERROR_PACKAGE);
  }
}

}  // namespace
