/*
 * Keeps the state of a player without playing anything: `time` stands still even while `isPlaying`
 * is true, until a call or the test changes it.
 */
#pragma once

#include "Device/Playback.h"

namespace Testing {

/// A playback whose clock the test sets.
struct ScriptedPlayback : Device::IPlayback {
    void SetClip(const QUrl& newClip) override
    {
        // A new clip starts at 0 and does not play, even when the one before it did.
        Stop();
        clip = newClip;
    }
    QUrl Clip() const override { return clip; }
    void SetVideoOutput(Device::VideoPicture*) override {}
    // Without a clip, this leaves the playback stopped.
    void Play() override { isPlaying = !clip.isEmpty(); }
    // Unlike `Stop`, this keeps the time.
    void Pause() override { isPlaying = false; }
    void Stop() override
    {
        isPlaying = false;
        time = 0;
    }
    bool IsPlaying() const override { return isPlaying; }
    double Time() const override { return time; }
    void SetTime(double seconds) override { time = seconds; }
    double Length() const override { return length; }
    bool IsMuted() const override { return isMuted; }
    void SetMuted(bool muted) override { isMuted = muted; }

    QUrl clip;
    double time = 0;
    double length = 100;
    bool isPlaying = false;
    bool isMuted = false;
};

} // namespace Testing
