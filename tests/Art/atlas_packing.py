"""The atlas tool's packing and its lists, on small fixtures: pictures never overlap and stay
inside their page with their margins; a tall picture's shelf takes short pictures in columns
beside it rather than leaving its height empty over them; and a picture named on two lists stops
the packing with a message naming both (a folder's index holds one place for a name).

    atlas_packing.py TOOL_DIR
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, sys.argv[1])
import atlas  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def margins_overlap(a, b):
    m = atlas.EXTRUDE + atlas.GAP
    (pa, ax, ay, aw, ah), (pb, bx, by, bw, bh) = a, b
    return pa == pb and ax - m < bx + bw + m and bx - m < ax + aw + m and ay - m < by + bh + m and by - m < ay + ah + m


def check_packing(label, sizes, most_area):
    placed, pages = atlas.pack(sizes)
    boxes = {n: (placed[n][0], placed[n][1], placed[n][2]) + sizes[n] for n in sizes}
    m = atlas.EXTRUDE + atlas.GAP
    for name, (page, x, y, w, h) in boxes.items():
        check(x >= m and y >= m and x + w + m <= pages[page][0] and y + h + m <= pages[page][1],
              f"{label}: {name} at ({x}, {y}) leaves its page {pages[page]}")
    names = sorted(boxes)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            check(not margins_overlap(boxes[a], boxes[b]), f"{label}: {a} and {b} overlap")
    area = sum(w * h for w, h in pages)
    check(area <= most_area, f"{label}: pages {pages} take {area} square points, more than {most_area}")


# A menu: a logo beside many small round buttons (with their margins: 324 x 204 and 52 x 56).
menu = {"logo.png": (320, 200)}
menu.update({f"button{i}.png": (48, 52) for i in range(21)})
content = sum((w + 4) * (h + 4) for w, h in menu.values())
check_packing("menu", menu, int(content * 1.15))

# Many pictures of mixed sizes, more than one full-width shelf of each.
mixed = {f"p{i}.png": (10 + (i * 37) % 200, 8 + (i * 53) % 150) for i in range(120)}
check_packing("mixed", mixed, 2 * 1024 * 1024)

# A picture on two lists.
with tempfile.TemporaryDirectory() as folder:
    first = os.path.join(folder, "first.txt")
    second = os.path.join(folder, "second.txt")
    with open(first, "w") as f:
        f.write("shared.png\nown.png\n")
    with open(second, "w") as f:
        f.write("# a comment\nshared.png\n")
    run = subprocess.run([sys.executable, "-B", os.path.join(sys.argv[1], "atlas.py"), "--resources", folder,
                          "--stamp", os.path.join(folder, "stamp"), first, second],
                         capture_output=True, text=True)
    check(run.returncode != 0, "a picture on two lists was packed")
    check("shared.png" in run.stderr and "first" in run.stderr, f"the message does not name the picture and its list: {run.stderr!r}")
    check(not os.path.exists(os.path.join(folder, "stamp")), "the stamp was written though the packing failed")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
