#include "Device/Desktop/SystemScreens.h"

#include "Engine/Scene/Stage.h"

#include <QQuickWindow>

namespace Device {

void SystemScreen::OnEnabled()
{
    // The filter installed last runs first, so the app's back action never sees the key.
    Engine::Stage::Current().Window().installEventFilter(this);
}

bool SystemScreen::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsRunning())
        return false;
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        Close();
    return true;
}

void PermissionPrompt::Choose(Choice answer)
{
    choice = answer;
    Close();
}

} // namespace Device
