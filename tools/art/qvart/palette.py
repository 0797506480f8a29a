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
    Ramp("#fff7b8", "#ffd23a", "#b86e0a"),
]
