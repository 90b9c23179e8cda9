#!/usr/bin/env bash
# Builds a minimal Qt for 64-bit Windows from the qt6-base source of the machine's Debian
# release with that release's MinGW-w64, once per machine, and prints the installed prefix
# on its last line. test.sh runs it on Debian 13. It first installs what install_deps.sh
# lists, also when the Qt is there already, so that test.sh needs no second run of it.
#   tools/windows/build_qt.sh
#
# The prefix is ${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka/<Qt version>-<toolchain>. It
# keeps, in source/, Debian's source package files of the Qt it was built from, as they were
# downloaded: the source that Qt's licence asks us to offer with the libraries. A stamp file
# written after the installation marks it complete; a complete prefix is reused as it is. An
# interrupted build resumes in its work folder beside the prefix.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/install_deps.sh" >&2

triplet=x86_64-w64-mingw32
# Debian's Qt serves as the host tools (moc, rcc, uic), so the source must be the same version.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
toolchain_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  # Compiled for size: smaller downloads, and a build that takes less time.
  -DFEATURE_optimize_size=ON
  # Each compiler run takes a batch of sources: about half the time on two cores.
  -DQT_UNITY_BUILD=ON
  # The program draws without OpenGL.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF
  # Fonts found by GDI, as the window's layout was measured: with DirectWrite 3, Qt 6.8
  # finds them through DirectWrite, which knows no bitmap fonts such as the window's
  # MS Sans Serif.
  -DFEATURE_directwrite3=OFF
  # No Direct2D platform plugin: the program runs on the Windows one.
  -DFEATURE_direct2d1_1=OFF
  # Debian's source lacks the tablet library's header.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_freetype=OFF
  # Widgets and documents the program never shows. Qt 6.8's Windows styles use the graphics
  # view, the input dialog, the command link button and the tool bar of the main window
  # whatever the features say, so those stay.
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF
  # A bill of materials (SPDX, tag:value) in sbom/: which third-party code each installed
  # library holds, read for the licence notices that ship with it.
  -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF
)

# The options name the prefix too, so that changing them builds the Qt again.
options_digest=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-12)
name="qt-${qt_version}-${triplet}-posix-${toolchain_version}-${options_digest}"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka
prefix=$cache/$name
stamp=$prefix/.complete
work=$cache/work-$name

# One build at a time for each prefix: a second run, in another chroot sharing the cache,
# waits for the first and then takes its Qt.
mkdir -p "$cache"
exec {lock}>"$cache/$name.lock"
flock "$lock"

# A prefix from before the script kept the source and the bill of materials is built again.
if [ -f "$stamp" ] && [ -d "$prefix/source" ] && [ -d "$prefix/sbom" ]; then
  echo "$prefix"
  exit 0
fi

# apt-get source needs deb-src entries. It gets its own, one for each Debian suite the
# machine uses, in a configuration of its own in the cache: the machine's apt stays as it is.
apt_sources=$cache/apt-sources
mkdir -p "$apt_sources/lists/partial"
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
  sort -u |
  while read -r uri suite component; do
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite $component"
  done >"$apt_sources/sources.list"
private_apt=(
  -o Dir::Etc::sourcelist="$apt_sources/sources.list" -o Dir::Etc::sourceparts=-
  -o Dir::State::Lists="$apt_sources/lists"
  # The machine's own package caches are left alone too.
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
)

mkdir -p "$work"
cd "$work"
upstream_version=${qt_version%%-*}
source_dir=$work/qt6-base-$upstream_version
if [ ! -d "$source_dir" ]; then
  apt-get "${private_apt[@]}" update >&2
  apt-get "${private_apt[@]}" source --only-source "qt6-base=$qt_version" >&2
fi

# The toolchain file is read from the work folder: the build folder's cache names it, and a
# build that resumes from another clone of the tree must still find it.
cp "$here/mingw-w64-x86_64.cmake" "$work/"
configure=(
  cmake -S "$source_dir" -B "$work/build" -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-x86_64.cmake"
  -DCMAKE_INSTALL_PREFIX="$prefix"
  "${options[@]}"
)
echo "${configure[*]}" >&2
start=$SECONDS
"${configure[@]}" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
minutes=$(( (SECONDS - start + 59) / 60 ))

# What was built and how long it took, kept with the build for whoever reads the cache.
{
  echo "${configure[*]}"
  echo "Configured, built and installed in $minutes min on $(nproc) cores."
} >"$prefix/build-info.txt"
mkdir -p "$prefix/source"
cp "$work"/qt6-base_* "$prefix/source/"
touch "$stamp"
rm -rf "$work"
echo "$prefix"
