#pragma once

#include "Tracking/Vision.h"

namespace Tracking {

/// A target made ready for comparing with camera pictures.
class Model {
public:
    explicit Model(Target target);

    /// Searches a picture for the target, knowing nothing of its pose.
    std::optional<Fit> Detect(const std::vector<Keypoint>& keypoints, const cv::Mat& even, const Lens& lens) const;

    /// Measures the pose afresh against the nearest reference pictures, so that errors never add up.
    std::optional<Fit> Anchor(const cv::Mat& even, const Lens& lens, const Pose& guess) const;

private:
    struct View : ReferenceView {
        cv::Mat even;
        QVector3D eye;
        QVector3D centre;
    };

    static float Suitability(const View& view, const Lens& lens, const Pose& pose);
    static std::optional<Fit> AnchorTo(const View& view, const cv::Mat& even, const Lens& lens, const Pose& guess);

    std::vector<View> _views;
};

} // namespace Tracking
