#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Graphics.h"

#include <QQmlListProperty>

namespace Shell {

/// Graphics that fade together.
class GraphicGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Engine::Graphic> graphics READ Graphics CONSTANT)
    Q_PROPERTY(float startAlpha MEMBER startAlpha)
    Q_PROPERTY(float endAlpha MEMBER endAlpha)
    Q_PROPERTY(double fadeDuration MEMBER fadeDuration)

public:
    QQmlListProperty<Engine::Graphic> Graphics() { return {this, &graphics}; }
    void SetAlpha(float alpha) const;

    QList<Engine::Graphic*> graphics;
    float startAlpha = 0;
    float endAlpha = 1;
    double fadeDuration = 0;
};

/// Fades its groups one after the other, once, with a pause as long as the fade after each.
class GraphicsAnimator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Shell::GraphicGroup> graphicGroups READ GraphicGroups CONSTANT)

public:
    QQmlListProperty<GraphicGroup> GraphicGroups() { return {this, &graphicGroups}; }

    /// Sets every graphic of every group at once.
    Q_INVOKABLE void SetAllGraphicsAlpha(float alpha) const;

protected:
    void OnStarted() override { Play(); }

private:
    Engine::Task<> Play();

    QList<GraphicGroup*> graphicGroups;
};

} // namespace Shell
