#!/usr/bin/env python3
"""Draws the colouring book's pictures, their icons and the fill patterns into data/colouring/.

    python3 tools/colouring_pictures.py [OUTPUT_FOLDER]

Pictures are black anti-aliased outlines on white, 1024 x 1024, as 8-bit gray PNGs
("<id>.png"); each has a 128 x 128 icon ("icons/<id>.png"). The patterns are small
coloured tiles ("patterns/<n>.png"). Only the standard library is used, so the output is
the same on every machine.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 1024
ICON = 128
LINE = 9.0  # outline width in pixels


class Sheet:
    """A gray picture, rows from the top; 255 is paper."""

    def __init__(self, size=SIZE):
        self.size = size
        self.px = bytearray([255]) * (size * size)

    def _dab(self, ax, ay, bx, by, half):
        """Darkens the pixels within `half` of the segment a-b, anti-aliased over a pixel."""
        n = self.size
        x0 = max(0, int(math.floor(min(ax, bx) - half - 1)))
        x1 = min(n - 1, int(math.ceil(max(ax, bx) + half + 1)))
        y0 = max(0, int(math.floor(min(ay, by) - half - 1)))
        y1 = min(n - 1, int(math.ceil(max(ay, by) + half + 1)))
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy
        px = self.px
        for y in range(y0, y1 + 1):
            cy = y + 0.5
            row = y * n
            for x in range(x0, x1 + 1):
                cx = x + 0.5
                if ll > 0:
                    t = ((cx - ax) * dx + (cy - ay) * dy) / ll
                    t = 0.0 if t < 0 else (1.0 if t > 1 else t)
                    qx, qy = ax + t * dx, ay + t * dy
                else:
                    qx, qy = ax, ay
                d = math.hypot(cx - qx, cy - qy)
                cover = half + 0.5 - d
                if cover <= 0:
                    continue
                v = 0 if cover >= 1 else int(round(255 * (1 - cover)))
                if v < px[row + x]:
                    px[row + x] = v

    def line(self, points, closed=False, width=LINE):
        pts = list(points)
        if closed:
            pts.append(pts[0])
        half = width / 2
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            # Short pieces keep each piece's box small.
            steps = max(1, int(math.hypot(bx - ax, by - ay) // 14) + 1)
            for i in range(steps):
                t0, t1 = i / steps, (i + 1) / steps
                self._dab(ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1, ay + (by - ay) * t1, half)

    def ellipse(self, cx, cy, rx, ry, angle=0.0, width=LINE, start=0.0, end=360.0, closed=True):
        steps = max(24, int(max(rx, ry) * abs(end - start) / 360 * 0.6))
        ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        pts = []
        for i in range(steps + (0 if closed else 1)):
            t = math.radians(start + (end - start) * i / steps)
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
        self.line(pts, closed=closed, width=width)

    def circle(self, cx, cy, r, width=LINE):
        self.ellipse(cx, cy, r, r, width=width)

    def polygon(self, points, width=LINE):
        self.line(points, closed=True, width=width)

    def star(self, cx, cy, outer, inner, tips=5, turn=-90.0, width=LINE):
        pts = []
        for i in range(tips * 2):
            r = outer if i % 2 == 0 else inner
            a = math.radians(turn + 180.0 * i / tips)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, width=width)

    def heart(self, cx, cy, s, width=LINE):
        pts = []
        for i in range(96):
            t = 2 * math.pi * i / 96
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((cx + x * s, cy - y * s))
        self.polygon(pts, width=width)

    def wave(self, x0, x1, y, amp, period, width=LINE):
        pts = [(x, y + amp * math.sin(2 * math.pi * (x - x0) / period)) for x in range(int(x0), int(x1) + 1, 8)]
        self.line(pts, width=width)

    def shrunk(self, size):
        """A smaller copy, each pixel the mean of its block."""
        f = self.size // size
        out = Sheet(size)
        n = self.size
        for y in range(size):
            for x in range(size):
                total = 0
                for yy in range(y * f, y * f + f):
                    row = yy * n + x * f
                    total += sum(self.px[row:row + f])
                out.px[y * size + x] = total // (f * f)
        return out


# --- The pictures: ids 0 to 11 free, 12 up locked --------------------------------------
# Picture 0 keeps its middle open (blank paper within the circle of radius 180 around the
# centre) and draws nothing near its lower-left corner.

def flower(s):
    c = SIZE / 2
    s.circle(c, c, 180)
    for i in range(8):
        a = math.radians(i * 45)
        s.ellipse(c + 320 * math.cos(a), c + 320 * math.sin(a), 140, 70, angle=i * 45)
        s.ellipse(c + 340 * math.cos(a), c + 340 * math.sin(a), 80, 30, angle=i * 45, width=6)
    s.line([(c - 10, c + 180), (c - 10, 1010)])
    s.line([(c + 10, c + 180), (c + 10, 1010)])
    s.ellipse(c + 120, 900, 100, 40, angle=-25)
    s.ellipse(c - 120, 930, 100, 40, angle=25)
    for (x, y) in ((840, 120), (900, 200), (790, 60)):
        s.circle(x, y, 24, width=6)


def house(s):
    s.polygon([(212, 480), (812, 480), (812, 900), (212, 900)])
    s.polygon([(160, 490), (512, 170), (864, 490)])
    s.polygon([(640, 300), (720, 300), (720, 220), (640, 220)])
    s.polygon([(450, 900), (450, 680), (574, 680), (574, 900)])
    s.circle(550, 790, 12, width=6)
    for x in (270, 650):
        s.polygon([(x, 560), (x + 110, 560), (x + 110, 660), (x, 660)])
        s.line([(x + 55, 560), (x + 55, 660)], width=6)
        s.line([(x, 610), (x + 110, 610)], width=6)
    s.circle(512, 380, 50)
    s.line([(40, 960), (984, 960)])
    for x in range(80, 980, 70):
        s.line([(x, 960), (x + 20, 920), (x + 40, 960)], width=6)
    s.circle(140, 120, 60)
    for i in range(8):
        a = math.radians(i * 45)
        s.line([(140 + 80 * math.cos(a), 120 + 80 * math.sin(a)), (140 + 110 * math.cos(a), 120 + 110 * math.sin(a))])


def fish(s):
    s.ellipse(470, 512, 300, 190)
    s.polygon([(760, 512), (950, 340), (950, 690)])
    s.circle(300, 460, 40)
    s.circle(300, 460, 14, width=6)
    s.ellipse(480, 320, 110, 50, angle=-10)
    s.ellipse(500, 700, 90, 40, angle=15)
    s.ellipse(470, 512, 80, 150, start=-70, end=70, closed=False)
    for (x, y) in ((580, 470), (640, 530), (560, 580), (680, 450)):
        s.ellipse(x, y, 30, 22)
    for (x, y, r) in ((180, 200, 30), (130, 120, 20), (210, 80, 15)):
        s.circle(x, y, r)
    s.wave(40, 980, 930, 20, 160)


def cat(s):
    s.circle(512, 560, 300)
    s.polygon([(270, 380), (250, 120), (440, 280)])
    s.polygon([(754, 380), (774, 120), (584, 280)])
    s.polygon([(300, 340), (290, 190), (400, 290)], width=6)
    s.polygon([(724, 340), (734, 190), (624, 290)], width=6)
    for x in (400, 624):
        s.ellipse(x, 500, 60, 80)
        s.ellipse(x, 510, 20, 50)
    s.polygon([(480, 620), (544, 620), (512, 660)])
    s.line([(512, 660), (512, 700)])
    s.ellipse(470, 700, 42, 30, start=0, end=180, closed=False)
    s.ellipse(554, 700, 42, 30, start=0, end=180, closed=False)
    for dy in (-20, 10, 40):
        s.line([(420, 660 + dy / 2), (150, 630 + dy)], width=6)
        s.line([(604, 660 + dy / 2), (874, 630 + dy)], width=6)


def tree(s):
    s.polygon([(450, 980), (450, 620), (574, 620), (574, 980)])
    for (x, y, r) in ((512, 330, 200), (330, 460, 150), (694, 460, 150), (420, 560, 120), (604, 560, 120)):
        s.circle(x, y, r)
    for (x, y) in ((420, 300), (600, 280), (320, 470), (700, 480), (512, 430), (560, 560)):
        s.circle(x, y, 30)
    s.line([(60, 980), (964, 980)])
    s.ellipse(512, 800, 30, 45)


def car(s):
    s.polygon([(100, 700), (100, 560), (260, 540), (360, 400), (680, 400), (800, 540), (930, 570), (930, 700)])
    s.polygon([(390, 430), (500, 430), (500, 540), (300, 540)])
    s.polygon([(530, 430), (650, 430), (740, 540), (530, 540)])
    for x in (270, 760):
        s.circle(x, 720, 95)
        s.circle(x, 720, 40)
    s.polygon([(900, 600), (930, 600), (930, 640), (900, 640)])
    s.line([(40, 830), (984, 830)])
    s.line([(515, 560), (515, 690)], width=6)


def sky(s):
    s.circle(300, 300, 150)
    for i in range(12):
        a = math.radians(i * 30)
        s.line([(300 + 180 * math.cos(a), 300 + 180 * math.sin(a)), (300 + 250 * math.cos(a), 300 + 250 * math.sin(a))])
    for (x, y) in ((650, 560), (360, 780)):
        s.ellipse(x, y, 220, 90)
        s.ellipse(x - 80, y - 70, 90, 70)
        s.ellipse(x + 70, y - 80, 110, 80)
    s.star(820, 200, 80, 35)


def butterfly(s):
    s.ellipse(512, 540, 40, 260)
    s.circle(512, 250, 50)
    s.line([(490, 210), (420, 90)], width=6)
    s.line([(534, 210), (604, 90)], width=6)
    s.circle(420, 90, 16)
    s.circle(604, 90, 16)
    s.ellipse(320, 390, 190, 150, angle=-30)
    s.ellipse(704, 390, 190, 150, angle=30)
    s.ellipse(340, 680, 150, 120, angle=30)
    s.ellipse(684, 680, 150, 120, angle=-30)
    for (x, y, r) in ((300, 380, 60), (724, 380, 60), (350, 690, 45), (674, 690, 45)):
        s.circle(x, y, r)


def night(s):
    s.ellipse(380, 420, 260, 260, start=60, end=300, closed=False)
    s.ellipse(470, 420, 200, 220, start=75, end=285, closed=False)
    for (x, y, r) in ((760, 260, 90), (820, 640, 70), (560, 840, 60), (200, 820, 50), (880, 900, 40)):
        s.star(x, y, r, r * 0.45)
    s.circle(300, 400, 24)
    s.circle(330, 520, 34)


def boat(s):
    s.polygon([(180, 640), (844, 640), (740, 790), (280, 790)])
    s.line([(512, 640), (512, 160)])
    s.polygon([(530, 180), (530, 610), (800, 610)])
    s.polygon([(494, 220), (494, 610), (260, 610)])
    s.polygon([(512, 160), (512, 100), (600, 130)])
    for i in range(4):
        s.circle(360 + i * 100, 715, 25)
    for y in (840, 900, 960):
        s.wave(20, 1000, y, 18, 140)


def balloons(s):
    pts = [(350, 300, 140), (620, 260, 150), (500, 480, 130), (760, 470, 120), (250, 520, 110)]
    for (x, y, r) in pts:
        s.ellipse(x, y, r, r * 1.2)
        s.polygon([(x - 15, y + r * 1.2 + 20), (x + 15, y + r * 1.2 + 20), (x, y + r * 1.2)])
        s.line([(x, y + r * 1.2 + 20), (512, 950)], width=5)
        s.ellipse(x - r * 0.4, y - r * 0.5, r * 0.15, r * 0.3, angle=20, width=6)
    s.polygon([(470, 930), (554, 930), (554, 990), (470, 990)])


def snowman(s):
    s.circle(512, 780, 200)
    s.circle(512, 460, 150)
    s.circle(512, 220, 100)
    s.polygon([(420, 140), (604, 140), (604, 60), (420, 60)])
    s.line([(380, 140), (644, 140)])
    s.circle(475, 200, 14)
    s.circle(549, 200, 14)
    s.polygon([(512, 225), (512, 250), (600, 238)])
    for y in (420, 480, 540, 720, 800):
        s.circle(512, y, 16)
    s.line([(370, 420), (180, 300), (150, 240)])
    s.line([(654, 420), (844, 300), (874, 240)])
    s.ellipse(512, 330, 130, 40, start=0, end=180, closed=False)


def rocket(s):
    s.polygon([(512, 60), (640, 260), (640, 720), (384, 720), (384, 260)])
    s.circle(512, 360, 70)
    s.circle(512, 360, 45)
    s.polygon([(384, 560), (260, 760), (384, 720)])
    s.polygon([(640, 560), (764, 760), (640, 720)])
    s.polygon([(440, 720), (584, 720), (512, 960)])
    s.polygon([(470, 720), (554, 720), (512, 860)], width=6)
    for (x, y, r) in ((180, 180, 50), (850, 300, 40), (160, 600, 35), (860, 860, 45)):
        s.star(x, y, r, r * 0.45)


def mushroom(s):
    s.ellipse(512, 430, 380, 260, start=180, end=360, closed=False)
    s.line([(132, 430), (892, 430)])
    s.polygon([(420, 430), (604, 430), (640, 900), (384, 900)])
    for (x, y, r) in ((380, 300, 55), (560, 240, 60), (720, 340, 50), (480, 380, 35), (250, 390, 30)):
        s.circle(x, y, r)
    s.line([(40, 900), (984, 900)])
    for x in range(80, 980, 90):
        s.line([(x, 900), (x + 25, 850), (x + 50, 900)], width=6)


def hearts(s):
    s.heart(512, 460, 22)
    s.heart(512, 470, 11)
    for (x, y, k) in ((200, 200, 7), (830, 220, 8), (180, 800, 8), (840, 820, 7), (512, 880, 5)):
        s.heart(x, y, k)


def owl(s):
    s.ellipse(512, 560, 280, 340)
    s.polygon([(290, 330), (330, 170), (420, 260)])
    s.polygon([(734, 330), (694, 170), (604, 260)])
    for x in (410, 614):
        s.circle(x, 420, 90)
        s.circle(x, 420, 40)
    s.polygon([(480, 500), (544, 500), (512, 570)])
    s.ellipse(512, 720, 170, 160)
    for (x, y) in ((460, 650), (560, 650), (420, 730), (512, 720), (600, 730), (470, 800), (560, 800)):
        s.ellipse(x, y, 30, 20, start=0, end=180, closed=False, width=6)
    s.line([(140, 910), (884, 910)])
    for x in (430, 594):
        s.line([(x - 30, 895), (x, 935)], width=6)
        s.line([(x + 30, 895), (x, 935)], width=6)


PICTURES = [flower, house, fish, cat, tree, car, sky, butterfly, night, boat, balloons, snowman,
            rocket, mushroom, hearts, owl]


# --- Patterns: coloured tiles the pattern tool repeats ----------------------------------

def pattern(n, size=64):
    palette = [(230, 80, 80), (80, 160, 230), (250, 200, 60), (90, 190, 110), (170, 100, 210), (250, 140, 60)]
    fg = palette[n % len(palette)]
    bg = (255, 255, 255) if n % 2 == 0 else tuple(min(255, c + 150) for c in palette[(n + 3) % len(palette)])
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            kind = n % 6
            if kind == 0:
                on = (x // 8 + y // 8) % 2 == 0
            elif kind == 1:
                on = ((x - 16) ** 2 + (y - 16) ** 2 < 100) or ((x - 48) ** 2 + (y - 48) ** 2 < 100)
            elif kind == 2:
                on = (x + y) % 16 < 6
            elif kind == 3:
                on = abs(y - 32 - 10 * math.sin(2 * math.pi * x / size)) < 5
            elif kind == 4:
                on = x % 16 < 5 or y % 16 < 5
            else:
                on = abs((x % 32) - 16) + abs((y % 32) - 16) < 9
            if n >= 6:
                on = not on
            row += bytes(fg if on else bg)
        rows.append(bytes(row))
    return rows


# --- PNG files --------------------------------------------------------------------------

def write_png(path, width, height, rows, color_type):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def write_gray(path, sheet):
    n = sheet.size
    write_png(path, n, n, [bytes(sheet.px[y * n:(y + 1) * n]) for y in range(n)], 0)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "colouring")
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    os.makedirs(os.path.join(out, "patterns"), exist_ok=True)
    for i, draw in enumerate(PICTURES):
        sheet = Sheet()
        draw(sheet)
        write_gray(os.path.join(out, "%d.png" % i), sheet)
        write_gray(os.path.join(out, "icons", "%d.png" % i), sheet.shrunk(ICON))
        print("picture", i, draw.__name__)
    for n in range(12):
        write_png(os.path.join(out, "patterns", "%d.png" % n), 64, 64, pattern(n), 2)


if __name__ == "__main__":
    main()
