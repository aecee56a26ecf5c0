/*
 * Runs the fades as one coroutine that derives each alpha from elapsed time and writes a group's
 * exact end alpha once its fade is over.
 */
#include "Shell/Aids/GraphicsAnimator.h"

#include "Engine/Tasks/Waits.h"

namespace Shell {

void GraphicGroup::SetAlpha(float alpha) const
{
    for (Engine::Graphic* graphic : graphics) {
        if (graphic)
            graphic->SetAlpha(alpha);
    }
}

void GraphicsAnimator::SetAllGraphicsAlpha(float alpha) const
{
    for (const GraphicGroup* group : graphicGroups)
        group->SetAlpha(alpha);
}

Engine::Task<> GraphicsAnimator::Play()
{
    // Groups further down the list are not touched until their turn, so they need their start
    // alpha before the first wait.
    for (const GraphicGroup* group : graphicGroups)
        group->SetAlpha(group->startAlpha);

    double start = Engine::Now();
    for (const GraphicGroup* group : graphicGroups) {
        for (; Engine::Now() < start + group->fadeDuration; co_await Engine::NextFrame()) {
            // A group without a fade waits for its turn at its start alpha, then steps.
            const double share =
                group->fadeDuration > 0 ? std::clamp((Engine::Now() - start) / group->fadeDuration, 0.0, 1.0) : 0;
            group->SetAlpha(std::lerp(group->startAlpha, group->endAlpha, float(share)));
        }
        group->SetAlpha(group->endAlpha);
        // Counts from the planned start rather than the current time, so late frames add no drift:
        // two fades of 0.5 beginning at 0 run over 0 to 0.5 and 1 to 1.5.
        start += 2 * group->fadeDuration;
    }
}

} // namespace Shell
