"""Instruction pages: the five tutorial pages shown over the first battle (howto1-5, on the
howto_table2 panel) and the eight pages of the help screen (help_page1-8). Each page is a
parchment card with a title, a picture of the rule and a few lines in the player's language."""
import math

from qvart import blocks, icons, items, paint, palette, shapes, ui
from qvart.palette import INK, WHITE
from qvart.sheet import Sheet

sheet = Sheet()

PAGE_W, PAGE_H = 270, 340


# Illustrations ------------------------------------------------------------------------------

def block_at(c, kind, cx, cy, size):
    c.stamp(cx - size / 2 - 1, cy - size / 2 - 1, size + 2, size + 2, lambda p: blocks.block(p, kind, size, size * 0.036))


def arrow(ctx, x0, y0, x1, y1, bend=0.0, colour=WHITE):
    """A fat curved arrow from (x0, y0) to (x1, y1)."""
    mx, my = (x0 + x1) / 2 - (y1 - y0) * bend, (y0 + y1) / 2 + (x1 - x0) * bend
    angle = math.atan2(y1 - my, x1 - mx)
    head = 9
    tip_base = (x1 - head * math.cos(angle), y1 - head * math.sin(angle))
    def shaft(ctx):
        ctx.move_to(x0, y0)
        ctx.curve_to(mx, my, mx, my, *tip_base)
    paint.inked_line(ctx, shaft, colour, 4.5, 1.75)
    tri = shapes.polygon([(x1, y1), (tip_base[0] + head * 0.7 * math.cos(angle + math.pi / 2),
                                     tip_base[1] + head * 0.7 * math.sin(angle + math.pi / 2)),
                          (tip_base[0] + head * 0.7 * math.cos(angle - math.pi / 2),
                           tip_base[1] + head * 0.7 * math.sin(angle - math.pi / 2))], smooth=1)
    paint.outlined(ctx, tri, colour, 1.5)


def board_window(c, x, y, w, h):
    paint.outlined(c.ctx, shapes.rounded_rect(x, y, w, h, 10), paint.vertical(y, y + h, [(0, (0.2, 0.25, 0.5)), (1, (0.1, 0.12, 0.28))]), 1.4)


def grid(c, x, y, rows, cell=30):
    """Rows of block kinds (a string per row: a, m, g, s, or . for empty)."""
    kinds = {"a": "attack", "m": "magic", "g": "guard", "s": "skill"}
    for r, row in enumerate(rows):
        for k, ch in enumerate(row):
            if ch in kinds:
                block_at(c, kinds[ch], x + k * cell + cell / 2, y + r * cell + cell / 2, cell * 0.9)


def picture_swap(c, top):
    board_window(c, 45, top, 180, 130)
    # Moving the attack block down completes a row of three attacks.
    grid(c, 60, top + 20, ["gmas", "aamg", "smgs"], 37)
    paint.stroke(c.ctx, shapes.rounded_rect(60 + 2, top + 20 + 37 + 2, 37 * 3 - 4, 33, 8), palette.SKILL.light, 2.5)
    arrow(c.ctx, 60 + 37 * 2.75, top + 20 + 37 * 0.5, 60 + 37 * 2.75, top + 20 + 37 * 1.5, bend=-0.6)


def picture_gauges(c, top):
    board_window(c, 30, top, 210, 130)
    grid(c, 44, top + 14, ["aaa"], 34)
    for i, kind in enumerate(blocks.KINDS):
        y = top + 62 + i * 16
        paint.fill(c.ctx, shapes.rounded_rect(120, y, 100, 11, 5.5), (0.05, 0.06, 0.15))
        fill = (0.85, 0.3, 0.5, 0.15)[i]
        ramp = palette.KINDS[kind]
        paint.fill(c.ctx, shapes.rounded_rect(120, y, 100 * fill, 11, 5.5), paint.vertical(y, y + 11, [(0, ramp.light), (1, ramp.dark)]))
        block_at(c, kind, 108, y + 5.5, 14)
    for k in range(3):
        arrow(c.ctx, 61 + k * 34, top + 50, 150 + k * 10, top + 64, bend=-0.2, colour=(1, 0.95, 0.6))
    ui.lettering(c, "x2", 62, top + 100, 22, fill=ui.GOLD_LETTERS)
    ui.lettering(c, "x3", 62, top + 122, 16, fill=ui.RED_LETTERS)


