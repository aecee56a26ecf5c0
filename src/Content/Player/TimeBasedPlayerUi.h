#pragma once

#include "Content/Model/MediaClips.h"
#include "Content/Player/PlayerUi.h"
#include "Device/Playback.h"
#include "Shell/Buttons/ToggleButtonUi.h"

namespace Content {

/// A player with a play toggle, a mute toggle, a position slider and the remaining time. Times are in seconds.
class TimeBasedPlayerUi : public PlayerUi {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the player of a kind.")
    Q_PROPERTY(Device::MediaSource* player MEMBER player)
    Q_PROPERTY(bool hasSlider MEMBER hasSlider)
    Q_PROPERTY(Engine::Slider* slider MEMBER slider)
    Q_PROPERTY(bool hasRemainingTime MEMBER hasRemainingTime)
    Q_PROPERTY(Engine::TextWidget* remainingTime MEMBER remainingTime)
    Q_PROPERTY(Shell::ToggleButtonUi* playButton MEMBER playButton)
    Q_PROPERTY(Shell::ToggleButtonUi* muteButton MEMBER muteButton)

public:
    static constexpr double StepSeconds = 5;

    double CurrentTime() const { return Medium().Time(); }
    double TotalTime() const { return Medium().Length(); }
    double NormalizedTime() const { return TotalTime() > 0 ? CurrentTime() / TotalTime() : 0; }
    double RemainingTime() const { return std::max(0.0, TotalTime() - CurrentTime()); }
    bool IsPlaying() const { return Medium().IsPlaying(); }

    void Play(bool isPlay);

    /// Pauses what plays, and plays what does not.
    Q_INVOKABLE void Play() { Play(!IsPlaying()); }
    Q_INVOKABLE void Pause() override { Play(false); }
    void Stop();
    void Mute(bool isMute);
    void ToggleMute() { Mute(!Medium().IsMuted()); }
    Q_INVOKABLE void ChangeTime(double normalizedTime) { Seek(TotalTime() * normalizedTime); }
    Q_INVOKABLE void Rewind() { Seek(CurrentTime() - StepSeconds); }
    Q_INVOKABLE void Forward() { Seek(CurrentTime() + StepSeconds); }
    void UnLoad() override;

protected:
    /// What the user last chose on any player of this kind.
    virtual bool& IsMute() const = 0;

    void InitializeOnLoad() override;
    void SetClip(const QUrl& clip);

private:
    Device::IPlayback& Medium() const { return Engine::Required(*this, player, "player").Playback(); }
    void Seek(double seconds);
    Engine::Task<> FollowPlayback(std::stop_token stop);
    void Refresh();

    Device::MediaSource* player = nullptr;
    bool hasSlider = true;
    Engine::Slider* slider = nullptr;
    bool hasRemainingTime = true;
    Engine::TextWidget* remainingTime = nullptr;
    Shell::ToggleButtonUi* playButton = nullptr;
    Shell::ToggleButtonUi* muteButton = nullptr;
    Engine::Cancellation _following;
    Engine::Subscriptions _whileLoaded;
};

/// Shows a video, which waits at its start until the user plays it.
class VideoPlayerUi : public TimeBasedPlayerUi {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Load(const IMediaClip* clipModel, MediaPanelController* panelController) override;
    void Load(const QUrl& clip);

private:
    bool& IsMute() const override { return _isMute; }

    static inline bool _isMute = false;
};

/// Plays a sound as soon as it has arrived, unless sounds are muted.
class AudioPlayerUi : public TimeBasedPlayerUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* buttonPanel MEMBER buttonPanel)

public:
    bool Load(const IMediaClip* clipModel, MediaPanelController* panelController) override;

    /// A clip that arrives after `UnLoad` or after a later `Load` is dropped.
    Engine::Task<> Load(std::shared_ptr<AudioAddressable> clip);
    void UnLoad() override;

private:
    bool& IsMute() const override { return _isMute; }

    static inline bool _isMute = false;
    Engine::UiObject* buttonPanel = nullptr;
    Engine::Cancellation _arrival;
};

/// Feeds an audio player that belongs to no media panel.
class AudioPlayerController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::AudioPlayerUi* audioPlayer MEMBER audioPlayer)

public:
    /// Loads the first sound among the clips.
    void SetData(const IMediaClipHolder* contents);
    void ClearData();

private:
    AudioPlayerUi* audioPlayer = nullptr;
};

} // namespace Content
