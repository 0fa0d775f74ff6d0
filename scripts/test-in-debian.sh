#!/usr/bin/env bash
# Runs the README's test command on a fresh Debian: makes a new root of Debian 12
# ("bookworm") or 13 ("trixie") with mmdebstrap, from the mirror this machine's own
# apt sources name (read from them now, never written down), clones this repository
# into it at its HEAD and runs `bash scripts/test.sh` there as root, as a new shop
# machine would: the packages installed by the project's own script, the build with
# warnings as errors, the ordinary test suites. The fuzz targets and the sanitizer
# build stay with the machine's own run. When the suite has a package script, the
# package is then built in the same root, installed with apt and its programs started
# as an ordinary user (scripts/package.sh, scripts/package-check.sh).
#
#   bash scripts/test-in-debian.sh 13      # or 12; needs root (or sudo)
#
# The root lives in private mount and process namespaces: whatever is mounted in it
# goes when the run ends, and the root itself is removed after, however the run ends.
# DEBIAN_ROOT_KEEP=1 keeps it (its path is printed); DEBIAN_ROOT_TIMEOUT bounds the run
# inside it (seconds, 3600 by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-}
case $release in
  12 | bookworm) codename=bookworm ;;
  13 | trixie) codename=trixie ;;
  *)
    echo "usage: test-in-debian.sh 12|13" >&2
    exit 2
    ;;
esac
limit=${DEBIAN_ROOT_TIMEOUT:-3600}

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=DEBIAN_ROOT_KEEP,DEBIAN_ROOT_TIMEOUT bash "$0" "$@"
fi

if ! command -v mmdebstrap >/dev/null; then
  echo "test-in-debian: installing mmdebstrap" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
fi

# The machine's Debian mirror and its security mirror: the first URI of a deb source
# whose suite is a release (not -security, -updates, -backports), and of one whose
# suite ends in -security, from the one-line and the deb822 forms of the sources.
read_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\).*/\2 \3/p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush() { if (deb && uris != "") { n = split(uris, u, " "); m = split(suites, s, " ");
          for (i = 1; i <= m; i++) print u[1], s[i] } deb = 0; uris = ""; suites = "" }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
      /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
      /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
      /^Enabled:[[:space:]]*no/ { deb = 0 }
      END { flush() }' "$f"
  done
}
mirror=
security=
while read -r uri suite; do
  case $suite in
    *-security) [ -n "$security" ] || security=$uri ;;
    *-updates | *-backports | *-proposed-updates) ;;
    *) [ -n "$mirror" ] || mirror=$uri ;;
  esac
done < <(read_sources)
if [ -z "$mirror" ]; then
  echo "test-in-debian: this machine's apt sources name no Debian mirror" >&2
  exit 1
fi
sources=("deb $mirror $codename main" "deb $mirror $codename-updates main")
[ -n "$security" ] && sources+=("deb $security $codename-security main")

work=$(mktemp -d /var/tmp/suite-debian-$codename.XXXXXX)
target=$work/root
cleanup() {
  local status=$?
  if [ "${DEBIAN_ROOT_KEEP:-0}" = 1 ]; then
    echo "test-in-debian: the root is kept in $target" >&2
  else
    # Nothing is mounted there any more: the namespaces that held the mounts are gone.
    rm -rf --one-file-system "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

started=$(date +%s)
echo "test-in-debian: making a fresh Debian $release ($codename) root"
# What a machine a user cloned the project onto has: apt, and git to clone with.
mmdebstrap --quiet --variant=apt --include=ca-certificates,git "$codename" "$target" "${sources[@]}"
git clone --quiet --no-hardlinks "$root" "$target/src"
echo "test-in-debian: root made in $(($(date +%s) - started)) s"

# Inside: the test command, then the package when the suite has a package script.
inside='set -uo pipefail
cd /src
export CI=true SKIP_FUZZ=1 SKIP_SANITIZE=1
start=$(date +%s)
bash scripts/test.sh
status=$?
echo "test-in-debian: the test command ended with $status after $(($(date +%s) - start)) s"
if [ $status -eq 0 ] && [ -f scripts/package.sh ] && [ -f scripts/package-check.sh ]; then
  start=$(date +%s)
  deb=$(bash scripts/package.sh | tail -n 1) && bash scripts/package-check.sh "$deb"
  status=$?
  echo "test-in-debian: the package leg ended with $status after $(($(date +%s) - start)) s"
fi
exit $status'

status=0
timeout --kill-after=30 "$limit" unshare --mount --pid --fork --kill-child --propagation private bash -c '
  set -e
  r=$1
  shift
  mount -t proc proc "$r/proc"
  mount -t sysfs sysfs "$r/sys"
  mount --rbind /dev "$r/dev"
  mount -t tmpfs -o mode=1777 shm "$r/dev/shm"
  mount -t tmpfs -o mode=755 run "$r/run"
  exec chroot "$r" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
' bash "$target" bash -c "$inside" || status=$?
if [ $status -eq 124 ] || [ $status -eq 137 ]; then
  echo "test-in-debian: the run in Debian $release did not end within $limit s" >&2
fi
echo "test-in-debian: Debian $release ended with $status after $(($(date +%s) - started)) s"
exit $status