def picture_timer(c, top):
    board_window(c, 60, top, 150, 130)
    plate = shapes.rounded_rect(85, top + 30, 100, 56, 16)
    paint.outlined(c.ctx, plate, paint.vertical(top + 30, top + 86, [(0, palette.GOLD.light), (1, palette.GOLD.dark)]), 1.6)
    paint.fill(c.ctx, shapes.rounded_rect(92, top + 37, 86, 42, 11), (0.05, 0.06, 0.15))
    ui.lettering(c, "05", 135, top + 58, 34, fill=ui.RED_LETTERS)
    paint.stroke(c.ctx, shapes.circle(135, top + 58, 56), (1.0, 0.3, 0.2, 0.5), 3)
    ui.lettering(c, "!", 197, top + 30, 30, fill=ui.GOLD_LETTERS)


def picture_bar(c, top):
    board_window(c, 20, top, 230, 130)
    strip = shapes.rounded_rect(32, top + 50, 206, 32, 8)
    paint.outlined(c.ctx, strip, (0.05, 0.06, 0.15), 1.2)
    for i, kind in enumerate(("skill", "attack", "magic", "guard")):
        block_at(c, kind, 50 + i * 26, top + 66, 22)
    for i, kind in enumerate(("guard", "attack")):
        block_at(c, kind, 220 - i * 26, top + 66, 22)
    arrow(c.ctx, 50, top + 20, 50, top + 46, colour=(1, 0.95, 0.6))
    icons.star(c.ctx, 50, top + 18, 18)
    ui.lettering(c, "1", 50, top + 104, 22, fill=ui.GOLD_LETTERS)


def picture_clash(c, top):
    board_window(c, 35, top, 200, 140)
    centres = {"attack": (135, top + 30), "magic": (200, top + 110), "guard": (70, top + 110)}
    for (a, b) in (("attack", "magic"), ("magic", "guard"), ("guard", "attack")):
        (x0, y0), (x1, y1) = centres[a], centres[b]
        k = 0.3
        arrow(c.ctx, x0 + (x1 - x0) * k, y0 + (y1 - y0) * k, x1 - (x1 - x0) * k, y1 - (y1 - y0) * k, bend=0.15,
              colour=(1, 0.95, 0.6))
    for kind, (x, y) in centres.items():
        block_at(c, kind, x, y, 36)


def picture_goal(c, top):
    board_window(c, 25, top, 220, 130)
    icons.sword(c.ctx, 135, top + 60, 70, angle=-math.pi / 4)
    icons.sword(c.ctx, 135, top + 60, 70, angle=-3 * math.pi / 4)
    grid(c, 40, top + 95, ["amgs"], 30)
    ui.lettering(c, "VS", 200, top + 110, 30, fill=ui.RED_LETTERS)


def picture_skills(c, top):
    board_window(c, 25, top, 220, 130)
    block_at(c, "skill", 135, top + 50, 50)
    for i in range(8):
        a = i * math.pi / 4
        paint.fill(c.ctx, shapes.star(135 + 50 * math.cos(a), top + 50 + 40 * math.sin(a), 6, 2, 4), (1, 0.95, 0.6))
    icons.heart(c.ctx, 60, top + 105, 26)
    icons.shield(c.ctx, 105, top + 105, 28)
    icons.star(c.ctx, 165, top + 105, 26, palette.MAGIC)
    icons.bolt(c.ctx, 210, top + 105, 26)


def picture_modes(c, top):
    board_window(c, 25, top, 220, 130)
    icons.castle(c.ctx, 80, top + 90, 70)
    icons.heart(c.ctx, 80, top + 110, 24)
    icons.sword(c.ctx, 190, top + 60, 60)
    icons.lock(c.ctx, 215, top + 100, 30)


