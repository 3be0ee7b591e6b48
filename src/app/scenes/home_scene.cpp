#include "app/scenes/scenes.h"

namespace Zandory {

// The engine rests here while the app shows its own pages.
void home_scene() {}

}  // namespace Zandory
