/*
 * Builds the JSON text of a home that shows just the packaged wall and floor, giving each picture
 * by file name and again as a path below the read-only folder; the remaining fields stay empty.
 */
#include "scenes/film/default_home.h"

#include "framework/path.h"
#include "platform/core/json.h"
#include "shell/help.h"

namespace Zandory {

std::string Help::GetDefalutHomeJsonStr() {
  const std::string wall = "wall_wall_002.jpg";
  const std::string floor = "floor_floor_001.jpg";
  const std::string folder = QFrame::Path::ReadOnlyPath() + "/";
  std::string text = write_json({
      {"gender", ""},
      {"create_date", ""},
      {"home_wall", wall},
      {"home_wall_url", folder + wall},
      {"home_floor", floor},
      {"home_floor_url", folder + floor},
      {"charater_config", ""},
      {"sticker_config", JsonValue::array()},
  });
  DebugLog("strstrstrstrstr=" + text);
  return text;
}

}  // namespace Zandory
