#!/usr/bin/env python3
"""Makes a search benchmark of Persian text written outside this project: ./persian-help.py FOLDER

Takes two Debian packages by name: the desktop's help (gnome-user-docs), whose Persian pages each say in a line what
they help with, and the Debian administrator's handbook (debian-handbook), whose Persian sections stand beside them as
other documents. Writes FOLDER/documents.jsonl (name, title, content) and FOLDER/queries.jsonl (query, name): each
query is a help page's own line about itself, which the page's text does not hold, and its answer is that page.
"""

import html.parser
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

MALLARD = "{http://projectmallard.org/1.0/}"
HEADINGS = {"h1", "h2", "h3", "h4"}
SKIPPED = {"script", "style", "head"}


def is_persian(text):
    return len(re.findall(r"[\u0600-\u06ff]", text)) > max(20, len(re.findall(r"[A-Za-z]", text)))


def plain(text):
    return " ".join(text.split())


def unpack(package, folder):
    """The files of `package`, as Debian ships it, under `folder`."""
    subprocess.run(["apt-get", "download", "-q", package], cwd=folder, check=True, stdout=subprocess.DEVNULL)
    (deb,) = pathlib.Path(folder).glob(package + "_*.deb")
    subprocess.run(["dpkg-deb", "-x", str(deb), folder], check=True)
    return pathlib.Path(folder)


def help_pages(root):
    for path in sorted((root / "usr/share/help/fa/gnome-help").glob("*.page")):
        page = ElementTree.parse(path).getroot()
        desc = page.find(f"{MALLARD}info/{MALLARD}desc")
        title = page.find(f"{MALLARD}title")
        body = " ".join("".join(part.itertext()) for part in page if part.tag not in (f"{MALLARD}info", f"{MALLARD}title"))
        yield (
            "help/" + path.stem,
            plain("".join(title.itertext())) if title is not None else "",
            plain(body),
            plain("".join(desc.itertext())) if desc is not None else "",
        )


class Sections(html.parser.HTMLParser):
    """A page cut at its headings: one (heading, text) for each."""

    def __init__(self):
        super().__init__()
        self.sections = [["", []]]
        self._skipping = 0
        self._heading = None

    def handle_starttag(self, tag, attrs):
        if tag in SKIPPED:
            self._skipping += 1
        elif tag in HEADINGS:
            self._heading = []

    def handle_endtag(self, tag):
        if tag in SKIPPED:
            self._skipping -= 1
        elif tag in HEADINGS and self._heading is not None:
            self.sections.append([plain("".join(self._heading)), []])
            self._heading = None

    def handle_data(self, data):
        if self._skipping:
            return
        (self._heading if self._heading is not None else self.sections[-1][1]).append(data)


def handbook_sections(root):
    for path in sorted((root / "usr/share/doc/debian-handbook/html/fa-IR").glob("*.html")):
        parser = Sections()
        parser.feed(path.read_text(encoding="utf-8"))
        for number, (heading, texts) in enumerate(parser.sections):
            yield f"handbook/{path.stem}#{number}", heading, plain(" ".join(texts))


def main(folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    documents, queries = [], []
    with tempfile.TemporaryDirectory() as help_folder, tempfile.TemporaryDirectory() as book_folder:
        for name, title, content, desc in help_pages(unpack("gnome-user-docs", help_folder)):
            if is_persian(content):
                documents.append({"name": name, "title": title, "content": content})
                if is_persian(desc):
                    queries.append({"query": desc, "name": name})
        for name, title, content in handbook_sections(unpack("debian-handbook", book_folder)):
            if is_persian(content):
                documents.append({"name": name, "title": title, "content": content})
    for file, lines in (("documents.jsonl", documents), ("queries.jsonl", queries)):
        with open(folder / file, "w", encoding="utf-8") as out:
            for line in lines:
                out.write(json.dumps(line, ensure_ascii=False) + "\n")
    print(f"{len(documents)} documents, {len(queries)} queries in {folder}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[0])
    main(sys.argv[1])
