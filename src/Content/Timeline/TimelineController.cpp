/*
 * Plays a timeline through the scene's director after pairing its tracks with the scene's objects.
 * `OnCreated` gathers the binding records by track name, and `Play` looks each track up there.
 * Both `Play` and `Stop` reset the listed animators, so one clip's pose does not carry over into
 * the next.
 */
#include "Content/Timeline/TimelineController.h"

#include "Content/Timeline/RendererTrack.h"

namespace Content {
namespace {

template <class Track, class Info>
bool Fits(const Engine::Track& track, const TimelineBindingInfo* info)
{
    // Both casts give null for null, so a track without a record fits nothing and its binding is
    // left alone.
    return dynamic_cast<const Track*>(&track) && qobject_cast<const Info*>(info);
}

} // namespace

void DirectorExtension::SetBinding(Engine::Director& director, const Engine::Track& track,
                                   TimelineBindingInfo* bindingInfo)
{
    if (Fits<Engine::ActivationTrack, ObjectTimelineBindingInfo>(track, bindingInfo) ||
        Fits<Engine::AnimationTrack, AnimationTimelineBindingInfo>(track, bindingInfo) ||
        Fits<Engine::AudioTrack, AudioTimelineBindingInfo>(track, bindingInfo))
        director.SetBinding(track, bindingInfo->GetBindingObject());
}

void TimelineController::OnCreated()
{
    Engine::TimelineAsset::RegisterTrack<RendererTrack>("renderer");
    for (const TimelineBindingTable* table : bindingTables) {
        // If a track name occurs twice, the later record replaces the earlier one.
        for (TimelineBindingInfo* info : table->BindingInfos())
            _bindingInfos[info->trackName] = info;
    }
}

void TimelineController::Play(std::shared_ptr<Engine::TimelineAsset> timelineAsset, bool isLoop)
{
    Engine::Required(*this, director, "director");
    WriteDefaultValues();
    director->SetTimeline(timelineAsset);
    // A null timeline still resets the animators and replaces the previous timeline, but nothing
    // is started.
    if (!timelineAsset)
        return;
    director->SetWrapMode(isLoop ? Engine::WrapMode::Loop : Engine::WrapMode::Hold);
    // Bound before `Play`, so that the tracks have their objects from the first frame.
    for (const auto& track : timelineAsset->tracks)
        DirectorExtension::SetBinding(*director, *track, _bindingInfos.value(track->name));
    director->Play();
}

void TimelineController::Stop()
{
    // Pausing first keeps the first frame from starting its sound again.
    director->Pause();
    director->SetTime(0);
    // Setting the time is followed by an evaluation to bring the scene to the first frame; the
    // defaults are written afterwards so that they win over it.
    director->Evaluate();
    WriteDefaultValues();
    director->Stop();
}

void TimelineController::Pause()
{
    director->Pause();
}

void TimelineController::WriteDefaultValues()
{
    for (Engine::Animator* animator : resetAnimators)
        animator->WriteDefaultValues();
}

} // namespace Content
