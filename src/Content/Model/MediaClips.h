#pragma once

#include "Content/Loading/ContentAddressable.h"

namespace Content {

/// A timeline that is played on the car.
struct RenderClip {
    enum class Type { StillImage, Animation };

    /// The timeline's path in the pack.
    QString asset;
    Type type = Type::StillImage;
    bool loop = true;
};

/// One medium of an item; the media panel hands it to the player of its kind.
struct IMediaClip {
    virtual ~IMediaClip() = default;
};

template <class Medium>
struct ClipModel : IMediaClip {
    explicit ClipModel(Medium clip) : Clip(std::move(clip)) {}

    Medium Clip;
};

struct AudioClipModel : ClipModel<std::shared_ptr<AudioAddressable>> {
    using ClipModel::ClipModel;
};

struct ImageClipModel : ClipModel<QUrl> {
    using ClipModel::ClipModel;
};

struct VideoClipModel : ClipModel<QUrl> {
    using ClipModel::ClipModel;
};

struct RenderClipModel : ClipModel<RenderClip> {
    using ClipModel::ClipModel;
};

using MediaClips = std::vector<std::unique_ptr<IMediaClip>>;

/// The media of one item, in the order they are handed to the players.
class IMediaClipHolder {
public:
    virtual ~IMediaClipHolder() = default;
    virtual const MediaClips& Clips() const = 0;
    virtual void Add(std::unique_ptr<IMediaClip> clip) = 0;
};

/// The media of one item: its main medium first, its voice-over last.
class MediaClipHolder : public IMediaClipHolder {
public:
    MediaClipHolder() = default;
    explicit MediaClipHolder(MediaClips clips) : _clips(std::move(clips)) {}

    const MediaClips& Clips() const override { return _clips; }
    MediaClips& Clips() { return _clips; }
    void Add(std::unique_ptr<IMediaClip> clip) override { _clips.push_back(std::move(clip)); }

private:
    MediaClips _clips;
};

} // namespace Content
