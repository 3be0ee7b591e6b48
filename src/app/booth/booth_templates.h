#pragma once

#include <memory>

#include "platform/core/template.h"

namespace Zandory {

/// The booth that the user edits, named "PhotoBoothComponent".
std::shared_ptr<Template> editable_booth();

/// The same for a render: it shows nowhere, takes no touches, and has a `RenderPhotoBoothTexture`.
std::shared_ptr<Template> booth_for_renders();

std::shared_ptr<Template> sticker_widget();

}  // namespace Zandory
