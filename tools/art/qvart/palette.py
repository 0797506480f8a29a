"""The game's colours. Every sheet takes its colours from here so the pictures stay one family.

A colour is an (r, g, b) tuple of floats 0-1. Each block kind and each button family has a ramp
of three tones (light, base, dark) used for gradients and bevels.
"""


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t):
    return mix(c, (1.0, 1.0, 1.0), t)


def darker(c, t):
    return mix(c, (0.0, 0.0, 0.0), t)


class Ramp:
    """Three tones of one hue: light for highlights, base for the body, dark for shade and rims."""

    def __init__(self, light, base, dark):
        self.light = hex_colour(light) if isinstance(light, str) else light
        self.base = hex_colour(base) if isinstance(base, str) else base
        self.dark = hex_colour(dark) if isinstance(dark, str) else dark

    def darker(self, t):
        """The same ramp in shade (pressed buttons, far-away things)."""
        return Ramp(darker(self.light, t), darker(self.base, t), darker(self.dark, t))


# The outline every drawn shape carries: a deep plum, softer than black on every background.
INK = hex_colour("#2a1b3d")
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# Block kinds. Hues far apart (red, blue, green, gold) and each with its own silhouette.
ATTACK = Ramp("#ff8a66", "#e8413c", "#97192b")
MAGIC = Ramp("#8fd8ff", "#3a86f0", "#1d3596")
GUARD = Ramp("#b4f27c", "#3fb64a", "#17683a")
SKILL = Ramp("#fff59a", "#ffc21a", "#b86a00")
KINDS = {"attack": ATTACK, "magic": MAGIC, "guard": GUARD, "skill": SKILL}

# Interface.
GOLD = Ramp("#fff1a8", "#f5c342", "#a8681a")
NAVY = Ramp("#4d64a8", "#2c3b72", "#161d42")
PARCHMENT = Ramp("#fffaf0", "#f6e6c4", "#d9bd8a")
WOOD = Ramp("#c98b55", "#8f5a34", "#4e2f1c")
STONE = Ramp("#8c93ab", "#5c6380", "#33374d")

# Button families: confirm, cancel, neutral, purchase.
BUTTON_GREEN = Ramp("#a5f07a", "#44b94a", "#1c6b31")
BUTTON_RED = Ramp("#ff9a86", "#e2493f", "#8e1d26")
BUTTON_BLUE = Ramp("#8fd2ff", "#3d8ae6", "#1e3f8f")
BUTTON_ORANGE = Ramp("#ffd37a", "#f59a2a", "#a3480f")
BUTTON_PURPLE = Ramp("#d7a6ff", "#9a5ae0", "#4e2590")

# Currency.
COIN = GOLD
CUBE = Ramp("#b7f5ff", "#35c6e8", "#16648f")
HEART = Ramp("#ff9fb4", "#f0405e", "#8f1433")

# Item grades 1 to 7: iron, green, blue, violet, orange, red, radiant gold.
GRADES = [
    Ramp("#d9dce6", "#9aa0b2", "#555a6c"),
    Ramp("#b8f5a0", "#55c25a", "#22703a"),
    Ramp("#9ed9ff", "#3f8ff0", "#1f4596"),
    Ramp("#dcb0ff", "#9b59e6", "#4d2391"),
    Ramp("#ffd59a", "#f5912f", "#9c4512"),
    Ramp("#ff9d96", "#e23b43", "#7d1226"),
    Ramp("#ffffff", "#fff0a8", "#d9a21c"),   # radiant: far paler than the orange of grade 5
]

# Characters: skin and hair.
SKIN = Ramp("#ffe6d2", "#f9c9a6", "#c98a68")
SKIN_TAN = Ramp("#f8cfa6", "#dc9a6c", "#94532f")
HAIR_BROWN = Ramp("#c48a56", "#80502c", "#42261a")
HAIR_GOLD = Ramp("#fff3b0", "#f2c45a", "#a8701e")
HAIR_WHITE = Ramp("#ffffff", "#e8edf6", "#a6b0c4")

# Characters: metals and leather of their gear.
STEEL = Ramp("#f4f7fc", "#b3bccd", "#5b6479")
SILVER = Ramp("#ffffff", "#d9e0ea", "#7f8aa0")
BRONZE = Ramp("#ffdca6", "#d68d3c", "#7a4216")
LEATHER = Ramp("#d2a26c", "#8f6037", "#4c311c")
DARK_WOOD = Ramp("#b07a4a", "#6e4526", "#37210f")

# Characters: each class's dominant cloth (names after the class's look).
KNIGHT_BLUE = Ramp("#9cc8ff", "#2f6fd6", "#163576")
LEAF = Ramp("#c2f58a", "#4fae48", "#1f5a2c")
SHOW_VIOLET = Ramp("#dcb0ff", "#8a4fd8", "#3e1d78")
CRIMSON = Ramp("#ff9090", "#d22e3c", "#6e1020")
# Blood: a deep, saturated red, wet and dark, so drops read as bleeding rather than as red beads.
BLOOD = Ramp("#ff4a40", "#c4101c", "#5c040e")
FROST = Ramp("#eefaff", "#92d2f7", "#3576b8")
CHARCOAL = Ramp("#8a8aa0", "#4a4a60", "#1e1e2c")
VESTMENT = Ramp("#ffffff", "#f2f0e8", "#b8b2a0")
TEAL = Ramp("#a8f7ec", "#25b0a6", "#0c5356")
ARENA_RED = Ramp("#ff9d7a", "#d8402a", "#731a12")
SHADOW = Ramp("#6e5c80", "#382c4a", "#17111f")
EMBER = Ramp("#ffd48a", "#ff7a26", "#a8280e")

# Effect light per class: (halo, core). Bright, for pictures drawn additively.
FX_BLUE_WHITE = ((0.45, 0.7, 1.0), (0.92, 0.97, 1.0))
FX_LEAF = ((0.35, 0.95, 0.35), (0.88, 1.0, 0.75))
FX_VIOLET = ((0.78, 0.35, 1.0), (1.0, 0.78, 0.95))
FX_CRIMSON = ((1.0, 0.2, 0.25), (1.0, 0.75, 0.7))
FX_ICE = ((0.35, 0.8, 1.0), (0.9, 1.0, 1.0))
FX_SMOKE = ((0.55, 0.3, 0.85), (0.9, 0.8, 1.0))
FX_GOLD = ((1.0, 0.72, 0.2), (1.0, 0.97, 0.75))
FX_TEAL = ((0.2, 0.95, 0.85), (0.88, 1.0, 1.0))
FX_BRONZE = ((1.0, 0.55, 0.15), (1.0, 0.9, 0.65))
FX_EMBER = ((1.0, 0.32, 0.08), (1.0, 0.88, 0.5))
