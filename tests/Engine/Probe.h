/*
 * A component that records its callbacks in a trace shared by all probes, so that a test can
 * compare their order across objects. Tests call Reset first, then take the trace piece by piece.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Waits.h"
#include "Support/SceneTest.h"

#include <QQmlEngine>

/// Writes its callbacks to `trace` as "name.callback", and runs the action that `reactions` holds for that entry.
class Probe : public Engine::Component {
    Q_OBJECT

public:
    static void Reset()
    {
        Testing::SceneTest::RegisterType<Probe>("Probe");
        trace.clear();
        reactions.clear();
    }

    // Empties the trace too, so each call returns only what was added since the last.
    static QString TakeTrace() { return std::exchange(trace, {}).join(' '); }

    void Note(const QString& event)
    {
        trace << objectName() + '.' + event;
        // The entry is written before its reaction runs, so whatever the reaction causes comes
        // after it. An entry without a reaction yields an empty function, which is skipped.
        if (const auto react = reactions.value(trace.last()))
            react();
    }

    Engine::Task<> Await(Engine::Task<> other)
    {
        // Noted however the coroutine ends: after "resumed" when the other task completes, alone
        // when it is cancelled.
        const Engine::Finally unwound([this] { Note("unwound"); });
        co_await other;
        Note("resumed");
    }

    using Component::RequestLayout;

    static inline QStringList trace;
    static inline QMap<QString, std::function<void()>> reactions;

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnLayout() override { Note("layout"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};
