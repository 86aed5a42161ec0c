#!/usr/bin/env bash
# Makes the images of the draw-object tests in the folder given: known good images of each type
# (ImageMagick from exact pixel lists) and the bad-input corpus (empty, cut short, lying, huge).
set -euo pipefail
out=$1
convert=${VK_CONVERT:-convert}
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
cd "$out.tmp"

# blocks: 32 x 16, eight uniform 8 x 8 blocks; block bx + 4 * by has colour number bx + 4 * by of
# red, green, blue, yellow, magenta, cyan, white, black.
colours=("255 0 0" "0 255 0" "0 0 255" "255 255 0" "255 0 255" "0 255 255" "255 255 255" "0 0 0")
{
  echo "P3 32 16 255"
  for y in $(seq 0 15); do
    for x in $(seq 0 31); do echo "${colours[$(( x / 8 + 4 * (y / 8) ))]}"; done
  done
} > blocks.ppm
# pal24: 24 x 2, 24 distinct colours; pixel (x, y) has colour i = x + 12 * y... wrapped at 24:
# i = (x + 12 * y) % 24, red (i * 53) % 256, green (i * 97 + 40) % 256, blue 255 - 10 * i.
{
  echo "P3 24 2 255"
  for y in 0 1; do
    for x in $(seq 0 23); do
      i=$(( (x + 12 * y) % 24 ))
      echo "$(( i * 53 % 256 )) $(( (i * 97 + 40) % 256 )) $(( 255 - 10 * i ))"
    done
  done
} > pal24.ppm
# two: 9 x 3, left 5 columns black, the rest white (1 bit); four: 9 x 3, columns red, lime, blue (4 bits).
{ echo "P3 9 3 255"; for y in 0 1 2; do for x in $(seq 0 8); do
    if [ "$x" -lt 5 ]; then echo "0 0 0"; else echo "255 255 255"; fi; done; done; } > two.ppm
{ echo "P3 9 3 255"; for y in 0 1 2; do for x in $(seq 0 8); do
    case $(( x % 3 )) in 0) echo "255 0 0";; 1) echo "0 255 0";; 2) echo "0 0 255";; esac; done; done; } > four.ppm

"$convert" blocks.ppm -quality 95 -sampling-factor 1x1 blocks.jpg
"$convert" blocks.ppm -define png:color-type=2 blocks.png
"$convert" blocks.ppm -type TrueColor -compress none blocks.tif
"$convert" blocks.ppm -type TrueColor -compress none -units PixelsPerInch -density 72 dense.tif
"$convert" blocks.ppm -type TrueColor -units PixelsPerInch -density 72 BMP3:blocks.bmp
"$convert" pal24.ppm pal24.gif
"$convert" pal24.ppm -type Palette -units PixelsPerInch -density 96 BMP3:pal24.bmp
"$convert" two.ppm -type Palette BMP3:two.bmp
"$convert" four.ppm -type Palette BMP3:four.bmp
# alpha.png: 4 x 1 RGBA: opaque red, half-transparent green, transparent blue, opaque white.
"$convert" -size 4x1 xc:none -fill "rgba(255,0,0,1)" -draw "point 0,0" -fill "rgba(0,255,0,0.5)" \
  -draw "point 1,0" -fill "rgba(0,0,255,0)" -draw "point 2,0" -fill "rgba(255,255,255,1)" \
  -draw "point 3,0" -define png:color-type=6 alpha.png
# A cursor: an icon of 32 x 32 whose type field says cursor.
"$convert" -size 32x32 xc:red -fill blue -draw "rectangle 0,0 15,31" icon.ico
cp icon.ico cursor.cur
printf '\x02' | dd of=cursor.cur bs=1 seek=2 conv=notrunc status=none

# Bad input.
mkdir -p bad
: > bad/zero.jpg
: > bad/zero.png
for f in blocks.jpg blocks.png blocks.tif blocks.bmp pal24.gif; do
  size=$(stat -c %s "$f")
  head -c $(( size / 2 )) "$f" > "bad/cut_$f"
