#!/usr/bin/env python3
"""Draws the field's pictures into data/: for each seed sack the sack on the shelf and bench
("Textures/food/<category>/<id>.png"), its crop young, half-grown and ripe
("Njiva/0/", "Njiva/1/", "Njiva/2/") and its harvested produce ("Textures/gotovahrana/").

    python3 tools/field_pictures.py

Small 24 x 24 RGBA PNGs; only the standard library is used, so the output is the same on
every machine.
"""
import zlib, struct, os, hashlib
ids = ["food-fruits-7-Watermelon","dzak-vegetables-7-Grasak","food-fruits-1-Ananas","food-fruits-3-Bananas","food-fruits-2-Apple","food-fruits-4-Orange","food-fruits-5-Pear","food-fruits-6-Strawberry","food-fruits-6-Strawberry1","food-fruits-6-Strawberry2","dzak-vegetables-1-Sargarepa","dzak-vegetables-2-Krastavac","dzak-vegetables-3-Paradajz","dzak-vegetables-4-Brokoli","dzak-vegetables-5-Celer","dzak-vegetables-6-Patlidzan","dzak-vegetables-7-Luk","dzak-vegetables-7-Paprika"]
colours = {"Watermelon":(60,170,60),"Grasak":(120,200,80),"Ananas":(230,200,40),"Bananas":(250,225,60),"Apple":(210,40,40),"Orange":(245,150,30),"Pear":(180,210,60),"Strawberry":(220,30,60),"Strawberry1":(200,20,80),"Strawberry2":(240,60,90),"Sargarepa":(240,120,20),"Krastavac":(40,140,50),"Paradajz":(230,50,30),"Brokoli":(30,120,40),"Celer":(150,200,110),"Patlidzan":(100,40,120),"Luk":(200,170,120),"Paprika":(220,60,20)}
def png(path, w, h, px):
    raw = b"".join(b"\x00" + bytes(sum((list(px(x, y)) for x in range(w)), [])) for y in range(h))
    def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)
N = 24
def inside(x, y, cx, cy, r): return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
def sack(c):
    def px(x, y):
        if 8 <= x <= 15 and 2 <= y <= 5: return (120, 80, 40, 255)       # the tied neck
        if inside(x, y, 11.5, 14, 9): 
            if inside(x, y, 11.5, 14, 3.5): return c + (255,)               # the seed's colour
            return (170, 125, 70, 255)                                      # jute
        return (0, 0, 0, 0)
    return px
def sprout(c, stage):
    def px(x, y):
        if y >= 19: return (110, 75, 45, 255)                               # soil
        if stage == 0:
            if 11 <= x <= 12 and 12 <= y < 19: return (60, 160, 60, 255)
            if inside(x, y, 9, 12, 2) or inside(x, y, 14, 12, 2): return (80, 190, 70, 255)
        elif stage == 1:
            if 11 <= x <= 12 and 7 <= y < 19: return (60, 160, 60, 255)
            if inside(x, y, 8, 10, 3) or inside(x, y, 15, 10, 3): return (80, 190, 70, 255)
            if inside(x, y, 11.5, 6, 2): return c + (255,)
        else:
            if 11 <= x <= 12 and 8 <= y < 19: return (60, 160, 60, 255)
            if inside(x, y, 11.5, 8, 6): return c + (255,)
            if inside(x, y, 6, 14, 3) or inside(x, y, 17, 14, 3): return (80, 190, 70, 255)
        return (0, 0, 0, 0)
    return px
def produce(c):
    def px(x, y):
        if 11 <= x <= 12 and 2 <= y <= 5: return (60, 140, 50, 255)
        if inside(x, y, 11.5, 13, 8): return c + (255,)
        return (0, 0, 0, 0)
    return px
root = "data"
for i in ids:
    name = i.split("-")[-1]
    c = colours[name]
    cat = i.split("-")[1]
    png(f"{root}/Textures/food/{cat}/{i}.png", N, N, sack(c))
    for s in range(3): png(f"{root}/Njiva/{s}/{i}.png", N, N, sprout(c, s))
    png(f"{root}/Textures/gotovahrana/{i}.png", N, N, produce(c))
