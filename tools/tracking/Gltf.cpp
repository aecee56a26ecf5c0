/*
 * Loads a glTF model, as text or binary, into one Scene with all vertices in the same space.
 * Reader's constructor fetches the JSON and the buffers; Read then adds the materials and walks
 * the node tree, where AddPrimitive appends vertices and triangles to shared lists. Materials keep
 * the order of the file, since triangles refer to them by index. The stance names nodes to hide or
 * to turn on the way.
 */
#include "Json.h"
#include "Scene.h"

#include <QDir>
#include <QJsonDocument>
#include <QQuaternion>
#include <QUrl>
#include <QtEndian>

#include <numeric>

namespace TrackingTool {

namespace {

enum ComponentType { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
constexpr int Triangles = 4;

// Each missing channel falls back by itself, and a fourth one, alpha, is ignored.
QVector3D ColourOr(const QJsonValue& value, float fallback)
{
    return QVector3D(value[0].toDouble(fallback), value[1].toDouble(fallback), value[2].toDouble(fallback));
}

QMatrix4x4 LocalTransform(const QJsonValue& node)
{
    QMatrix4x4 transform;
    if (node["matrix"].isArray()) {
        // Both glTF and QMatrix4x4 store a matrix column by column, so the numbers go across in
        // order.
        for (int i = 0; i < 16; ++i)
            transform.data()[i] = node["matrix"][i].toDouble();
    }
    // Each step multiplies from the right, so a vertex is scaled first, then turned, then moved.
    if (node["translation"].isArray())
        transform.translate(ToVector(node["translation"]));
    // glTF puts the scalar part of a quaternion last, QQuaternion takes it first.
    if (const QJsonValue turn = node["rotation"]; turn.isArray())
        transform.rotate(QQuaternion(turn[3].toDouble(), turn[0].toDouble(), turn[1].toDouble(), turn[2].toDouble()));
    if (node["scale"].isArray())
        transform.scale(ToVector(node["scale"]));
    return transform;
}

/// Flattens a .gltf or .glb file into one scene.
class Reader {
public:
    Reader(const QString& path, const QJsonValue& stance) : _folder(QFileInfo(path).dir()), _stance(stance)
    {
        const QByteArray file = ReadFile(path);
        QByteArray binary;
        if (file.startsWith("glTF") && file.size() >= 20) {
            // A binary file has 12 bytes of header, then the length and type of the JSON chunk,
            // and its text from byte 20. The next chunk has 8 such bytes of its own: with 1000
            // bytes of JSON, the binary data starts at 1028.
            const qsizetype length = qFromLittleEndian<quint32>(file.constData() + 12);
            _root = QJsonDocument::fromJson(file.mid(20, length)).object();
            binary = file.mid(28 + length);
        } else {
            _root = ReadJson(path);
        }
        for (const QJsonValue& buffer : Root("buffers").toArray())
            _buffers.push_back(buffer["uri"].isString() ? Fetch(buffer["uri"].toString()) : binary);
    }

    // Callable on a temporary only, because it moves the scene out of the reader.
    Scene Read() &&
    {
        for (const QJsonValue& material : Root("materials").toArray())
            AddMaterial(material);
        // The plain material at the end serves primitives that name none.
        _scene.materials.emplace_back();
        for (const QJsonValue& node : Element("scenes", Root("scene").toInt())["nodes"].toArray())
            AddNode(Element("nodes", node), {}, 0);

        // Checked after the walk, which gathers the names. A misspelt name would otherwise change
        // nothing and go unnoticed. Nodes below a hidden one are not visited, so naming one of
        // them fails too.
        for (const QString& name : _stance["turn"].toObject().keys() + _stance["hide"].toVariant().toStringList()) {
            if (!_nodeNames.contains(name))
                Fail("the model has no node \"" + name + '"');
        }
        return std::move(_scene);
    }

private:
    QJsonValue Root(const QString& name) const { return _root[name]; }

    QJsonValue Element(const QString& list, const QJsonValue& index) const
    {
        // A missing index becomes -1, which no list has, so it fails like one out of range.
        const QJsonValue element = Root(list)[index.toInt(-1)];
        if (!element.isObject())
            Fail("the model refers to a missing entry of its " + list);
        return element;
    }

