#!/usr/bin/env python3
"""Packs FOLDER into the zip ARCHIVE under the top folder NAME, the same bytes whenever and
wherever it is made: the files in sorted order, each dated SOURCE_DATE_EPOCH (seconds since
1970, UTC), with no owner and the same permissions for every file. An empty NAME puts the
files at the zip's root.

    SOURCE_DATE_EPOCH=... zip_folder.py FOLDER NAME ARCHIVE
"""
import os
import sys
import time
import zipfile


def main():
    folder, name, archive = sys.argv[1:]
    date_time = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    files = sorted(
        os.path.relpath(os.path.join(parent, file), folder)
        for parent, _, names in os.walk(folder)
        for file in names)
    partial = archive + ".partial"
    with zipfile.ZipFile(partial, "w") as zip_file:
        for path in files:
            member = zipfile.ZipInfo(f"{name}/{path}" if name else path, date_time)
            member.create_system = 0  # MS-DOS: attributes without a Unix owner or mode
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, path), "rb") as data:
                zip_file.writestr(member, data.read(), compresslevel=9)
    os.replace(partial, archive)


if __name__ == "__main__":
    main()
