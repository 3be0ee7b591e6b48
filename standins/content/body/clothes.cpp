// The suits, and their pieces as items of their own.

#include "body/wardrobe.h"
#include "kit/bundle.h"
#include "kit/workshop.h"

namespace Content {
namespace {

constexpr Sex female = Sex::female, male = Sex::male;
constexpr vec4 white = rgb(0xfffdf8), cream = rgb(0xfff1d6), navy = rgb(0x2f3d6b), coral = rgb(0xff6f6b),
               teal = rgb(0x25b0a6), gold = rgb(0xffc247), red = rgb(0xd93a4a), tan = rgb(0xb9793f),
               charcoal = rgb(0x3b3d4a), lilac = rgb(0xb9a0f0), sky = rgb(0x8cc8f5), thread = rgb(0xf0c987);

// The lambdas in the table capture nothing and so convert to plain function pointers. This lets
// the table be constexpr, and a mesh is built only when `make` is called, anew each time.
struct Piece {
  const char* name;  // as an item of its own
  Mesh (*make)();
};

struct Suit {
  const char* name;
  Sex sex;
  // Each piece serves twice: write_suit puts it among the suit's files, and plan_clothes offers it
  // under its own name.
  Piece top, bottom, shoes;
  // Asks write_suit for a body texture beside the three garments.
  bool tights = false;
};

// The first of each sex is the built-in one.
constexpr Suit suits[] = {
    {"g_a000",
     female,
     {"g_tops_a000", [] { return blouse(female, {rgb(0xfff8ec)}, coral, navy); }},
     {"g_bottoms_a000", [] { return flared_skirt(female, dotted(coral, white), red, white, 0.46f); }},
     {"g_shoes_a000", [] { return strap_shoes(female, red); }}},
    {"g_a001",
     female,
     {"g_tops_a009", [] { return t_shirt(female, striped(white, navy), red, Emblem::heart); }},
     {"g_bottoms_a052", [] { return jeans(female, denim(rgb(0x5b8fd1)), thread, 0.15f); }},
     {"g_shoes_a001", [] { return sneakers(female, red, white); }}},
    {"g_a002",
     female,
     {"g_tops_a002", [] { return blazer(female, navy, red); }},
     {"g_bottoms_a059", [] { return pleated_skirt(female, checked(red, rgb(0x22264d, 0.4f), rgb(0xffe9b0, 0.7f))); }},
     {"g_shoes_a002", [] { return loafers(female, rgb(0x6b3d2a)); }}},
    {"g_a003",
     female,
     {"g_tops_a003", [] { return hoodie(female, lilac, white, 0.335f); }},
     {"g_bottoms_a125", [] { return jeans(female, denim(rgb(0x44659e)), thread, 0.47f); }},
     {"g_shoes_a003", [] { return sneakers(female, white, lilac); }}},
    {"g_a004",
     female,
     {"g_tops_a004", [] { return sweater(female, knitted(rgb(0xf5b63f), white)); }},
     {"g_bottoms_a004", [] { return pleated_skirt(female, {rgb(0x2f7d6d)}); }},
     {"g_shoes_a004", [] { return boots(female, rgb(0x9a5b36), cream); }},
     true},
    {"g_suit",
     female,
     {"g_tops_a005", [] { return blouse(female, flowered(sky, white, rgb(0x5aa7d9), 0.055f), white, gold); }},
     {"g_bottoms_a005",
      [] { return flared_skirt(female, flowered(sky, white, rgb(0x5aa7d9), 0.055f), gold, white, 0.43f); }},
     {"g_shoes_a083_highheel", [] { return high_heels(female, gold); }}},
    {"b_a020",
     male,
     {"b_tops_a020", [] { return hoodie(male, teal, white, 0.262f); }},
     {"b_bottoms_a020", [] { return jeans(male, denim(rgb(0x3d5488)), thread, 0.375f); }},
     {"b_shoes_a020", [] { return sneakers(male, rgb(0xff8a3d), navy); }}},
    {"b_a021",
     male,
     {"b_tops_a021", [] { return varsity_jacket(male, red, cream, navy); }},
     {"b_bottoms_a021", [] { return jeans(male, denim(rgb(0x4a76b5)), thread, 0.13f); }},
     {"b_shoes_a021", [] { return sneakers(male, charcoal, white); }}},
    {"b_a022",
     male,
     {"b_tops_a022", [] { return blazer(male, navy, coral); }},
     {"b_bottoms_a022", [] { return slacks(male, shade(navy, 0.9f)); }},
     {"b_shoes_a022", [] { return loafers(male, rgb(0x7a4426)); }}},
    {"b_a023",
     male,
     {"b_tops_a023", [] { return shirt(male, flowered(coral, cream, rgb(0x1f8a80), 0.075f), false); }},
     {"b_bottoms_a023", [] { return jeans(male, {rgb(0xe3c79a)}, tan, 0.4f); }},
     {"b_shoes_a023", [] { return sneakers(male, white, teal); }}},
    {"b_a024",
     male,
     {"b_tops_a024", [] { return t_shirt(male, {white}, navy, Emblem::sunset); }},
     {"b_bottoms_a024", [] { return joggers(male, charcoal, gold); }},
     {"b_shoes_a024", [] { return sneakers(male, gold, charcoal); }}},
    {"b_a025",
     male,
     {"b_tops_a025", [] { return sweater(male, knitted(rgb(0x3a7d5c), cream)); }},
     {"b_bottoms_a025", [] { return slacks(male, rgb(0xc49a6c)); }},
     {"b_shoes_a025", [] { return boots(male, rgb(0x8a5230), cream); }}},
    {"b_a026",
     male,
     {"b_tops_a026", [] { return shirt(male, checked(red, rgb(0x1c1a2e, 0.42f), rgb(0xffffff, 0.35f)), true); }},
     {"b_bottoms_a026", [] { return jeans(male, denim(rgb(0x33384a)), rgb(0x8a8fa3), 0.16f); }},
     {"b_shoes_a026", [] { return boots(male, rgb(0xd9a04e), rgb(0x5c3a24)); }}},
};

// An avatar description asks for the record, which is why it is listed first, and a profile for the template.
void write_garment(const Path& file, Mesh mesh) {
  // Suits and single pieces both come through here, since the names inside the bundle are taken
  // from the file: a path ending in g_a000_tops names its root, record and template g_a000_tops.
  Bundle bundle;
  // The record and the template both refer to this root, so the mesh goes in before either is
  // listed.
  const int root = bundle.add_rigged(file.stem(), std::move(mesh));
  bundle.list_record(file.stem(), "ClothesAsset",
                     {{"suitAsset", root}, {"bsValue1", 100}, {"bsValue2", 100}, {"bsValue3", 100}});
  bundle.list_template(file.stem(), root);
  bundle.write(file);
}

Image tights() {
  // Half width, bottom and top have to match the body's layout, or the picture would shift against
  // the body's texture coordinates. The density may differ, because those coordinates are
  // fractions: 64 gives 128 by 80 pixels, where the body's own 400 gives 800 by 500.
  return Pattern{body_pattern().half_width, body_pattern().bottom, body_pattern().top, 64}.paint(
      [](Painter& painter, Side) {
        // Runs once for the front and once for the back, so both halves get the same dark box up
        // to y = 0.7 on white.
        painter.clear(vec4(1)).box({-0.2f, 0}, {0.2f, 0.7f}).fill(rgb(0x6e6274));
      });
}

// File names repeat the suit's name inside its folder, so g_a004 yields g_a004_tops,
// g_a004_bottoms, g_a004_shoes and, as it has tights, g_a004_body_all.png.
void write_suit(const Path& folder, const Suit& suit) {
  const std::string name = suit.name;
  write_garment(folder / (name + "_tops"), suit.top.make());
  write_garment(folder / (name + "_bottoms"), suit.bottom.make());
  write_garment(folder / (name + "_shoes"), suit.shoes.make());
  if (suit.tights) write_file(folder / (name + "_body_all.png"), *tights());
}

// Table order decides: the search stops at the first row of the sex, g_a000 or b_a020. Each sex
// must keep at least one row, since the result is dereferenced. It refers to the row itself, not
// to a copy, which the address comparison in plan_clothes needs.
const Suit& built_in(Sex sex) { return *std::ranges::find(suits, sex, &Suit::sex); }

}  // namespace

// Builds new meshes from the row that plan_clothes marks as built in, so that a base figure wears
// the same clothes as that item.
Outfit default_outfit(Sex sex) {
  const Suit& suit = built_in(sex);
  return {suit.top.make(), suit.bottom.make(), suit.shoes.make()};
}

// Adds four items for a suit, the whole and its three pieces, so the 13 rows make 52.
void plan_clothes(Workshop& workshop) {
  for (const Suit& suit : suits) {
    // Comparing addresses makes the last value true for just one row of each sex, whatever the
    // rows contain.
    workshop.add_item({suit.name, suit.sex, Feature::suit, "suit", &suit == &built_in(suit.sex)},
                      [&suit](const Path& folder) { write_suit(folder, suit); });
    const auto add_piece = [&](const Piece& piece, Feature feature, const char* part) {
      // The job gets its own copy of the piece, which is only a name and a function pointer, and
      // so does not depend on the parameter of add_piece. The suit's job can hold a reference
      // because the table lasts as long as the program.
      workshop.add_item({piece.name, suit.sex, feature, part},
                        [piece](const Path& file) { write_garment(file, piece.make()); });
    };
    add_piece(suit.top, Feature::top, "top");
    add_piece(suit.bottom, Feature::bottom, "bottom");
    add_piece(suit.shoes, Feature::shoe, "shoe");
  }
}

}  // namespace Content
