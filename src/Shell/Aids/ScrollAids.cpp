/*
 * Ties two list decorations to scroll changes: a bar that a restartable coroutine shows and then
 * fades, and a gradient that switches at a fixed scroll value.
 */
#include "Shell/Aids/ScrollAids.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

constexpr double ShownDuration = 2;
constexpr double FadeDuration = 0.5;
constexpr double NearTop = 0.9;

} // namespace

void ScrollBarVisibility::OnEnabled()
{
    Engine::Required(*this, canvasGroup, "canvasGroup");
    WhileEnabled(&Engine::Required(*this, scrollRect, "scrollRect"), &Engine::ScrollBar::valueChanged,
                 &ScrollBarVisibility::OnScroll);
}

// A stop during either wait throws past the final alpha of 0, so a cancelled run does not hide the
// bar that a newer run has just shown.
Engine::Task<> ScrollBarVisibility::ShowThenFade(std::stop_token stop)
{
    try {
        canvasGroup->SetAlpha(1);
        co_await Engine::Delay(ShownDuration, stop);
        for (const double end = Engine::Now() + FadeDuration; Engine::Now() < end;) {
            canvasGroup->SetAlpha((end - Engine::Now()) / FadeDuration);
            co_await Engine::NextFrame(stop);
        }
        canvasGroup->SetAlpha(0);
    } catch (const Engine::Cancelled&) {
        Engine::Log::Info("Hide task was cancelled.");
    }
}

void TopPartGradientScrollRect::CheckScroll(QPointF scrollValue)
{
    Engine::Guarded([&] {
        // Exactly at the threshold the part keeps its state; 0.95 hides it and 0.5 shows it.
        if (scrollValue.y() != NearTop)
            Engine::Required(*this, topPart, "topPart").SetActive(scrollValue.y() < NearTop);
    });
}

} // namespace Shell
