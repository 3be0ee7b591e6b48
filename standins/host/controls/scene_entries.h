#pragma once

#include "controls/controls.h"

// Each of these is in the file of its name.
namespace Zandory::Host {

using MakeControls = std::unique_ptr<Controls>(Phone& phone, std::string scene);

MakeControls avatar_setup_controls;

MakeControls face_avatar_controls;
MakeControls photo_avatar_controls;

MakeControls photo_booth_controls;

MakeControls friend_greet_controls;

MakeControls editor_controls;
/// Beside the editor's.
MakeControls profile_controls;

std::unique_ptr<Controls> ar_controls(Phone& phone, std::string scene);

MakeControls developer_controls;

/// For a scene that has no controls and never reports an avatar.
MakeControls plain_controls;

}  // namespace Zandory::Host
