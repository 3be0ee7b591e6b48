/*
 * Builds templates for whole avatars, each around a function that assembles the figure on the root
 * object it is given. build_whole_figure does the common work: head and body updaters first, then
 * the ordered list that looks those updaters up, then the animations and the box at the figure's
 * centre. figure_with runs the same steps and adds a dresser of the requested type, which is how
 * the user's figure and other users' figures differ from the plain one.
 */
#include "app/avatars/avatars.h"
#include "app/avatars/figure.h"
#include "app/packaged.h"
#include "avatar/animation/animation_player.h"
#include "avatar/profile/dressers.h"
#include "avatar/updaters/body_updaters.h"
#include "platform/render/collider.h"

namespace Zandory {

using namespace Characters;

namespace {

void add_body_updaters(Figure& figure) {
  using F = FeatureType;
  using A = AssetType;

  // The body's renderer is fetched first, because the material, its starting texture and the
  // clothing updaters below all take their values from it.
  Object& body = figure.object("body");
  figure.character.body = body.get<SkinnedRenderer>();
  figure.slots.BodyObject = body;
  figure.slots.BodyMaterial = figure.character.body->shared_material();
  figure.character.BodyDefultTexture = figure.slots.BodyMaterial->texture("_MainTex");

  figure.add<SkinColorUpdater>("body", F::skinColor, A::skincolor);
  figure.add_layer<SocksUpdater>("body", F::socks, A::socks, "Socks");
  figure.add_layer<BodyTattooUpdater>("body", F::bodyTattoo, A::bodytattoo, "Tattoo");

  auto& suit = figure.add<SuitUpdater>("body", F::suit, A::suit);
  suit.topUpdater = figure.add<TopUpdater>("top", F::top, A::top);
  suit.bottomUpdater = figure.add<BottomUpdater>("bottom", F::bottom, A::bottom);
  auto& shoes = figure.add<ShoeUpdater>("shoe", F::shoe, A::shoe);
  // This waits until top, bottom and shoes exist; they share one renderer, that of the body they
  // cover.
  suit.topUpdater->bodySkinRender = suit.bottomUpdater->bodySkinRender = shoes.bodySkinRender = figure.character.body;
}

void list_updaters_for_profiles(Figure& figure, Sex sex) {
  using enum FeatureType;
  // The place in this list becomes the place in featureUpdaters, so reordering it changes what an
  // index means. Each feature here needs its updater added beforehand, which is why both groups of
  // updaters come first.
  std::vector order{bottom, shoe, top, eyebrow, eyeball, hair, head, mouth, eyeshape, beard, eyelash, glass};
  // Males go without the eyelash entry, so their list has 11 entries instead of 12 and glass moves
  // from index 11 to index 10.
  if (sex == Sex::male) std::erase(order, eyelash);
  for (const FeatureType feature : order)
    figure.character.featureUpdaters.push_back(figure.slots.GetFeatureUpdater(feature));
}

void add_animation(Object& root, Figure& figure) {
  root.add<Animation>().clip = packaged<Clip>("scenarios/breath.glb", "breath");

  auto& player = root.add<CharacterAnimationPlayer>();
  figure.character.animationPlayer = player;
  // The face has an Animation of its own, apart from the one on the root, and the player is given
  // it here.
  player.headAnimation = figure.object("face").add<Animation>();
  player.defaultBreathAnim = packaged_template("scenarios", "breath");
  player.defaultEditFaceAnim = packaged_template("scenarios", "edit_face");
  player.defaultNoGreettingAnim = packaged_template("scenarios", "no_greeting");
  player.defaultNoMessageAnim = packaged_template("scenarios", "no_message");
  player.defaultEditHomeAnim = packaged_template("scenarios", "edit_home");
  player.defaultEditClosethingAnim = packaged_template("scenarios", "edit_clothing");
  player.defaultRecMsgAnim = packaged_template("scenarios", "received_message");
}

Character& build_whole_figure(Object& root, Sex sex) {
  Figure figure(root, root, name_of(sex), sex);
  root.name = "Character";
  figure.add_head_updaters<GeneralUpdaters>();
  add_body_updaters(figure);
  list_updaters_for_profiles(figure, sex);
  add_animation(root, figure);

  Object& center = root.create_child("CharacterCenter");
  // 0.82 is half the box's height of 1.64, so a box centred here stands on the root's origin.
  center.transform.local_position.y = 0.82f;
  center.add<BoxCollider>().size = {0.6f, 1.64f, 0.45f};
  figure.character.characterCenter = center;
  return figure.character;
}

template <class Dresser>
std::shared_ptr<Template> figure_with(Sex sex) {
  return make_template("Character", [sex](Object& root) {
    Character& character = build_whole_figure(root, sex);
    // The dresser comes last, as it needs the finished character and the same sex that the figure
    // was built with.
    Dresser& dresser = root.add<Dresser>();
    dresser._Character = character;
    dresser.MysSex = sex;
  });
}

}  // namespace

std::shared_ptr<Template> whole_figure(Sex sex) {
  return make_template("Character", [sex](Object& root) { build_whole_figure(root, sex); });
}

std::shared_ptr<Template> user_figure(Sex sex) { return figure_with<InitAssembleCharacter>(sex); }

std::shared_ptr<Template> other_user_figure(Sex sex) { return figure_with<OtherInitAssembleCharacter>(sex); }

}  // namespace Zandory