done
cp blocks.jpg bad/lies.png
printf 'This is no picture.\r\n' > bad/text.jpg
mkdir -p bad/folder.png
python3 - <<'PY'
import os, struct, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
ihdr = struct.pack('>IIBBBBB', 60000, 60000, 8, 2, 0, 0, 0)
idat = zlib.compress(b'\0' + b'\0' * 30)
open('bad/huge.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', idat) + chunk(b'IEND', b''))
# The real image would need 10 GB; the sizes in the header cannot even say so.
bmp = b'BM' + struct.pack('<IHHI', 54 + 64, 0, 0, 54)
bmp += struct.pack('<IiiHHIIiiII', 40, 60000, 60000, 1, 24, 0, 0, 0, 0, 0, 0) + b'\0' * 64
open('bad/huge.bmp', 'wb').write(bmp)
# A header that promises 3000 x 3000 pixels over 64 bytes.
bmp = b'BM' + struct.pack('<IHHI', 54 + 64, 0, 0, 54)
bmp += struct.pack('<IiiHHIIiiII', 40, 3000, 3000, 1, 24, 0, 0, 0, 0, 0, 0) + b'\0' * 64
open('bad/lies.bmp', 'wb').write(bmp)
# Run-length data said to be 10 MB long, in a file of 1 kB.
bmp = b'BM' + struct.pack('<IHHI', 54 + 1024 + 20, 0, 0, 54 + 1024)
bmp += struct.pack('<IiiHHIIiiII', 40, 3000, 3000, 1, 8, 1, 10000000, 0, 0, 256, 0) + b'\x10\x20\x30\x00' * 256
open('bad/lies_rle.bmp', 'wb').write(bmp + b'\x05\x07' * 10)

# GIFs of one frame, 2 x 1, pixels 0 and 1 (LZW code size 2: clear, 0, 1, end).
def gif(global_table, local_table):
    out = b'GIF89a' + struct.pack('<HHBBB', 2, 1, 0x80 if global_table else 0, 0, 0) + global_table
    out += b'\x21\xf9\x04\x00\x00\x00\x00\x00'
    out += b'\x2c' + struct.pack('<HHHHB', 0, 0, 2, 1, 0x80 if local_table else 0) + local_table
    return out + b'\x02\x02\x44\x0a\x00\x3b'
red_blue = b'\xff\x00\x00\x00\x00\xff'
open('localtable.gif', 'wb').write(gif(b'', red_blue))
# No colour table at all: the platform's decoder must never see it.
open('bad/notable.gif', 'wb').write(gif(b'', b''))

