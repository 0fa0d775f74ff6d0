#!/usr/bin/env bash
# Builds the suite's Debian package in one command: a Release build without tests and
# benchmarks in build-package/ (or $PACKAGE_BUILD_DIR), hardened with Debian's build
# flags, then the menu entries and metainfo checked, the .deb made by CPack and checked
# by lintian. Prints the .deb's path alone on its standard output, the rest on standard
# error (so what failed shows where the path is read). Needs what install-deps.sh installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PACKAGE_BUILD_DIR:-$root/build-package}
jobs=${JOBS:-$(nproc)}

for tool in cmake ninja cpack dpkg-buildflags dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || {
    echo "package: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
  }
done

# Debian's hardening: fortified functions, stack protector, read-only relocations bound now.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF -DSUITE_BUILD_FUZZ=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "$jobs" >&2

# The menu entries and the software centre's metainfo, as they are installed.
for entry in "$build"/packaging/*.desktop; do
  desktop-file-validate "$entry" >&2
done
# Errors and warnings fail, but for the homepage the suite does not have (a warning from
# AppStream 1.0 on, which older validators do not know).
metainfo_ok=0
metainfo_report=$(appstreamcli validate --no-net "$build"/packaging/*.metainfo.xml 2>&1) || metainfo_ok=$?
echo "$metainfo_report" >&2
if [ "$metainfo_ok" -ne 0 ]; then
  if ! echo "$metainfo_report" | grep -q '^W: .*url-homepage-missing' ||
    echo "$metainfo_report" | grep -E '^(E|W):' | grep -vq 'url-homepage-missing'; then
    echo "package: the metainfo does not validate" >&2
    exit 1
  fi
fi

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >&2)
deb=$(find "$build" -maxdepth 1 -name '*.deb' -print -quit)
if [ -z "$deb" ]; then
  echo "package: cpack made no .deb" >&2
  exit 1
fi

# Lintian's errors stop here; its warnings are shown.
lintian --fail-on error --info "$deb" >&2 || {
  echo "package: lintian found errors in $deb" >&2
  exit 1
}
echo "$deb"
