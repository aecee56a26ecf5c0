"""What a check of the pack finds, and the place in a file that a finding belongs to."""

from dataclasses import dataclass, field

from sources import Sources


@dataclass
class Speech:
    """A text to be read aloud, and the file it comes from."""

    origin: str
    text: str


@dataclass
class Findings:
    problems: list[str] = field(default_factory=list)
    spoken: dict[str, Speech] = field(default_factory=dict)


@dataclass(frozen=True)
class Place:
    """A field of a source file. `place / "contents" / 2` is a field below it."""

    sources: Sources
    findings: Findings
    file: str
    field: str = ""

    def __truediv__(self, key):
        step = f"[{key}]" if isinstance(key, int) else f".{key}"
        return Place(self.sources, self.findings, self.file, (self.field + step).removeprefix("."))

    def report(self, message):
        self.findings.problems.append(": ".join(filter(None, (self.file, self.field, message))))

    def require(self, output):
        """Reports a reference to a file that the built pack will not have."""
        found = self.sources.provides(output)
        if not found:
            self.report(f"{output} is not in the pack")
        return found
