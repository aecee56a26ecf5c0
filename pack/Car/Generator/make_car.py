"""Makes the sample car: car.gltf and its textures, in the folder given."""

import sys
from pathlib import Path

import body
import cabin
import engine
import gltf
import shade
import wheel
from atlas import Atlas, render

# A soft patch under the whole car and a darker one under each tyre; the square covers 3.2 by 5.6 metres.
GROUND_SHADOW = """<filter id="wide" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="5 3"/></filter>
<filter id="close" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="1.6 1.2"/></filter>
<rect x="19" y="11" width="62" height="78" rx="10" opacity=".92" filter="url(#wide)"/>
<path d="M20 22h10v10H20zM70 22h10v10H70zM20 69h10v10H20zM70 69h10v10H70z" filter="url(#close)"/>"""

# A pin whose tip is the centre of the picture.
MARKER = """<path d="M50 50L38 27A14 14 0 1 1 62 27Z" fill="#35d0ba" stroke="#06231f" stroke-width="2"/>
<circle cx="50" cy="20" r="6" fill="#06231f"/>"""


def main(folder):
    textures = folder / "textures"
    textures.mkdir(parents=True, exist_ok=True)
    # The widths at which the drawings leave the least room unused without a side that is a power of two.
    sheets = [Atlas("body", 2064), Atlas("cabin", 1632), Atlas("engine", 1936)]
    shell, wheels = body.build(sheets[0]), wheel.build(sheets[0])
    inside, bay = cabin.build(sheets[1]), engine.build(sheets[2])
    shade.bake([inside, *bay, *(part for part in shell if part.name == "lining")])

    parts = [*shell, *wheels, inside, *bay]
    for sheet in sheets:
        sheet.write(textures)
    render(GROUND_SHADOW, (100, 100), 2.56, textures / "shadow.png")
    render(MARKER, (100, 100), 2.56, textures / "marker.png")
    gltf.write(parts, folder / "car.gltf")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