    QByteArray Fetch(const QString& uri) const
    {
        // Data held in the address itself follows the first comma as base64. Other addresses are
        // files relative to the model, with escapes such as %20 undone.
        if (uri.startsWith("data:"))
            return QByteArray::fromBase64(uri.section(',', 1).toLatin1());
        return ReadFile(_folder.filePath(QUrl::fromPercentEncoding(uri.toUtf8())));
    }

    QByteArray Bytes(const QJsonValue& view) const
    {
        // A missing offset counts as 0. The cut stops quietly at the end of the buffer, so Numbers
        // checks the length itself.
        return _buffers.at(view["buffer"].toInt()).mid(view["byteOffset"].toInt(), view["byteLength"].toInt());
    }

    /// The first `width` numbers of each element; whole numbers that stand for fractions come as those.
    std::vector<double> Numbers(const QJsonValue& index, int width) const
    {
        const QJsonValue accessor = Element("accessors", index);
        const QJsonValue view = Element("bufferViews", accessor["bufferView"]);
        const int type = accessor["componentType"].toInt();
        if (type != UnsignedByte && type != UnsignedShort && type != UnsignedInt && type != Float)
            Fail("the model holds numbers of an unsupported type");
        const qsizetype size = type == UnsignedByte ? 1 : type == UnsignedShort ? 2 : 4;
        // Without a stride the elements lie side by side. "VEC3" leaves "3" after its third
        // letter, so floats get 12 bytes; "SCALAR" leaves no number and counts as 1.
        const qsizetype stride =
            view["byteStride"].toInt(size * std::max(1, accessor["type"].toString().mid(3).toInt()));
        // The largest value of the type stands for 1: in unsigned bytes, 51 becomes 51 / 255 =
        // 0.2.
        const double unit = accessor["normalized"].toBool() ? std::exp2(8 * size) - 1 : 1;
        const qsizetype count = accessor["count"].toInt();
        const QByteArray bytes = Bytes(view).mid(accessor["byteOffset"].toInt());
        // Refuses elements narrower than the width asked for. The last element needs no padding
        // after it: ten of three floats at a stride of 16 take 9 * 16 + 12 = 156 bytes.
        if (stride < size * width || (count - 1) * stride + size * width > bytes.size())
            Fail("the model's data is cut short");

        std::vector<double> numbers;
        for (qsizetype i = 0; i < count * width; ++i) {
            // With a width of 3, number 7 is component 1 of element 2.
            const char* at = bytes.constData() + i / width * stride + i % width * size;
            numbers.push_back(type == Float           ? double(qFromLittleEndian<float>(at))
                              : type == UnsignedInt   ? qFromLittleEndian<quint32>(at)
                              : type == UnsignedShort ? qFromLittleEndian<quint16>(at)
                                                      : quint8(*at));
            numbers.back() /= unit;
        }
        return numbers;
    }

    Texture TextureOf(const QJsonValue& reference) const
    {
        if (reference.isUndefined())
            return {};
        const QJsonValue image = Element("images", Element("textures", reference["index"])["source"]);
        const QImage picture =
            QImage::fromData(image["uri"].isString() ? Fetch(image["uri"].toString())
                                                     : Bytes(Element("bufferViews", image["bufferView"])));
        if (picture.isNull())
            Fail("the model has an unreadable texture");
        return Texture(picture);
    }

    void AddMaterial(const QJsonValue& material)
    {
        const QJsonValue base = material["pbrMetallicRoughness"];
        _scene.materials.push_back({ColourOr(base["baseColorFactor"], 1), TextureOf(base["baseColorTexture"]),
                                    ColourOr(material["emissiveFactor"], 0), TextureOf(material["emissiveTexture"]),
                                    float(base["roughnessFactor"].toDouble(1))});
    }

