#!/usr/bin/env python3
"""Writes the site's service worker, SITE/sw.js, from TEMPLATE: the list of every file the
site serves, so that a second visit works offline, and a version that is a hash of their
contents, so that any change to any file reaches a returning visitor as a new cache.

    service_worker.py TEMPLATE SITE
"""
import hashlib
import os
import sys

WORKER = "sw.js"


def main():
    template, site = sys.argv[1:]
    files = sorted(
        os.path.relpath(os.path.join(parent, name), site).replace(os.sep, "/")
        for parent, _, names in os.walk(site)
        for name in names
        if name != WORKER)
    content = hashlib.sha256()
    for file in files:
        with open(os.path.join(site, file), "rb") as data:
            content.update(f"{file}\0{hashlib.sha256(data.read()).hexdigest()}\n".encode())
    # The page itself is asked for by its folder's address.
    cached = ["./" if file == "index.html" else file for file in files]
    with open(template, encoding="utf-8") as source:
        worker = (source.read()
                  .replace("@cached_files@", ", ".join(f'"{file}"' for file in cached))
                  .replace("@content_version@", content.hexdigest()[:16]))
    partial = os.path.join(site, WORKER + ".partial")
    with open(partial, "w", encoding="utf-8") as output:
        output.write(worker)
    os.replace(partial, os.path.join(site, WORKER))


if __name__ == "__main__":
    main()
