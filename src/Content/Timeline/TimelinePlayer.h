#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/ObjectCreation/ObjectFactory.h"

namespace Content {

class TimelineController;

/// Plays one timeline of the pack for as long as it is enabled.
class TimelinePlayer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timelineAsset MEMBER timelineAsset)
    Q_PROPERTY(bool isLoop MEMBER isLoop)

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Play();

    QString timelineAsset;
    bool isLoop = false;
    Shell::SceneService<TimelineController> _timelineController{this};
    bool _isInitialized = false;
};

} // namespace Content
