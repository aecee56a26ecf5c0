/*
 * Learns a target from pictures whose camera poses are known. For each picture MakeView removes
 * lens distortion, renders the mesh's depth from the same camera through Surface, and masks out
 * everything but unbroken surface inside the region. Keypoints and corners found under that mask
 * are then lifted back onto the model as 3D points. Make keeps the views with enough of both and
 * throws if none is left.
 */
#include "Tracking/DepthMap.h"
#include "Tracking/Undistortion.h"
#include "Tracking/Vision.h"

#include <opencv2/imgproc.hpp>

#include <stdexcept>

namespace Tracking {

namespace {

constexpr int FeaturesPerView = 500;
constexpr int CornersPerView = 400;
constexpr int CornerSpacing = 9;
/// A step in depth of this share between neighbouring pixels is an outline, which slides as the camera moves.
constexpr float OutlineStep = 0.025f;

/// The model's point behind each pixel of one picture.
class Surface {
public:
    Surface(const Mesh& mesh, const PosedPicture& source)
        : _mesh(mesh), _depth(mesh, source.pose, source.lens), _lens(source.lens), _toModel(source.pose.inverted())
    {}

    // The pixel must round to one that shows a triangle, since None would be used as an index into
    // the mesh. Corners found under the mask meet this.
    Corner CornerAt(cv::Point2f pixel) const
    {
        return {PointAt(pixel), _mesh.Normal(_depth.TriangleAt(cvRound(pixel.x), cvRound(pixel.y)))};
    }

    QVector3D PointAt(cv::Point2f pixel) const
    {
        // The ray goes through the exact position, but the depth is that of the nearest whole
        // pixel.
        return _toModel.map(_lens.Unproject({pixel.x, pixel.y}, _depth.DepthAt(cvRound(pixel.x), cvRound(pixel.y))));
    }

    /// Marks the pixels that show unbroken surface inside `region`.
    cv::Mat Mask(const Box& region) const
    {
        cv::Mat_<uchar> mask(_lens.size.height(), _lens.size.width(), uchar(0));
        // Row 0 and column 0 stay unmarked, having no neighbour above or to the left to compare
        // with.
        for (int y = 1; y < mask.rows; ++y) {
            for (int x = 1; x < mask.cols; ++x) {
                const float depth = _depth.DepthAt(x, y);
                // At a depth of 2 the neighbour may differ by less than 0.05. Where no triangle is
                // seen the depth is infinite and the comparison is false, which leaves the
                // background unmarked.
                const auto isLevel = [&](float other) { return std::abs(other - depth) < OutlineStep * depth; };
                if (isLevel(_depth.DepthAt(x - 1, y)) && isLevel(_depth.DepthAt(x, y - 1)) &&
                    region.Contains(PointAt(cv::Point(x, y))))
                    mask(y, x) = 255;
            }
        }
        return mask;
    }

private:
    const Mesh& _mesh;
    DepthMap _depth;
    Lens _lens;
    Pose _toModel;
};

// Erodes by a 3×3 square once per pixel of `pixels`. Mask compares only leftwards and upwards, so
// a step between columns 4 and 5 unmarks just 5; shrinking by one removes 4 as well.
cv::Mat Shrunk(const cv::Mat& mask, int pixels)
{
    cv::Mat shrunk;
    cv::erode(mask, shrunk, cv::Mat(), {-1, -1}, pixels);
    return shrunk;
}

ReferenceView MakeView(const PosedPicture& given, const Mesh& mesh, const Box& region)
{
    // The depth map takes its size from the lens, so a picture of another size would not line up
    // with the mask.
    if (given.picture.isNull() || given.picture.size() != given.lens.size)
        throw std::runtime_error("A picture is empty or not of its camera's size");
    PosedPicture source = given;
    cv::Mat grey = ToGrey(given.picture);
    cv::Mat mask;
    if (given.lens.HasDistortion()) {
        const Undistortion undistortion(given.lens);
        // The lens is replaced with the picture, because the depth map, the rays and the finished
        // view must all describe the undistorted camera. Surface is therefore built only after
        // this block.
        source.lens = undistortion.Result();
        // The exchange hands the old picture over as a temporary, so that input and output are not
        // the same matrix.
        undistortion.Apply(std::exchange(grey, {}), grey);
        // Where the undistorted picture reaches beyond the one taken, nothing is known.
        undistortion.Apply(cv::Mat(grey.size(), CV_8U, cv::Scalar(255)), mask);
    }
    const Surface surface(mesh, source);
    mask = mask.empty() ? surface.Mask(region) : mask & surface.Mask(region);

    ReferenceView view{source, {}, {}};
    // This QImage only borrows the pixels of `grey`, which are released on return; copy() gives
    // the view its own.
    view.picture = QImage(grey.data, grey.cols, grey.rows, grey.step, QImage::Format_Grayscale8).copy();
    for (const Keypoint& keypoint : FindKeypoints(grey, FeaturesPerView, Shrunk(mask, 1))) {
        const QVector3D point = surface.PointAt(keypoint.pixel);
        // The mask was tested at whole pixels, whereas this point comes from the keypoint's own
        // position and may fall just outside the region.
        if (region.Contains(point))
            view.features.push_back({point, keypoint.descriptor});
    }
    std::vector<cv::Point2f> corners;
    // The margin of 3 keeps the 5-pixel window around each corner, which reaches 2 pixels out, on
    // masked surface. Corners come back strongest first, and the loop below preserves the order
    // that ReferenceView promises.
    cv::goodFeaturesToTrack(grey, corners, CornersPerView, 0.004, CornerSpacing, Shrunk(mask, 3), 5);
    for (cv::Point2f corner : corners)
        view.corners.push_back(surface.CornerAt(corner));
    return view;
}

} // namespace

bool ReferenceView::IsUsable() const
{
    // The scarcer kind decides: many features do not make up for too few corners.
    return std::min(features.size(), corners.size()) >= 2 * MinInliers;
}

Target Target::Make(const std::vector<PosedPicture>& pictures, const Mesh& mesh, const Box& region,
                    const Report& report)
{
    Target target;
    for (const PosedPicture& picture : pictures) {
        ReferenceView view = MakeView(picture, mesh, region);
        // The report also hears of views that are about to be dropped, and must come before the
        // move below empties `view`.
        if (report)
            report(view);
        if (view.IsUsable())
            target.views.push_back(std::move(view));
    }
    if (target.views.empty())
        throw std::runtime_error("No picture shows enough surface detail inside the target's region");
    return target;
}

} // namespace Tracking
