"""The characters the packaged texts use, per language, so that fonts carry exactly what the game
draws: the bitmap fonts' glyphs and the subsets of the packaged CJK faces come from here."""
import html
import os

LANGUAGES = ("eng", "kor", "jpn")
BINARY = (".png", ".fnt", ".ttf", ".ttc", ".otf", ".wav", ".mp3", ".ogg", ".gap", ".gid")


def scan(folders):
    """Characters beyond printable ASCII per language found in the text files under the folders
    (a file belongs to a language when a folder on its path is named after it, otherwise to
    every language). Folders that do not exist are passed over."""
    found = {lang: set() for lang in LANGUAGES}
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for root, _, files in os.walk(folder):
            parts = set(os.path.relpath(root, folder).split(os.sep)) | set(root.split(os.sep))
            langs = [lang for lang in LANGUAGES if lang in parts] or list(LANGUAGES)
            for name in files:
                if name.lower().endswith(BINARY):
                    continue
                try:
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        content = html.unescape(f.read())
                except (UnicodeDecodeError, OSError):
                    continue
                chars = {ch for ch in content if ord(ch) > 0x7E and (ch.isprintable() or ch in "\u00a0\u3000")}
                for lang in langs:
                    found[lang] |= chars
    return found
