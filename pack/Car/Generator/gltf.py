"""Writes parts as a glTF scene.

COLOR_0 is the finish's colour times the baked shade, with one minus its glow as alpha. TEXCOORD_1 is its metal and
gloss, which the car's shader multiplies by the metallic-gloss map.
"""

import json
import math
import struct

from geometry import sub

FLOAT, UNSIGNED_INT = 5126, 5125


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = bytearray(), [], []

    def add(self, rows, code="f"):
        width = len(rows[0])
        packed = struct.pack(f"<{len(rows) * width}{code}", *(value for row in rows for value in row))
        stored = struct.unpack(f"<{len(rows) * width}{code}", packed)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed
        self.accessors.append({
            "bufferView": len(self.views) - 1, "componentType": FLOAT if code == "f" else UNSIGNED_INT,
            "count": len(rows), "type": f"VEC{width}" if width > 1 else "SCALAR",
            "min": [min(stored[i::width]) for i in range(width)], "max": [max(stored[i::width]) for i in range(width)]})
        return len(self.accessors) - 1


def _primitive(part, buffer, material):
    vertices = part.vertices
    return {
        "attributes": {
            "POSITION": buffer.add([sub(v.position, part.hinge) for v in vertices]),
            "NORMAL": buffer.add([v.normal for v in vertices]),
            "TEXCOORD_0": buffer.add([(v.uv[0] / part.atlas.width, v.uv[1] / part.atlas.height) for v in vertices]),
            # Texture coordinates count downwards in glTF, and importers turn the second one over.
            "TEXCOORD_1": buffer.add([(v.finish.metal, 1 - v.finish.gloss * v.light) for v in vertices]),
            "COLOR_0": buffer.add([(*(c * v.light for c in v.finish.linear_colour()), 1 - v.finish.glow)
                                   for v in vertices]),
        },
        "indices": buffer.add([(index,) for index in part.indices], "I"),
        "material": material,
    }


def write(parts, path):
    sheets = list(dict.fromkeys(part.atlas.name for part in parts))
    materials = [{"name": name, "pbrMetallicRoughness": {"baseColorTexture": {"index": i}, "metallicFactor": 0.1,
                                                         "roughnessFactor": 0.5}} for i, name in enumerate(sheets)]
    materials.append({"name": "glass", "alphaMode": "BLEND",
                      "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0.5], "roughnessFactor": 0.05}})
    material_names = [material["name"] for material in materials]

    buffer, meshes, nodes, roots, node_of = _Buffer(), [], [], [], {}
    for part in parts:
        meshes.append({"name": part.name,
                       "primitives": [_primitive(part, buffer, material_names.index(part.material))]})
        origin = sub(part.hinge, part.parent.hinge) if part.parent else part.hinge
        for name, position, degrees in part.copies or [(part.name, origin, 0)]:
            half = math.radians(degrees) / 2
            (node_of[part.parent].setdefault("children", []) if part.parent else roots).append(len(nodes))
            node_of[part] = {"name": name, "mesh": len(meshes) - 1, "translation": position,
                             "rotation": [0, math.sin(half), 0, math.cos(half)]}
            nodes.append(node_of[part])

    binary = path.with_suffix(".bin")
    binary.write_bytes(buffer.data)
    path.write_text(json.dumps({
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": roots}], "nodes": nodes, "meshes": meshes,
        "materials": materials, "textures": [{"source": i} for i in range(len(sheets))],
        "images": [{"uri": f"textures/{name}-base.png"} for name in sheets],
        "accessors": buffer.accessors, "bufferViews": buffer.views,
        "buffers": [{"uri": binary.name, "byteLength": len(buffer.data)}]}, indent=1))
