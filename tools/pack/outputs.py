"""Brings the built pack up to date, touching only the files that this tool made."""

import hashlib
import json
import os
import shutil
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import animation
import media

# Remembers the digest that each output was made from. It is also the build system's stamp.
RECORD = ".made.json"


@dataclass
class Recipe:
    """How one file of the built pack is made, and a digest of all that it is made from."""

    origin: str
    digest: str
    make: Callable[[Path], None]


def digest_of(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def plan(sources, spoken):
    """The recipe of every output, by name. `spoken` holds the voice-overs that are read from their items."""
    encoders = digest_of(*(Path(module.__file__).read_bytes() for module in (animation, media)))

    def generated(origin, make, *texts):
        return Recipe(origin, digest_of(encoders, *texts), partial(make, *texts))

    recipes = {output: generated(speech.origin, media.make_speech, speech.text) for output, speech in spoken.items()}
    for output, name in sources.by_output.items():
        path = sources.root / name
        if output == name:
            recipes[output] = Recipe(name, digest_of(path.read_bytes()), partial(shutil.copyfile, path))
        elif output.endswith(".ogg"):
            recipes[output] = generated(name, media.make_speech, sources.text(name))
        else:
            script = name.removesuffix(".svg") + ".txt"
            narration = sources.text(script) if script in sources.names else ""
            recipes[output] = generated(name, media.make_video, sources.text(name), narration)
    return recipes


def read_record(target):
    try:
        return json.loads((target / RECORD).read_text())
    except (OSError, ValueError):
        return {}


def update(recipes, target):
    """Makes what is missing or out of date, removes what has lost its source, and returns the problems."""
    target.mkdir(parents=True, exist_ok=True)
    record = read_record(target)
    for stale in record.keys() - recipes.keys():
        (target / stale).unlink(missing_ok=True)
        del record[stale]

    def refresh(name):
        recipe, path = recipes[name], target / name
        if record.get(name) == recipe.digest and path.exists():
            return None
        record[name] = None
        try:
            path.parent.mkdir(parents=True, exist_ok=True)
            recipe.make(path)
        except (OSError, media.MediaError) as error:
            return f"{recipe.origin}: cannot make {name}: {error}"
        record[name] = recipe.digest
        return None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        videos_first = sorted(recipes, key=lambda name: not name.endswith(".webm"))
        problems = [problem for problem in pool.map(refresh, videos_first) if problem]
    (target / RECORD).write_text(json.dumps(record, indent=1, sort_keys=True))
    return problems
