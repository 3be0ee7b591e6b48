#pragma once

// The scenes that only developers open. A build without ZANDORY_DEVELOPER has none of this folder.
namespace Zandory {

void add_tracking_demos();
void debug_scene();

}  // namespace Zandory
