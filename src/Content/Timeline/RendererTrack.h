#pragma once

#include "Engine/Timeline/TimelineAsset.h"

namespace Content {

/// A track of the kind "renderer", whose clips each name a `targetRenderer` of the model. Timelines may carry such
/// clips, but they change nothing in the scene.
class RendererTrack : public Engine::Track {
public:
    using Track::Track;

    std::unique_ptr<Engine::TrackPlayer> CreatePlayer() const override { return nullptr; }
};

} // namespace Content
