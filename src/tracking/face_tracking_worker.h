#pragma once

#include <zandory/faceplugin.h>

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/storage/files.h"

namespace Zandory {

enum TrackerRuningMode : int {
  TRK_Mode_None = TRK_MODE_NONE,
  TRK_Mode_RenderItems = TRK_MODE_RENDER_ITEMS,
  TRK_Mode_Beautification = TRK_MODE_BEAUTIFICATION,
  TRK_Mode_Masked = TRK_MODE_MASKED,
  TRK_Mode_TrackFace = TRK_MODE_TRACK_FACE,
};

/// Sets the tracker plug-in up, and at the end of every frame lets it work and copies its results, so that all readers
/// in the next frame see those of one camera frame. It outlives its scene; a later one destroys its own object.
class FaceTrackingWorker final : public Component {
 public:
  /// The buffer for one kind of result of one face. faceplugin.h describes the kinds.
  struct FaceCoefficientSet {
    /// `datatype` is 0 for floats in `m_data`, 1 for integers in `m_data_int`.
    FaceCoefficientSet(std::string name, int count, int faceId = 0, int datatype = 0);

    /// Fetches the result.
    void Update();
    /// The same, into a buffer of `count` elements.
    void Update(int count);

    std::vector<float> m_data;
    std::vector<int> m_data_int;
    std::string m_name;
    int m_addr_size;
    int m_faceId;
    int m_datatype;
  };

  /// What holds with or without a worker.
  struct Shared {
    Ref<FaceTrackingWorker> instance;
    TrackerRuningMode currentMode = TRK_Mode_None;
    float FocalLengthScale = 2;
    /// Raised once, when tracking is ready. `when_ready` is for those who may come later.
    Signal<FaceTrackingWorker&> OnInitOK;
    /// Item packages handed to the tracker so far, and the number of the one whose item is to be destroyed once made.
    int packages = 0;
    int unowned_package = 0;
  };

  static Shared& shared();
  static Ref<FaceTrackingWorker> instance() { return shared().instance; }

  /// Calls `listener` now if tracking is ready, and else connects it to `OnInitOK`.
  static void when_ready(const Callback<FaceTrackingWorker&>& listener);
  /// The worker, if it holds results for that face and the plug-in still tracks any.
  static Ref<FaceTrackingWorker> tracking(int faceid);

  static void SetRunningMode(TrackerRuningMode mode);
  /// When it has ended, `trk_getItemIdxFromPackage` gives the new item. The bytes must last until then. Dropped
  /// before it ends, it sees that the item is destroyed.
  static Routine trk_CreateItemFromPackage(ByteView package);

  void InitFaceCoefficientSet(int maxface);

  bool m_plugin_inited = false;
  int MAXFACE = 4;
  bool EnableExpressionLoop = true;
  /// The number of face ids that have buffers.
  int MaxExpression = 0;
  /// The number of faces whose buffers are current; the others keep their last values.
  int m_need_update_facenum = 0;

  /// By face id.
  std::vector<FaceCoefficientSet> m_translation, m_rotation, m_rotation_mode, m_expression, m_expression_with_tongue,
      m_pupil_pos, m_focallength, m_face_rect;

 private:
  void awake() override;
  void start() override;

  Routine set_up();
  Routine follow_frames();
  /// After a render event.
  static void destroy_unowned_item();
  void fetch_results();
  void quit();

  bool ready_ = false;
  bool plugin_found_ = false;
  bool isfirstLoop = true;
  /// A plug-in may read these until its first render event.
  Bytes v3_model_, tongue_model_;
};

}  // namespace Zandory
