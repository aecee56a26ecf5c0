#pragma once

#include "Engine/Scene/Component.h"

#include <QVector3D>

#include <limits>

namespace Engine {

struct Ray {
    QVector3D origin;
    /// Of unit length.
    QVector3D direction;
};

/// A shape around `center`, in its 3D object's own units, that rays hit from outside while it is running.
class Collider : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString layer MEMBER layer)
    Q_PROPERTY(QVector3D center MEMBER center)

public:
    ~Collider() override;

    QString Layer() const { return layer; }

    /// How far along the ray it enters the shape.
    std::optional<float> Distance(const Ray& ray) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The same in multiples of `step`, for a shape centred at the origin.
    virtual std::optional<float> Entry(QVector3D origin, QVector3D step) const = 0;

private:
    QString layer = QStringLiteral("Default");
    QVector3D center;
};

class SphereCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius MEMBER radius)

    std::optional<float> Entry(QVector3D origin, QVector3D step) const override;

    float radius = 0.5F;
};

class BoxCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size MEMBER size)

    std::optional<float> Entry(QVector3D origin, QVector3D step) const override;

    QVector3D size{1, 1, 1};
};

/// The nearest collider along the ray, of the given layer or else of any, or none.
Collider* Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(), QStringView layer = {});

} // namespace Engine
