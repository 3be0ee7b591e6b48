/*
 * Two developer panels check their scene references at start and then act on input. One turns
 * typed numbers into camera and background settings, the other moves one avatar between two pages.
 */
#include "debug/panels.h"

#include "avatar/character_spawner.h"
#include "editor/scene_fields.h"
#include "shell/home_native.h"

namespace Zandory::UI {

void UIDebug::start() {
  require(bg, "bg");
  require(arCamera, "AR camera");
}

float UIDebug::number(const std::string& text) {
  const std::optional<float> value = parse_number<float>(text);
  if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return *value;
}

namespace Setup {

void FeatureItemDebugger::start() {
  require(featureSelection, "Feature selection");
  require(clothesSelection, "Clothes selection");
  require(featureSelectionAnchor, "Feature selection anchor");
  require(clothesSelectionAnchor, "Clothes selection anchor");
  CharacterProfile::instance().sex = sex;
  Characters::CharacterSpawner::instance().CreateUser()->object().set_parent(featureSelectionAnchor);
}

void FeatureItemDebugger::OnBack() {
  // The feature page is the first one, so there Back does nothing.
  if (clothesSelection->active()) show_page(false);
}

void FeatureItemDebugger::OnOK() {
  // The first OK only turns the page; saving and leaving take a second one.
  if (featureSelection->active()) return show_page(true);
  CharacterProfile::instance().Save();
  HomeNative::_wantToBack();
}

void FeatureItemDebugger::show_page(bool clothes) {
  (clothes ? featureSelection : clothesSelection)->set_active(false);
  (clothes ? clothesSelection : featureSelection)->set_active(true);
  // Both pages share the one avatar, so it has to move to the anchor of the page now shown.
  Characters::Character::user()->object().set_parent(clothes ? clothesSelectionAnchor : featureSelectionAnchor);
}

}  // namespace Setup
}  // namespace Zandory::UI
