"""Checks that the links, pictures and anchors of HTML pages exist inside the pack."""

import posixpath
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit


class Page(HTMLParser):
    """The anchors and the outgoing addresses of one page."""

    def __init__(self, markup):
        super().__init__()
        self.anchors = []
        self.addresses = []
        self.feed(markup)

    def handle_starttag(self, tag, attributes):
        for name, value in attributes:
            if name == "id":
                self.anchors.append(value)
            elif name in ("src", "href"):
                self.addresses.append((f"line {self.getpos()[0]}, <{tag} {name}>", value or ""))


def require_anchor(place, page, anchor):
    markup = (place.sources.root / page).read_text(encoding="utf-8", errors="replace")
    if anchor and anchor not in Page(markup).anchors:
        place.report(f"{page} has no anchor '{anchor}'")


def check(place, markup, made_elsewhere):
    page = Page(markup)
    for anchor in sorted({anchor for anchor in page.anchors if page.anchors.count(anchor) > 1}):
        (place / "id").report(f"'{anchor}' is used more than once")
    for field, address in page.addresses:
        url = urlsplit(address)
        if url.scheme == "data":
            continue
        if url.scheme or url.netloc:
            (place / field).report(f"{address} is outside the pack")
            continue
        target = posixpath.normpath(posixpath.join(posixpath.dirname(place.file), unquote(url.path)))
        target = target if url.path else place.file
        if not made_elsewhere(target) and (place / field).require(target) and target.endswith(".html"):
            require_anchor(place / field, target, unquote(url.fragment))
