/*
 * Turns the name of a mood into morph tracks for the meshes of the face. mood() looks up a table
 * of weights, weights_of() lays them out in the order of one mesh's units, and add_expression()
 * scales them over time and passes them to add_weights(). Names and weights are matched by
 * position, so both must come from the same list of units.
 */
#include "face/moods.h"

namespace Content {

const Mood& mood(const std::string& name) {
  // Built on the first call and kept until the program ends, so the returned reference stays good.
  static const std::map<std::string, Mood> moods = {
      {"smile", {{"smile", 0.7f}, {"squint", 0.15f}, {"brow_up", 0.15f}}},
      {"grin", {{"smile", 1}, {"jaw_open", 0.22f}, {"upper_lip_up", 0.4f}, {"squint", 0.25f}, {"brow_up", 0.35f}}},
      {"laugh",
       {{"smile", 1},
        {"jaw_open", 0.43f},
        {"upper_lip_up", 0.4f},
        {"blink", 0.5f},
        {"squint", 1},
        {"brow_up", 0.4f},
        {"brow_inner_up", 0.25f}}},
      {"wink",
       {{"smile_l", 1},
        {"smile_r", 0.7f},
        {"jaw_open", 0.2f},
        {"upper_lip_up", 0.3f},
        {"blink_l", 0.5f},
        {"squint_l", 1},
        {"brow_down_l", 0.2f},
        {"brow_up_r", 0.6f}}},
      {"surprise", {{"jaw_open", 0.2f}, {"funnel", 0.8f}, {"wide", 1}, {"brow_up", 0.9f}, {"brow_inner_up", 0.4f}}},
      {"kiss", {{"pucker", 1}, {"blink", 1}, {"brow_up", 0.3f}, {"brow_inner_up", 0.35f}}},
      {"cheeky", {{"smile", 0.8f}, {"tongue_out", 1}, {"blink_r", 0.5f}, {"squint_r", 1}, {"brow_up_l", 0.7f}}},
      {"sad",
       {{"frown", 0.8f},

        {"chin_up", 0.5f},
        {"blink", 0.18f},
        {"squint", 0.15f},
        {"brow_inner_up", 1}}},
      {"angry",
       {{"frown", 0.65f}, {"puff", 0.5f}, {"chin_up", 0.4f}, {"blink", 0.22f}, {"squint", 0.3f}, {"brow_down", 1}}},
      {"shy", {{"smile", 0.5f}, {"lower_lip_in", 0.4f}, {"blink", 0.12f}, {"squint", 0.25f}, {"brow_inner_up", 0.65f}}},
      {"sleepy", {{"funnel", 0.7f}, {"pucker", 0.3f}, {"blink", 1}, {"brow_inner_up", 0.4f}}},
      {"cool",
       {{"smile_l", 0.9f}, {"mouth_left", 0.25f}, {"blink", 0.28f}, {"brow_up_l", 0.7f}, {"brow_down_r", 0.35f}}},
  };
  const auto found = moods.find(name);
  if (found == moods.end()) throw std::runtime_error("no mood is named " + name);
  return found->second;
}

// Gives one weight for each unit, in the order of `units`. Keys that match no unit are passed
// over, as a mood also names the units of other meshes.
std::vector<float> weights_of(const Mood& mood, const Units& units) {
  std::vector<float> weights;
  for (const TrkExpression unit : units) {
    const std::string name = name_of(unit);
    // Starts at zero, so a unit that the mood leaves out is set to rest.
    float& weight = weights.emplace_back();
    for (const auto& [key, value] : mood) {
      // The map is sorted, so "smile" comes before "smile_l" and a key for one side would override
      // the key for both.
      if (name == key || name == key + "_l" || name == key + "_r") weight = value;
    }
  }
  return weights;
}

void add_weights(Clip& clip, const std::string& node, const Units& units,
                 const std::function<std::vector<float>(float)>& weights) {
  std::vector<std::string> names;
  for (const TrkExpression unit : units) names.push_back(name_of(unit));
  clip.morph(node, names, weights);
}

void add_expression(Clip& clip, const std::string& mood_name, const std::function<float(float)>& strength) {
  const std::pair<const char*, const Units&> meshes[] = {
      {"head_mesh", head_units}, {"eyebrow", brow_units}, {"teeth", mouth_units}, {"tongue", mouth_units}};
  for (const auto& [node, units] : meshes) {
    const std::vector<float> full = weights_of(mood(mood_name), units);
    // The function borrows `full` and `strength`, so it is good only until this turn of the loop
    // ends.
    add_weights(clip, node, units, [&](float time) {
      std::vector<float> weights = full;
      // `strength` is asked again for each weight, so it must give the same answer for the same
      // time. At 0.5, a "smile" of 0.7 becomes 0.35.
      for (float& weight : weights) weight *= strength(time);
      return weights;
    });
  }
}

}  // namespace Content
