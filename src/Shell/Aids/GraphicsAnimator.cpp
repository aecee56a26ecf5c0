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

Engine::Task<> GraphicsAnimator::Play()
{
    for (const GraphicGroup* group : graphicGroups)
        group->SetAlpha(group->startAlpha);

    double start = Engine::Now();
    for (const GraphicGroup* group : graphicGroups) {
        for (; Engine::Now() < start + group->fadeDuration; co_await Engine::NextFrame()) {
            const auto share = float(std::max(0.0, Engine::Now() - start) / group->fadeDuration);
            group->SetAlpha(std::lerp(group->startAlpha, group->endAlpha, share));
        }
        group->SetAlpha(group->endAlpha);
        start += 2 * group->fadeDuration;
    }
}

} // namespace Shell
