#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace Zandory {

enum class Glyph {
  back,
  next,
  close,
  check,
  lock,
  download,
  retry,
  flip,
  turn,
  arc,
  ring,
  none,
  camera,
  music,
  hand,
  sound,
  muted,
  torch,
  play,
  stop,
  recentre
};

/// A white line drawing to tint, made when first asked for.
std::shared_ptr<Texture> icon(Glyph glyph);

}  // namespace Zandory
