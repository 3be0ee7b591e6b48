/*
 * Holds one table of head parts and reads it in two ways. add_hair_parts hangs the first design
 * for a sex on a figure, and plan_hair turns each design and sex that go together into an item
 * with its files. Both take the default from first_choice, so the mesh on the figure and the item
 * marked as built in cannot drift apart.
 */
#include "hair/parts.h"

#include "hair/accessories.h"
#include "hair/styles.h"
#include "kit/shapes.h"
#include "kit/workshop.h"

namespace Content {
namespace {

Mesh bare() { return nothing("head"); }

// A design, and the number it has for each sex that can wear it.
struct Choice {
  const char* female;
  const char* male;
  Mesh (*make)();
};

// The first choice of each sex is the one that its figure starts with.
struct Shelf {
  const char* name;
  Feature feature;
  // Where this is empty, as for earrings and headwear, plan_hair marks none of the shelf's items
  // as built in.
  const char* part;
  bool takes_color;
  std::vector<Choice> choices;
};

// Numbers count within a shelf and a sex: "a003" under glasses is cat_eye_glasses for one and
// pilot_glasses for the other. Within one column of a shelf a number must not recur, since it
// becomes part of the item's name.
const Shelf shelves[] = {
    {"hair",
     Feature::hair,
     "haircut",
     true,
     {{"a000", nullptr, long_waves},
      {"a007", nullptr, bob},
      {"a008", nullptr, twin_tails},
      {"a009", nullptr, ponytail},
      {"a010", nullptr, low_buns},
      {"a011", nullptr, braids},
      {nullptr, "a024", tousled},
      {nullptr, "a025", quiff},
      {nullptr, "a026", spikes},
      {nullptr, "a027", curtains},
      {nullptr, "a028", curls},
      {nullptr, "a029", crop}}},
    {"glasses",
     Feature::glass,
     "glass",
     true,
     {{"a000", "a000", bare},
      {"a001", "a001", round_glasses},
      {"a002", "a002", square_glasses},
      {"a003", nullptr, cat_eye_glasses},
      {"a004", nullptr, heart_glasses},
      {"a005", "a003", pilot_glasses}}},
    {"earrings",
     Feature::earrings,
     "",
     false,
     {{"a000", "a000", bare},
      {"a001", nullptr, pearl_earrings},
      {"a002", nullptr, hoop_earrings},
      {"a003", nullptr, cherry_earrings},
      {"a015", nullptr, star_earrings},
      {nullptr, "a001", stud_earrings},
      {nullptr, "a002", ring_earrings},
      {nullptr, "a003", spike_earrings}}},
    {"headwear",
     Feature::headWear,
     "",
     true,
     {{"a000", "a000", bare},
      {"a001", "a001", beanie},
      {"a002", "a002", crown},
      {"a003", nullptr, sun_hat},
      {"a006", nullptr, cat_ears},
      {nullptr, "a003", backward_cap},
      {nullptr, "a004", headphones}}},
};

const char* number_of(const Choice& choice, Sex sex) { return sex == Sex::female ? choice.female : choice.male; }

// The result of the search is dereferenced unchecked, so every shelf needs at least one choice for
// each sex.
const Choice& first_choice(const Shelf& shelf, Sex sex) {
  return *std::ranges::find_if(shelf.choices, [&](const Choice& choice) { return number_of(choice, sex); });
}

}  // namespace

void add_hair_parts(Bundle& bundle, int root, Sex sex) {
  for (const Shelf& shelf : shelves) {
    bundle.add({.name = shelf.name, .parent = root, .mesh = first_choice(shelf, sex).make()});
  }
}

void plan_hair(Workshop& workshop) {
  for (const Shelf& shelf : shelves) {
    for (const Sex sex : sexes) {
      for (const Choice& choice : shelf.choices) {
        const char* number = number_of(choice, sex);
        if (!number) continue;
        // The pilot glasses, for example, become "g_glasses_a005" and "b_glasses_a003".
        const Item item{.name = std::string(sex == Sex::female ? "g_" : "b_") + shelf.name + "_" + number,
                        .sex = sex,
                        .feature = shelf.feature,
                        .part = shelf.part,
                        .built_in = *shelf.part && &choice == &first_choice(shelf, sex),
                        .takes_color = shelf.takes_color && choice.make != bare};
        // Captures only the function pointer, so the mesh is built when the writer runs and not
        // while planning.
        const auto write = [make = choice.make](const Path& file) { write_worn(file, make()); };
        workshop.add_item(item, write);
        workshop.add("items/bs_" + item.name, write);
      }
    }
  }
}

}  // namespace Content
