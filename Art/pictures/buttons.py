"""Buttons, each with a normal and a pressed picture (<name>.png, <name>_pressed.png).
Buttons with words are drawn per language; icon buttons are shared."""
from qvart import icons, paint, palette, shapes, ui
from qvart.sheet import Sheet

sheet = Sheet()

G, R, B, O, P = palette.BUTTON_GREEN, palette.BUTTON_RED, palette.BUTTON_BLUE, palette.BUTTON_ORANGE, palette.BUTTON_PURPLE

# name: (ramp, words by language, what it does, where it is used)
WORDED = {
    "btn_ok": (G, {"eng": "OK", "kor": "확인", "jpn": "OK"}, "Confirm", "messagebox_confirm `confirm:`; dailyui `ok:`"),
    "btn_yes": (G, {"eng": "Yes", "kor": "예", "jpn": "はい"}, "Accept", "messagebox_alter `yes:`"),
    "btn_no": (R, {"eng": "No", "kor": "아니오", "jpn": "いいえ"}, "Decline", "messagebox_alter `no:`"),
    "btn_buy": (O, {"eng": "Buy", "kor": "구매", "jpn": "購入"}, "Buy", "heartui `buy:`"),
    "btn_sell": (R, {"eng": "Sell", "kor": "판매", "jpn": "売却"}, "Sell the item", "equipui `sell:`"),
    "btn_equip": (G, {"eng": "Equip", "kor": "장착", "jpn": "装備"}, "Equip the item", "equipui `equip:`"),
    "btn_levelup": (P, {"eng": "Level Up", "kor": "레벨 업", "jpn": "レベルアップ"}, "Level the character up",
                    "campaigncharselectui `levelup:`"),
    "btn_next": (G, {"eng": "Next", "kor": "다음", "jpn": "次へ"}, "Go on",
                 "characterselectui, campaigncharselectui, questui `next:`"),
    "btn_back": (B, {"eng": "Back", "kor": "뒤로", "jpn": "戻る"}, "Go back",
                 "characterselectui, stageselectui, campaigncharselectui `back:`"),
    "btn_shop": (O, {"eng": "Shop", "kor": "상점", "jpn": "ショップ"}, "Open the item shop",
                 "stageselectui, campaigncharselectui `shop:`"),
    "btn_resume": (G, {"eng": "Resume", "kor": "계속하기", "jpn": "再開"}, "Go on with the paused battle",
                   "stagemenuui `resume:`"),
    "btn_retry": (G, {"eng": "Retry", "kor": "재도전", "jpn": "リトライ"}, "Fight again after a defeat", "matchui `retry:`"),
    "btn_mainmenu": (B, {"eng": "Main Menu", "kor": "메인 메뉴", "jpn": "メニュー"}, "Back to the main menu",
                     "matchui `mainmenu:`"),
    "btn_unlock": (O, {"eng": "Unlock", "kor": "잠금 해제", "jpn": "解放"}, "Buy a locked character",
                   "characterselectui `unlock:`"),
    "btn_skip": (P, {"eng": "Skip", "kor": "건너뛰기", "jpn": "スキップ"}, "Skip a quest for cubes", "questui `skip1:`…`skip3:`"),
    "btn_achievements": (B, {"eng": "Records", "kor": "업적", "jpn": "実績"}, "Open the achievements",
                         "questui `achivements:`"),
}

for name, (ramp, words, about, use) in WORDED.items():
    for pressed in (False, True):
        @sheet.worded(name + ("_pressed" if pressed else "") + ".png", 140, 50, words,
                      "Button '%s': %s%s" % (words["eng"], about, " (pressed)" if pressed else ""), use)
        def _(c, text, ramp=ramp, pressed=pressed):
            ui.button(c, ramp, pressed, words=text)

# Buttons with a currency icon and a word.
ICON_WORDED = {
    "btn_open_gold": (O, icons.coin, {"eng": "Open", "kor": "열기", "jpn": "開ける"}, "Open a gold box",
                      "itemshopui `goldbuy:`"),
    "btn_open_cube": (P, icons.cube, {"eng": "Open", "kor": "열기", "jpn": "開ける"}, "Open a cube box",
                      "itemshopui `cubebuy:`"),
}
for name, (ramp, icon, words, about, use) in ICON_WORDED.items():
    for pressed in (False, True):
        @sheet.worded(name + ("_pressed" if pressed else "") + ".png", 140, 50, words,
                      "Button '%s' with its currency: %s%s" % (words["eng"], about, " (pressed)" if pressed else ""), use)
        def _(c, text, ramp=ramp, icon=icon, pressed=pressed):
            ui.button(c, ramp, pressed, words=text, icon=icon)

