#!/usr/bin/env python3
"""Writes a zip archive for the restore tests: make_zip.py <archive> then
members as kind:name=text, kind being "file" (deflated), "stored" (kept as it
is), "link" (a symbolic link to text) or "dir" (a folder)."""
import sys
import zipfile


def main():
    archive = sys.argv[1]
    with zipfile.ZipFile(archive, "w") as z:
        for spec in sys.argv[2:]:
            kind, rest = spec.split(":", 1)
            name, _, text = rest.partition("=")
            if kind == "dir":
                z.writestr(zipfile.ZipInfo(name), b"")
                continue
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            if kind == "link":
                info.external_attr = 0o120777 << 16
            else:
                info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_STORED if kind in ("stored", "link") else zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode())


if __name__ == "__main__":
    main()
