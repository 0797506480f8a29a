"""Panels of the pop-ups and message boxes, their title ribbons, and the small frames the screens
lay out on them (inventory cells, equipment slots, item frames, quest rows)."""
from qvart import icons, paint, palette, shapes, ui
from qvart.sheet import Sheet

sheet = Sheet()

PANELS = {
    "panel_large.png": (344, 480, "Large pop-up panel",
                        "helpui, coinshopui, questui `bg:`"),
    "panel_medium.png": (320, 360, "Medium pop-up panel",
                         "itemshopui, equipui, dailyui `bg:`"),
    "panel_small.png": (300, 240, "Small pop-up panel", "heartui `bg:`"),
    "panel_wide.png": (372, 250, "Wide panel for the stats and inventory of the campaign's character screen",
                       "campaigncharselectui"),
}
for name, (w, h, about, use) in PANELS.items():
    @sheet.picture(name, w, h, about + ": navy with a gold rim", use)
    def _(c, w=w, h=h):
        ui.panel(c, 4, 2, w - 8, h - 8)


@sheet.picture("msgbox_bg.png", 300, 190, "Message box card: parchment in a wooden frame (the game writes black text on it)",
               "messagebox_alter, messagebox_confirm `messagebg:` (the layout's first child)")
def _(c):
    ui.parchment(c, 4, 2, 292, 182)


@sheet.picture("notice_bg.png", 300, 240, "Notice card: taller parchment for longer texts", "notice `noticebg:`")
def _(c):
    ui.parchment(c, 4, 2, 292, 232)


TITLES = {
    "title_shop.png": ({"eng": "Coin Shop", "kor": "코인 상점", "jpn": "コインショップ"}, "coinshopui"),
    "title_items.png": ({"eng": "Treasure", "kor": "보물 상자", "jpn": "宝箱"}, "itemshopui"),
    "title_hearts.png": ({"eng": "Hearts", "kor": "하트", "jpn": "ハート"}, "heartui"),
    "title_help.png": ({"eng": "How to Play", "kor": "게임 방법", "jpn": "遊び方"}, "helpui"),
    "title_quests.png": ({"eng": "Quests", "kor": "퀘스트", "jpn": "クエスト"}, "questui"),
    "title_daily.png": ({"eng": "Daily Reward", "kor": "출석 보상", "jpn": "デイリー報酬"}, "dailyui"),
    "title_equip.png": ({"eng": "Equipment", "kor": "장비", "jpn": "装備"}, "equipui"),
    "title_heroes.png": ({"eng": "Heroes", "kor": "영웅", "jpn": "ヒーロー"}, "characterselectui"),
    "title_campaign.png": ({"eng": "Campaign", "kor": "캠페인", "jpn": "キャンペーン"}, "stageselectui"),
    "title_pause.png": ({"eng": "Paused", "kor": "일시 정지", "jpn": "ポーズ"}, "stagemenuui (pause)"),
    "title_result.png": ({"eng": "Result", "kor": "결과", "jpn": "結果"}, "stagemenuui (result)"),
}
for name, (words, use) in TITLES.items():
    @sheet.worded(name, 240, 56, words, "Title ribbon '%s' across the top of a panel" % words["eng"], use)
    def _(c, text):
        ui.ribbon(c, text)


@sheet.worded("quest_result.png", 240, 64, {"eng": "Quest Clear!", "kor": "퀘스트 완료!", "jpn": "クエスト達成!"},
              "Stamp shown when a quest is completed", "questui `result:`")
def _(c, text):
    ctx = c.ctx
    seal = shapes.rounded_rect(8, 8, 224, 48, 14)
    paint.shadow(c, seal, 0, 2, 3, 0.5)
    paint.outlined(ctx, seal, paint.vertical(8, 56, [(0, palette.BUTTON_GREEN.light), (1, palette.BUTTON_GREEN.dark)]), 1.8)
    paint.stroke(ctx, shapes.rounded_rect(12, 12, 216, 40, 11), (1, 1, 1, 0.6), 1.2)
    ui.lettering(c, text, 120, 32, 28, fill=ui.GOLD_LETTERS, max_width=206, shadow=False)


