// Every item of the face.
#include "face/styles.h"
#include "kit/workshop.h"

namespace Content {
namespace {

// The face's items for one sex.
class Shelf {
 public:
  // A shelf lives for one turn of the loop in plan_face(), so nothing that a job needs later may
  // stay in it.
  Shelf(Workshop& workshop, Sex sex) : workshop_(workshop), sex_(sex) {}

  // Plans an item for each style, of the kind that `item` describes; only the first can be built in.
  template <class Style, class Write>
  void add(Item item, const Styles<Style>& styles, Write write) {
    for (const auto& [name, style] : styles) {
      // "eyes_a001" becomes "g_eyes_a001" for Sex::female and "b_eyes_a001" for the other, so both
      // sexes can use the same style names.
      item.name = (sex_ == Sex::female ? "g_" : "b_") + name;
      item.sex = sex_;
      // The job holds its own copies of the writer and the style. It refers neither to this shelf
      // nor to `styles`, which is often a temporary list.
      const Workshop::Job job = [write, chosen = style](const Path& path) { write(path, chosen); };
      workshop_.add_item(item, job);
      // This is a range test, so it rests on the order of the enumerators: a feature placed
      // between head and eyeshape counts as a model too.
      const bool is_model = item.feature >= Feature::head && item.feature <= Feature::eyeshape;
      // A model is planned a second time under "items/bs_" and its full name, such as
      // "items/bs_g_eyep_a". The same job writes both, so they differ only in what it derives from
      // the path.
      if (is_model) workshop_.add("items/bs_" + item.name, job);
      // Cleared after the first turn, so the order of a styles list decides which style is built
      // in. `item` is a copy, so the caller's is untouched.
      item.built_in = false;
    }
  }