def picture_items(c, top):
    board_window(c, 25, top, 220, 130)
    for i, (cls, slot, grade) in enumerate((("warrior", "weapon", 2), ("wizard", "weapon", 5), ("priest", "armor", 7))):
        c.stamp(45 + i * 64, top + 20, 48, 48, lambda p, cls=cls, slot=slot, grade=grade: items.draw_item(p, cls, slot, grade))
    icons.coin(c.ctx, 80, top + 100, 26)
    icons.cube(c.ctx, 130, top + 100, 26)
    ui.lettering(c, "Lv+", 190, top + 100, 22, fill=ui.GOLD_LETTERS)


# Pages --------------------------------------------------------------------------------------

def page(c, title, body, illustration):
    ctx = c.ctx
    card = shapes.rounded_rect(3, 3, c.w - 6, c.h - 6, 14)
    paint.outlined(ctx, card, paint.vertical(0, c.h, [(0, palette.PARCHMENT.light), (0.7, palette.PARCHMENT.base),
                                                   (1, palette.PARCHMENT.dark)]), 1.6)
    paint.inner_shade(ctx, card, palette.WOOD.base, 6, 0.3)
    ui.lettering(c, title, c.w / 2, 30, 22, fill=ui.GOLD_LETTERS, max_width=c.w - 48)
    illustration(c, 52)
    ui.paragraph(c, body, 20, 200, c.w - 40, 14.5, colour=INK)


TUTORIAL = [
    (picture_swap,
     {"eng": ("Swap Blocks", "Slide a block onto its neighbour to swap them. Line up three or more of one kind to clear them."),
      "kor": ("블록 바꾸기", "블록을 옆 블록 쪽으로 밀어 자리를 바꾸세요. 같은 종류를 세 개 이상 나란히 맞추면 사라집니다."),
      "jpn": ("ブロックを入れかえる", "ブロックをとなりへスライドして入れかえよう。同じ種類を3つ以上ならべると消えるよ。")}),
    (picture_gauges,
     {"eng": ("Fill the Gauges", "Every cleared block charges the gauge of its kind. Four in a row or a cross counts double, five counts triple."),
      "kor": ("게이지 채우기", "사라진 블록은 같은 종류의 게이지를 채웁니다. 4개 연결이나 십자는 2배, 5개 연결은 3배입니다."),
      "jpn": ("ゲージをためる", "消したブロックは同じ種類のゲージをためる。4つならびや十字は2倍、5つならびは3倍!")}),
    (picture_timer,
     {"eng": ("Beat the Clock", "Each round has a time limit. When the time is up, the board stops and the fight begins."),
      "kor": ("시간 안에!", "라운드마다 제한 시간이 있습니다. 시간이 끝나면 퍼즐이 멈추고 전투가 시작됩니다."),
      "jpn": ("時間との勝負", "ラウンドには制限時間がある。時間切れになるとパズルが止まり、バトルが始まる。")}),
    (picture_bar,
     {"eng": ("Your Battle Bar", "A full gauge puts a block into your battle bar. The block you got last is played first."),
      "kor": ("전투 바", "게이지가 가득 차면 전투 바에 블록이 들어갑니다. 마지막에 얻은 블록부터 사용됩니다."),
      "jpn": ("バトルバー", "ゲージが満タンになるとバトルバーにブロックが入る。最後に入ったブロックから使われるよ。")}),
    (picture_clash,
     {"eng": ("Win the Clash", "Attack beats magic, magic beats guard, guard beats attack. A skill fights with its hero's power."),
      "kor": ("상성 대결", "공격은 마법을, 마법은 방어를, 방어는 공격을 이깁니다. 스킬은 영웅의 특별한 힘으로 싸웁니다."),
      "jpn": ("相性で勝つ", "攻撃は魔法に、魔法は防御に、防御は攻撃に強い。スキルはヒーローの特別な力で戦う。")}),
]

