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
/// A pose holds when this many corners, and this share of those that should be in sight, are where it puts them.
constexpr size_t MinAnchors = 20;
constexpr double MinAnchorShare = 0.25;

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
        view.centre = std::reduce(view.corners.begin(), view.corners.end()) / view.corners.size();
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
    const float zoom = std::log(lens.focalLength * then.length() / (view.lens.focalLength * now.length()));
    const size_t inSight =
        std::ranges::count_if(view.corners, [&](QVector3D corner) { return lens.Sees(pose.map(corner)); });
    return std::min(inSight, MaxCorners) * std::exp(-6 * angle - 1.5f * std::abs(zoom));
}

std::optional<Fit> Model::AnchorTo(const View& view, const cv::Mat& even, const Lens& lens, const Pose& guess)
{
    std::vector<QVector3D> points;
    std::vector<cv::Point2f> before, after;
    for (QVector3D corner : view.corners) {
        const QVector3D point = guess.map(corner);
        if (points.size() < MaxCorners && lens.Sees(point, Patch / 2)) {
            points.push_back(corner);
            before.push_back(ToCv(view.lens.Project(view.pose.map(corner))));
            after.push_back(ToCv(lens.Project(point)));
        }
    }
    if (points.size() < MinAnchors)
        return {};

    // The warp has only to make each patch look right. Where parallax puts a patch does not matter, because its
    // search starts from its own projected point.
    const cv::Mat warp = cv::findHomography(before, after);
    if (warp.empty())
        return {};
    cv::Mat warped;
    cv::warpPerspective(view.even, warped, warp, even.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 128);
    cv::perspectiveTransform(before, before, warp);
    std::vector<uchar> isFound;
    cv::calcOpticalFlowPyrLK(warped, even, before, after, isFound, cv::noArray(), {Patch, Patch}, 1,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 12, 0.02}, cv::OPTFLOW_USE_INITIAL_FLOW);

    std::vector<Sighting> sightings;
    for (size_t i = 0; i < points.size(); ++i) {
        if (isFound[i] && Likeness(warped, before[i], even, after[i]) >= MinLikeness)
            sightings.push_back({points[i], after[i]});
    }
    auto fit = RefinePose(sightings, lens, guess);
    if (!fit || fit->inliers.size() < std::max<double>(MinAnchors, MinAnchorShare * points.size()))
        return {};
    return fit;
}

} // namespace Tracking