# The main menu's three big mode buttons.
MODES = {
    "btn_campaign": (G, icons.castle, {"eng": "Campaign", "kor": "캠페인", "jpn": "キャンペーン"}, "mainui `campaign:`"),
    "btn_survival": (R, icons.sword, {"eng": "Survival", "kor": "서바이벌", "jpn": "サバイバル"}, "mainui `surviver:`"),
    "btn_multiplayer": (B, icons.trophy, {"eng": "Versus", "kor": "대전", "jpn": "対戦"}, "mainui `multiplayer:`"),
}
for name, (ramp, icon, words, use) in MODES.items():
    for pressed in (False, True):
        @sheet.worded(name + ("_pressed" if pressed else "") + ".png", 220, 64, words,
                      "Main menu mode button '%s'%s" % (words["eng"], " (pressed)" if pressed else ""), use)
        def _(c, text, ramp=ramp, icon=icon, pressed=pressed):
            def draw_icon(ctx, cx, cy, size):
                if icon is icons.castle:
                    icon(ctx, cx + 2, cy + size * 0.55, size * 1.1)
                else:
                    icon(ctx, cx + 2, cy, size * 1.2)
            ui.button(c, ramp, pressed, words=text, icon=draw_icon, size=30)


def muted(icon):
    def draw(ctx, cx, cy, size):
        icon(ctx, cx, cy, size)
        icons.slash(ctx, cx, cy, size * 0.8)
    return draw


ROUND = {
    "btn_close": (R, lambda ctx, cx, cy, s: icons.cross(ctx, cx, cy, s * 0.55), "Close a pop-up",
                  "every pop-up's `exit:`; questui `esc:`"),
    "btn_arrow": (B, lambda ctx, cx, cy, s: icons.arrow_left(ctx, cx, cy, s * 0.75, palette.Ramp("#ffffff", "#eef3ff", "#b8c6e8")),
                  "Arrow pointing left (the game flips it for the right arrow)",
                  "`left:`, `right:`, helpui `prev:`, `next:`"),
    "btn_help": (B, lambda ctx, cx, cy, s: icons.question(ctx, cx, cy, s * 0.8), "Help", "mainui `help:`"),
    "btn_effect_on": (B, lambda ctx, cx, cy, s: icons.speaker(ctx, cx, cy, s * 0.75), "Sound effects are on",
                      "mainui `effecton:`"),
    "btn_effect_off": (B, muted(lambda ctx, cx, cy, s: icons.speaker(ctx, cx, cy, s * 0.75)), "Sound effects are off",
                       "mainui `effectoff:`"),
    "btn_music_on": (B, lambda ctx, cx, cy, s: icons.note(ctx, cx, cy, s * 0.7), "Music is on", "mainui `musicon:`"),
    "btn_music_off": (B, muted(lambda ctx, cx, cy, s: icons.note(ctx, cx, cy, s * 0.7)), "Music is off",
                      "mainui `musicoff:`"),
    "btn_gamecenter": (O, lambda ctx, cx, cy, s: icons.trophy(ctx, cx, cy, s * 0.8), "Leaderboards and achievements",
                       "mainui `gamecenter:`"),
    "btn_share": (B, lambda ctx, cx, cy, s: icons.share(ctx, cx, cy, s * 0.75), "Share with friends",
                  "mainui, questui `facebook:`"),
    "btn_magiccube": (P, lambda ctx, cx, cy, s: icons.cube(ctx, cx, cy, s * 0.8), "The magic cube web page",
                      "mainui `magicube:`"),
}
for name, (ramp, icon, about, use) in ROUND.items():
    for pressed in (False, True):
        @sheet.picture(name + ("_pressed" if pressed else "") + ".png", 48, 52,
                       "Round button: %s%s" % (about, " (pressed)" if pressed else ""), use)
        def _(c, ramp=ramp, icon=icon, pressed=pressed):
            ui.round_button(c, ramp, pressed, icon)


# Money plates: the control buttons of the top bar; the game writes the amount on the plate.
MONEY = {"gold": (icons.coin, "gold"), "cube": (icons.cube, "cubes"), "heart": (icons.heart, "hearts")}
for kind, (icon, what) in MONEY.items():
    for pressed in (False, True):
        @sheet.picture("money_%s%s.png" % (kind, "_pressed" if pressed else ""), 116, 34,
                       "Top-bar plate of the player's %s with a plus to buy more; the amount label sits at (62, 17)%s"
                       % (what, " (pressed)" if pressed else ""),
                       "`%s:` control buttons (mainui, characterselectui, stageselectui, campaigncharselectui, matchui)" % kind)
        def _(c, icon=icon, pressed=pressed):
            ctx = c.ctx
            dy = 1.5 if pressed else 0
            ui.plate(c, 12, 6 + dy, 100, 22, alpha=0.85 if not pressed else 0.95)
            icon(ctx, 15, 17 + dy, 26)
            plus = palette.BUTTON_GREEN
            badge = shapes.circle(101, 17 + dy, 9.5)
            paint.outlined(ctx, badge, paint.vertical(7, 27, [(0, plus.light), (1, plus.dark if not pressed else plus.base)]), 1.2)
            icons.plus(ctx, 101, 17 + dy, 10)
