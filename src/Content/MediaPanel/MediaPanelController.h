#pragma once

#include "Content/Player/PlayerUi.h"

namespace Content {

/// Where the media of the focused item go.
class IMediaPanelController {
public:
    virtual ~IMediaPanelController() = default;

    /// Replaces what is playing; none only clears it.
    virtual void SetData(const IMediaClipHolder* contents) = 0;
    virtual void ClearData() = 0;
};

/// Hands each clip to the player of its kind. Its object is active only while it shows a picture or a video, so the
/// audio and render players belong outside it.
class MediaPanelController : public Engine::Component, public IMediaPanelController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::PlayerUi* videoPlayer MEMBER videoPlayer)
    Q_PROPERTY(Content::PlayerUi* audioPlayer MEMBER audioPlayer)
    Q_PROPERTY(Content::PlayerUi* imagePlayer MEMBER imagePlayer)
    Q_PROPERTY(Content::PlayerUi* renderPlayer MEMBER renderPlayer)

public:
    void SetData(const IMediaClipHolder* contents) override;
    void ClearData() override;
    bool HasMediaVisual() const { return Owner().IsActive(); }

signals:
    void mediaChanged(bool hasMediaVisual);

private:
    PlayerUi* PlayerOf(const IMediaClip* clip) const;

    PlayerUi* videoPlayer = nullptr;
    PlayerUi* audioPlayer = nullptr;
    PlayerUi* imagePlayer = nullptr;
    PlayerUi* renderPlayer = nullptr;
    std::vector<Engine::Ref<PlayerUi>> _currentPlayers;
};

} // namespace Content
