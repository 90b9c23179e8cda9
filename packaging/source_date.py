#!/usr/bin/env python3
"""Runs COMMAND with SOURCE_DATE_EPOCH set to the time the deployed files carry, so that
every build of one source gives the same bytes: the builder's SOURCE_DATE_EPOCH when it sets
one; else, where SOURCE is the top of a git work tree, its last commit's time; else, as in
the release tarball, RELEASE_DATE (YYYY-MM-DD) at midnight UTC. It is read when the build
runs, so that the build after a commit carries the new commit's time.

    source_date.py SOURCE RELEASE_DATE COMMAND [ARGUMENT...]
"""
import calendar
import datetime
import os
import subprocess
import sys


def git(source, *arguments):
    try:
        return subprocess.run(["git", "-C", source, *arguments], capture_output=True,
                              text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return None


def own_work_tree(source):
    """Whether SOURCE is the top of a git work tree: a tarball unpacked inside another
    project's work tree must not take its commits."""
    top = git(source, "rev-parse", "--show-toplevel")
    return bool(top) and os.path.realpath(top) == os.path.realpath(source)


def source_date_epoch(source, release_date):
    if "SOURCE_DATE_EPOCH" in os.environ:
        return os.environ["SOURCE_DATE_EPOCH"]
    if own_work_tree(source):
        commit_time = git(source, "log", "-1", "--format=%ct")
        if commit_time:
            return commit_time
    date = datetime.date.fromisoformat(release_date)
    return str(calendar.timegm(date.timetuple()))


def main():
    source, release_date, *command = sys.argv[1:]
    os.environ["SOURCE_DATE_EPOCH"] = source_date_epoch(source, release_date)
    sys.exit(subprocess.run(command).returncode)


if __name__ == "__main__":
    main()
