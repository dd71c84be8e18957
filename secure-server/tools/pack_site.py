#!/usr/bin/env python3
"""Packs a site tree into the image the server links in.

Layout (little-endian):
  "VLKRSITE" u32 version=1, u32 file_count, u32 top_level_count, u32 0
  file_count   x (u32 name_offset, u32 name_length, u64 data_offset, u64 data_length)
  top_level_count x (u32 name_offset, u32 name_length)
  names, then the distinct file contents, each starting on a 64-byte boundary
(a page boundary from 16 KiB on; the contents area itself starts on a page).
Offsets count from the start of the image. Files are sorted by name (bytes),
so the server can look them up by bisection; identical contents are stored once.
Only regular files are stored; directories are implied by the names.
"""
import argparse
import hashlib
import os
import struct
import sys

MAGIC = b"VLKRSITE"
VERSION = 1
ALIGN = 64
# Large files start on a page so the kernel can send them page by page.
PAGE = 4096
LARGE = 16 * 1024


def collect(site):
    """Returns ([(name_bytes, abs_path)], [folders read]) for every regular file."""
    files, folders = [], [site]
    for root, dirs, names in os.walk(site, followlinks=False):
        dirs.sort()
        folders.extend(os.path.join(root, d) for d in dirs)
        for name in sorted(names):
            path = os.path.join(root, name)
            if not os.path.isfile(path):  # sockets, fifos, dangling links
                continue
            rel = os.path.relpath(path, site).replace(os.sep, "/")
            files.append((os.fsencode(rel), path))
    files.sort(key=lambda item: item[0])
    return files, folders


def pad(buf, align):
    buf.extend(b"\0" * (-len(buf) % align))


def pack(site):
    files, folders = collect(site)
    top_level = sorted(os.fsencode(n) for n in os.listdir(site))
    header_size = 24 + 24 * len(files) + 8 * len(top_level)

    names = bytearray()
    def add_name(name):
        off = header_size + len(names)
        names.extend(name)
        return off

    file_names = [add_name(name) for name, _ in files]
    top_names = [add_name(name) for name in top_level]

    data = bytearray()
    data_start = header_size + len(names)
    data_start += -data_start % PAGE
    stored = {}  # sha256 -> offset
    records = []
    for (name, path), name_off in zip(files, file_names):
        with open(path, "rb") as f:
            content = f.read()
        digest = hashlib.sha256(content).digest()
        if digest not in stored:
            pad(data, PAGE if len(content) >= LARGE else ALIGN)
            stored[digest] = data_start + len(data)
            data.extend(content)
        records.append(struct.pack("<IIQQ", name_off, len(name), stored[digest], len(content)))

    image = bytearray(MAGIC + struct.pack("<III", VERSION, len(files), len(top_level)) + b"\0" * 4)
    for rec in records:
        image.extend(rec)
    for name, off in zip(top_level, top_names):
        image.extend(struct.pack("<II", off, len(name)))
    image.extend(names)
    pad(image, PAGE)
    assert len(image) == data_start
    image.extend(data)
    deps = [path for _, path in files] + folders
    return image, top_level, deps, len(stored)


def depfile_escape(path):
    return path.replace("\\", "/").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--site", required=True)
    ap.add_argument("--image", required=True)
    ap.add_argument("--allowed-top-level", required=True)
    ap.add_argument("--depfile")
    args = ap.parse_args()

    image, top_level, deps, distinct = pack(args.site)
    with open(args.image + ".tmp", "wb") as f:
        f.write(image)
    os.replace(args.image + ".tmp", args.image)
    # One allowed first path segment per line; the first, empty line is the site root.
    with open(args.allowed_top_level, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n")
        for name in top_level:
            f.write(os.fsdecode(name) + "\n")
    if args.depfile:
        with open(args.depfile, "w", encoding="utf-8") as f:
            f.write(depfile_escape(os.path.abspath(args.image)) + ": \\\n")
            f.write(" \\\n".join("  " + depfile_escape(os.path.abspath(d)) for d in deps) + "\n")
    print(f"pack_site: {len(deps)} paths read, {distinct} distinct contents, {len(image)} bytes",
          file=sys.stderr)


if __name__ == "__main__":
    main()
