#!/usr/bin/env bash
# Runs a command over the JACK sound server's database as a program killed while it
# opened sound leaves it in /dev/shm (its lock held for ever), planted in a private
# /dev/shm so that the machine's own is left alone. Whatever the command starts must
# never wait on the sound system.
# Usage: over_stuck_sound.sh LOCK.tar.gz COMMAND [ARG...]
# Planting needs root and unshare; where they are missing the test is skipped (77).
set -u
lock=$1
shift
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
  echo "SKIP: planting the stuck sound lock needs root and unshare"
  exit 77
fi
exec unshare -m sh -c '
  lock=$1
  shift
  mount -t tmpfs tmpfs /dev/shm || exit 1
  tar -xzf "$lock" -C /dev/shm || exit 1
  mv /dev/shm/jack_db-stuck "/dev/shm/jack_db-$(id -u)" || exit 1
  exec "$@"' sh "$lock" "$@"
