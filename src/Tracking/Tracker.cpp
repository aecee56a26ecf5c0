/*
 * Turns each camera picture into at most one target's pose. Process makes a grey pinhole picture,
 * an evened-out copy and a flow pyramid; then State either searches the enabled models or
 * continues the one track it holds. Continuing needs the picture before, so Process stores each
 * picture as the previous one, whether or not it showed a target. A track starts at the first
 * detection, but Process reports it only from the second hit on, and goes on reporting it through
 * two misses in a row.
 */
#include "Tracking/Tracker.h"

#include "Tracking/Model.h"
#include "Tracking/Undistortion.h"

#include <opencv2/video/tracking.hpp>

#include <map>
#include <set>

namespace Tracking {

namespace {

constexpr int KeypointsPerPicture = 1000;
constexpr size_t MaxFlowPoints = 60;
constexpr int FlowLevels = 4;
constexpr float RoundTripPixels = 1;
const cv::Size FlowWindow(17, 17);

/// A camera picture in the forms that the steps need.
struct Picture {
    Lens lens;
    cv::Mat grey;
    cv::Mat even;
    std::vector<cv::Mat> pyramid;
};

/// The target being followed.
struct Track {
    int target = 0;
    Fit fit;
    int hits = 1;
    int misses = 0;

    bool IsFound() const { return hits >= Tracker::PicturesToFind; }
};

/// Carries a fit into the next picture, by the points whose optical flow leads there and back again.
std::optional<Fit> Follow(const Fit& fit, const Picture& from, const Picture& to)
{
    const size_t count = std::min(fit.inliers.size(), MaxFlowPoints);
    // Picks points evenly over the whole list: with 150 inliers and a count of 60, i = 1 takes
    // index 2 and i = 59 takes index 147. Without inliers count is 0, so the check below must come
    // before the first call.
    const auto chosen = [&](size_t i) { return fit.inliers[i * fit.inliers.size() / count]; };
    if (count == 0)
        return {};
    std::vector<cv::Point2f> start, there, back;
    for (size_t i = 0; i < count; ++i)
        start.push_back(chosen(i).pixel);
    std::vector<uchar> arrived, returned;
    cv::calcOpticalFlowPyrLK(from.pyramid, to.pyramid, start, there, arrived, cv::noArray(), FlowWindow, FlowLevels);
    cv::calcOpticalFlowPyrLK(to.pyramid, from.pyramid, there, back, returned, cv::noArray(), FlowWindow, FlowLevels);

    std::vector<Sighting> sightings;
    for (size_t i = 0; i < count; ++i) {
        if (arrived[i] && returned[i] && cv::norm(back[i] - start[i]) < RoundTripPixels)
            sightings.push_back({chosen(i).point, there[i]});
    }
    return RefinePose(sightings, to.lens, fit.pose);
}

} // namespace

struct Tracker::State {
    std::map<int, Model> models;
    std::set<int> disabled;
    std::optional<Track> track;
    Picture previous;
    /// For the lens of the latest picture that needed one.
    std::optional<Undistortion> undistortion;

    void Search(const Picture& picture)
    {
        std::optional<std::vector<Keypoint>> keypoints;
        for (const auto& [id, model] : models) {
            if (disabled.contains(id))
                continue;
            // Found at most once per picture, when the first enabled model needs them, and shared
            // by the models after it. The lowest id that is detected wins.
            if (!keypoints)
                keypoints = FindKeypoints(picture.grey, KeypointsPerPicture);
            if (auto fit = model.Detect(*keypoints, picture.even, picture.lens)) {
                track = Track{id, std::move(*fit)};
                return;
            }
        }
    }

    void Continue(const Picture& picture)
    {
        const Model& model = models.at(track->target);
        // Flow needs two pictures of one size; without it the last pose itself is the guess for
        // Anchor.
        const auto followed =
            previous.lens.size == picture.lens.size ? Follow(track->fit, previous, picture) : std::nullopt;
        auto fit = model.Anchor(picture.even, picture.lens, followed.value_or(track->fit).pose);
        // After a jolt or dropped pictures the target may well be in sight, only far from where it was.
        if (!fit && !followed)
            fit = model.Detect(FindKeypoints(picture.grey, KeypointsPerPicture), picture.even, picture.lens);

        // A hit clears the misses. A found track outlives two misses and ends at the third; one
        // with a single hit ends at its first miss. Where flow failed too, the kept fit has a pose
        // but no inliers, so the next Follow gives nothing and Detect gets a chance.
        if (fit)
            track = Track{track->target, std::move(*fit), std::min(track->hits + 1, PicturesToFind)};
        else if (track->IsFound() && ++track->misses < PicturesToLose)
            track->fit = followed.value_or(Fit{.pose = track->fit.pose});
        else
            track.reset();
    }
};

Tracker::Tracker() : _state(std::make_unique<State>())
{
    // The steps are too short to gain from more threads, and the other cores are busy drawing.
    cv::setNumThreads(0);
}

Tracker::~Tracker() = default;

void Tracker::Add(int id, Target target)
{
    // Drops an old target of this id first, since emplace would leave it in place; the new one
    // starts enabled.
    Remove(id);
    _state->models.emplace(id, std::move(target));
}

void Tracker::Remove(int id)
{
    // Ends the track if it is on this target, so that Continue never looks up an erased model.
    SetEnabled(id, false);
    _state->models.erase(id);
    _state->disabled.erase(id);
}

void Tracker::SetEnabled(int id, bool isEnabled)
{
    if (isEnabled) {
        _state->disabled.erase(id);
        return;
    }
    _state->disabled.insert(id);
    if (_state->track && _state->track->target == id)
        _state->track.reset();
}

std::optional<Observation> Tracker::Process(const QImage& picture, const Lens& lens)
{
    Picture current{.lens = lens, .grey = ToGrey(picture)};
    // The steps all assume a pinhole.
    if (lens.HasDistortion() && lens.size == picture.size()) {
        if (!_state->undistortion || _state->undistortion->Source() != lens)
            _state->undistortion.emplace(lens);
        // remap cannot work in place: the exchange hands over the old pixels and leaves grey empty
        // for the new ones.
        _state->undistortion->Apply(std::exchange(current.grey, {}), current.grey);
        current.lens = _state->undistortion->Result();
    } else {
        current.lens = lens.WithoutDistortion();
    }
    current.even = EvenOut(current.grey);
    cv::buildOpticalFlowPyramid(current.grey, current.pyramid, FlowWindow, FlowLevels);
    if (_state->track)
        _state->Continue(current);
    else
        _state->Search(current);
    _state->previous = std::move(current);

    if (!_state->track || !_state->track->IsFound())
        return {};
    return Observation{_state->track->target, _state->track->fit.pose};
}

} // namespace Tracking
