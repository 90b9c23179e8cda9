#!/usr/bin/env bash
# Builds a minimal Qt for 64-bit Windows from Debian's qt6-base source with Debian's
# MinGW-w64, once per machine, and prints the installed prefix on its last line. It first
# installs what install-deps.sh lists, also when the Qt is there already, so that test.sh
# needs no second run of it.
#
# The prefix is ${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka/<Qt version>-<toolchain>.
# A stamp file written after the installation marks it complete; a complete prefix is
# reused as it is. An interrupted build resumes in its work folder beside the prefix.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" >&2

triplet=x86_64-w64-mingw32
# Debian's Qt serves as the host tools (moc, rcc, uic), so the source must be the same version.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
toolchain_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
name="qt-${qt_version}-${triplet}-posix-${toolchain_version}"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka
prefix=$cache/$name
stamp=$prefix/.complete
work=$cache/work-$name

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# apt-get source needs a deb-src entry; add one for each Debian suite the machine uses.
if [ -z "$(apt-get indextargets 'Identifier: Sources')" ]; then
  echo "Adding deb-src entries for the configured Debian mirror" >&2
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
    sort -u |
    while read -r uri suite component; do
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' \
        "$uri" "$suite" "$component"
    done | "${as_root[@]}" tee /etc/apt/sources.list.d/vaihtovakka-deb-src.sources >/dev/null
  "${as_root[@]}" apt-get update >&2
fi

mkdir -p "$work"
cd "$work"
upstream_version=${qt_version%%-*}
source_dir=$work/qt6-base-$upstream_version
if [ ! -d "$source_dir" ]; then
  apt-get source --only-source "qt6-base=$qt_version" >&2
fi

configure=(
  cmake -S "$source_dir" -B "$work/build" -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake"
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  # Without both, the Windows platform plugin does not compile.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF
  # Without both, the Windows platform plugin does not link.
  -DFEATURE_directwrite3=OFF -DFEATURE_direct2d=OFF
  # Debian's source lacks the tablet header.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_freetype=OFF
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
touch "$stamp"
rm -rf "$work"
echo "$prefix"
