/*
 * Paints a scene in software. A depth map tells which triangle each pixel shows and how far away
 * it is, a Facet shades the pixel from that triangle's corners, and the picture is drawn larger
 * than asked and scaled down to smooth its edges. For a lens with distortion, a wider pinhole
 * picture is painted first and then resampled. Light is summed in linear colour and encoded when a
 * pixel is written.
 */
#include "Scene.h"
#include "Tracking/DepthMap.h"

#include <opencv2/imgproc.hpp>

namespace TrackingTool {

using Tracking::DepthMap;

namespace {

// Per side: 640 by 480 is painted at 800 by 600.
constexpr float Supersampling = 1.25f;
const QVector3D Backdrop(0.2f, 0.2f, 0.2f);

float Dot(QVector3D a, QVector3D b)
{
    return QVector3D::dotProduct(a, b);
}

// The tiny addend keeps a zero vector from dividing by zero; it stays zero.
QVector3D Unit(QVector3D vector)
{
    return vector * (1 / std::sqrt(Dot(vector, vector) + 1e-30f));
}

/// Squares and square roots stand in for the sRGB curve.
QVector3D ToLinear(QRgb colour)
{
    const QVector3D value = QVector3D(qRed(colour), qGreen(colour), qBlue(colour)) * (1 / 255.f);
    return value * value;
}

// Blends red and blue in one multiplication and green in another. The gaps between the channels
// hold the 8 extra bits, and since the two weights add up to 256 nothing spills over. `share` must
// lie between 0 and 1, or 256 - weight would wrap. The top byte of the result is 0.
QRgb Mix(QRgb from, QRgb to, float share)
{
    const uint weight = uint(share * 256);
    const auto mixed = [&](QRgb channels) {
        return ((from & channels) * (256 - weight) + (to & channels) * weight) >> 8 & channels;
    };
    return mixed(0xff00ff) | mixed(0x00ff00);
}

QRgb FromLinear(QVector3D colour)
{
    const auto channel = [](float value) { return int(255 * std::sqrt(std::clamp(value, 0.f, 1.f))); };
    return qRgb(channel(colour.x()), channel(colour.y()), channel(colour.z()));
}

/// How much ambient light reaches each pixel: less where it lies deeper than its surroundings.
cv::Mat_<float> Openness(const DepthMap& depth, const Tracking::Lens& lens)
{
    // Every second pixel is enough for so soft an effect and saves most of the work.
    constexpr int Step = 2;
    cv::Mat_<float> nearness(lens.size.height() / Step, lens.size.width() / Step), around, openness;
    for (int y = 0; y < nearness.rows; ++y) {
        for (int x = 0; x < nearness.cols; ++x)
            nearness(y, x) = std::max(0.01f, 1 / depth.DepthAt(x * Step, y * Step));
    }
    // The window is a twentieth of the focal length, halved for the step; | 1 makes it odd so that
    // it has a middle pixel. A focal length of 800 gives 20, then 21.
    const int reach = int(lens.focalLength.x() / 20 / Step) | 1;
    cv::blur(nearness, around, {reach, reach});
    cv::blur(around, around, {reach, reach});
    // The ratio exceeds 1 where a pixel lies farther off than its surroundings. An excess of 0.03
    // leaves 0.7 of the light; the cap of 0.06 keeps at least 0.4, so a far wall behind a near
    // edge does not turn black.
    const cv::Mat sunken = cv::min(cv::max(around / nearness - 1, 0), 0.06);
    cv::resize(1 - 10 * sunken, openness, {lens.size.width(), lens.size.height()});
    return openness;
}

/// Works out the colours of one triangle as seen from one place.
class Facet {
public:
    // Has no material yet, so it must be assigned from a real triangle before Shade is called.
    Facet() = default;
    // Keeps a pointer into the scene's materials, which must therefore stay in place while the
    // facet is in use. Corners are taken relative to the eye, so that rays start at the origin.
    Facet(const Scene& scene, int triangle, QVector3D eye) : _material(&scene.materials[scene.materialOf[triangle]])
    {
        QVector3D corners[3];
        for (int i = 0; i < 3; ++i) {
            const quint32 vertex = scene.mesh.triangles[triangle][i];
            corners[i] = scene.mesh.vertices[vertex] - eye;
            _normals[i] = scene.normals[vertex];
            _uvs[i] = scene.uvs[vertex];
            _tints[i] = scene.tints[vertex] * _material->colour;
        }
        // Each weight vector is the cross product of the other two corners. Using the edge between
        // them changes nothing in exact arithmetic, as a vector crossed with itself is zero.
        for (int i = 0; i < 3; ++i)
            _weights[i] = QVector3D::crossProduct(corners[(i + 1) % 3], corners[(i + 2) % 3] - corners[(i + 1) % 3]);
        const QVector3D area = QVector3D::crossProduct(corners[1] - corners[0], corners[2] - corners[0]);
        _face = Unit(area);
        const QVector2D u = _uvs[1] - _uvs[0], v = _uvs[2] - _uvs[0];
        // The root of texture area over surface area, both doubled alike. One whole texture on a 2
        // m square gives sqrt(1 / 4) = 0.5 per metre. The addend covers triangles without area.
        _uvPerMetre = std::sqrt(std::abs(u.x() * v.y() - u.y() * v.x()) / (Dot(area, _face) + 1e-20f));
    }

