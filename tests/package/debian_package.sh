# Shared by the Debian package's build and its checks: where the two builds leave their
# packages, and where the first package and its debug symbols are unpacked. Source it:
#   source debian_package.sh BUILDS_DIR VERSION
source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
builds=$1 version=$2
arch=$(dpkg --print-architecture)
# The packages each build writes, in the folder next to its source tree.
first=$builds/first
second=$builds/second/elsewhere
package_files=("vaihtovakka_${version}_$arch.deb" "vaihtovakka-dbgsym_${version}_$arch.deb")
deb=$first/${package_files[0]}
changes=$first/vaihtovakka_${version}_$arch.changes
root=$builds/root
symbols=$builds/symbols
