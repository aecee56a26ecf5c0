/*
 * Colliders list themselves while enabled, and Raycast scans that list for the nearest hit. Each
 * one maps the ray into its object's space, where the shape only has to solve for a body centred
 * at the origin.
 */
#include "Engine/World/Physics.h"

#include "Engine/World/WorldObject.h"

namespace Engine {
namespace {

// These pointers don't own; disabling and destruction both remove them, so none is left dangling.
std::vector<Collider*> colliders;

} // namespace

Collider::~Collider()
{
    std::erase(colliders, this);
}

std::optional<float> Collider::Distance(const Ray& ray) const
{
    const QMatrix4x4 toLocal = World().sceneTransform().inverted();
    // The direction is not normalised again, so the result stays a world distance even when the
    // object is scaled.
    return Entry(toLocal.map(ray.origin) - center, toLocal.mapVector(ray.direction));
}

void Collider::OnEnabled()
{
    if (!dynamic_cast<WorldObject*>(&Owner()))
        throw Error("A collider needs a 3D object.");
    colliders.push_back(this);
}

void Collider::OnDisabled()
{
    std::erase(colliders, this);
}

std::optional<float> SphereCollider::Entry(QVector3D origin, QVector3D step) const
{
    // From z = 5 towards a sphere of radius 0.5 along −Z: a = 1, halfB = -5, the discriminant is
    // 0.25 and the entry 5 - 0.5 = 4.5.
    const float a = step.lengthSquared();
    const float halfB = QVector3D::dotProduct(origin, step);
    const float discriminant = halfB * halfB - a * (origin.lengthSquared() - radius * radius);
    if (a == 0 || discriminant < 0)
        return std::nullopt;
    const float entry = (-halfB - std::sqrt(discriminant)) / a;
    // A negative entry means that the ray starts inside the sphere or has passed it.
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> BoxCollider::Entry(QVector3D origin, QVector3D step) const
{
    float exit = std::numeric_limits<float>::infinity();
    float entry = -exit;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these two faces never crosses them, so it misses unless it starts
        // between them.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float first = (-half - origin[axis]) / step[axis];
        const float second = (half - origin[axis]) / step[axis];
        // The ray is inside once it has entered all three slabs: spans of 2 to 4 and 5 to 6 give
        // entry 5 after exit 4, a miss.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

Collider* Raycast(const Ray& ray, float maxDistance, QStringView layer)
{
    Collider* nearest = nullptr;
    for (Collider* collider : colliders) {
        if (!layer.isEmpty() && collider->Layer() != layer)
            continue;
        if (const auto distance = collider->Distance(ray); distance && *distance <= maxDistance) {
            nearest = collider;
            // Shrinking the limit leaves only hits at least as near.
            maxDistance = *distance;
        }
    }
    return nearest;
}

} // namespace Engine
