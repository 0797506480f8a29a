"""Words on pictures, drawn as vector outlines taken straight from the packaged font files.

Drawing glyph outlines (instead of asking the system for a font by name) makes the pictures
depend on exactly the font files the game ships, and lets captions be stroked and filled like any
other shape. A FaceChain picks, per character, the first face that has a glyph for it: the Latin
face first, then the language's own face of the CJK collection (Korean forms for Korean, Japanese
forms for Japanese; the Japanese face serves English). Both are bold, so the scripts match.
"""
import os
import subprocess

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTCollection, TTFont


class Face:
    """One TrueType face: its character map, outlines and vertical metrics."""

    def __init__(self, path, index=0):
        if path.lower().endswith(".ttc"):
            self.font = TTCollection(path, lazy=True).fonts[index]
        else:
            self.font = TTFont(path, lazy=True)
        self.path = path
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.upem = self.font["head"].unitsPerEm
        hhea = self.font["hhea"]
        self.ascent = hhea.ascent / self.upem
        self.descent = -hhea.descent / self.upem
        os2 = self.font["OS/2"]
        cap = getattr(os2, "sCapHeight", 0) or int(self.upem * 0.7)
        self.cap_height = cap / self.upem

    def has(self, ch):
        return ord(ch) in self.cmap

    def advance(self, ch):
        """Advance of a character in ems."""
        return self.glyphs[self.cmap[ord(ch)]].width / self.upem

    def draw(self, ctx, ch, x, y, size):
        """Adds the character's outline with its origin on the baseline at (x, y)."""
        pen = _CairoPen(self.glyphs, ctx, x, y, size / self.upem)
        self.glyphs[self.cmap[ord(ch)]].draw(pen)


class _CairoPen(BasePen):
    def __init__(self, glyph_set, ctx, x, y, scale):
        super().__init__(glyph_set)
        self.ctx, self.x, self.y, self.s = ctx, x, y, scale
        self.current = (0, 0)

    def _p(self, pt):
        return (self.x + pt[0] * self.s, self.y - pt[1] * self.s)

    def _moveTo(self, pt):
        self.ctx.move_to(*self._p(pt))
        self.current = pt

    def _lineTo(self, pt):
        self.ctx.line_to(*self._p(pt))
        self.current = pt

    def _curveToOne(self, p1, p2, p3):
        self.ctx.curve_to(*self._p(p1), *self._p(p2), *self._p(p3))
        self.current = p3

    def _qCurveToOne(self, p1, p2):
        p0 = self.current
        c1 = (p0[0] + 2 / 3 * (p1[0] - p0[0]), p0[1] + 2 / 3 * (p1[1] - p0[1]))
        c2 = (p2[0] + 2 / 3 * (p1[0] - p2[0]), p2[1] + 2 / 3 * (p1[1] - p2[1]))
        self._curveToOne(c1, c2, p2)

    def _closePath(self):
        self.ctx.close_path()


class FaceChain:
    """Faces tried in order for each character; the first face is the one whose metrics lay out
    the line."""

    def __init__(self, faces):
        self.faces = faces
        self.main = faces[0]

    def has(self, ch):
        return any(face.has(ch) for face in self.faces)

    def face_for(self, ch):
        for face in self.faces:
            if face.has(ch):
                return face
        raise ValueError("no packaged font has a glyph for %r (U+%04X)" % (ch, ord(ch)))

    def width(self, text, size, tracking=0.0):
        if not text:
            return 0.0
        return sum(self.face_for(ch).advance(ch) * size for ch in text) + tracking * size * (len(text) - 1)

    def path(self, text, x, baseline, size, tracking=0.0):
        """A path builder for one line of text starting at x on the baseline."""
        def build(ctx):
            pen_x = x
            for ch in text:
                face = self.face_for(ch)
                face.draw(ctx, ch, pen_x, baseline, size)
                pen_x += face.advance(ch) * size + tracking * size
        return build


_faces = {}

