#!/usr/bin/env python3
"""Packs FOLDER into the zip ARCHIVE under the top folder NAME, the same bytes whenever and
wherever it is made: the folders and then their files in sorted order, each dated
SOURCE_DATE_EPOCH (seconds since 1970, UTC), with no owner. Folders carry mode 0755 and
files 0644, so that the unpacked tree is readable to a web server that runs as another
user. An empty NAME puts the files at the zip's root.

    SOURCE_DATE_EPOCH=... zip_folder.py FOLDER NAME ARCHIVE
"""
import os
import stat
import sys
import time
import zipfile


def unix_entry(name, date_time, mode):
    member = zipfile.ZipInfo(name, date_time)
    member.create_system = 3  # Unix: the high 16 bits of the attributes are the mode
    member.external_attr = mode << 16
    return member


def in_zip(name, path):
    return "/".join(part for part in (name, path) if part not in ("", "."))


def main():
    folder, name, archive = sys.argv[1:]
    date_time = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    folders, files = [], []
    for parent, _, names in os.walk(folder):
        relative = os.path.relpath(parent, folder)
        if relative != ".":
            folders.append(relative)
        files.extend(os.path.normpath(os.path.join(relative, file)) for file in names)
    if name:
        folders.append(".")
    partial = archive + ".partial"
    with zipfile.ZipFile(partial, "w") as zip_file:
        for path in sorted(folders):
            zip_file.writestr(unix_entry(in_zip(name, path) + "/", date_time, stat.S_IFDIR | 0o755), b"")
        for path in sorted(files):
            member = unix_entry(in_zip(name, path), date_time, stat.S_IFREG | 0o644)
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, path), "rb") as data:
                zip_file.writestr(member, data.read(), compresslevel=9)
    os.replace(partial, archive)


if __name__ == "__main__":
    main()
