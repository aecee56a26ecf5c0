#pragma once

#include "Content/Timeline/TimelineBindingTable.h"
#include "Engine/Timeline/Director.h"

namespace Content {

/// Pairs the kinds of tracks with the kinds of binding records.
struct DirectorExtension {
    /// A record of the wrong kind leaves the director's binding as it is.
    static void SetBinding(Engine::Director& director, const Engine::Track& track, TimelineBindingInfo* bindingInfo);
};

/// Plays timelines in one content scene, binding their tracks to its objects by name.
class TimelineController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Director* director MEMBER director)
    Q_PROPERTY(QQmlListProperty<Engine::Animator> resetAnimators READ ResetAnimators)
    Q_PROPERTY(QQmlListProperty<Content::TimelineBindingTable> bindingTables READ BindingTables)

public:
    /// A timeline that does not loop holds its last frame.
    void Play(std::shared_ptr<Engine::TimelineAsset> timelineAsset, bool isLoop);

    /// Leaves the scene at the timeline's first frame, with the reset animators at their defaults.
    void Stop();
    void Pause();

protected:
    void OnCreated() override;

private:
    QQmlListProperty<Engine::Animator> ResetAnimators() { return {this, &resetAnimators}; }
    QQmlListProperty<TimelineBindingTable> BindingTables() { return {this, &bindingTables}; }
    void WriteDefaultValues();

    Engine::Director* director = nullptr;
    QList<Engine::Animator*> resetAnimators;
    QList<TimelineBindingTable*> bindingTables;
    QHash<QString, TimelineBindingInfo*> _bindingInfos;
};

} // namespace Content
