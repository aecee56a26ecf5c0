#pragma once

#include "Tracking/Target.h"

#include <opencv2/core.hpp>

#include <optional>

// The library's own steps on pictures and points. Only its sources include this.

namespace Tracking {

/// Fewer agreeing points than this do not prove a pose.
inline constexpr size_t MinInliers = 12;

/// A point of the model and where a picture shows it.
struct Sighting {
    QVector3D point;
    cv::Point2f pixel;
};

/// A pose and the sightings that agree with it.
struct Fit {
    Pose pose;
    std::vector<Sighting> inliers;
};

/// A feature of a picture, not yet tied to the model.
struct Keypoint {
    cv::Point2f pixel;
    Descriptor descriptor;
};

inline cv::Point2f ToCv(QPointF pixel)
{
    return {float(pixel.x()), float(pixel.y())};
}

/// OpenCV's form of a lens's focal lengths and principal point.
inline cv::Matx33d CameraMatrix(const Lens& lens)
{
    return {
        lens.focalLength.x(), 0, lens.principalPoint.x(), 0, lens.focalLength.y(), lens.principalPoint.y(), 0, 0, 1};
}

cv::Mat ToGrey(const QImage& picture);

/// Evens out local brightness and contrast, so that pictures taken in different light can be compared.
cv::Mat EvenOut(const cv::Mat& grey);

/// At most `count` keypoints, spread over the picture or over the part that `mask` leaves.
std::vector<Keypoint> FindKeypoints(const cv::Mat& grey, int count, const cv::Mat& mask = {});

/// Pairs each feature with the keypoint that is clearly the most like it.
std::vector<Sighting> Match(const std::vector<Feature>& features, const std::vector<Keypoint>& keypoints);

/// The pose that most sightings agree with, when many of them may be wrong. The lens must be free of distortion, as
/// must that of `RefinePose`.
std::optional<Fit> FindPose(const std::vector<Sighting>& sightings, const Lens& lens);

/// Improves a nearby pose, when most sightings are right.
std::optional<Fit> RefinePose(const std::vector<Sighting>& sightings, const Lens& lens, const Pose& guess);

} // namespace Tracking
