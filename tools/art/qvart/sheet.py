"""A sheet: one source file under Art/pictures/ and the pictures it draws.

A sheet source makes one `Sheet` named `sheet` and decorates its drawing functions with it.

A sheet declares each picture with its file name, its size in points and a line on what it
shows and where it is used; the renderer draws every picture of a sheet at both resolutions.
Pictures that carry words are declared with `worded` and their words in each language; they are
written only into the language folders, never into the shared resolution folders (a shared copy
would be found first and hide the translations).
"""
import os
import re

LANGUAGES = ("eng", "kor", "jpn")
# Resolution folders and their pixels per point.
RESOLUTIONS = (("iphonehd", 1), ("ipad", 2))

_NAME = re.compile(r"^[a-z0-9_\-]+\.png$")


class Picture:
    def __init__(self, name, width, height, draw, about, use, words=None):
        if not _NAME.match(name):
            raise ValueError("picture names are lower case letters, digits, '_' or '-' and end in .png: %r" % name)
        self.name = name
        self.width = width
        self.height = height
        self.draw = draw
        self.about = about
        self.use = use
        self.words = words

    def outputs(self):
        """(relative path, scale, language or None) of every file this picture is written to."""
        result = []
        for res, scale in RESOLUTIONS:
            if self.words is None:
                result.append((os.path.join(res, self.name), scale, None))
            else:
                for lang in LANGUAGES:
                    result.append((os.path.join(lang, res, self.name), scale, lang))
        return result


class Sheet:
    def __init__(self):
        self.pictures = []
        self._names = set()

    def _add(self, picture):
        if picture.name in self._names:
            raise ValueError("picture %s is declared twice" % picture.name)
        self._names.add(picture.name)
        self.pictures.append(picture)
        return picture.draw

    def picture(self, name, width, height, about, use=""):
        """Decorator: draw(canvas) draws the picture in points on a canvas of width x height."""
        return lambda draw: self._add(Picture(name, width, height, draw, about, use))

    def worded(self, name, width, height, words, about, use=""):
        """Decorator: draw(canvas, text) draws the picture with the words of one language.
        words maps each language code to its text (a string, or a tuple when the picture needs
        several texts)."""
        missing = [lang for lang in LANGUAGES if lang not in words]
        if missing:
            raise ValueError("%s lacks words for %s" % (name, ", ".join(missing)))
        return lambda draw: self._add(Picture(name, width, height, draw, about, use, words))

