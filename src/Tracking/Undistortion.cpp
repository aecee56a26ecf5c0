/*
 * Builds a lens's resampling maps once, in the constructor, for both forms of Apply to use; copies
 * of the object share the maps, which do not change afterwards.
 */
#include "Tracking/Undistortion.h"

#include "Tracking/Vision.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Tracking {

/// In OpenCV's fixed-point form, which resamples several times faster than coordinates in floating point.
struct Undistortion::Maps {
    cv::Mat whole;
    cv::Mat fraction;
};

Undistortion::Undistortion(const Lens& lens) : _source(lens), _result(lens.WithoutDistortion())
{
    auto maps = std::make_shared<Maps>();
    cv::initUndistortRectifyMap(CameraMatrix(lens), cv::Mat(lens.distortion, false), cv::noArray(),
                                CameraMatrix(_result), {lens.size.width(), lens.size.height()}, CV_16SC2, maps->whole,
                                maps->fraction);
    _maps = std::move(maps);
}

void Undistortion::Apply(const cv::Mat& picture, cv::Mat& result) const
{
    cv::remap(picture, result, _maps->whole, _maps->fraction, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
              cv::Scalar(0, 0, 0, 255));
}

QImage Undistortion::Apply(const QImage& picture) const
{
    const bool isGrey = picture.format() == QImage::Format_Grayscale8;
    const QImage source = isGrey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // The maps fit only pictures of the lens's size; others give a null image.
    if (source.size() != _source.size)
        return {};
    QImage result(source.size(), source.format());
    const int type = isGrey ? CV_8UC1 : CV_8UC4;
    // Wraps the image's own memory. remap writes into it because size and type already match;
    // otherwise it would allocate a new matrix and leave result unfilled.
    cv::Mat into(result.height(), result.width(), type, result.bits(), result.bytesPerLine());
    Apply(cv::Mat(source.height(), source.width(), type, const_cast<uchar*>(source.constBits()), source.bytesPerLine()),
          into);
    return result;
}

} // namespace Tracking
