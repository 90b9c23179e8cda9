#!/usr/bin/env python3
"""Writes the site's licence file: the project's own licence, then, from the machine-readable
copyright file of Debian's emscripten package, the paragraphs of what the WebAssembly
carries (the emscripten runtime, musl libc, libc++, libc++abi and compiler-rt) with the
licence texts they name.

    licences.py PROJECT_LICENSE EMSCRIPTEN_COPYRIGHT OUTPUT
"""
import re
import sys

SHIPPED = ("system/lib/libc/musl/", "system/lib/libcxx/", "system/lib/libcxxabi/",
           "system/lib/compiler-rt/")


def main():
    project_license, copyright_file, output = sys.argv[1:]
    paragraphs = open(copyright_file, encoding="utf-8").read().split("\n\n")
    chosen, names = [], set()
    for paragraph in paragraphs:
        if not paragraph.startswith("Files:"):
            continue
        files = paragraph.split("\n", 1)[1].split("Copyright:")[0].split()
        if files == ["*"] or any(file.startswith(SHIPPED) for file in files):
            chosen.append(paragraph)
            expression = re.search(r"^License: (.*)$", paragraph, re.M).group(1)
            names.update(re.split(r" or | and ", expression))
    texts = [paragraph for paragraph in paragraphs
             if paragraph.startswith("License:") and paragraph.split("\n")[0][8:].strip() in names]
    with open(output, "w", encoding="utf-8") as notices:
        notices.write(open(project_license, encoding="utf-8").read())
        notices.write("\n\nThe WebAssembly and converter.js carry the emscripten runtime, musl libc, "
                      "libc++, libc++abi and compiler-rt, as Debian's emscripten package ships "
                      "them. Their copyright and licences, from that package's " + copyright_file +
                      ":\n\n")
        notices.write("\n\n".join(chosen + texts) + "\n")


if __name__ == "__main__":
    main()
