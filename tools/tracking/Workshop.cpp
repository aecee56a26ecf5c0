/*
 * Builds a room round the model already in the scene: floor, ceiling, and four brick walls lined
 * with racks of cartons. Builder measures the model first, then appends vertices, triangles and
 * materials to the same scene. Textures are painted on the spot, with one random generator feeding
 * both them and the layout.
 */
#include "Scene.h"

#include <QPainter>
#include <QRandomGenerator>

// Bricks, tiles and labelled boxes give the tracker plenty of corners that are not the car's.

namespace TrackingTool {

namespace {

/// The walls stand at ±halfWidth on X and ±halfLength on Z: a room for a car, or larger, so that the shelves along the
/// walls leave room round a larger model for the camera.
struct Room {
    float halfWidth = 3.2f;
    float halfLength = 4.6f;
    float height = 2.9f;

    // The defaults are the least size. A vertex at x = -1.5 asks for 1.5 + 2.1 = 3.6 and so widens
    // the room on both sides, as the walls stand evenly about the origin.
    explicit Room(const Tracking::Mesh& model)
    {
        for (const QVector3D& vertex : model.vertices) {
            halfWidth = std::max(halfWidth, std::abs(vertex.x()) + 2.1f);
            halfLength = std::max(halfLength, std::abs(vertex.z()) + 2.4f);
            height = std::max(height, vertex.y() + 1.4f);
        }
    }
};

// Paints a tile that repeats without a seam, provided that the block's sides divide 512 and, when
// staggered, that the number of rows is even.
QImage Masonry(QColor colour, QColor joint, QSize block, bool isStaggered, QRandomGenerator& random)
{
    QImage picture(512, 512, QImage::Format_RGB32);
    picture.fill(joint);
    QPainter painter(&picture);
    for (int y = 0; y < picture.height(); y += block.height()) {
        // Evaluated from left to right: every other row of 128 wide blocks moves by 1 * 128 / 2 =
        // 64.
        const int shift = isStaggered ? y / block.height() % 2 * block.width() / 2 : 0;
        for (int x = shift; x < picture.width(); x += block.width()) {
            // A factor below 100 makes the colour lighter, so blocks vary both ways.
            const QColor shade = colour.darker(random.bounded(92, 116));
            // Each block is painted again one picture width to the left, so that one cut off at
            // the right edge goes on at the left. The rectangle is shrunk to let the joint show.
            for (int wrap : {0, picture.width()})
                painter.fillRect(QRect(QPoint(x - wrap, y), block).adjusted(1, 1, -2, -2), shade);
        }
    }
    for (int speck = 0; speck < 5000; ++speck)
        painter.fillRect(random.bounded(512), random.bounded(512), 2, 2, QColor(0, 0, 0, random.bounded(30)));
    return picture;
}

QImage Carton(QColor colour, QRandomGenerator& random)
{
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 128, 18, colour.darker(135));
    // These ranges keep the label inside the picture, and at row 34 or lower, which Block relies
    // on to keep it off a carton's sides.
    const QPoint label(random.bounded(10, 50), random.bounded(34, 64));
    painter.fillRect(QRect(label, QSize(68, 50)), QColor(235, 232, 222));
    for (int line = 0; line < 3; ++line)
        painter.fillRect(label.x() + 6, label.y() + 6 + 8 * line, random.bounded(20, 56), 4, Qt::darkGray);
    for (int x = 6; x < 60; x += random.bounded(3, 7))
        painter.fillRect(label.x() + x, label.y() + 32, random.bounded(1, 4), 13, Qt::black);
    return picture;
}

/// The floor is one picture, so that it can carry the car's shadow.
QImage Floor(const Room& room, QRandomGenerator& random)
{
    QImage picture(1536, 2048, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Painted before the painter is scaled, so the tiles keep their size in pixels.
    painter.fillRect(picture.rect(), Masonry({150, 153, 156}, {96, 98, 102}, {128, 128}, false, random));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(picture.rect().center());
    // From here on units are metres with the room's centre as origin. The smallest room gives 1536
    // / 6.4 = 240 pixels per metre across.
    painter.scale(picture.width() / (2 * room.halfWidth), picture.height() / (2 * room.halfLength));
    painter.setPen(QPen(QColor(222, 182, 60), 0.08));
    painter.drawRect(QRectF(-1.45, -2.75, 2.9, 5.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 22));
    // Faint rectangles of growing size overlap: the middle is covered by all of them and the rim
    // by few, which makes a soft edge.
    for (double spread = -0.2; spread < 0.25; spread += 0.025)
        painter.drawRoundedRect(QRectF(-0.85, -2.05, 1.7, 4.1).adjusted(-spread, -spread, spread, spread), 0.5, 0.5);
    return picture;
}

// Appends the room to a scene. The room is measured in the constructor, before any quad is added,
// so the walls do not count as part of the model.
class Builder {
public:
    explicit Builder(Scene& scene) : _scene(scene), _room(scene.mesh) {}

    void Build()
    {
        const float halfWidth = _room.halfWidth, halfLength = _room.halfLength;
        const QVector3D across(2 * halfWidth, 0, 0), along(0, 0, 2 * halfLength);
        // A quad faces along right x up. Taking `along` backwards turns the floor up, and taking
        // it forwards turns the ceiling down. Both are added before _placement is first turned.
        Quad({-halfWidth, 0, halfLength}, across, -along, Add({.texture = Texture(Floor(_room, _random))}));
        Quad({-halfWidth, _room.height, -halfLength}, across, along, Add({.glow = {0.2f, 0.2f, 0.2f}}));

        _bricks = Add({.texture = Texture(Masonry({176, 122, 98}, {196, 190, 180}, {128, 32}, true, _random))});
        _steel = Add({.colour = {0.04f, 0.09f, 0.2f}, .roughness = 0.6f});
        for (QRgb colour : {0xb98f5e, 0xc9a676, 0xa67c4e, 0xb8443a, 0x3f78b0, 0x4d8f6b, 0xdcb544, 0x555a63})
            _cartons.push_back(Add({.texture = Texture(Carton(colour, _random))}));
        // Wall always builds at -Z, and _placement turns a quarter further after each one. Width
        // and length swap roles on the odd sides.
        for (int side = 0; side < 4; ++side) {
            Wall(side % 2 ? halfLength : halfWidth, side % 2 ? halfWidth : halfLength);
            _placement.rotate(90, 0, 1, 0);
        }
    }

private:
    int Add(Material material)
    {
        _scene.materials.push_back(std::move(material));
        return _scene.materials.size() - 1;
    }

    // The cast picks the overload for fractions; bounded also has ones for whole numbers.
    float Between(float low, float high) { return low + _random.bounded(double(high - low)); }

    // Adds four vertices of its own for each quad, so neighbouring faces share no normals and
    // edges stay sharp. `repeat` tells how often the texture runs along `right` and `up`.
    void Quad(QVector3D corner, QVector3D right, QVector3D up, int material, QVector2D repeat = {1, 1})
    {
        const quint32 first = _scene.mesh.vertices.size();
        for (QVector2D at : {QVector2D(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            _scene.mesh.vertices.push_back(_placement.map(corner + right * at.x() + up * at.y()));
            _scene.normals.push_back(_placement.mapVector(QVector3D::normal(right, up)));
            _scene.tints.emplace_back(1, 1, 1);
            // Pictures start at the top, so v runs against `up`.
            _scene.uvs.push_back(QVector2D(at.x(), 1 - at.y()) * repeat);
        }
        _scene.mesh.triangles.push_back({first, first + 1, first + 2});
        _scene.mesh.triangles.push_back({first, first + 2, first + 3});
        // Growing the list gives the two new triangles this material and leaves earlier entries
        // alone.
        _scene.materialOf.resize(_scene.mesh.triangles.size(), material);
    }

    /// A box without a back, which the wall would hide.
    void Block(QVector3D corner, QVector3D size, int material)
    {
        const QVector3D x(size.x(), 0, 0), y(0, size.y(), 0), z(0, 0, size.z());
        Quad(corner + z, x, y, material);
        // The narrow faces take just the top fifth of the texture, about 25 of a carton's 128
        // rows, which ends above the label.
        Quad(corner, z, y, material, {1, 0.2f});
        Quad(corner + x + z, -z, y, material, {1, 0.2f});
        Quad(corner + y + z, x, -z, material, {1, 0.1f});
        Quad(corner, x, z, material, {1, 0.1f});
    }

    void Wall(float halfSpan, float distance)
    {
        // The texture repeats once per metre, so bricks keep their size whatever the wall's
        // length.
        Quad({-halfSpan, 0, -distance}, {2 * halfSpan, 0, 0}, {0, _room.height, 0}, _bricks,
             {2 * halfSpan, _room.height});
        constexpr float RackWidth = 1.5f;
        // Racks keep clear of the corners, where the next wall's racks stand. A half span of 3.2
        // puts them at -2.5, -0.7 and 1.1; one at 2.9 would not fit.
        for (float left = 0.7f - halfSpan; left + RackWidth < halfSpan - 0.5f; left += RackWidth + 0.3f) {
            for (float post : {left, left + RackWidth})
                Block({post - 0.02f, 0, 0.4f - distance}, {0.04f, 2.1f, 0.04f}, _steel);
            // Five shelves, from 0.15 to 1.95. The gap of 0.41 between boards takes the tallest
            // carton, 0.36.
            for (float shelf = 0.15f; shelf < 2; shelf += 0.45f) {
                Block({left, shelf - 0.04f, -distance}, {RackWidth, 0.04f, 0.42f}, _steel);
                // Stops 0.36 short of the rack's end, so even the widest carton, 0.34, stays on
                // the shelf. The step depends on the carton just placed and is therefore taken in
                // the body.
                for (float x = left + Between(0.04f, 0.2f); x < left + RackWidth - 0.36f;) {
                    const QVector3D size(Between(0.14f, 0.34f), Between(0.14f, 0.36f), Between(0.25f, 0.38f));
                    Block({x, shelf, -distance}, size, _cartons[_random.bounded(int(_cartons.size()))]);
                    x += size.x() + Between(0.02f, 0.16f);
                }
            }
        }
    }

    Scene& _scene;
    const Room _room;
    // The fixed seed gives the same model the same workshop on each run.
    QRandomGenerator _random{1};
    QMatrix4x4 _placement;
    int _bricks = 0;
    int _steel = 0;
    std::vector<int> _cartons;
};

} // namespace

// Call it once, after the model is loaded: a second call would measure the first room as part of
// the model.
void AddWorkshop(Scene& scene)
{
    Builder(scene).Build();
}

} // namespace TrackingTool
