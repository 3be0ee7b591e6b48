/*
 * Builds the two default avatars, one map of item names and colours for each sex, and keeps the
 * last one built of each. A getter fills its map anew on each call, stores it in LastBuilt and
 * hands the caller a copy. Validation and colour lookup elsewhere take their fallbacks from these
 * maps, so a key that is absent here has no default.
 */
#include "avatar/profile/dictionary.h"
#include "platform/core/global.h"

namespace Zandory::Help {
namespace {

constexpr char brown[] = "RGBA(0.392, 0.271, 0.188, 1.000)";
constexpr char blue[] = "RGBA(0.361, 0.608, 0.859, 1.000)";
constexpr char skin[] = "RGBA(0.988, 0.820, 0.827, 1.000)";
constexpr char ink[] = "RGBA(0.000, 0.000, 0.000, 1.000)";

struct LastBuilt {
  std::optional<TextMap> female;
  std::optional<TextMap> male;
};

}  // namespace

// Empty until getDefaultFemaleDict has run. Each later run replaces the stored map, so don't hold
// references to its entries across a call.
std::optional<TextMap>& FemaleInitDictionary() { return global<LastBuilt>().female; }
std::optional<TextMap>& MaleiniDictionary() { return global<LastBuilt>().male; }

TextMap getDefaultFemaleDict() {
  return FemaleInitDictionary().emplace(TextMap{
      {"femaleeyeball", "eyes_a000"},   {"femaleeyebrow", "g_eyebrow_a007"},
      {"femaleeyelash", "g_eyelash00"}, {"femaleeyemakeup", "none"},
      {"femaleeyeshape", "g_eyep_a"},   {"femalehead", "g_head_a"},
      {"femalehaircut", "g_hair_a000"}, {"femaleglass", "g_glasses_a000"},
      {"femalemouth", "g_mouth_a001"},  {"femalesuit", "g_a000"},
      {"femalehaircutcolor", brown},    {"femaleeyebrowcolor", brown},
      {"femaleeyeballcolor", blue},     {"femalemouthcolor", "RGBA(0.867, 0.243, 0.478, 1.000)"},
      {"femaleglasscolor", ink},        {"femaleheadcolor", skin},
      {"femaleeyeshapecolor", skin},    {"femaleeyemakeupcolor", "RGBA(0.000, 0.000, 0.000, 0.000)"},
      {"femaleeyelashcolor", ink},      {"femaleskincolor", skin},
  });
}

// The keys differ from the female ones by more than the prefix: there is a beard, but no eyelash
// or eye makeup. A lookup of "maleeyelash" therefore finds no default.
TextMap getDefaultMaleDict() {
  return MaleiniDictionary().emplace(TextMap{
      {"malebeard", "b_beard_a000"},
      {"maleeyeball", "eyes_a000"},
      {"maleeyebrow", "b_eyebrow_a011"},
      {"maleeyeshape", "b_eyep_a"},
      {"malehead", "b_head_a"},
      {"malehaircut", "b_hair_a024"},
      {"maleglass", "b_glasses_a000"},
      {"malemouth", "b_mouth_a001"},
      {"malesuit", "b_a020"},
      {"malehaircutcolor", brown},
      {"malebeardcolor", brown},
      {"maleeyebrowcolor", brown},
      {"maleeyeballcolor", blue},
      {"malemouthcolor", "RGBA(0.929, 0.596, 0.600, 1.000)"},
      {"maleglasscolor", ink},
      {"maleheadcolor", skin},
      {"maleeyeshapecolor", skin},
      {"maleskincolor", skin},
  });
}

}  // namespace Zandory::Help
