/*
 * Keeps a bar of segments, one per step, and shows as many as there are steps done. The count sets
 * how many segments exist, and the progress then decides which are visible.
 */
#include "Content/MediaPanel/ContentProgress.h"

#include "Shell/ObjectCreation/ObjectCreators.h"

namespace Content {

// Must come before the first count, which takes the template and the parent from `_ui`.
void ContentProgressController::Initialize(ContentProgressUi* ui)
{
    _ui = ui;
    _objectCreator->Initialize();
}

void ContentProgressController::SetProgressCount(int targetCount)
{
    if (targetCount < 0)
        return;
    // Segments are reused: going from 5 to 3 drops the last two, going from 3 to 5 adds two.
    RemoveFrom(targetCount);
    while (std::ssize(_progressItems) < targetCount) {
        const auto& segment = _objectCreator->GetObject(_ui->ProgressTemplate(), _ui->BarParent());
        _progressItems.emplace_back(segment.GetComponent<ContentProgressItemUi>());
    }
    _currentProgress = 0;
}

void ContentProgressController::SetProgress(int progress)
{
    if (progress < 0 || progress == _currentProgress)
        return;
    // Progress beyond the end is capped: 5 of 3 segments counts as 3 and shows them all. With 2 of
    // 3, positions 0 and 1 show and position 2 hides.
    _currentProgress = std::min(progress, int(_progressItems.size()));
    for (int i = 0; const auto& segment : _progressItems)
        i++ < _currentProgress ? segment->Show() : segment->Hide();
}

void ContentProgressController::ClearProgress()
{
    RemoveFrom(0);
    _currentProgress = 0;
}

void ContentProgressController::RemoveFrom(int position)
{
    // The creator keeps the objects, and hands them out again for the next segments.
    for (; std::ssize(_progressItems) > position; _progressItems.pop_back())
        _progressItems.back()->Owner().SetActive(false);
}

} // namespace Content
