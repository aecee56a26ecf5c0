#pragma once

#include "Engine/Scene/Component.h"

#include <QPointer>
#include <QQmlListProperty>

namespace Content {

/// Names the object that the timeline tracks called `trackName` act on. Its kind says for which kind of track.
class TimelineBindingInfo : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString trackName MEMBER trackName)
    Q_PROPERTY(QObject* bindingObject MEMBER bindingObject)

public:
    QObject* GetBindingObject() const { return bindingObject; }

    QString trackName;

private:
    QPointer<QObject> bindingObject;
};

/// A scene object, for an activation track.
class ObjectTimelineBindingInfo : public TimelineBindingInfo {
    Q_OBJECT
    QML_ELEMENT
};

/// An animator, for an animation track.
class AnimationTimelineBindingInfo : public TimelineBindingInfo {
    Q_OBJECT
    QML_ELEMENT
};

/// An audio source, for an audio track.
class AudioTimelineBindingInfo : public TimelineBindingInfo {
    Q_OBJECT
    QML_ELEMENT
};

/// A receiver of a timeline's signals. Tables may hold such records, but no track is bound to them.
class SignalTimelineBindingInfo : public TimelineBindingInfo {
    Q_OBJECT
    QML_ELEMENT
};

/// The model's `RenderHandler`. Tables may hold such records, but no track is bound to them: a renderer track acts
/// only on a binding that its director already holds.
class RenderTimelineBindingInfo : public TimelineBindingInfo {
    Q_OBJECT
    QML_ELEMENT
};

/// The bindings that one model offers to timelines.
class TimelineBindingTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Content::TimelineBindingInfo> bindingInfos READ BindingInfoList)

public:
    const QList<TimelineBindingInfo*>& BindingInfos() const { return bindingInfos; }

private:
    QQmlListProperty<TimelineBindingInfo> BindingInfoList() { return {this, &bindingInfos}; }

    QList<TimelineBindingInfo*> bindingInfos;
};

} // namespace Content
