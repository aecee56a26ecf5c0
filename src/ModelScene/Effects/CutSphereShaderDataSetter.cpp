/*
 * Publishes two spheres, a margin and a multiplier as shader globals. Enabling records the current
 * state and writes all values once; each update then compares poses, margin and multiplier with
 * the record and writes again on a change. A recorded pose is replaced only when the difference is
 * noticeable, so a slow drift adds up until it counts.
 */
#include "ModelScene/Effects/CutSphereShaderDataSetter.h"

#include "Engine/World/Materials.h"

#include <QVector4D>

namespace ModelScene {
namespace {

const QString Sphere1PositionID = QStringLiteral("_CutSphere1_Position");
const QString Sphere1RadiusID = QStringLiteral("_CutSphere1_Radius");
// The shaders spell this one with a small p.
const QString Sphere2PositionID = QStringLiteral("_CutSphere2_position");
const QString Sphere2RadiusID = QStringLiteral("_CutSphere2_Radius");
const QString MultiplierID = QStringLiteral("_CutSphereRadiusMultiplier");
const QString MarginID = QStringLiteral("_CutMargin");

bool Differ(QVector3D a, QVector3D b)
{
    // The length is squared, so a difference counts from 0.00001 units on.
    return (a - b).lengthSquared() >= 1e-10F;
}

} // namespace

CutSphereShaderDataSetter::Pose CutSphereShaderDataSetter::Pose::Of(const Engine::WorldObject* transform)
{
    return transform ? Pose{transform->scenePosition(), transform->sceneRotation(), transform->sceneScale()} : Pose{};
}

bool CutSphereShaderDataSetter::Pose::Follow(const Engine::WorldObject* transform)
{
    const Pose now = Of(transform);
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit is a turn of about 0.16 degrees. The same rotation with its sign flipped also counts
    // as turned, which costs no more than an extra write.
    const bool hasTurned = transform && QQuaternion::dotProduct(now.rotation, rotation) <= 0.999999F;
    if (!hasTurned && !Differ(now.position, position) && !Differ(now.scale, scale))
        return false;
    *this = now;
    return true;
}

void CutSphereShaderDataSetter::OnEnabled()
{
    // Recorded first, so that the next update does not take the starting state for a change.
    InitializePreviousStates();
    UpdateShaderData(true);
}

void CutSphereShaderDataSetter::InitializePreviousStates()
{
    _prevSphere1 = Pose::Of(sphere1Transform);
    _prevSphere2 = Pose::Of(sphere2Transform);
    _prevMargin = margin;
    _prevMultiplier = multiplier;
}

void CutSphereShaderDataSetter::OnUpdate()
{
    if (FollowChanges())
        UpdateShaderData(false);
}

bool CutSphereShaderDataSetter::FollowChanges()
{
    bool hasChanged = _prevSphere1.Follow(sphere1Transform);
    // Joined by `|=` and not `||`, because each comparison also stores the new value. If one were
    // skipped, its change would be reported again in a later frame.
    hasChanged |= _prevSphere2.Follow(sphere2Transform);
    hasChanged |= std::exchange(_prevMargin, margin) != margin;
    hasChanged |= std::exchange(_prevMultiplier, multiplier) != multiplier;
    return hasChanged;
}

void CutSphereShaderDataSetter::UpdateShaderData(bool isForced)
{
    QVariantMap values{{MarginID, margin}, {MultiplierID, multiplier}};
    const auto describe = [&](const Engine::WorldObject* sphere, float radius, const QString& positionId,
                              const QString& radiusId) {
        // A missing sphere is written as zero position and radius when forced; in later updates
        // its last values stay in force.
        if (!sphere && !isForced)
            return;
        const QVector3D scale = sphere ? sphere->sceneScale() : QVector3D();
        values[positionId] = sphere ? QVector4D(sphere->scenePosition(), 0) : QVector4D();
        // The largest axis decides, as a sphere has one radius: 0.5 at a scale of 1, 2 and 3 gives
        // 1.5.
        values[radiusId] = radius * std::max({scale.x(), scale.y(), scale.z()});
    };
    describe(sphere1Transform, sphere1Radius, Sphere1PositionID, Sphere1RadiusID);
    describe(sphere2Transform, sphere2Radius, Sphere2PositionID, Sphere2RadiusID);
    Engine::ShaderGlobals::Of(*this).Set(values);
}

} // namespace ModelScene
