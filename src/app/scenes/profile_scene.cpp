#include "app/avatars/avatars.h"
#include "app/editor/editor_kit.h"
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "editor/profile_page.h"
#include "editor/rotaters.h"

namespace Zandory {
namespace {

std::shared_ptr<Template> figure_with_shadow(Sex sex) {
  return make_template("Character", [sex](Object& root) {
    other_user_figure(sex)->build_on(root);
    add_ground_shadow(root);
  });
}

}  // namespace

void profile_scene() {
  add_stage_camera({0, 1.4f, -4.4f}, fitted_field_of_view(28), Theme::sky, Theme::blush)
      .transform()
      .look_at({0, 0.84f, 0});
  Object& anchor = add_figure_anchor("Profile Anchor", Vec3(0));

  Object& root = Object::create("ProfileShowTopBar");
  add_canvas(root);
  add_turning_area<UI::ProfileRotater>(root, Placement::filling()).user = anchor;

  auto& page = root.add<UI::Setup::ProfileShowTopBar>();
  page.featureSelectionAnchor = anchor;
  page.otherfemaleTemplate = figure_with_shadow(Sex::female);
  page.othermaleTemplate = figure_with_shadow(Sex::male);
  page.DownloadImageObj = add_spinner(root, "Downloading", Placement::centered(Vec2(130))).object();
  add_back_button(root).clicked.connect(page, [&page] { page.OnBack(); });
}

}  // namespace Zandory
