#!/usr/bin/env python3
"""Reads a slide-show document (.vsq) and prints its pictures, one line each:
file name, tab, 1 or 0 for the show mark, tab, the background colour as six hex digits
(red, green, blue). Exit code 1 for a file that is no slide-show document.

The file is a chunk container: a 32-byte header ("QVSF", a zero word, the version, the
file type 0x501, the chunk count, 12 reserved bytes), then chunks of a 12-byte header
("CHNK", id, size including the header) and their payload. Chunk 257 holds the pictures:
a count, then per picture the file name and the comment as strings (a 32-bit length and
the bytes), the five marks as bytes (show, zoom, proportions, centre, comment) and the
colour as a 32-bit integer with red in its low byte. All numbers are little-endian."""

import struct
import sys


def main(path):
    data = open(path, "rb").read()
    if len(data) < 32 or data[:4] != b"QVSF":
        return 1
    file_type, chunks = struct.unpack_from("<Ii", data, 12)
    if file_type != 0x501:
        return 1
    at = 32
    for _ in range(chunks):
        magic, chunk_id, size = struct.unpack_from("<4sIi", data, at)
        if magic != b"CHNK" or size < 12:
            return 1
        if chunk_id == 257:
            read = at + 12
            (count,) = struct.unpack_from("<i", data, read)
            read += 4
            for _ in range(count):
                texts = []
                for _ in range(2):
                    (length,) = struct.unpack_from("<i", data, read)
                    texts.append(data[read + 4:read + 4 + length].decode("utf-8"))
                    read += 4 + length
                marks = data[read:read + 5]
                (colour,) = struct.unpack_from("<I", data, read + 5)
                read += 9
                red, green, blue = colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF
                print("%s\t%d\t%02x%02x%02x" % (texts[0], marks[0], red, green, blue))
        at += size
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