 private:
  Workshop& workshop_;
  Sex sex_;
};

// Leaves the name and the sex empty, for Shelf::add() to fill in. Heads and eye shapes take no
// colour; the other features do.
Item kind(Feature feature, const char* part = "", bool built_in = false) {
  const bool skin_colored = feature == Feature::head || feature == Feature::eyeshape;
  return {.feature = feature, .part = part, .built_in = built_in, .takes_color = !skin_colored};
}

// Turns a function that makes a mesh into a job writer for Shelf::add(). The style's type is
// deduced from the function, so it has to match that of the styles list.
template <class Style>
auto as_mesh(Mesh (*model)(const Style&)) {
  return [=](const Path& path, const Style& style) { write_worn(path, model(style)); };
}

// The same for painters, which take their style by value, so as_mesh() would not accept them.
template <class Style>
auto as_texture(Image (*paint)(Style)) {
  return [=](const Path& path, Style style) { write_texture(path, paint(style)); };
}

// Writes one bundle in which the records share a single list of textures. The images are added
// once, in the order given, however many records name them.
void write_eye_layer(const Path& path, const std::vector<const char*>& records, const std::vector<Image>& images) {
  Bundle bundle;
  Json textures;
  for (const Image& image : images) textures.push_back(bundle.add_texture(image));
  for (const char* record : records) bundle.list_record(path.filename(), record, {{"textures", textures}});
  bundle.write(path);
}

template <class Style>
auto as_eye_layer(const char* record, Image (*paint)(Style, const EyeShape&), Sex sex) {
  // Painting waits until the job runs. The pictures follow the order of eye_shapes(sex), the same
  // order that the "index" of an eyeshape item counts in, so the two must change together.
  return [=](const Path& path, Style style) {
    std::vector<Image> images;
    for (const EyeShape& eye : eye_shapes(sex)) images.push_back(paint(style, eye));
    write_eye_layer(path, {record}, images);
  };
}

// A folder with a file for the head and one for the eye model. They are told apart by "head" and "eye" in their names.
template <class Style>
auto as_halves(const char* record, void (*paint)(Painter&, Style)) {
  // Paints the same design twice, through the head's chart and through the eye model's. The
  // painter works in face coordinates, so a freckle or star that crosses the border continues from
  // one picture to the other.
  return [=](const Path& folder, Style style) {
    const auto picture = [&](const Chart& chart, int width, int height) {
      // An empty style gets a single pixel instead of a full canvas. `paint` is still called, so
      // it must draw nothing for Style::none, and a Style without `none` does not compile here.
      Painter painter = style == Style::none ? Painter(1, 1) : chart.canvas(width, height);
      paint(painter, style);
      return painter.image();
    };
    // The item's own name may hold one of the two words, which would spoil the distinction, so the
    // first of each is cut out. "g_headfreckle_a005" gives "g_freckle_a005_head" and
    // "g_freckle_a005_eye"; "eyetattoo" gives "tattoo_head" and "tattoo_eye".
    std::string stem = folder.filename();
    for (const std::string_view word : {"head", "eye"}) {
      if (const size_t at = stem.find(word); at != stem.npos) stem.erase(at, word.size());
    }
    write_texture(folder / (stem + "_head"), picture(face_chart, 396, 396));
    // This design does not depend on the eye's shape, so one picture is repeated to fill a list
    // with an entry for each shape.
    write_eye_layer(folder / (stem + "_eye"), {record}, std::vector(eye_shape_count, picture(eyes_chart, 306, 153)));
  };
}

void plan_models(Shelf& shelf, Sex sex) {
  shelf.add(kind(Feature::head, "head", true), heads(sex), as_mesh(head_mesh));
  shelf.add(kind(Feature::eyebrow, "eyebrow", true), brows(sex), as_mesh(brow_mesh));
  // The index, not the letter, picks the shape: index 2 is "eyep_f" for Sex::female but "eyep_c"
  // for the other.
  const Styles<int> eyes = sex == Sex::female ? Styles<int>{{"eyep_a", 0}, {"eyep_d", 1}, {"eyep_f", 2}, {"eyep_g", 3}}
                                              : Styles<int>{{"eyep_a", 0}, {"eyep_b", 1}, {"eyep_c", 2}, {"eyep_d", 3}};
  shelf.add(kind(Feature::eyeshape, "eyeshape", true), eyes, [=](const Path& path, int index) {
    Bundle bundle;
    // The model is written with the sex's own lashes, the same picture as the item "eyelash00".
    const int model = add_eye_model(bundle, {}, eye_shapes(sex)[index], lashes_picture(own_lashes(sex)));
    bundle.list_record(path.filename(), "EyeShapeAsset", {{"index", index}, {"model", model}});
    bundle.list_template(path.filename(), model);
    bundle.write(path);
  });
}

// The styles are braced lists, from which no type can be deduced, so add() is told the type here.
// plan_models() passes typed lists and needs no such help.
void plan_eye_layers(Shelf& shelf, Sex sex) {
  const bool female = sex == Sex::female;
  // None of these is built in, because plan_shared() already plans "eyes_a000" as the built-in
  // eyeball.
  shelf.add<Iris>(kind(Feature::eyeball, "eyeball"),
                  {{"eyes_a001", Iris::ringed}, {"eyes_a002", Iris::starry}, {"eyes_a003", Iris::cat}},
                  as_texture(iris_picture));
  // Only Sex::female has lashes as a built-in part; for the other the part's name is empty.
  shelf.add<Lashes>(kind(Feature::eyelash, female ? "eyelash" : "", female),
                    {{"eyelash00", own_lashes(sex)},
                     {"eyelash_a001", Lashes::long_},
                     {"eyelash_a002", Lashes::doll},
                     {"eyelash_a003", Lashes::winged}},
                    as_texture(lashes_picture));
  shelf.add<Eyelid>(kind(Feature::eyelid),
                    {{"eyelid_a000", Eyelid::none},
                     {"eyelid_a001", Eyelid::crease},
                     {"eyelid_a002", Eyelid::deep},
                     {"eyelid_a003", Eyelid::tired}},
                    as_eye_layer("EyelidAsset", eyelid_picture, sex));
  shelf.add<EyeShadow>(kind(Feature::eyeShadow),
                       {{"eyeshadow_a001", EyeShadow::soft},
                        {"eyeshadow_a002", EyeShadow::winged},
                        {"eyeshadow_a003", EyeShadow::smoky}},
                       as_eye_layer("EyeShadowAsset", eye_shadow_picture, sex));
  shelf.add<Eyeliner>(kind(Feature::eyeliner),
                      {{"eyeliner_a000", Eyeliner::none},
                       {"eyeliner_a002", Eyeliner::fine},
                       {"eyeliner_a003", Eyeliner::ringed},
                       {"eyeliner_a005", Eyeliner::winged}},
                      as_eye_layer("EyelinerAsset", eyeliner_picture, sex));
}

// The debug panel asks for a female beard as "g_eyeball_001", a blusher as "g_eyeliner_001" and a tattoo as
// "eyetattoo".
void plan_head_layers(Shelf& shelf, Sex sex) {
  const bool female = sex == Sex::female;
  shelf.add<Lips>(kind(Feature::mouth, "mouth", true),
                  {{"mouth_a001", Lips::natural},
                   {"mouth_a002", Lips::full},
                   {"mouth_a003", Lips::heart},
                   {"mouth_a004", Lips::thin}},
                  as_texture(lips_picture));
  // The reverse of the lashes: here Sex::female gets no part and nothing built in. For the other,
  // the built-in style is the empty "beard_a000".
  shelf.add<Beard>(kind(Feature::beard, female ? "" : "beard", !female),
                   {{"beard_a000", Beard::none},
                    {"beard_a001", Beard::stubble},
                    {female ? "eyeball_001" : "beard_a002", Beard::moustache},
                    {"beard_a003", Beard::goatee},
                    {"beard_a004", Beard::full}},
                   as_texture(beard_picture));
  shelf.add<Blusher>(kind(Feature::blusher),
                     {{"blusher_a000", Blusher::none},
                      {"blusher_a001", Blusher::soft},
                      {female ? "eyeliner_001" : "blusher_a002", Blusher::round},
                      {"blusher_a003", Blusher::hatched}},
                     as_texture(blusher_picture));
  shelf.add<Freckles>(kind(Feature::freckle),
                      {{"freckle_a000", Freckles::none},
                       {"freckle_a001", Freckles::light},
                       {"freckle_a002", Freckles::mole},
                       {female ? "headfreckle_a005" : "freckle_a005", Freckles::dense}},
                      as_halves("EyeFreckleAsset", paint_freckles));
  // Tattoo::stars is absent because plan_shared() plans it, under a name without a sex.
  shelf.add<Tattoo>(
      kind(Feature::headTattoo),
      {{"facetattoo_a000", Tattoo::none}, {"facetattoo_a001", Tattoo::heart}, {"facetattoo_a002", Tattoo::whiskers}},
      as_halves("EyeTattooAsset", paint_tattoo));
}

// These items bypass Shelf, so their names get no "g_" or "b_" and their sex stays empty. The two
// flags at the end are `built_in` and `takes_color`, in that order.
void plan_shared(Workshop& workshop) {
  workshop.add_item({"eyes_a000", {}, Feature::eyeball, "eyeball", true, true},
                    [](const Path& path) { write_texture(path, iris_picture(Iris::bright)); });
  workshop.add_item({"eyetattoo", {}, Feature::headTattoo, "", false, true},
                    [](const Path& path) { as_halves("EyeTattooAsset", paint_tattoo)(path, Tattoo::stars); });
  // One blank file answers for two kinds of record, with a single pixel for each eye shape.
  workshop.add_item({"none", {}, Feature::eyeShadow, "eyemakeup", true, false}, [](const Path& path) {
    write_eye_layer(path, {"EyeShadowAsset", "EyeMakeupAsset"}, std::vector(eye_shape_count, Painter(1, 1).image()));
  });
}

}  // namespace

// The shared items are planned outside the loop; inside it they would be added once for each sex.
void plan_face(Workshop& workshop) {
  plan_shared(workshop);
  for (const Sex sex : sexes) {
    Shelf shelf(workshop, sex);
    plan_models(shelf, sex);
    plan_eye_layers(shelf, sex);
    plan_head_layers(shelf, sex);
  }
}

}  // namespace Content
