/*
 * Answers the host's request for a screenshot: `TakeScreenshot` parses it and starts `capture`,
 * which shows the watermark, lets frames be drawn, reads the display and reports the path.
 * Captures may overlap, and they share the watermark through a counter.
 */
#include "scenes/ar/photo_taker.h"

#include "framework/file_utility.h"
#include "framework/json_records.h"
#include "platform/device/device.h"
#include "platform/render/display.h"
#include "platform/ui/panel.h"
#include "shell/home_native.h"

namespace Zandory::UI::AR {

void PhotoTaker::awake() {
  on_message("TakeScreenshot", &PhotoTaker::TakeScreenshot);
  filePathName = device().folders.persistent + "/screenshot.png";
}

void PhotoTaker::TakeScreenshot(const std::string& jsonStr) {
  log_info("TakeScreenshot invoked, path : {}", jsonStr);
  if (jsonStr.empty()) return HomeNative::_orvelTakePhotePath("");
  PhotoTakerParam request;
  try {
    request = parse_record<PhotoTakerParam>(jsonStr);
  } catch (const JsonError& error) {
    log_fault("The request for a screenshot cannot be read: {}", error.what());
    return HomeNative::_orvelTakePhotePath("");
  }
  // A given path is remembered and serves later requests that name none.
  if (!request.path.empty()) filePathName = request.path;
  run(capture(filePathName, request.height));
}

// `path` is taken by value, since a later request may change `filePathName` while this one waits.
Routine PhotoTaker::capture(std::string path, int height) {
  // Asked once and kept, so that the count goes down exactly if it went up, even when the host
  // changes the setting in between.
  const bool marked = !HomeNative::_getBWaterMarkTurnOffNow();
  // Captures that overlap share one lift, the first one's, and the last to end takes the watermark down.
  if (marked && marking_++ == 0) {
    lifted_from_ = watermark->get<Panel>()->position.y;
    // On a canvas 2400 high with no height given, the lift is (2400 - 1920) / 2 = 240.
    const int lift =
        height > 0 ? height : static_cast<int>(Panel::frame_of(*watermark->parent()).rect.height - 1920) / 2;
    watermark->get<Panel>()->position.y += static_cast<float>(lift);
    watermark->set_active(true);
  }
  co_await end_of_frame();
  co_await end_of_frame();
  if (marked && --marking_ == 0) {
    watermark->set_active(false);
    watermark->get<Panel>()->position.y = lifted_from_;
  }

  // Stays false if reading, encoding or writing throws, so the host still gets its one answer.
  bool written = false;
  guarded("A screenshot",
          [&] { written = CommonUtils::FileUtility::WriteBytes(path, encode_png(display().read(), Alpha::drop)); });
  HomeNative::_orvelTakePhotePath(written ? path : "");
  log_info("Screenshot has been taken, path : {}", path);
}

}  // namespace Zandory::UI::AR
