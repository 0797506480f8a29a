"""Item icons: item_<class>_<slot>_<grade>.png for the ten classes, weapon and armour, grades 1-7
(140 icons). The data's item `file` names one of them."""
from qvart import items
from qvart.sheet import Sheet

sheet = Sheet()

for cls in items.CLASSES:
    for slot in items.SLOTS:
        thing = (items.WEAPON_NAMES if slot == "weapon" else items.ARMOUR_NAMES)[cls]
        for grade in range(1, 8):
            @sheet.picture("item_%s_%s_%d.png" % (cls, slot, grade), 40, 40,
                           "%s %s of grade %d (%s)" % (cls.capitalize(), slot, grade, thing),
                           "iteminfo.sm `file`; inventory cells, equipment pop-up, item card (scaled 1.7)")
            def _(c, cls=cls, slot=slot, grade=grade):
                items.draw_item(c, cls, slot, grade)
