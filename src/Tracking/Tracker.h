#pragma once

#include "Tracking/Target.h"

#include <memory>
#include <optional>

namespace Tracking {

/// The target in view and its pose.
struct Observation {
    int target = 0;
    Pose pose;
};

/// Finds targets in a camera's pictures and follows one at a time. For use by one thread.
class Tracker {
public:
    /// A target counts as found once this many pictures in a row show it, and as lost once this many do not.
    static constexpr int PicturesToFind = 2;
    static constexpr int PicturesToLose = 3;

    Tracker();
    ~Tracker();

    /// Starts looking for a target, which observations will call `id`.
    void Add(int id, Target target);
    void Remove(int id);

    /// A disabled target is neither followed nor looked for.
    void SetEnabled(int id, bool isEnabled);

    /// `lens` took the picture, with its distortion if it has any.
    std::optional<Observation> Process(const QImage& picture, const Lens& lens);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tracking
