#pragma once

#include "Tracking/Geometry.h"

namespace Tracking {

/// Which triangle of a mesh each pixel of a camera sees, and how far away.
class DepthMap {
public:
    static constexpr int None = -1;

    DepthMap(const Mesh& mesh, const Pose& pose, const Lens& lens);

    int TriangleAt(int x, int y) const { return _triangles[y * _lens.size.width() + x]; }

    /// The distance along the camera's axis; infinite where no triangle is seen.
    float DepthAt(int x, int y) const { return 1 / _nearness[y * _lens.size.width() + x]; }

private:
    struct ScreenPoint {
        float x, y, nearness;
    };

    ScreenPoint ToScreen(QVector3D point) const;
    void ClipAndFill(const std::array<QVector3D, 3>& corners, int triangle);
    void Fill(ScreenPoint a, ScreenPoint b, ScreenPoint c, int triangle);

    Lens _lens;
    std::vector<int> _triangles;
    /// One over the depth, which is linear across the picture.
    std::vector<float> _nearness;
};

} // namespace Tracking
