#!/usr/bin/env bash
# Runs a command in a fresh chroot of another Debian release, made with Debian's mmdebstrap
# from the Debian mirror that this machine's apt uses, and removed again afterwards.
#   tools/debian_chroot.sh SUITE TREE COMMAND...
# TREE appears inside the chroot at the same path and the command runs there, as root, so
# that build trees made inside keep their paths. The machine's cache for this project
# (${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka: the Windows Qt, the downloaded packages)
# appears as the chroot's own. /proc, /dev/pts and /dev/shm are mounted for the tests and
# unmounted however the command ends; the chroot's exit status is the command's.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 SUITE TREE COMMAND..." >&2; exit 2; }
suite=$1
tree=$(cd "$2" && pwd)
shift 2
[ "$(id -u)" -eq 0 ] || { echo "$0: making a chroot needs root" >&2; exit 1; }
"$(dirname "$0")/install_packages.sh" mmdebstrap mount >&2

# The machine's Debian sources, with the machine's release named SUITE: bookworm-updates
# becomes trixie-updates. Unstable has only its main suite.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=()
while read -r uri release components; do
  case $release in
    "$codename") sources+=("deb $uri $suite $components") ;;
    "$codename"-*) [ "$suite" = sid ] || sources+=("deb $uri $suite${release#"$codename"} $components") ;;
  esac
done < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
  'Identifier: Packages' 'Origin: Debian' | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "$0: no Debian source in this machine's apt" >&2; exit 1; }

# A chroot that lives for one command needs no crash-safe writes, which make dpkg slow.
apt_options=(--dpkgopt=force-unsafe-io)
# Unstable's Release file can outlive its Valid-Until date on a mirror that is not kept
# current; only that chroot's apt is told to accept it.
[ "$suite" = sid ] && apt_options+=(--aptopt='Acquire::Check-Valid-Until "false"')

cache=${XDG_CACHE_HOME:-$HOME/.cache}/vaihtovakka
packages_cache=$cache/apt-archives-$suite
mkdir -p "$packages_cache/partial"
root=$(mktemp -d "${TMPDIR:-/var/tmp}/vaihtovakka-$suite.XXXXXX")
mounts=()
cleanup() {
  local status=$?
  local index
  for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
    umount --lazy "${mounts[index]}" 2>/dev/null || true
  done
  # Only a root with nothing mounted any more is removed.
  if ! grep -qF " $root/" /proc/self/mounts; then rm -rf --one-file-system "$root"; fi
  exit "$status"
}
trap cleanup EXIT INT TERM

echo "Making a Debian $suite chroot in $root from: ${sources[*]}" >&2
mmdebstrap --mode=root --variant=apt --include=ca-certificates "${apt_options[@]}" \
  "$suite" "$root" "${sources[@]}" >&2

# The machine's own certificate authorities, such as those of a proxy that inspects TLS,
# are trusted inside too: the npm registry is reached over https.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >&2
fi

mount_into() {  # mount_into TARGET MOUNT-ARGUMENTS...
  local target=$root$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}
mount_into /proc -t proc proc
mount_into /dev/pts --bind /dev/pts
mount_into /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_into /var/cache/apt/archives --bind "$packages_cache"
mount_into /root/.cache/vaihtovakka --bind "$cache"
mount_into "$tree" --bind "$tree"

status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  TERM="${TERM:-dumb}" CI="${CI:-}" RC_PARAMS="${RC_PARAMS:-}" \
  bash -c 'cd "$1" && shift && exec "$@"' chroot "$tree" "$@" || status=$?
exit "$status"
