#!/usr/bin/env python3
"""The licences and notices that ship with the Windows program, in licenses/ beside it.

What Qt's libraries hold comes from the Qt build itself: its bill of materials (SPDX,
tag:value, in the Qt prefix's sbom/) says which third-party components each installed
library is built with, each read from a qt_attribution.json of the Qt source. The texts come
from that source, kept in the prefix's source/ as Debian's source package files. The
compiler's runtime libraries carry the copyright file of the Debian package that installed
them.

    notices.py QT_PREFIX PROJECT_LICENSE HOMEPAGE OUTPUT_FOLDER SHIPPED_LIBRARY...
"""
import json
import os
import re
import subprocess
import sys
import tarfile
from pathlib import Path, PurePosixPath

QT_LICENCE = "LGPL-3.0-only"
# Between two notices of third-party.txt: licence texts hold blank lines of their own.
SEPARATOR = "\n\n" + "=" * 78 + "\n\n"
# The LGPL is a set of permissions on top of the GPL, whose text goes with it.
QT_LICENCE_TEXTS = ("LGPL-3.0-only", "GPL-3.0-only")


class Sbom:
    """A Qt bill of materials: its packages, the files they install, what they depend on."""

    def __init__(self, path):
        self.version = re.fullmatch(r"qtbase-(.*)\.spdx", Path(path).name).group(1)
        self.packages = {}  # SPDX id -> {tag: value}
        self.files = {}  # SPDX id of an installed file -> its name
        self.owner = {}  # installed file's name -> the SPDX id of the package installing it
        self.depends = {}  # SPDX id of a package -> the packages it depends on
        element = None
        lines = iter(Path(path).read_text(encoding="utf-8").splitlines())
        for line in lines:
            tag, _, value = line.partition(": ")
            if value.startswith("<text>"):
                while "</text>" not in value:
                    value += "\n" + next(lines)
                value = value[len("<text>"):value.index("</text>")]
            if tag in ("PackageName", "FileName"):
                element = {tag: value}
            elif tag == "SPDXID" and element is not None:
                if "FileName" in element:
                    self.files[value] = PurePosixPath(element["FileName"]).name
                else:
                    self.packages[value] = element
            elif tag == "Relationship":
                source, kind, target = value.split()
                if kind == "CONTAINS" and target in self.files:
                    self.owner[self.files[target]] = source
                elif kind == "DEPENDS_ON":
                    self.depends.setdefault(source, set()).add(target)
            elif element is not None:
                element.setdefault(tag, value)

    def components(self, file_name):
        """The third-party components built into the installed file FILE_NAME: those of its
        package and of what it depends on, short of another shared library, which lists its
        own."""
        libraries = {owner for name, owner in self.owner.items() if name.endswith(".dll")}
        start = self.owner[file_name]
        found, seen, todo = [], set(), [start]
        while todo:
            spdx_id = todo.pop()
            if spdx_id in seen or (spdx_id in libraries and spdx_id != start):
                continue
            seen.add(spdx_id)
            if attribution(self.packages.get(spdx_id, {})):
                found.append(spdx_id)
            todo.extend(self.depends.get(spdx_id, ()))
        return sorted(found)


def attribution(package):
    """Where in the Qt source the package's qt_attribution.json entry is, or None for a
    package made of Qt's own code."""
    comment = package.get("PackageComment", "")
    if "qt_attribution.json" not in comment:
        return None
    match = re.search(r"Information extracted from:\s*/src_dir/qtbase/(\S+)\s*Entry index: (\d+)",
                      comment)
    if not match:
        sys.exit(f"cannot tell where {package['PackageName']}'s attribution is: {comment}")
    return match.group(1), int(match.group(2))


def component_name(package):
    return re.search(r"Name: (.*)", package["PackageComment"]).group(1)


def licence_ids(expression):
    return sorted(set(re.findall(r"[A-Za-z0-9.+-]+", expression)) - {"AND", "OR", "WITH"})


def read_notice_files(tarball):
    """The attribution files and licence texts of a Qt source tarball, by their paths below
    its top folder, read in one pass: the tarball is large and compressed."""
    texts = {}
    with tarfile.open(tarball) as archive:
        for member in archive:
            path = member.name.split("/", 1)[-1]
            name = PurePosixPath(path).name
            if member.isfile() and (name == "qt_attribution.json" or path.startswith("LICENSES/")
                                    or "LICEN" in name or name.startswith("COPYING")):
                texts[path] = archive.extractfile(member).read().decode("utf-8", "replace")
    return texts


def normalized(path):
    return os.path.normpath(path).replace(os.sep, "/")


def debian_package_of(path):
    owner = subprocess.run(["dpkg-query", "--search", os.path.realpath(path)], check=True,
                           capture_output=True, text=True).stdout
    # "package: path", or "a, b: path" where several packages own it.
    package = owner.rsplit(": ", 1)[0].split(", ")[0]
    version = subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", package],
                             check=True, capture_output=True, text=True).stdout
    return package, version


