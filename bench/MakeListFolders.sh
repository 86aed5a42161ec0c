#!/usr/bin/env bash
# Makes the file list benchmark's folders in the folder given: Jpg1000, 1,000 JPEGs of 6 MP (the
# thumbnail benchmark's 50 pictures, given as the second argument's folder, and hard links to
# them under 950 more names), Small10000, 10,000 small images (16 x 16 bitmaps), and Small50000,
# 50,000 small bitmaps of 100 sizes (hard links to 100 files, in no order of name or size, half
# of their names in capitals). A
# file "done" marks the end.
set -euo pipefail
out=$1
tmn=$2
rm -rf "$out"
mkdir -p "$out/Jpg1000" "$out/Small10000" "$out/Small50000" "$out/Sizes"
for i in $(seq 1 1000); do
  src="$tmn/$(printf 'tmn%02d.jpg' $(( (i - 1) % 50 + 1 )))"
  ln "$src" "$out/Jpg1000/$(printf 'p%04d.jpg' "$i")" 2>/dev/null || cp "$src" "$out/Jpg1000/$(printf 'p%04d.jpg' "$i")"
done
python3 - "$out/Small10000" <<'PY'
import os, struct, sys
folder = sys.argv[1]
w = h = 16
row = (w * 3 + 3) & ~3
for i in range(10000):
    r, g, b = (i * 37) % 256, (i * 91) % 256, (i * 53) % 256
    pixels = (bytes((b, g, r)) * w + b"\0" * (row - w * 3)) * h
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    with open(os.path.join(folder, "s%05d.bmp" % i), "wb") as f:
        f.write(head + info + pixels)
PY
python3 - "$out/Small50000" "$out/Sizes" <<'PY'
import os, struct, sys
folder, sizes = sys.argv[1], sys.argv[2]
# 100 bitmaps of 1 x 1 pixel with 0 to 99 bytes behind their pixels: 100 sizes.
for k in range(100):
    pixels = bytes((k, 255 - k, 128, 0))
    info = struct.pack("<IiiHHIIiiII", 40, 1, 1, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    tail = b"\0" * k
    head = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels) + k, 0, 0, 54)
    with open(os.path.join(sizes, "z%02d.bmp" % k), "wb") as f:
        f.write(head + info + pixels + tail)
# Names made in a shuffled order, every other one in capitals (the shell's order of names is not
# that of their bytes), each linked to a size that does not follow its name.
for i in range(50000):
    n = (i * 7919) % 50000
    src = os.path.join(sizes, "z%02d.bmp" % ((n * 37) % 100))
    os.link(src, os.path.join(folder, ("M%05d.bmp" if n % 2 == 0 else "m%05d.bmp") % n))
PY
touch "$out/done"
