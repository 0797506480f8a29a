"""Drawing library of the game's pictures.

Every picture of the game is a small Python function in a sheet under Art/pictures/ that draws
with this library on a cairo canvas measured in points. The renderer (tools/art/render.py) runs
each function twice: at 1 px per point for iphonehd/ and at 2 px per point for ipad/.
"""