@sheet.picture("quest_row.png", 300, 84, "One quest's row: room for its text on the left, its reward and skip on the right",
               "questui, behind `text1:`…`text3:` and `reward1:`…`reward3:`")
def _(c):
    ctx = c.ctx
    row = shapes.rounded_rect(3, 3, 294, 76, 10)
    paint.outlined(ctx, row, paint.vertical(3, 79, [(0, palette.PARCHMENT.light), (1, palette.PARCHMENT.dark)]), 1.4)
    paint.inner_shade(ctx, row, palette.WOOD.base, 4, 0.3)
    ui.plate(c, 200, 50, 90, 22, alpha=0.75)
    icons.coin(ctx, 204, 61, 20)
    # The done-mark socket at the left edge.
    paint.outlined(ctx, shapes.circle(28, 41, 17), (0.85, 0.76, 0.58), 1.2)


@sheet.picture("quest_done.png", 44, 44, "Done mark on a finished quest: a green seal with a tick",
               "questui `win1:`…`win3:`")
def _(c):
    ctx = c.ctx
    seal = shapes.star(22, 22, 20, 17, 12, smooth=1.5)
    paint.shadow(c, seal, 0, 1.5, 1.5, 0.5)
    paint.outlined(ctx, seal, paint.vertical(2, 42, [(0, palette.BUTTON_GREEN.light), (1, palette.BUTTON_GREEN.dark)]), 1.3)
    icons.check(ctx, 22, 23, 20)


@sheet.picture("inven_cell.png", 46, 46, "An inventory cell (the game places item icons on it)",
               "campaigncharselectui `inven1:`…`inven15:`")
def _(c):
    ctx = c.ctx
    cell = shapes.rounded_rect(2, 2, 42, 42, 8)
    paint.outlined(ctx, cell, paint.vertical(2, 44, [(0, (0.06, 0.07, 0.17)), (1, (0.15, 0.18, 0.36))]), 1.3)
    paint.stroke(ctx, shapes.rounded_rect(4.5, 4.5, 37, 37, 6), (1, 1, 1, 0.1), 1)


def equipment_slot(c, silhouette):
    ctx = c.ctx
    cell = shapes.rounded_rect(2, 2, c.w - 4, c.h - 4, 10)
    paint.outlined(ctx, cell, paint.vertical(2, c.h, [(0, (0.08, 0.09, 0.2)), (1, (0.18, 0.21, 0.42))]), 1.6)
    paint.stroke(ctx, shapes.rounded_rect(5, 5, c.w - 10, c.h - 10, 8), (*palette.GOLD.base, 0.8), 1.4)
    layer = c.layer()
    silhouette(layer.ctx, c.w / 2, c.h / 2, c.w * 0.62)
    c.paint_layer(layer, 0.22)


@sheet.picture("slot_weapon.png", 54, 54, "Empty weapon slot (a faint sword)", "campaigncharselectui `weapon:`")
def _(c):
    equipment_slot(c, lambda ctx, x, y, s: icons.sword(ctx, x, y, s * 1.1))


@sheet.picture("slot_armor.png", 54, 54, "Empty armour slot (a faint shield)", "campaigncharselectui `armor:`")
def _(c):
    equipment_slot(c, lambda ctx, x, y, s: icons.shield(ctx, x, y, s))


@sheet.picture("item_frame.png", 64, 64, "Frame of the item shown in the equipment pop-up", "equipui, around `icon:`")
def _(c):
    ui.gold_frame(c, 3, 3, 58, 58, 12, rim=5)


@sheet.picture("name_plate.png", 200, 34, "Dark plate for a name or a caption written by the game",
               "characterselectui `nametext:`, campaigncharselectui `name:`, stageselectui `castletext:`")
def _(c):
    ui.plate(c, 3, 3, 194, 28, alpha=0.85)
    paint.stroke(c.ctx, shapes.rounded_rect(3, 3, 194, 28, 14), (*palette.GOLD.base, 0.9), 1.2)


@sheet.picture("value_plate.png", 80, 24, "Small dark plate for a number (stats, prices)", "every screen's number labels")
def _(c):
    ui.plate(c, 2, 2, 76, 20, alpha=0.8)
