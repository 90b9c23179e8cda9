#!/usr/bin/env python3
"""Checks the licences and notices in what ships, a folder or the portable zip, against what
it holds: every Qt library's third-party components, as the Qt build's bill of materials
names them, each with its name, copyright and a text for every licence it is under; Qt's own
licence texts; a notice for every other library; and the project's licence.

    notices_test.py QT_PREFIX PROJECT_LICENSE FOLDER_OR_ZIP
"""
import sys
import zipfile
from pathlib import Path, PurePosixPath

# The notices are written by the Windows packaging; its reading of the Qt build is shared.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "packaging" / "windows"))
from notices import QT_LICENCE_TEXTS, SEPARATOR, Sbom, component_name, licence_ids

failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def shipped_files(place):
    """The shipped files' texts by their paths below the program's folder; None for binaries."""
    if zipfile.is_zipfile(place):
        with zipfile.ZipFile(place) as archive:
            names = [n for n in archive.namelist() if not n.endswith("/")]
            top = PurePosixPath(names[0]).parts[0]
            return {str(PurePosixPath(n).relative_to(top)):
                    archive.read(n).decode() if n.startswith(f"{top}/licenses/") else None
                    for n in names}
    folder = Path(place)
    return {str(p.relative_to(folder).as_posix()):
            p.read_text() if p.parent.name == "licenses" else None
            for p in folder.rglob("*") if p.is_file()}


def main(qt_prefix, project_licence, place):
    sbom = Sbom(next((Path(qt_prefix) / "sbom").glob("qtbase-*.spdx")))
    files = shipped_files(place)
    notice = lambda name: files.get(f"licenses/{name}") or ""
    expect(notice("LICENSE.txt") == Path(project_licence).read_text(), "no project licence")
    for text in QT_LICENCE_TEXTS:
        expect(notice(f"{text}.txt").strip(), f"no text of Qt's licence {text}")
    third_party = notice("third-party.txt").split(SEPARATOR)[1:]

    libraries = [PurePosixPath(p).name for p in files if p.endswith(".dll")]
    expect(libraries, f"no libraries in {place}")
    for library in libraries:
        if library not in sbom.owner:
            expect(f"\n{library}: from Debian's package " in "\n" + notice("compiler-runtime.txt"),
                   f"{library} has no notice")
            continue
        expect(f"  {library}\n" in notice("Qt.txt"), f"Qt's notice does not name {library}")
        for spdx_id in sbom.components(library):
            package = sbom.packages[spdx_id]
            name = component_name(package)
            # Two components may share a name (zlib's code and its use in Qt's own files).
            blocks = [b for b in third_party if b.split("\n", 1)[0] in
                      (name, f"{name} {package.get('PackageVersion', '')}")
                      and package["PackageCopyrightText"] in b]
            if not blocks:
                expect(False, f"{library} holds {name}, which has no notice with its copyright")
                continue
            block = blocks[0]
            quotes_own_licence = "\n--- " in block
            for licence in licence_ids(package["PackageLicenseConcluded"]):
                expect(notice(f"{licence}.txt").strip() or quotes_own_licence,
                       f"{name} is under {licence}, whose text is not shipped")

    print(f"{len(libraries)} libraries in {place}; {len(third_party)} third-party notices")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
