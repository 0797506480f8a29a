"""Captions with words: the round sequence, time up, the stage caption and the result banners.
Each is drawn in every language and packaged only in the language folders."""
from qvart import paint, palette, shapes, ui
from qvart.sheet import Sheet

sheet = Sheet()


def caption(name, w, h, words, about, use, fill=ui.GOLD_LETTERS, size=None, glow=None):
    @sheet.worded(name, w, h, words, about, use)
    def _(c, text):
        ui.lettering(c, text, w / 2, h / 2, size or h * 0.62, fill=fill, max_width=w - 4, max_height=h - 4, glow=glow)


caption("caption_round.png", 180, 60, {"eng": "ROUND", "kor": "라운드", "jpn": "ラウンド"},
        "Caption 'round', followed by the round number digits", "matchui `round:`")
caption("caption_ready.png", 240, 80, {"eng": "READY", "kor": "준비", "jpn": "よーい"},
        "Caption 'ready' before a round", "matchui `ready:`", fill=ui.BLUE_LETTERS)
caption("caption_go.png", 260, 120, {"eng": "GO!", "kor": "시작!", "jpn": "スタート！"},
        "Caption 'go' that starts the round timer", "matchui `go:`", fill=ui.RED_LETTERS, size=70,
        glow=(1.0, 0.85, 0.3))
caption("caption_timeup.png", 260, 80, {"eng": "TIME UP", "kor": "타임 업", "jpn": "タイムアップ"},
        "Caption shown when the round timer runs out", "matchui `timeup:`", fill=ui.RED_LETTERS)
caption("caption_stage.png", 150, 50, {"eng": "STAGE", "kor": "스테이지", "jpn": "ステージ"},
        "Caption 'stage' before the stage number on the versus screen", "stageui `stage:`", fill=ui.BLUE_LETTERS)


def banner(c, text, ribbon, fill, glow):
    ctx = c.ctx
    w, h = c.w, c.h
    band = shapes.polygon([(16, h * 0.3), (w - 16, h * 0.3), (w - 4, h * 0.55), (w - 16, h * 0.8), (16, h * 0.8), (4, h * 0.55)],
                          smooth=4)
    paint.shadow(c, band, 0, 3, 4, 0.5)
    paint.outlined(ctx, band, paint.vertical(h * 0.3, h * 0.8, [(0, ribbon.light), (0.5, ribbon.base), (1, ribbon.dark)]), 2)
    paint.gloss(ctx, band, h * 0.3, h * 0.5, 0.35)
    ui.lettering(c, text, w / 2, h * 0.5, h * 0.5, fill=fill, max_width=w - 40, glow=glow)


@sheet.worded("youwin.png", 280, 110, {"eng": "YOU WIN!", "kor": "승리!", "jpn": "勝利！"},
              "Victory banner (drops in at scale 2 and shakes)", "win scene")
def _(c, text):
    banner(c, text, palette.BUTTON_BLUE, ui.GOLD_LETTERS, (1.0, 0.9, 0.4))


@sheet.worded("youlose.png", 280, 110, {"eng": "YOU LOSE", "kor": "패배", "jpn": "敗北"},
              "Defeat banner (fades in over the spotlight)", "lose scene")
def _(c, text):
    banner(c, text, palette.STONE, ui.WHITE_LETTERS, None)