    void AddNode(const QJsonValue& node, QMatrix4x4 transform, int depth)
    {
        // A way down a tree cannot be longer than its number of nodes, so a deeper one has come
        // round in a circle.
        if (depth > Root("nodes").toArray().size())
            Fail("the model's nodes form a loop");
        const QString name = node["name"].toString();
        // Noted before the test for hiding, so that Read finds the names of hidden nodes as well.
        _nodeNames.append(name);
        // Returning here leaves out the node's children too.
        if (_stance["hide"].toArray().contains(name))
            return;
        transform *= LocalTransform(node);
        // Applied after the node's own transform, so the axis is in the node's coordinates, the
        // turn is about its origin, and its children turn with it.
        if (const QJsonValue turn = _stance["turn"][name]; turn.isObject())
            transform.rotate(Field(turn, "degrees").toDouble(), ToVector(Field(turn, "axis")));

        if (!node["mesh"].isUndefined()) {
            for (const QJsonValue& primitive : Element("meshes", node["mesh"])["primitives"].toArray())
                AddPrimitive(primitive, transform);
        }
        for (const QJsonValue& child : node["children"].toArray())
            AddNode(Element("nodes", child), transform, depth + 1);
    }

    void AddPrimitive(const QJsonValue& primitive, const QMatrix4x4& transform)
    {
        // The 0 stands in for no material: looking up its members yields nothing, so it is neither
        // blended nor two-sided.
        const QJsonValue material = primitive["material"].isDouble() ? Element("materials", primitive["material"]) : 0;
        if (primitive["mode"].toInt(Triangles) != Triangles || material["alphaMode"] == "BLEND")
            return;
        const QJsonValue attributes = primitive["attributes"];
        const std::vector<double> positions = Numbers(attributes["POSITION"], 3);
        const size_t count = positions.size() / 3;
        // Fills a missing or short attribute up to one entry a vertex, so that the loop below can
        // read all lists alike. Tints default to 1, which leaves colours as they are.
        const auto optional = [&](const char* name, int width, double fallback = 0) {
            auto numbers = attributes[name].isDouble() ? Numbers(attributes[name], width) : std::vector<double>();
            numbers.resize(count * width, fallback);
            return numbers;
        };
        const std::vector<double> normals = optional("NORMAL", 3);
        const std::vector<double> uvs = optional("TEXCOORD_0", 2);
        const std::vector<double> tints = optional("COLOR_0", 3, 1);
        // Without indices, the vertices are taken in order, three to a triangle.
        std::vector<double> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive["indices"].isDouble())
            indices = Numbers(primitive["indices"], 1);
        // Written as a negation so that it also catches an index that is not a number, for which
        // both comparisons are false.
        if (std::ranges::any_of(indices, [&](double index) { return !(index >= 0 && index < count); }))
            Fail("the model refers to a missing vertex");

        // Indices count from 0 in each primitive, so they are shifted past the vertices already in
        // the scene.
        const quint32 first = _scene.mesh.vertices.size();
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling.
        const QMatrix4x4 normalTransform(transform.normalMatrix());
        for (size_t i = 0; i < count; ++i) {
            const auto vector = [i](const auto& list) {
                return QVector3D(list[3 * i], list[3 * i + 1], list[3 * i + 2]);
            };
            _scene.mesh.vertices.push_back(transform.map(vector(positions)));
            _scene.normals.push_back(normalTransform.mapVector(vector(normals)).normalized());
            _scene.tints.push_back(vector(tints));
            _scene.uvs.emplace_back(uvs[2 * i], uvs[2 * i + 1]);
        }
        // A mirroring transform reverses the winding. Swapping two corners makes the outside
        // counter-clockwise again, and a two-sided surface gets a triangle for each side.
        const bool isMirrored = transform.determinant() < 0;
        const bool isTwoSided = material["doubleSided"].toBool();
        // One or two indices left over at the end form no triangle and are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const quint32 a = first + indices[i], b = first + indices[i + 1], c = first + indices[i + 2];
            if (isTwoSided || !isMirrored)
                _scene.mesh.triangles.push_back({a, b, c});
            if (isTwoSided || isMirrored)
                _scene.mesh.triangles.push_back({a, c, b});
        }
        // Growing the list to the number of triangles gives this material to the new ones only, so
        // it must come after they are added.
        _scene.materialOf.resize(_scene.mesh.triangles.size(),
                                 primitive["material"].toInt(_scene.materials.size() - 1));
    }

    QDir _folder;
    QJsonValue _root;
    const QJsonValue _stance;
    std::vector<QByteArray> _buffers;
    // Names of the nodes reached so far, hidden ones included.
    QStringList _nodeNames;
    Scene _scene;
};

} // namespace

Scene LoadModel(const QString& path, const QJsonValue& stance)
{
    return Reader(path, stance).Read();
}

} // namespace TrackingTool
