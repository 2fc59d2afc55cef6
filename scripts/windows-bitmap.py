#!/usr/bin/env python3
"""The installer's welcome picture: irurc's icon (a PNG as rsvg-convert
writes it, 8-bit RGBA) on white, centred near the top of a bitmap of the
size the installer's welcome and finish pages show (164 x 314), written as
the 24-bit BMP they take.

    windows-bitmap.py icon.png welcome.bmp
"""
import struct
import sys
import zlib

WIDTH, HEIGHT, TOP = 164, 314, 48


def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    at, idat, width = 8, b'', 0
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and colour == 6 and interlace == 0, 'not 8-bit RGBA'
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def main(png, bmp):
    width, height, rows = read_png(png)
    left = (WIDTH - width) // 2
    pixels = [[(255, 255, 255)] * WIDTH for _ in range(HEIGHT)]
    for y in range(height):
        for x in range(width):
            r, g, b, a = rows[y][4 * x:4 * x + 4]
            pixels[TOP + y][left + x] = tuple((c * a + 255 * (255 - a)) // 255 for c in (r, g, b))
    # rows from the bottom up, each pixel blue, green, red; 164 * 3 bytes
    # a row needs no padding to a multiple of four
    body = b''.join(bytes(c for p in row for c in (p[2], p[1], p[0])) for row in reversed(pixels))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(body), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    open(bmp, 'wb').write(header + info + body)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
