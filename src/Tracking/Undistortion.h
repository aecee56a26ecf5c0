#pragma once

#include "Tracking/Geometry.h"

#include <QImage>

#include <memory>

namespace cv {
class Mat;
}

namespace Tracking {

/// Resamples pictures of a lens with distortion as its pinhole would take them, by a map made once for the lens.
class Undistortion {
public:
    explicit Undistortion(const Lens& lens);

    const Lens& Source() const { return _source; }
    /// The lens of the pictures it gives.
    const Lens& Result() const { return _result; }

    /// A picture of the source lens's size, in colour or grey.
    QImage Apply(const QImage& picture) const;
    void Apply(const cv::Mat& picture, cv::Mat& result) const;

private:
    struct Maps;

    Lens _source;
    Lens _result;
    std::shared_ptr<const Maps> _maps;
};

} // namespace Tracking
