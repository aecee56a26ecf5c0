#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Graphics.h"
#include "Engine/Ui/ScrollView.h"

namespace Shell {

/// Shows a scroll bar while its list moves and fades it out afterwards.
class ScrollBarVisibility : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollBar* scrollRect MEMBER scrollRect)
    Q_PROPERTY(Engine::CanvasGroup* canvasGroup MEMBER canvasGroup)

protected:
    void OnStarted() override { canvasGroup->SetAlpha(0); }
    void OnEnabled() override;

private:
    void OnScroll() { ShowThenFade(cts.Restart()); }
    Engine::Task<> ShowThenFade(std::stop_token stop);

    Engine::ScrollBar* scrollRect = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::Cancellation cts;
};

/// Shows a gradient over the top of a list once that has left its top.
class TopPartGradientScrollRect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* topPart MEMBER topPart)

public:
    Q_INVOKABLE void CheckScroll(QPointF scrollValue);

private:
    Engine::UiObject* topPart = nullptr;
};

} // namespace Shell
