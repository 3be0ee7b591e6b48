#pragma once

#include "tracking/cameras/render_to_model.h"
#include "tracking/drivers.h"

// Drivers that are bound to a camera controller. They take no notice of the camera modes' state, never hide their
// object, and mirror for the rear camera.
namespace Zandory {

class HeadController_Old : public FaceDriver {
 public:
  Ref<RenderToModel> rtm;

 protected:
  void start() override;
  void update() override;
};

/// Also sets its mesh's blend shapes, which are in the order of the 46 coefficients. The mesh starts hidden.
class StdController_Old final : public HeadController_Old {
 private:
  void start() override;
  void update() override;
};

}  // namespace Zandory
