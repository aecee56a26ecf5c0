"""Reads a glTF 2 file as the converter and the tracking tool would, and finds what would make either of them fail."""

import json
import math
import os
import struct
from dataclasses import dataclass, field
from pathlib import Path
from urllib.parse import unquote

GLB_MAGIC, JSON_CHUNK, BIN_CHUNK = b"glTF", 0x4E4F534A, 0x004E4942
TRIANGLES, TRIANGLE_STRIP, TRIANGLE_FAN = 4, 5, 6
COMPONENT_SIZES = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}
TYPE_WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}
TEXTURE_SLOTS = (("pbrMetallicRoughness", "baseColorTexture"), ("pbrMetallicRoughness", "metallicRoughnessTexture"),
                 ("normalTexture",), ("occlusionTexture",), ("emissiveTexture",))


class Malformed(Exception):
    """A fault of the file, with the field that holds it."""

    def __init__(self, where, message):
        super().__init__(f"{where}: {message}" if where else message)


@dataclass
class Model:
    path: Path
    document: dict
    binary: bytes | None = None
    files: list[Path] = field(default_factory=list)

    def section(self, name):
        value = self.document.get(name, [])
        if not isinstance(value, list):
            raise Malformed(name, "is not a list")
        return value


def read(path):
    """The file's JSON and, for a binary file, its buffer. Every fault raises Malformed."""
    data = path.read_bytes()
    binary = None
    if data.startswith(GLB_MAGIC):
        if len(data) < 20:
            raise Malformed("", "the binary file is cut short")
        version, length = struct.unpack_from("<II", data, 4)
        if version != 2:
            raise Malformed("", f"is a binary glTF of version {version}, not 2")
        chunks, offset = {}, 12
        while offset + 8 <= min(length, len(data)):
            size, kind = struct.unpack_from("<II", data, offset)
            chunks.setdefault(kind, data[offset + 8:offset + 8 + size])
            offset += 8 + size + (-size % 4)
        if JSON_CHUNK not in chunks:
            raise Malformed("", "the binary file has no JSON chunk")
        text, binary = chunks[JSON_CHUNK], chunks.get(BIN_CHUNK)
    else:
        text = data
    try:
        document = json.loads(text.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as error:
        raise Malformed("", f"is not JSON: {error}") from None
    if not isinstance(document, dict):
        raise Malformed("", "is not a glTF object")
    model = Model(path, document, binary)
    try:
        _check(model)
    except (AttributeError, TypeError, KeyError, IndexError) as error:
        raise Malformed("", f"a field has the wrong type or is missing: {error}") from None
    return model


def _index(model, where, value, section):
    items = model.section(section)
    if not isinstance(value, int) or isinstance(value, bool) or not 0 <= value < len(items):
        raise Malformed(where, f"{value!r} is not one of the {len(items)} {section}")
    return items[value]


def _file(model, where, uri):
    if not isinstance(uri, str):
        raise Malformed(where, "is not a text")
    if uri.startswith("data:"):
        return None
    # The converter copies what a model names, so nothing outside the model's own folder may be named.
    relative = Path(unquote(uri))
    if ":" in uri.split("/")[0] or relative.is_absolute() or ".." in relative.parts:
        raise Malformed(where, f"{uri} is outside the model's folder")
    path = model.path.parent / relative
    if not path.is_file():
        raise Malformed(where, f"{uri} is not beside the model")
    model.files.append(path)
    return path


def _check(model):
    version = model.document.get("asset", {}).get("version") if isinstance(model.document.get("asset"), dict) else None
    if not isinstance(version, str) or not version.startswith("2."):
        raise Malformed("asset.version", f"{version!r}: only glTF 2 is read")

    lengths = []
    for i, buffer in enumerate(model.section("buffers")):
        where = f"buffers[{i}]"
        if "uri" in buffer:
            path = _file(model, f"{where}.uri", buffer["uri"])
            have = path.stat().st_size if path else math.inf
        else:
            have = len(model.binary) if i == 0 and model.binary is not None else 0
        if not have >= buffer.get("byteLength", 0):
            raise Malformed(f"{where}.byteLength", f"{buffer.get('byteLength')} bytes, but there are only {have}")
        lengths.append(buffer.get("byteLength", 0))
    for i, view in enumerate(model.section("bufferViews")):
        _index(model, f"bufferViews[{i}].buffer", view.get("buffer"), "buffers")
        if view.get("byteOffset", 0) + view.get("byteLength", 0) > lengths[view["buffer"]]:
            raise Malformed(f"bufferViews[{i}]", "reaches past the end of its buffer")
    for i, accessor in enumerate(model.section("accessors")):
        where = f"accessors[{i}]"
        if accessor.get("componentType") not in COMPONENT_SIZES or accessor.get("type") not in TYPE_WIDTHS:
            raise Malformed(where, "has an unknown componentType or type")
        if "bufferView" in accessor:
            view = _index(model, f"{where}.bufferView", accessor["bufferView"], "bufferViews")
            element = COMPONENT_SIZES[accessor["componentType"]] * TYPE_WIDTHS[accessor["type"]]
            stride = view.get("byteStride", element)
            end = accessor.get("byteOffset", 0) + max(0, accessor.get("count", 0) - 1) * stride + element
            if end > view.get("byteLength", 0):
                raise Malformed(where, "reaches past the end of its bufferView")
    for i, image in enumerate(model.section("images")):
        if "uri" in image:
            _file(model, f"images[{i}].uri", image["uri"])
        else:
            _index(model, f"images[{i}].bufferView", image.get("bufferView"), "bufferViews")
    for i, texture in enumerate(model.section("textures")):
        if "source" in texture:
            _index(model, f"textures[{i}].source", texture["source"], "images")
    for i, material in enumerate(model.section("materials")):
        for slot in TEXTURE_SLOTS:
            reference = material
            for key in slot:
                reference = reference.get(key, {}) if isinstance(reference, dict) else {}
            if "index" in reference:
                _index(model, f"materials[{i}].{'.'.join(slot)}.index", reference["index"], "textures")
    for i, mesh in enumerate(model.section("meshes")):
        for j, primitive in enumerate(mesh.get("primitives", [])):
            where = f"meshes[{i}].primitives[{j}]"
            if "POSITION" not in primitive.get("attributes", {}):
                raise Malformed(f"{where}.attributes", "has no POSITION")
            for name, accessor in primitive["attributes"].items():
                _index(model, f"{where}.attributes.{name}", accessor, "accessors")
            for key, section in (("indices", "accessors"), ("material", "materials")):
                if key in primitive:
                    _index(model, f"{where}.{key}", primitive[key], section)
    for i, node in enumerate(model.section("nodes")):
        if "mesh" in node:
            _index(model, f"nodes[{i}].mesh", node["mesh"], "meshes")
        for j, child in enumerate(node.get("children", [])):
            _index(model, f"nodes[{i}].children[{j}]", child, "nodes")
    if not model.section("scenes"):
        raise Malformed("scenes", "there is no scene")
    scene = _index(model, "scene", model.document.get("scene", 0), "scenes")
    for j, root in enumerate(scene.get("nodes", [])):
        _index(model, f"scenes[{model.document.get('scene', 0)}].nodes[{j}]", root, "nodes")
    instances(model)


def instances(model):
    """The index of every node of the shown scene, once for each time that it is drawn."""
    nodes, found = model.section("nodes"), []

    def visit(index, path):
        if index in path:
            raise Malformed(f"nodes[{index}].children", "the nodes form a loop")
        found.append(index)
        for child in nodes[index].get("children", []):
            visit(child, (*path, index))

    for root in model.section("scenes")[model.document.get("scene", 0)].get("nodes", []):
        visit(root, ())
    return found


def triangles(model):
    """How many triangles the shown scene draws."""
    accessors, meshes, nodes, total = model.section("accessors"), model.section("meshes"), model.section("nodes"), 0
    for node in instances(model):
        for primitive in meshes[nodes[node]["mesh"]].get("primitives", []) if "mesh" in nodes[node] else ():
            mode = primitive.get("mode", TRIANGLES)
            count = accessors[primitive.get("indices", primitive["attributes"]["POSITION"])].get("count", 0)
            if mode == TRIANGLES:
                total += count // 3
            elif mode in (TRIANGLE_STRIP, TRIANGLE_FAN):
                total += max(0, count - 2)
    return total


def quaternion(degrees):
    """The turn of Euler angles about X, Y and Z as a quaternion x, y, z, w, in the order that Qt applies them: Z, then
    X, then Y."""
    pitch, yaw, roll = (math.radians(angle) / 2 for angle in degrees)
    c1, s1, c2, s2, c3, s3 = math.cos(yaw), math.sin(yaw), math.cos(roll), math.sin(roll), math.cos(pitch), math.sin(pitch)
    return [c1 * c2 * s3 + s1 * s2 * c3, s1 * c2 * c3 - c1 * s2 * s3, c1 * s2 * c3 - s1 * c2 * s3,
            c1 * c2 * c3 + s1 * s2 * s3]


def _product(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def _transform(node):
    """A node's matrix, as rows."""
    if "matrix" in node:
        m = node["matrix"]
        return [[m[column * 4 + row] for column in range(4)] for row in range(4)]
    x, y, z, w = node.get("rotation", [0, 0, 0, 1])
    sx, sy, sz = node.get("scale", [1, 1, 1])
    tx, ty, tz = node.get("translation", [0, 0, 0])
    turn = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    return [[turn[row][0] * sx, turn[row][1] * sy, turn[row][2] * sz, (tx, ty, tz)[row]] for row in range(3)] + [
        [0, 0, 0, 1]]


def size(model, place):
    """The sides of the box round what the shown scene draws, once placed, in the order x, y, z; None when the file
    gives no bounds for its positions."""
    accessors, meshes, nodes = model.section("accessors"), model.section("meshes"), model.section("nodes")
    low, high = [math.inf] * 3, [-math.inf] * 3
    scale, turn, position = place
    root = _transform({"scale": [scale] * 3, "rotation": quaternion(turn), "translation": position})

    def visit(index, above):
        matrix = _product(above, _transform(nodes[index]))
        for primitive in meshes[nodes[index]["mesh"]].get("primitives", []) if "mesh" in nodes[index] else ():
            bounds = accessors[primitive["attributes"]["POSITION"]]
            if "min" not in bounds or "max" not in bounds:
                raise LookupError
            for corner in ((x, y, z) for x in (bounds["min"][0], bounds["max"][0])
                           for y in (bounds["min"][1], bounds["max"][1]) for z in (bounds["min"][2], bounds["max"][2])):
                for axis in range(3):
                    value = sum(matrix[axis][k] * corner[k] for k in range(3)) + matrix[axis][3]
                    low[axis], high[axis] = min(low[axis], value), max(high[axis], value)
        for child in nodes[index].get("children", []):
            visit(child, matrix)

    try:
        for index in model.section("scenes")[model.document.get("scene", 0)].get("nodes", []):
            visit(index, root)
    except LookupError:
        return None
    return [high[axis] - low[axis] for axis in range(3)] if high[0] >= low[0] else [0, 0, 0]


def combined(models, placements, folder):
    """One glTF document that shows all of `models`, each under a node of its placement (a scale, a turn in Euler
    degrees, then a position), with its files named from `folder`. A binary file's buffer is written beside it."""
    result = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
    sections = ("nodes", "meshes", "materials", "textures", "images", "samplers", "accessors", "bufferViews", "buffers")
    for number, (model, (scale, turn, position)) in enumerate(zip(models, placements)):
        offsets = {name: len(result.setdefault(name, [])) for name in sections}
        document = json.loads(json.dumps(model.document))
        for i, buffer in enumerate(document.get("buffers", [])):
            if "uri" not in buffer and i == 0 and model.binary is not None:
                written = folder / f"{model.path.stem}-{number}.bin"
                written.write_bytes(model.binary)
                buffer["uri"] = written.name
            elif not buffer.get("uri", "data:").startswith("data:"):
                buffer["uri"] = _relative(model.path.parent / unquote(buffer["uri"]), folder)
        for image in document.get("images", []):
            if not image.get("uri", "data:").startswith("data:"):
                image["uri"] = _relative(model.path.parent / unquote(image["uri"]), folder)

        def shift(item, key, section):
            if key in item:
                item[key] += offsets[section]

        for node in document.get("nodes", []):
            shift(node, "mesh", "meshes")
            if "children" in node:
                node["children"] = [child + offsets["nodes"] for child in node["children"]]
            node.pop("skin", None)
            node.pop("camera", None)
        for mesh in document.get("meshes", []):
            for primitive in mesh.get("primitives", []):
                primitive["attributes"] = {name: index + offsets["accessors"]
                                           for name, index in primitive["attributes"].items()}
                shift(primitive, "indices", "accessors")
                shift(primitive, "material", "materials")
                primitive.pop("targets", None)
        for material in document.get("materials", []):
            for slot in TEXTURE_SLOTS:
                reference = material
                for key in slot:
                    reference = reference.get(key, {}) if isinstance(reference, dict) else {}
                shift(reference, "index", "textures")
        for texture in document.get("textures", []):
            shift(texture, "source", "images")
            shift(texture, "sampler", "samplers")
        for image in document.get("images", []):
            shift(image, "bufferView", "bufferViews")
        for accessor in document.get("accessors", []):
            shift(accessor, "bufferView", "bufferViews")
            accessor.pop("sparse", None)
        for view in document.get("bufferViews", []):
            shift(view, "buffer", "buffers")
        for name in sections:
            result[name] += document.get(name, [])

        roots = [root + offsets["nodes"] for root in document["scenes"][document.get("scene", 0)].get("nodes", [])]
        if scale == 1 and not any(turn) and not any(position) and len(models) == 1:
            result["scenes"][0]["nodes"] += roots
        else:
            # Added last, so that the model's own nodes keep their numbers and the converter's names for them.
            result["nodes"].append({"name": f"{model.path.stem}-placement", "scale": [scale] * 3,
                                    "rotation": quaternion(turn), "translation": position, "children": roots})
            result["scenes"][0]["nodes"].append(len(result["nodes"]) - 1)
    for name in sections:
        if not result[name]:
            del result[name]
    return result


def _relative(path, folder):
    return Path(os.path.relpath(path.resolve(), folder.resolve())).as_posix()
