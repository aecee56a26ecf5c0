"""Rewrites a PNG with one channel, which takes a quarter of the memory as a texture. The SVG renderer writes colour."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS_OF_COLOUR_TYPE = {0: 1, 2: 3, 6: 4}


def make_grey(path):
    """Keeps the first channel. A row's filter treats each channel on its own, so the rows need no decoding."""
    chunks = list(_chunks(path.read_bytes()))
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">II5B", chunks[0][1])
    if depth != 8 or interlace or colour_type not in CHANNELS_OF_COLOUR_TYPE:
        raise ValueError(f"{path} is not a plain 8-bit picture.")
    channels = CHANNELS_OF_COLOUR_TYPE[colour_type]
    stride = 1 + width * channels
    rows = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))
    grey = b"".join(rows[at:at + 1] + rows[at + 1:at + stride:channels] for at in range(0, len(rows), stride))
    path.write_bytes(SIGNATURE + _chunk(b"IHDR", struct.pack(">II5B", width, height, 8, 0, 0, 0, 0))
                     + _chunk(b"IDAT", zlib.compress(grey)) + _chunk(b"IEND", b""))


def _chunks(file):
    at = len(SIGNATURE)
    while at < len(file):
        length, kind = struct.unpack_from(">I4s", file, at)
        yield kind, file[at + 8:at + 8 + length]
        at += length + 12


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