def main(qt_prefix, project_licence, homepage, output, *shipped):
    qt_prefix, output = Path(qt_prefix), Path(output)
    sbom = Sbom(next((qt_prefix / "sbom").glob("qtbase-*.spdx")))
    source = qt_prefix / "source"
    dsc = next(source.glob("qt6-base_*.dsc"))
    debian_version = re.search(r"^Version: (\S+)$", dsc.read_text(), re.M).group(1)
    tarball = next(source.glob("qt6-base_*.orig.tar.*"))
    # How it was configured, without the paths of the machine that built it.
    configure = (qt_prefix / "build-info.txt").read_text().splitlines()[0]
    configure = configure.replace(str(qt_prefix.parent / f"work-{qt_prefix.name}"), "<work>")
    configure = configure.replace(str(qt_prefix), "<prefix>")
    configure = re.sub(r"(-DCMAKE_TOOLCHAIN_FILE=)\S*/", r"\1", configure)

    qt_files = sorted(Path(p).name for p in shipped if Path(p).name in sbom.owner)
    runtime = sorted((p for p in shipped if Path(p).name not in sbom.owner),
                     key=lambda p: Path(p).name)
    components = {}  # SPDX id -> the shipped files built with it
    for file_name in qt_files:
        for spdx_id in sbom.components(file_name):
            components.setdefault(spdx_id, []).append(file_name)
    qt_version = sbom.version

    texts = read_notice_files(tarball)
    licence_files = {}  # SPDX id -> the component's own licence files
    ids = set(QT_LICENCE_TEXTS)
    for spdx_id in components:
        path, index = attribution(sbom.packages[spdx_id])
        data = json.loads(texts[path], strict=False)  # some hold tabs inside strings
        entry = data[index] if isinstance(data, list) else data
        folder = PurePosixPath(path).parent
        names = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
        licence_files[spdx_id] = [normalized(folder / name) for name in names if name]
        ids.update(licence_ids(sbom.packages[spdx_id]["PackageLicenseConcluded"]))

    output.mkdir(parents=True, exist_ok=True)
    (output / "LICENSE.txt").write_text(Path(project_licence).read_text())
    # Qt's source has the text of almost every licence it names; a component whose licence
    # is not among them brings its text in its own licence file, which its notice quotes.
    for licence in sorted(i for i in ids if f"LICENSES/{i}.txt" in texts):
        (output / f"{licence}.txt").write_text(texts[f"LICENSES/{licence}.txt"])

    source_files = "\n".join(f"  {p.name}" for p in sorted(source.iterdir()))
    (output / "Qt.txt").write_text(f"""\
Qt {qt_version}

The program uses these libraries of Qt {qt_version}, under the {QT_LICENCE} licence
({QT_LICENCE}.txt, with GPL-3.0-only.txt, whose permissions it extends):
{chr(10).join(f"  {name}" for name in qt_files)}

They were built from Debian's source package qt6-base, version {debian_version}:
{source_files}
with Debian's MinGW-w64 cross compiler, configured as (the build machine's folders shown
as <work> and <prefix>)
  {configure}

That source, and the script that built it (build_qt.sh with its toolchain file
mingw-w64-x86_64.cmake), are published beside this program's downloads, in qt-source/
under {homepage}releases/. Ask there if you cannot find them.

The libraries are loaded from this folder when the program starts, so you may replace
them with your own build of Qt {qt_version} for Windows, from this source or a modified one.
The third-party code built into them is listed in third-party.txt.
""")

    notices = []
    for spdx_id in sorted(components, key=lambda i: component_name(sbom.packages[i]).lower()):
        package = sbom.packages[spdx_id]
        name = component_name(package)
        expression = package["PackageLicenseConcluded"]
        notice = [f"{name} {package.get('PackageVersion', '')}".rstrip(),
                  f"In: {', '.join(components[spdx_id])}",
                  f"Licence: {expression}",
                  package.get("PackageCopyrightText", "NOASSERTION")]
        for path in licence_files[spdx_id]:
            notice += [f"--- {path} ---", texts[path].rstrip()]
        notices.append("\n".join(notice))
    (output / "third-party.txt").write_text(
        f"Third-party code built into the Qt {qt_version} libraries, from the attribution\n"
        "files of the Qt source they were built from." + SEPARATOR + SEPARATOR.join(notices) + "\n")

    runtime_notices = []
    for path in runtime:
        package, version = debian_package_of(path)
        copyright_file = Path("/usr/share/doc") / package / "copyright"
        runtime_notices.append(f"{Path(path).name}: from Debian's package {package}, version "
                               f"{version}. Its copyright file:\n\n"
                               + copyright_file.read_text().rstrip())
    (output / "compiler-runtime.txt").write_text(
        "The compiler's runtime libraries shipped with the program.\n\n\n"
        + "\n\n\n".join(runtime_notices) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
