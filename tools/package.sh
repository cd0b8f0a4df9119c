#!/usr/bin/env bash
# Builds the Debian package kxcorvane_<version>_<arch>.deb into the project's
# top folder from a Release build, with what `cmake --install` installs, and
# checks it with lintian, which must report no error. A changelog without an
# entry for the version stops it before the build.
#   tools/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps (in dpkg-dev) finds the runtime libraries, and CPack needs
# file to tell the programs among the installed files.
tools/need_packages.sh dpkg-dev file lintian

# The newest changelog entry names the version the package is made of: a
# version raised in the top CMakeLists.txt wants an entry of its own.
version=$(sed -n 's/^project(KXCorvane VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
if [[ "$(head -n 1 packaging/changelog)" != "kxcorvane ($version) "* ]]; then
  echo "packaging/changelog: the newest entry is not for version $version; add one for it" >&2
  exit 1
fi
tools/setup.sh build/package -DCMAKE_BUILD_TYPE=Release

rm -f build/package/kxcorvane_*.deb
(cd build/package && cpack -G DEB >/dev/null)
package=$(ls build/package/kxcorvane_*_"$(dpkg --print-architecture)".deb)
cp "$package" .
package=$(basename "$package")

echo "== $package"
dpkg-deb --field "$package" Package Version Architecture Depends
echo "== lintian"
lintian --fail-on error "$package"
echo "Install it with: apt install ./$package"