# Bitmap files GDI+ refuses under Wine, 4 x 2: top row red, green, blue, white; bottom row black,
# yellow, magenta, cyan. Rows are stored bottom-up.
top, bottom = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)], [(0, 0, 0), (255, 255, 0), (255, 0, 255), (0, 255, 255)]
def bitmap_file(header_size, bits, compression, masks, pixel):
    rows = b''.join(b''.join(pixel(c) for c in row).ljust((bits * 4 + 31) // 32 * 4, b'\0') for row in (bottom, top))
    info = struct.pack('<IiiHHIIiiII', header_size, 4, 2, 1, bits, compression, len(rows), 2835, 2835, 0, 0)
    fields = struct.pack('<' + 'I' * len(masks), *masks)
    if header_size > 40:
        info += fields.ljust(header_size - 40, b'\0')
        fields = b''
    offset = 14 + len(info) + len(fields)
    return b'BM' + struct.pack('<IHHI', offset + len(rows), 0, 0, offset) + info + fields + rows
argb4444 = lambda c: struct.pack('<H', 0xF000 | (c[0] >> 4) << 8 | (c[1] >> 4) << 4 | c[2] >> 4)
open('fields4444.bmp', 'wb').write(bitmap_file(40, 16, 3, (0x0F00, 0x00F0, 0x000F), argb4444))
argb = lambda c: struct.pack('<I', 0xFF000000 | c[0] << 16 | c[1] << 8 | c[2])
open('header56.bmp', 'wb').write(bitmap_file(56, 32, 3, (0xFF0000, 0xFF00, 0xFF, 0xFF000000), argb))
open('header52.bmp', 'wb').write(bitmap_file(52, 24, 0, (0, 0, 0), lambda c: bytes((c[2], c[1], c[0]))))

# Two-colour pictures, 1 bit a pixel, of widths whose last byte of a row is partly used (304 fills
# it): colour 0 white, 1 red; a pixel is red on the border or where (7 x + 3 y) % 11 == 0. As PNG
# (colour type 3, bit depth 1), bitmap file (bottom-up) and TIFF (palette, one strip).
def bilevel_rows(w, h):
    rows = []
    for y in range(h):
        row = bytearray((w + 7) // 8)
        for x in range(w):
            if x in (0, w - 1) or y in (0, h - 1) or (7 * x + 3 * y) % 11 == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return rows
white_red = ((255, 255, 255), (255, 0, 0))
for w, h in ((9, 3), (297, 5), (299, 5), (301, 199), (303, 5), (304, 5)):
    rows = bilevel_rows(w, h)
    ihdr = struct.pack('>IIBBBBB', w, h, 1, 3, 0, 0, 0)
    plte = b''.join(bytes(c) for c in white_red)
    idat = zlib.compress(b''.join(b'\0' + r for r in rows))
    open('bilevel%d.png' % w, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'PLTE', plte) +
                                          chunk(b'IDAT', idat) + chunk(b'IEND', b''))
    stored = b''.join(r.ljust((w + 31) // 32 * 4, b'\0') for r in reversed(rows))
    table = b''.join(bytes((c[2], c[1], c[0], 0)) for c in white_red)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 1, 0, len(stored), 2835, 2835, 2, 2)
    offset = 14 + len(info) + len(table)
    open('bilevel%d.bmp' % w, 'wb').write(b'BM' + struct.pack('<IHHI', offset + len(stored), 0, 0, offset) + info +
                                          table + stored)
    tif_rows = b''.join(rows)
    colour_map = struct.pack('<6H', *[c[k] * 257 for k in range(3) for c in white_red])
    tags = [(256, 3, 1, w), (257, 3, 1, h), (258, 3, 1, 1), (259, 3, 1, 1), (262, 3, 1, 3), (273, 4, 1, 0),
            (277, 3, 1, 1), (278, 3, 1, h), (279, 4, 1, len(tif_rows)), (320, 3, 6, 0)]
    ifd_at = 8
    data_at = ifd_at + 2 + 12 * len(tags) + 4
    tags[5] = (273, 4, 1, data_at + len(colour_map))
    tags[9] = (320, 3, 6, data_at)
    ifd = struct.pack('<H', len(tags))
    for tag, kind, count, value in tags:
        ifd += struct.pack('<HHI', tag, kind, count) + (struct.pack('<HH', value, 0) if kind == 3 and count == 1
                                                           else struct.pack('<I', value))
    open('bilevel%d.tif' % w, 'wb').write(b'II*\0' + struct.pack('<I', ifd_at) + ifd + b'\0\0\0\0' + colour_map + tif_rows)
# four.png: the 9 x 3 columns of four.bmp, 4 bits a pixel (red, lime, blue: colours 0, 1, 2); the
# ninth pixel of a row is the first half of its fifth byte.
rgb = ((255, 0, 0), (0, 255, 0), (0, 0, 255))
rows = [bytes((0x01, 0x20, 0x12, 0x01, 0x20)) for _ in range(3)]
open('four.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 9, 3, 4, 3, 0, 0, 0)) +
                            chunk(b'PLTE', b''.join(bytes(c) for c in rgb)) +
                            chunk(b'IDAT', zlib.compress(b''.join(b'\0' + r for r in rows))) + chunk(b'IEND', b''))

# A cursor of 32 x 32, 1 bit a pixel (colour 0 black, 1 white), its left half white, its mask
# opaque; an animated cursor ("RIFF" "ACON") of one such frame; and animated cursors damaged in
# each way the system's cursor loader reads past, named as pictures.
import random
def cursor_file(kind=2, offset=22):
    rows = b''.join(b'\xff\xff\x00\x00' for _ in range(32))
    img = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, 0, 0, 0, 2, 0) + b'\0\0\0\0\xff\xff\xff\0' + rows
    img += b'\0' * len(rows)
    return struct.pack('<HHH', 0, kind, 1) + struct.pack('<BBBBHHII', 32, 32, 2, 0, 3, 4, len(img), offset) + img
def riff_chunk(tag, data):
    return tag + struct.pack('<I', len(data)) + data + (b'\0' if len(data) % 2 else b'')
def ani(frames=1, steps=1, icons=1, order=None):
    body = b'ACON' + riff_chunk(b'anih', struct.pack('<9I', 36, frames, steps, 32, 32, 1, 1, 10, 3 if order else 1))
    if order is not None:
        body += riff_chunk(b'seq ', struct.pack('<%dI' % len(order), *order))
    body += riff_chunk(b'LIST', b'fram' + b''.join(riff_chunk(b'icon', cursor_file()) for _ in range(icons)))
    return b'RIFF' + struct.pack('<I', len(body)) + body
good = ani()
open('cursor.ani', 'wb').write(good)
open('bad/frames1000.jpg', 'wb').write(ani(frames=1000))
open('bad/frames0.png', 'wb').write(ani(frames=0))
open('bad/cut86.bmp', 'wb').write(good[:86])
open('bad/order.gif', 'wb').write(ani(frames=1, steps=2, order=[0, 7]))
open('bad/directory.jpg', 'wb').write(cursor_file(offset=400))
rng = random.Random(88)
noisy = bytearray(good)
for _ in range(24):
    noisy[rng.randrange(12, len(noisy))] = rng.randrange(256)
open('bad/noise.gif', 'wb').write(bytes(noisy))
# Every cut from 86 bytes on and changed copies, for one process to open in turn.
os.makedirs('bad/cursors', exist_ok=True)
for n in range(86, len(good)):
    open('bad/cursors/cut%03d.jpg' % n, 'wb').write(good[:n])
for i in range(120):
    changed = bytearray(good)
    for _ in range(1 + i % 6):
        changed[rng.randrange(12, len(changed))] = rng.randrange(256)
    open('bad/cursors/noise%03d.%s' % (i, ('jpg', 'png', 'bmp', 'gif')[i % 4]), 'wb').write(bytes(changed))

# TIFFs whose fields count more values than the file holds: StripByteCounts 0xFFFFFFFF, and
# YResolution 0x10000000 (a decoder would allocate gigabytes for them).
def tiff_with_count(data, tag, count):
    data = bytearray(data)
    e = 'little' if data[:2] == b'II' else 'big'
    ifd = int.from_bytes(data[4:8], e)
    for i in range(int.from_bytes(data[ifd:ifd + 2], e)):
        at = ifd + 2 + 12 * i
        if int.from_bytes(data[at:at + 2], e) == tag:
            data[at + 4:at + 8] = count.to_bytes(4, e)
            return bytes(data)
    raise SystemExit('no tag %d' % tag)
tif = open('dense.tif', 'rb').read()
open('bad/strips.tif', 'wb').write(tiff_with_count(tif, 279, 0xFFFFFFFF))
open('bad/resolution.tif', 'wb').write(tiff_with_count(tif, 283, 0x10000000))
PY
cp blocks.png "表ソ能ポ.png"

cd ..
rm -rf "$out"
mv "$out.tmp" "$out"
