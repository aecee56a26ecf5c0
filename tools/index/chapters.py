"""Cuts a chapter's page into its anchored sections."""

from dataclasses import dataclass
from html.parser import HTMLParser

HEADINGS = {"h1", "h2", "h3", "h4", "h5", "h6"}
UNSEEN = {"script", "style", "title", "nav"}
INLINE = {"a", "b", "bdi", "em", "i", "mark", "small", "span", "strong", "sub", "sup", "u"}


@dataclass
class Section:
    anchor: str
    heading: str = ""
    text: str = ""


class Chapter(HTMLParser):
    """A section runs from one numbered anchor to the next; its first heading names it."""

    def __init__(self):
        super().__init__()
        self.sections = [Section("")]
        self.unseen_depth = 0
        self.in_heading = False

    def handle_starttag(self, tag, attributes):
        anchor = dict(attributes).get("id") or ""
        if anchor.isdecimal():
            self.sections.append(Section(anchor))
        self.unseen_depth += tag in UNSEEN
        if tag in HEADINGS:
            self.in_heading = not self.sections[-1].heading
        self.end_word(tag)

    def handle_endtag(self, tag):
        self.unseen_depth -= tag in UNSEEN
        self.in_heading &= tag not in HEADINGS
        self.end_word(tag)

    def handle_data(self, data):
        if self.unseen_depth:
            return
        if self.in_heading:
            self.sections[-1].heading += data
        else:
            self.sections[-1].text += data

    def end_word(self, tag):
        if tag not in INLINE:
            self.handle_data(" ")


def sections_of(markup):
    """The sections that hold any text. What comes before the first anchor is one with an empty anchor."""
    chapter = Chapter()
    chapter.feed(markup)
    chapter.close()
    tidy = (Section(s.anchor, " ".join(s.heading.split()), " ".join(s.text.split())) for s in chapter.sections)
    return [section for section in tidy if section.heading or section.text]
