/*
 * Builds the screen on which the user picks one of two default avatars to start from. Each card is
 * a flat picture on a canvas that the camera draws, and a 3D figure is placed in the world so that
 * it appears to stand on it. To do this the card's position is turned into screen points and those
 * into world points, so the camera and canvas have to be set up before the cards. A touch on a
 * card tells the page which was chosen and then loads the character setup scene.
 */
#include "app/avatars/avatars.h"
#include "app/editor/editor_kit.h"
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressers.h"
#include "editor/small_components.h"
#include "editor/top_bar.h"
#include "shell/home.h"

namespace Zandory {

using UI::AddClickEvent;
using UI::Setup::SexSelection;

namespace {

constexpr float figure_distance = 8;
constexpr float figure_height = 1.6f;

/// Stands the default avatar on a card, which the camera's canvas draws behind it.
void add_model(const Camera& camera, const Panel& card, Sex sex) {
  // Takes a height in the card's own units, finds where it falls on the screen, and goes from
  // there to the point `figure_distance` in front of the camera.
  const auto at_height = [&](float y) { return camera.screen_to_world({card.to_screen({0, y}), figure_distance}); };
  const Vec3 feet = at_height(-330), crown = at_height(450);
  Object& anchor = add_figure_anchor("Model", feet);
  // The figure is scaled to fill the span from feet to crown: if the two points lie 2.4 apart, the
  // scale is 2.4 / 1.6 = 1.5. The two figures are turned by the same angle in opposite directions.
  anchor.transform.set_local(Vec3(0), {0, sex == Sex::female ? -8 : 8, 0}, (crown.y - feet.y) / figure_height);
  add_ground_shadow(anchor, 0.36f);
  other_user_figure(sex)->instantiate(anchor).get<OtherInitAssembleCharacter>()->StartAssembleOtherCharater(
      sex == Sex::female ? Help::getDefaultFemaleDict() : Help::getDefaultMaleDict(), nullptr);
}

constexpr char female_caption[] = "Female";

void choose(SexSelection& page, const Object& card) {
  // The card's object bears the caption as its name, and that name is all that tells the choices
  // apart, so `add_choice` must go on naming cards by these captions.
  card.name == female_caption ? page.OnClickFemale() : page.OnClickMale();
  Home::instance().LoadScene(Home::SCENE_CHAR_SETUP);
}

void add_choice(const Camera& camera, SexSelection& page, Sex sex) {
  const bool female = sex == Sex::female;
  const std::string caption = female ? female_caption : "Male";
  // Cards 474 wide at 255 to either side reach from 18 to 492 units off the centre, which leaves a
  // gap of 36 between them.
  const Placement place = Placement::centered({474, 1080}, {female ? -255 : 255, -130});
  Picture& card = add_picture(page.object(), caption, place, white, 64);
  add_model(camera, card.panel(), sex);

  const Color color = female ? Theme::accent : Color(0.36f, 0.56f, 0.96f, 1);
  // The whole card is the button, and its pill only says so.
  const Placement pill = Placement::at({0.5f, 0}, {0, 44}, {386, 104});
  Object& mark = add_picture(card.object(), "Choose", pill, color, fully_round).object();
  add_label(mark, "Caption", Placement::filling(), caption, 0.4f * pill.size.y, white);
  as_control<AddClickEvent>(card).AddListener({page, [&page](Object& chosen) { choose(page, chosen); }});
}

}  // namespace

void sex_selection_scene() {
  Camera& camera = add_stage_camera({0, 0, 0}, 26, Theme::sky, Theme::blush);

  Object& root = Object::create("SexSelection");
  Canvas& canvas = add_canvas(root);
  canvas.camera = camera;
  // Twice the figures' distance, 16 against 8, so that the cards lie behind the figures and don't
  // cover them.
  canvas.plane_distance = 2 * figure_distance;
  canvas.order = -1;
  // True on screens squatter than 9 by 16. At a width of 1080 a 3 by 4 screen is only 1440 high,
  // less than the 1920 of the design, so there the height is kept instead of the width.
  canvas.keeps_height = canvas.rect().height < canvas.reference_size->y;

  auto& page = root.add<SexSelection>();
  Button& back = add_back_button(root);
  back.clicked.connect(page, [&page] { page.BackToNative(); });
  page.backButton = back.object();

  add_label(root, "Title", Placement::centered({1000, 110}, {0, 630}), "Create your avatar", 80);
  add_label(root, "Hint", Placement::centered({1000, 60}, {0, 530}), "Choose who to start from", 42, Theme::muted);
  for (const Sex sex : {Sex::female, Sex::male}) add_choice(camera, page, sex);
}

}  // namespace Zandory
