/*
 * Compares the arc's values with those last applied in each update and, if they differ, places the
 * first bone at the start angle and fans the others out to the end angle.
 */
#include "ModelScene/Effects/ArrowControl.h"

namespace ModelScene {

void ArrowControl::OnUpdate()
{
    const bool isApplied = lastCoverageAngle == endAngle && lastRadius == radius && lastStartAngle == startAngle;
    if (isApplied || !centre || bones.isEmpty())
        return;

    const QVector3D pivot = centre->scenePosition();
    const QVector3D axis = centre->forward();
    Engine::WorldObject& first = *bones.first();
    first.setPosition({radius, 0, 0});
    first.SetWorldRotation(centre->sceneRotation());
    first.RotateAround(pivot, axis, startAngle);
    // A lone bone is put back in every frame, since nothing is stored for it.
    if (bones.size() == 1)
        return;

    for (qsizetype i = 1; i < bones.size(); ++i) {
        // Starts from the first bone's pose, not the previous bone's, so that rounding errors do
        // not add up. With five bones from 0 to 90 degrees, the turns are 22.5, 45, 67.5 and 90.
        bones[i]->SetWorldPosition(first.scenePosition());
        bones[i]->SetWorldRotation(first.sceneRotation());
        bones[i]->RotateAround(pivot, axis, (endAngle - startAngle) * float(i) / float(bones.size() - 1));
    }
    lastRadius = radius;
    lastCoverageAngle = endAngle;
    lastStartAngle = startAngle;
}

} // namespace ModelScene
