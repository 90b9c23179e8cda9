# Shared by the Debian package's build and its checks: the package's version, where the two
# builds leave their packages, and where the first package and its debug symbols are
# unpacked. Source it:
#   source debian_package.sh BUILDS_DIR SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/../support/harness/helpers.sh"
builds=$1 source_dir=$2
arch=$(dpkg --print-architecture)
# Debian's version of the package, and the upstream version it packages.
debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
version=${debian_version%-*}
# The packages each build writes, in the folder next to its source tree.
first=$builds/first
second=$builds/second/elsewhere
package_files=("vaihtovakka_${debian_version}_$arch.deb" "vaihtovakka-dbgsym_${debian_version}_$arch.deb")
deb=$first/${package_files[0]}
changes=$first/vaihtovakka_${debian_version}_$arch.changes
root=$builds/root
symbols=$builds/symbols
