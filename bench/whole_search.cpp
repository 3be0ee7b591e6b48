/*
 * Holds one frame and one dlib detector, so that repeated runs search the same picture without the
 * cost of set-up.
 */
#include "whole_search.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv/cv_image.h>

namespace Zandory::Bench {

struct WholeSearch::Detector {
  dlib::frontal_face_detector find = dlib::get_frontal_face_detector();
};

WholeSearch::WholeSearch(cv::Mat frame) : detector_(std::make_unique<Detector>()), frame_(std::move(frame)) {}
// Defined here because the unique_ptr needs the complete Detector to delete it.
WholeSearch::~WholeSearch() = default;

std::size_t WholeSearch::run() { return detector_->find(dlib::cv_image<unsigned char>(frame_)).size(); }

}  // namespace Zandory::Bench