# The region tag of the CJK collection's face each language is set in.
REGIONS = {"kor": "KR", "jpn": "JP"}
DEFAULT_REGION = "JP"


def face(path, index=0):
    if (path, index) not in _faces:
        _faces[(path, index)] = Face(path, index)
    return _faces[(path, index)]


def regional_index(path, lang):
    """The index, in a font collection, of the face made for the language's region (its family
    name ends with the region tag, "Noto Sans CJK JP"); 0 for a single-face file."""
    if not path.lower().endswith(".ttc"):
        return 0
    region = REGIONS.get(lang, DEFAULT_REGION)
    for index, font in enumerate(TTCollection(path, lazy=True).fonts):
        family = font["name"].getDebugName(1) or ""
        if family.endswith(" " + region) and "Mono" not in family:
            return index
    raise ValueError("%s has no face for the region %s" % (path, region))


def regional_face(path, lang):
    return face(path, regional_index(path, lang))


_language = None


def use_language(lang):
    """Sets the language whose words are drawn next (None: words of no language)."""
    global _language
    _language = lang


def chain(lang=None):
    """The chain of the packaged fonts for a language (by default the one set by use_language),
    found through QV_FONT_LATIN and QV_FONT_CJK_BOLD (set by the renderer from its command line)."""
    latin = os.environ.get("QV_FONT_LATIN")
    cjk = os.environ.get("QV_FONT_CJK_BOLD")
    if not latin or not cjk:
        raise RuntimeError("QV_FONT_LATIN and QV_FONT_CJK_BOLD must name the packaged font files")
    return FaceChain([face(latin), regional_face(cjk, lang or _language)])


class Line:
    """One line of text placed in a box: fitted to a width, centred or aligned."""

    def __init__(self, text, size, max_width=None, tracking=0.0, fonts=None):
        self.fonts = fonts or chain()
        self.text = text
        self.tracking = tracking
        self.size = size
        if max_width is not None:
            w = self.fonts.width(text, size, tracking)
            if w > max_width:
                self.size = size * max_width / w
        self.width = self.fonts.width(text, self.size, tracking)
        self.cap = self.fonts.main.cap_height * self.size

    def path_centred(self, cx, cy):
        """The line centred on (cx, cy), measured by the Latin capital height so words of every
        script sit at the same optical middle."""
        return self.fonts.path(self.text, cx - self.width / 2, cy + self.cap / 2, self.size, self.tracking)



def wrap(text, size, max_width, fonts=None, lang=None):
    """Splits text into lines no wider than max_width where the line-breaking rules of the
    language (by default the one set by use_language) allow, exactly as the game's labels break
    their text: the engine's own line breaking answers, run as the linebreak tool that
    QV_LINEBREAK names (set by the renderer from its command line)."""
    lang = lang or _language or "eng"
    fonts = fonts or chain(lang)
    lines = []
    for paragraph in text.replace("\t", " ").split("\n"):
        if not paragraph:
            lines.append("")
            continue
        advances = ",".join("%.4f" % (fonts.face_for(ch).advance(ch) * size) for ch in paragraph)
        lines.extend(_line_breaker().ask("%s\t%.4f\t%s\t%s" % (lang, max_width, advances, paragraph)).split("\t"))
    return lines


class _LineBreaker:
    """One running linebreak tool, asked one paragraph at a time."""

    def __init__(self, tool):
        self.process = subprocess.Popen([tool], stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")

    def ask(self, request):
        self.process.stdin.write(request + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer.endswith("\n"):
            raise RuntimeError("the linebreak tool stopped (status %s) on: %s" % (self.process.poll(), request))
        return answer[:-1]


_breaker = None


def _line_breaker():
    global _breaker
    if _breaker is None:
        tool = os.environ.get("QV_LINEBREAK")
        if not tool:
            raise RuntimeError("QV_LINEBREAK must name the linebreak tool (build the linebreak target)")
        _breaker = _LineBreaker(tool)
    return _breaker
