#!/usr/bin/env python3
"""Writes to OUTPUT the commit that a build's downloads were made from, which tools/release.sh
checks before it takes them: the commit's hash, followed by " with changes" when the work
tree has changes that the commit does not hold; an empty line outside a git work tree, as in
the release tarball.

    source_commit.py SOURCE OUTPUT
"""
import sys

from source_date import git, own_work_tree


def main():
    source, output = sys.argv[1:]
    commit = ""
    if own_work_tree(source):
        commit = git(source, "rev-parse", "HEAD") or ""
        if commit and git(source, "status", "--porcelain"):
            commit += " with changes"
    with open(output, "w", encoding="utf-8") as record:
        record.write(commit + "\n")


if __name__ == "__main__":
    main()
