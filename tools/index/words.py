"""Writes the manual's words, each with the number of documents that use it, for the assistant's page to weigh them.

It also checks that every chapter that an answer of the assistant names is a chapter of the manual."""

import argparse
import json
import re
import sys
import unicodedata
from collections import Counter
from pathlib import Path

# The same words as the assistant's page takes: Persian yeh and kaf, no vowel signs, and a word at least two long.
SPELLING = str.maketrans({"\u064a": "\u06cc", "\u0643": "\u06a9"})
CHAPTER = re.compile(r'^\s*chapter:\s*"([^"]*)"', re.MULTILINE)


def words_of(text):
    plain = "".join(c for c in text.lower().translate(SPELLING) if not unicodedata.category(c).startswith("M"))
    words = re.findall(r"[^\W_]+", plain)
    return {word for word in words if len(word) > 1}


def chapters_of(documents):
    """A chapter's title is that of its first document."""
    titles = {}
    for document in documents:
        if document["document-type"] == "ManualBook":
            titles.setdefault(document["document-name"], document["document-title"])
    return set(titles.values())


def unknown_chapters(answers, chapters):
    return [(answers[: found.start()].count("\n") + 1, found[1]) for found in CHAPTER.finditer(answers) if found[1] not in chapters]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("documents", type=Path, help="the index's documents, as JSON lines")
    parser.add_argument("answers", type=Path, help="the assistant's answers.js")
    parser.add_argument("target", type=Path, help="the file to write")
    arguments = parser.parse_args()

    documents = [json.loads(line) for line in arguments.documents.read_text(encoding="utf-8").splitlines() if line]
    answers = arguments.answers.read_text(encoding="utf-8")
    unknown = unknown_chapters(answers, chapters_of(documents))
    for line, chapter in unknown:
        print(f"{arguments.answers}:{line}: chapter: the manual has no chapter called '{chapter}'", file=sys.stderr)
    if unknown:
        sys.exit(1)

    uses = Counter(word for document in documents for word in words_of(f"{document['content-title']} {document['content']}"))
    table = json.dumps({"documents": len(documents), "uses": dict(sorted(uses.items()))}, ensure_ascii=False, indent=0)
    arguments.target.write_text(f'// Made with the search index.\n"use strict";\n\nconst MANUAL_WORDS = {table};\n', encoding="utf-8")


if __name__ == "__main__":
    main()