for n, (illustration, words) in enumerate(TUTORIAL, 1):
    @sheet.worded("howto%d.png" % n, PAGE_W, PAGE_H, words, "Tutorial page %d: %s" % (n, words["eng"][0]),
                  "battle tutorial (shown on howto_table2.png)")
    def _(c, text, illustration=illustration):
        page(c, text[0], text[1], illustration)


@sheet.picture("howto_table2.png", 300, 380, "The frame the tutorial pages are shown on, centred over the battle",
               "battle tutorial")
def _(c):
    ctx = c.ctx
    frame = shapes.rounded_rect(3, 3, 294, 374, 18)
    paint.shadow(c, frame, 0, 4, 6, 0.6)
    paint.outlined(ctx, frame, paint.vertical(0, 380, [(0, palette.WOOD.light), (0.5, palette.WOOD.base), (1, palette.WOOD.dark)]), 2)
    paint.stroke(ctx, shapes.rounded_rect(9, 9, 282, 362, 14), (*palette.GOLD.base, 0.9), 2)
    paint.fill(ctx, shapes.rounded_rect(13, 18, 274, 344, 14), (0, 0, 0, 0.35))
    for x, y in ((12, 12), (288, 12), (12, 368), (288, 368)):
        paint.outlined(ctx, shapes.circle(x, y, 5), paint.vertical(y - 5, y + 5, [(0, WHITE), (1, palette.GOLD.dark)]), 1)


HELP = [
    (picture_goal,
     {"eng": ("The Goal", "Match blocks to charge your attacks, then watch them clash with your foe's. Bring the foe's hit points to zero to win."),
      "kor": ("게임 목표", "블록을 맞춰 공격을 모으고 상대의 공격과 부딪치게 하세요. 상대의 체력을 0으로 만들면 승리합니다."),
      "jpn": ("ゲームの目的", "ブロックをそろえて攻撃をため、相手の攻撃とぶつけ合おう。相手の体力を0にすれば勝ち!")}),
    TUTORIAL[0],
    TUTORIAL[1],
    TUTORIAL[3],
    TUTORIAL[4],
    (picture_skills,
     {"eng": ("Hero Skills", "Every hero has a skill: extra arrows, bleeding wounds, confusion, a raised guard, healing, drained magic or reflected damage."),
      "kor": ("영웅 스킬", "영웅마다 스킬이 있습니다. 추가 화살, 출혈, 혼란, 방어 강화, 회복, 마법 흡수, 피해 반사 등."),
      "jpn": ("ヒーローのスキル", "ヒーローごとにスキルがある。追加の矢、出血、混乱、防御アップ、回復、魔法吸収、ダメージ反射など。")}),
    (picture_modes,
     {"eng": ("Campaign & Survival", "Conquer castle after castle; each battle costs a heart, and hearts refill over time. Clear castle 10 to open Survival."),
      "kor": ("캠페인과 서바이벌", "성을 하나씩 정복하세요. 전투마다 하트가 하나 들고 시간이 지나면 다시 찹니다. 10번째 성을 깨면 서바이벌이 열립니다."),
      "jpn": ("キャンペーンとサバイバル", "城をひとつずつ攻略しよう。バトルごとにハートを1つ使い、時間で回復する。10番目の城をクリアするとサバイバル解放。")}),
    (picture_items,
     {"eng": ("Items & Levels", "Open treasure boxes for weapons and armour of grades 1 to 7. Equip them, and spend gold to level your hero up."),
      "kor": ("아이템과 레벨", "보물 상자를 열어 1~7등급의 무기와 방어구를 얻으세요. 장착하고 골드로 영웅의 레벨을 올리세요."),
      "jpn": ("アイテムとレベル", "宝箱を開けて1~7ランクの武器と防具を手に入れよう。装備して、ゴールドでヒーローをレベルアップ!")}),
]

for n, (illustration, words) in enumerate(HELP, 1):
    @sheet.worded("help_page%d.png" % n, PAGE_W, PAGE_H, words, "Help page %d of 8: %s" % (n, words["eng"][0]),
                  "helpui `page%d:`" % n)
    def _(c, text, illustration=illustration):
        page(c, text[0], text[1], illustration)
