/*
 * Rasterises a mesh into two per-pixel buffers, one holding the triangle seen and one holding its
 * nearness. The constructor maps the vertices into camera space and projects those far enough
 * ahead. Triangles wholly ahead go straight to Fill, and those crossing the near plane are cut
 * first by ClipAndFill. Fill drops faces turned away and keeps the greatest nearness per pixel,
 * which spares the mesh any sorting by depth.
 */
#include "Tracking/DepthMap.h"

#include <algorithm>
#include <cmath>

namespace Tracking {

namespace {

constexpr float NearPlane = 0.05f;

bool IsAhead(QVector3D point)
{
    // The camera looks along -Z, so z = -0.05 passes and z = 0 does not. This bounds -1 / z in
    // ToScreen to at most 20.
    return point.z() <= -NearPlane;
}

/// The first pixel at or after `position`, kept within 0 and `limit`.
int FirstPixel(float position, int limit)
{
    // Clamping comes before the cast because a projected coordinate may be too large for an int.
    // With a limit of 640, 2.3 gives 3, 2.0 gives 2 and -5 gives 0.
    position = std::clamp(position, 0.f, float(limit));
    const int whole = int(position);
    return whole + (whole < position);
}

} // namespace

DepthMap::DepthMap(const Mesh& mesh, const Pose& pose, const Lens& lens)
    : _lens(lens), _triangles(lens.size.width() * lens.size.height(), None), _nearness(_triangles.size(), 0)
{
    std::vector<QVector3D> points(mesh.vertices.size());
    std::vector<ScreenPoint> pixels(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = pose.map(mesh.vertices[i]);
        if (IsAhead(points[i]))
            pixels[i] = ToScreen(points[i]);
    }
    for (int i = 0; i < std::ssize(mesh.triangles); ++i) {
        const auto [a, b, c] = mesh.triangles[i];
        const int ahead = IsAhead(points[a]) + IsAhead(points[b]) + IsAhead(points[c]);
        if (ahead == 3)
            Fill(pixels[a], pixels[b], pixels[c], i);
        else if (ahead > 0)
            ClipAndFill({points[a], points[b], points[c]}, i);
    }
}

DepthMap::ScreenPoint DepthMap::ToScreen(QVector3D point) const
{
    const QPointF pixel = _lens.Project(point);
    return {float(pixel.x()), float(pixel.y()), -1 / point.z()};
}

void DepthMap::ClipAndFill(const std::array<QVector3D, 3>& corners, int triangle)
{
    std::array<ScreenPoint, 4> outline;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const QVector3D from = corners[i];
        const QVector3D to = corners[(i + 1) % 3];
        if (IsAhead(from))
            outline[count++] = ToScreen(from);
        // Exactly one end is ahead here, hence the two z values differ and the divisor is not
        // zero. From z = -0.15 to z = 0.05 the factor is 0.1 / 0.2 = 0.5, which lands on -0.05.
        if (IsAhead(from) != IsAhead(to))
            outline[count++] = ToScreen(from + (to - from) * ((-NearPlane - from.z()) / (to.z() - from.z())));
    }
    // One corner ahead leaves a triangle, two leave a quadrilateral. The fan from the first point
    // keeps the winding that Fill tests.
    for (int i = 2; i < count; ++i)
        Fill(outline[0], outline[i - 1], outline[i], triangle);
}

void DepthMap::Fill(ScreenPoint a, ScreenPoint b, ScreenPoint c, int triangle)
{
    // Twice the signed area. Outward faces run counter-clockwise, but the picture's y runs down,
    // which makes theirs negative: (0, 0), (1, 0), (0, -1) gives -1. Zero is rejected too, as the
    // slopes below divide by it.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const bool facesCamera = area < 0;
    if (!facesCamera)
        return;
    // The slopes must be taken before the corners are sorted: a swap would flip the sign of the
    // numerators but not of `area`.
    const float alongX = ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
    const float alongY = ((c.nearness - a.nearness) * (b.x - a.x) - (b.nearness - a.nearness) * (c.x - a.x)) / area;

    // Three swaps order the corners by y, after which the edge from a to c spans all the rows.
    if (b.y < a.y)
        std::swap(a, b);
    if (c.y < b.y)
        std::swap(b, c);
    if (b.y < a.y)
        std::swap(a, b);
    const auto crossing = [](ScreenPoint from, ScreenPoint to, int y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    };
    const int width = _lens.size.width();
    // Rows run from a.y up to but not including c.y, so triangles sharing an edge do not both
    // claim a row. It also means that an edge passed to `crossing` has some height to divide by.
    const int bottom = FirstPixel(c.y, _lens.size.height());
    for (int y = FirstPixel(a.y, _lens.size.height()); y < bottom; ++y) {
        const int one = FirstPixel(crossing(a, c, y), width);
        const int other = FirstPixel(y < b.y ? crossing(a, b, y) : crossing(b, c, y), width);
        const float atRow = a.nearness + (y - a.y) * alongY;
        float* nearest = &_nearness[y * width];
        int* seen = &_triangles[y * width];
        for (int x = std::min(one, other); x < std::max(one, other); ++x) {
            const float nearness = atRow + (x - a.x) * alongX;
            // On a tie the earlier triangle stays. Pixels no triangle reaches keep None and a
            // nearness of 0, which DepthAt turns into infinity.
            const bool isNearer = nearness > nearest[x];
            seen[x] = isNearer ? triangle : seen[x];
            nearest[x] = isNearer ? nearness : nearest[x];
        }
    }
}

} // namespace Tracking
