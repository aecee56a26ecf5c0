#pragma once

#include "Tracking/Geometry.h"

#include <QImage>
#include <QJsonValue>
#include <QVector2D>

namespace TrackingTool {

/// A repeating picture with its halved copies.
class Texture {
public:
    Texture() = default;
    explicit Texture(const QImage& picture);

    /// The linear colour around `uv`, for a pixel that spans `footprint` of the texture; white when it is empty.
    QVector3D Sample(QVector2D uv, float footprint) const;

private:
    struct Level {
        int width, height;
        QImage picture;
        const QRgb* texels;
    };
    std::vector<Level> _levels;
    float _resolution = 0;
};

/// How a surface answers light. Colours are linear.
struct Material {
    QVector3D colour{1, 1, 1};
    Texture texture;
    QVector3D glow;
    Texture glowTexture;
    float roughness = 1;
};

/// A mesh with all that is needed to paint it.
struct Scene {
    Tracking::Mesh mesh;
    /// One for each vertex.
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs;
    std::vector<QVector3D> tints;
    /// One for each triangle.
    std::vector<int> materialOf;
    std::vector<Material> materials;
};

/// Reads the solid surfaces of a glTF model. `stance` may "hide" nodes and "turn" them about a hinge.
Scene LoadModel(const QString& path, const QJsonValue& stance);

/// Stands the scene's model in a cluttered workshop.
void AddWorkshop(Scene& scene);

/// Where the light comes from and how strong it is.
struct Lighting {
    QVector3D direction;
    QVector3D direct;
    QVector3D ambient;
};

QImage Render(const Scene& scene, const Tracking::Pose& pose, const Tracking::Lens& lens, const Lighting& lighting);

} // namespace TrackingTool