    // `ray` must be a unit vector from the eye, and lighting.direction a unit vector towards the
    // light. `pixelMetres` is the width of a pixel at the surface's distance.
    QVector3D Shade(QVector3D ray, float pixelMetres, float openness, const Lighting& lighting) const
    {
        const float share = 1 / Dot(ray, _weights[0] + _weights[1] + _weights[2]);
        // A pixel on the triangle's rim can fall slightly outside it, so the weights are clamped
        // to keep from reaching far beyond the corners.
        const float b = std::max(0.f, std::min(1.f, Dot(ray, _weights[1]) * share));
        const float c = std::max(0.f, std::min(1.f, Dot(ray, _weights[2]) * share));
        const float a = 1 - b - c;
        const QVector2D uv = a * _uvs[0] + b * _uvs[1] + c * _uvs[2];
        QVector3D normal = Unit(a * _normals[0] + b * _normals[1] + c * _normals[2]);
        // Interpolated normals may point against the winding; the triangle's own face decides the
        // side.
        if (Dot(normal, _face) < 0)
            normal = -normal;

        // A slanted surface spreads a pixel over more texture. The 0.02 limits that stretch to
        // about 7 times.
        const float footprint = pixelMetres * _uvPerMetre / std::sqrt(std::abs(Dot(ray, _face)) + 0.02f);
        const QVector3D base =
            (a * _tints[0] + b * _tints[1] + c * _tints[2]) * _material->texture.Sample(uv, footprint);
        const float facing = std::max(0.f, -Dot(normal, ray));
        const QVector3D light = lighting.ambient * (0.55f + 0.25f * normal.y() + 0.35f * facing) +
                                lighting.direct * std::max(0.f, Dot(normal, lighting.direction));

        const float gloss = (1 - _material->roughness) * (1 - _material->roughness);
        const QVector3D mirrored = ray + 2 * facing * normal;
        // 0 when the mirrored ray points straight at the light, 2 when it points away. More gloss
        // makes the highlight both brighter and narrower.
        const float offLight = 1 - Dot(mirrored, lighting.direction);
        const float grazing = (1 - facing) * (1 - facing);
        const QVector3D sheen = lighting.direct * ((0.02f + 0.6f * gloss) / (1 + offLight * (6 + 120 * gloss))) +
                                lighting.ambient * (gloss * (0.04f + 0.2f * grazing * grazing) * (1 + mirrored.y()));

        QVector3D colour = (base * light + sheen) * openness;
        // Glow is added after openness has been applied, so recesses do not dim it.
        if (!_material->glow.isNull())
            colour += _material->glow * _material->glowTexture.Sample(uv, footprint);
        return colour;
    }

private:
    const Material* _material = nullptr;
    /// A ray's product with these gives its barycentric weights.
    QVector3D _weights[3];
    QVector3D _normals[3];
    QVector2D _uvs[3];
    QVector3D _tints[3];
    QVector3D _face;
    float _uvPerMetre = 0;
};

} // namespace

Texture::Texture(const QImage& picture) : _resolution(std::sqrt(picture.width() * picture.height()))
{
    // Halving ends once a side would reach 0, which gives a null image: 512 by 512 makes ten
    // levels, down to 1 by 1. A null picture makes none.
    for (QImage image = picture.convertToFormat(QImage::Format_RGB32); !image.isNull();
         image = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) {
        // The stored image shares its pixels with `texels` and keeps them alive, even when the
        // vector moves its levels.
        _levels.push_back({image.width(), image.height(), image, reinterpret_cast<const QRgb*>(image.constBits())});
    }
}

QVector3D Texture::Sample(QVector2D uv, float footprint) const
{
    if (_levels.empty())
        return {1, 1, 1};
    auto level = _levels.begin();
    // Goes down a level until a pixel spans at most two texels. A footprint of 0.01 on 512 texels
    // spans 5.12, then 2.56, then 1.28, so the third level is used.
    for (float span = footprint * _resolution; span > 2 && level + 1 != _levels.end(); span /= 2)
        ++level;
    struct Between {
        int low, high;
        float share;
    };
    // Wraps the coordinate and finds the two texels whose centres lie around it. With size 4,
    // -0.25 becomes 0.75 and position 3.5: texels 2 and 3, half each. At 0 the neighbours are the
    // last texel and the first, so the repeat has no seam.
    const auto locate = [](float coordinate, int size) {
        const float position = (coordinate - int(coordinate) + (coordinate < 0)) * size + 0.5f;
        const int next = int(position);
        return Between{(next == 0 ? size : next) - 1, next == size ? 0 : next, position - next};
    };
    const Between x = locate(uv.x(), level->width);
    const Between y = locate(uv.y(), level->height);
    const auto row = [&](int index) {
        // RGB32 rows have no padding, so the width serves as the stride.
        const QRgb* texels = level->texels + index * level->width;
        return Mix(texels[x.low], texels[x.high], x.share);
    };
    return ToLinear(Mix(row(y.low), row(y.high), y.share));
}

namespace {

/// Through a lens without distortion.
QImage RenderPinhole(const Scene& scene, const Tracking::Pose& pose, const Tracking::Lens& lens,
                     const Lighting& lighting)
{
    const Tracking::Lens fine = lens.ScaledTo(lens.size * Supersampling);
    const DepthMap depth(scene.mesh, pose, fine);
    const cv::Mat_<float> openness = Openness(depth, fine);
    const QMatrix4x4 camera = pose.inverted();
    const QVector3D eye = camera.map(QVector3D());
    const QVector3D rayStep = camera.mapVector({float(1 / fine.focalLength.x()), 0, 0});

    QImage picture(fine.size, QImage::Format_RGB32);
    int current = DepthMap::None;
    Facet facet;
    for (int y = 0; y < fine.size.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Left at depth 1 rather than unit length, because only then does one pixel to the right
        // always add the same rayStep.
        const QVector3D firstRay = camera.mapVector(fine.Unproject(QPointF(0, y), 1));
        for (int x = 0; x < fine.size.width(); ++x) {
            const int triangle = depth.TriangleAt(x, y);
            if (triangle == DepthMap::None) {
                pixels[x] = FromLinear(Backdrop);
                continue;
            }
            // Neighbouring pixels mostly show the same triangle, so the facet is rebuilt just when
            // the triangle changes.
            if (std::exchange(current, triangle) != triangle)
                facet = Facet(scene, triangle, eye);
            pixels[x] = FromLinear(facet.Shade(Unit(firstRay + rayStep * x), depth.DepthAt(x, y) / fine.focalLength.x(),
                                               openness(y, x), lighting));
        }
    }
    return picture.scaled(lens.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage Render(const Scene& scene, const Tracking::Pose& pose, const Tracking::Lens& lens, const Lighting& lighting)
{
    if (!lens.HasDistortion())
        return RenderPinhole(scene, pose, lens, lighting);

    // A pinhole picture wide enough for all that the lens takes in, bent as the lens bends it.
    const auto ideal = [&](QPointF pixel) { return lens.WithoutDistortion().Project(lens.Unproject(pixel, 1)); };
    QRectF reach;
    const QSizeF last(lens.size.width() - 1, lens.size.height() - 1);
    // Walks the four edges in steps of 1/64, which a double holds exactly, so the corners at share
    // 1 are included. Each point is a 1 by 1 rectangle because uniting ignores null ones.
    for (double share = 0; share <= 1; share += 1.0 / 64) {
        for (QPointF edge : {QPointF(share * last.width(), 0), QPointF(share * last.width(), last.height()),
                             QPointF(0, share * last.height()), QPointF(last.width(), share * last.height())})
            reach |= QRectF(ideal(edge), QSizeF(1, 1));
    }
    // The margin covers bulges between the samples and the neighbours that interpolation reads.
    const QRect whole = reach.toAlignedRect().adjusted(-2, -2, 2, 2);
    Tracking::Lens wide = lens.WithoutDistortion();
    wide.size = whole.size();
    // Moves the origin to the wide picture's corner: a top left of (-40, -30) shifts the principal
    // point by (+40, +30).
    wide.principalPoint -= whole.topLeft();
    const QImage flat = RenderPinhole(scene, pose, wide, lighting);

    cv::Mat_<cv::Vec2f> map(lens.size.height(), lens.size.width());
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            // remap wants, for each pixel of the result, the place to read from, so the mapping
            // runs from the distorted picture to the flat one.
            const QPointF from = wide.Project(lens.Unproject(QPointF(x, y), 1));
            map(y, x) = cv::Vec2f(from.x(), from.y());
        }
    }
    QImage picture(lens.size, QImage::Format_RGB32);
    // Wraps the picture's own memory. Size and type match what remap produces, so it writes
    // straight into `picture`.
    cv::Mat into(picture.height(), picture.width(), CV_8UC4, picture.bits(), picture.bytesPerLine());
    cv::remap(cv::Mat(flat.height(), flat.width(), CV_8UC4, const_cast<uchar*>(flat.constBits()), flat.bytesPerLine()),
              into, map, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return picture;
}

} // namespace TrackingTool
