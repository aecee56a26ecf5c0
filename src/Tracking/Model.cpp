#include "Tracking/Model.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <numeric>

namespace Tracking {

namespace {

constexpr size_t ViewsToDetectWith = 3;
constexpr size_t ViewsToAnchorTo = 2;
constexpr size_t MaxCorners = 160;
constexpr int Patch = 13;
constexpr double MinLikeness = 0.7;
/// A pose holds when `MinAnchors` corners, and this share of those that should be in sight, are where it puts them.
constexpr double MinAnchorShare = 0.25;
/// Each corner's patch is warped into a tile of this side, which leaves room for the coarser level of its search.
constexpr int Tile = 32;

/// The indices of the `count` highest scores, the best first.
template <typename Score>
std::vector<size_t> Best(const std::vector<Score>& scores, size_t count)
{
    std::vector<size_t> indices(scores.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::sort(indices, std::greater(), [&](size_t index) { return scores[index]; });
    indices.resize(std::min(count, indices.size()));
    return indices;
}

/// Whether the pose puts the corner into the picture, on a surface that faces the camera.
bool IsInSight(const Corner& corner, const Lens& lens, const Pose& pose, float margin = 0)
{
    const QVector3D point = pose.map(corner.point);
    return QVector3D::dotProduct(pose.mapVector(corner.normal), point) < 0 && lens.Sees(point, margin);
}

/// Takes the pixels of a corner's surface as one camera sees it to where another sees them. `relative` takes the
/// first camera's space to the second's; the surface's normal and point are in the first's.
cv::Matx33d SurfaceWarp(const Lens& from, const Lens& to, const Pose& relative, QVector3D normal, QVector3D point)
{
    // A point x on the plane n·x = d moves to R x + t = (R + t n / d) x. OpenCV's camera looks along +Z with Y down.
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, -1);
    cv::Matx33d motion;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            motion(row, column) =
                relative(row, column) + relative(row, 3) * normal[column] / QVector3D::dotProduct(normal, point);
    }
    return CameraMatrix(to) * flip * motion * flip * CameraMatrix(from).inv();
}

/// The normalised correlation of two patches: 1 when they are alike.
double Likeness(const cv::Mat& one, cv::Point2f inOne, const cv::Mat& other, cv::Point2f inOther)
{
    const auto patch = [](const cv::Mat& picture, cv::Point2f centre) {
        cv::Matx<float, Patch, Patch> values;
        cv::getRectSubPix(picture, {Patch, Patch}, centre, cv::Mat(values, false), CV_32F);
        return values - values.all(std::reduce(std::begin(values.val), std::end(values.val)) / (Patch * Patch));
    };
    const auto a = patch(one, inOne);
    const auto b = patch(other, inOther);
    return a.dot(b) / std::sqrt(double(a.dot(a)) * b.dot(b) + 1);
}

} // namespace

Model::Model(Target target)
{
    for (ReferenceView& reference : target.views) {
        View& view = _views.emplace_back(std::move(reference));
        cv::GaussianBlur(ToGrey(std::exchange(view.picture, {})), view.even, {}, 0.7);
        view.even = EvenOut(view.even);
        view.eye = view.pose.inverted().map(QVector3D());
        view.centre = std::transform_reduce(view.corners.begin(), view.corners.end(), QVector3D(), std::plus(),
                                            [](const Corner& corner) { return corner.point; }) /
                      view.corners.size();
    }
}

std::optional<Fit> Model::Detect(const std::vector<Keypoint>& keypoints, const cv::Mat& even, const Lens& lens) const
{
    std::vector<std::vector<Sighting>> matches;
    std::vector<size_t> counts;
    for (const View& view : _views)
        counts.push_back(matches.emplace_back(Match(view.features, keypoints)).size());
    for (size_t index : Best(counts, ViewsToDetectWith)) {
        if (const auto rough = FindPose(matches[index], lens)) {
            if (auto fit = Anchor(even, lens, rough->pose))
                return fit;
        }
    }
    return {};
}

std::optional<Fit> Model::Anchor(const cv::Mat& even, const Lens& lens, const Pose& guess) const
{
    std::vector<float> scores;
    for (const View& view : _views)
        scores.push_back(Suitability(view, lens, guess));
    for (size_t index : Best(scores, ViewsToAnchorTo)) {
        if (auto fit = AnchorTo(_views[index], even, lens, guess))
            return fit;
    }
    return {};
}

/// Favours a view from the same direction, at the same scale, with many of its corners in sight.
float Model::Suitability(const View& view, const Lens& lens, const Pose& pose)
{
    const QVector3D then = view.eye - view.centre;
    const QVector3D now = pose.inverted().map(QVector3D()) - view.centre;
    const float angle = std::acos(std::clamp(QVector3D::dotProduct(then.normalized(), now.normalized()), -1.f, 1.f));
    const float zoom = std::log(lens.focalLength.y() * then.length() / (view.lens.focalLength.y() * now.length()));
    const size_t inSight =
        std::ranges::count_if(view.corners, [&](const Corner& corner) { return IsInSight(corner, lens, pose); });
    return std::min(inSight, MaxCorners) * std::exp(-6 * angle - 1.5f * std::abs(zoom));
}

std::optional<Fit> Model::AnchorTo(const View& view, const cv::Mat& even, const Lens& lens, const Pose& guess)
{
    // Each patch is warped as its own surface moves, into a tile of its own, and searched for from where the guess
    // puts it. The search wants the tiles in a picture of the camera's size.
    const int tilesAcross = even.cols / Tile;
    const size_t tiles = std::min<size_t>(MaxCorners, tilesAcross * (even.rows / Tile));
    std::vector<const Corner*> corners;
    for (const Corner& corner : view.corners) {
        if (corners.size() < tiles && IsInSight(corner, lens, guess, Patch / 2))
            corners.push_back(&corner);
    }
    if (corners.size() < MinAnchors)
        return {};

    cv::Mat warped(even.size(), CV_8U, cv::Scalar(128));
    const Pose relative = guess * view.pose.inverted();
    std::vector<cv::Point2f> before, after;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QVector3D there = view.pose.map(corners[i]->point);
        const cv::Point2f here = ToCv(lens.Project(guess.map(corners[i]->point)));
        const cv::Point2f centre(Tile / 2, Tile / 2);
        const cv::Point origin(int(i) % tilesAcross * Tile, int(i) / tilesAcross * Tile);
        const cv::Matx33d toTile =
            cv::Matx33d(1, 0, centre.x - here.x, 0, 1, centre.y - here.y, 0, 0, 1) *
            SurfaceWarp(view.lens, lens, relative, view.pose.mapVector(corners[i]->normal), there);
        cv::Mat tile = warped(cv::Rect(origin, cv::Size(Tile, Tile)));
        cv::warpPerspective(view.even, tile, toTile, tile.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 128);
        before.push_back(centre + cv::Point2f(origin));
        after.push_back(here);
    }
    std::vector<uchar> isFound;
    cv::calcOpticalFlowPyrLK(warped, even, before, after, isFound, cv::noArray(), {Patch, Patch}, 1,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 12, 0.02}, cv::OPTFLOW_USE_INITIAL_FLOW);

    std::vector<Sighting> sightings;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (isFound[i] && Likeness(warped, before[i], even, after[i]) >= MinLikeness)
            sightings.push_back({corners[i]->point, after[i]});
    }
    auto fit = RefinePose(sightings, lens, guess);
    if (!fit || fit->inliers.size() < std::max<double>(MinAnchors, MinAnchorShare * corners.size()))
        return {};
    return fit;
}

} // namespace Tracking
