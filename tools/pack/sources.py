"""The source files of a pack, and what each becomes."""

from pathlib import PurePosixPath

# A voice-over in this folder has no source file: it is read aloud from the text of its item.
SPOKEN_FOLDER = "Audio/Spoken/"

# By folder and suffix, the suffix of what is made from a source; None for one that only feeds a generator.
GENERATED = {("Audio", ".txt"): ".ogg", ("Video", ".svg"): ".webm", ("Video", ".txt"): None}


def output_of(name):
    """The name in the built pack of the source `name`, or None."""
    path = PurePosixPath(name)
    if path.suffix in (".py", ".pyc") or path.name.startswith("."):
        return None
    suffix = GENERATED.get((path.parts[0], path.suffix), path.suffix)
    return None if suffix is None else str(path.with_suffix(suffix))


def made_by_tracking(names):
    """What the tracking tool makes of the descriptions in Targets/: a target of each, and the footage."""
    made = set()
    for name in names:
        path = PurePosixPath(name)
        if path.parent.as_posix() == "Targets" and path.suffix == ".json":
            made |= {"Targets/sample.webm", "Targets/sample.poses.json"} if path.stem == "sample" else {
                f"Targets/{path.stem}.target"}
    return made


class Sources:
    """A folder of pack sources. Names are relative to it and written with slashes. `made` names what other tools put
    into the built pack, and `inputs` the sources that only they read."""

    def __init__(self, root, made=(), inputs=()):
        self.root = root
        self.names = sorted(path.relative_to(root).as_posix() for path in root.rglob("*") if path.is_file())
        self.by_output = {output: name for name in self.names if name not in inputs and (output := output_of(name))}
        self.made = set(made) | made_by_tracking(self.names)

    def provides(self, output):
        return output in self.by_output or output in self.made

    def text(self, name):
        return (self.root / name).read_text(encoding="utf-8")
