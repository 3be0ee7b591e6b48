#pragma once

#include "framework/singleton.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touchable.h"

namespace Zandory::QFrame {

/// Whether a touch would land on the UI, for those who should then leave it alone.
class ClickIsOverUI final : public Singleton<ClickIsOverUI> {
 public:
  bool IsPointerOverUIObject(int fingerID) const { return finger_over_ui(fingerID); }
  bool IsPointerOverUIObject(Vec2 screenPosition) const { return bool(graphic_at(screenPosition)); }
  bool IsPointerOverUIObject(Canvas& canvas, Vec2 screenPosition) const {
    return bool(canvas.graphic_at(screenPosition));
  }
};

}  // namespace Zandory::QFrame
