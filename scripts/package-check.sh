#!/usr/bin/env bash
# Checks the suite's Debian package as a shop meets it, on a Debian machine, as root:
#   bash scripts/package-check.sh lottery-suite_<version>_<arch>.deb
# apt installs it with every dependency; then an ordinary user, on a virtual display,
# starts each installed program as its menu entry does (DalvoraV4 shows its wizard over
# its main window, Korvad its chooser, Brasolin its main window), the user's workstation
# is seeded from the installed data, and removing the package leaves that workstation as
# it was. One PASS or FAIL line per step; exits non-zero when any step fails.
# Environment: CHECK_USER (default suite-check; made afresh, removed afterwards unless
# KEEP_USER=1), CHECK_DISPLAY (default 99), WAIT_SECONDS per window (default 60).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-}
user=${CHECK_USER:-suite-check}
display=:${CHECK_DISPLAY:-99}
wait_seconds=${WAIT_SECONDS:-60}
package=lottery-suite
failures=0
work=$(mktemp -d /tmp/package-check.XXXXXX)
chmod 755 "$work"

pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
step() { # step "what" command...: PASS or FAIL by the command's exit status
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

if [ "$(id -u)" -ne 0 ]; then
  echo "package-check: run as root (it installs and removes the package, and makes a user)" >&2
  exit 2
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "usage: package-check.sh <file>.deb" >&2
  exit 2
fi
deb=$(realpath "$deb")
export DEBIAN_FRONTEND=noninteractive

pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill -- "-$p" 2>/dev/null; done
  sleep 1
  for p in "${pids[@]}"; do kill -KILL -- "-$p" 2>/dev/null; done
  sleep 0.5
  if [ "${KEEP_USER:-0}" != 1 ] && id "$user" >/dev/null 2>&1; then
    userdel -r "$user" >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# ---- Installed by apt alone ----
install_package() {
  timeout 900 apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 && return 0
  timeout 300 apt-get update -q >>"$work/apt.log" 2>&1
  timeout 900 apt-get install -y -q "$deb" >>"$work/apt.log" 2>&1 || {
    tail -n 20 "$work/apt.log"
    return 1
  }
}
step "apt-get installs $(basename "$deb") with its dependencies" install_package
is_installed() { dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed'; }
step "the package is installed" is_installed

installed_layout() {
  local ok=0 f
  for f in /usr/bin/DalvoraV4 /usr/bin/Korvad /usr/bin/Brasolin /usr/libexec/lottery-suite/metafile-convert; do
    [ -x "$f" ] || { echo "  missing program $f"; ok=1; }
  done
  for f in DalvoraV4/Modelos/Basico.MBS DalvoraV4/ayuda/ayuda.htm Korvad/PathFiles.dat Korvad/ayuda.htm \
    Brasolin/parametros.dat; do
    [ -f "/usr/share/lottery-suite/$f" ] || { echo "  missing data $f"; ok=1; }
  done
  for f in DalvoraV4 Korvad Brasolin; do
    [ -f "/usr/share/applications/org.lotterysuite.$f.desktop" ] || { echo "  missing menu entry of $f"; ok=1; }
    [ -f "/usr/share/icons/hicolor/scalable/apps/org.lotterysuite.$f.svg" ] || { echo "  missing icon of $f"; ok=1; }
  done
  [ -f /usr/share/doc/lottery-suite/copyright ] || { echo "  missing copyright"; ok=1; }
  return $ok
}
step "programs, converter, seed data, menu entries and icons are installed" installed_layout

resolved() { # every library of the programs and the converter is found
  local f missing
  for f in /usr/bin/DalvoraV4 /usr/bin/Korvad /usr/bin/Brasolin /usr/libexec/lottery-suite/metafile-convert; do
    missing=$(ldd "$f" 2>&1 | grep 'not found')
    [ -z "$missing" ] || { echo "  $f: $missing"; return 1; }
  done
}
step "every library the programs link is installed" resolved

converter_draws() { # the installed converter turns a shipped metafile into SVG
  timeout 30 /usr/libexec/lottery-suite/metafile-convert wmf 0 0 </usr/share/lottery-suite/Korvad/Gordo.wmf \
    2>/dev/null | head -c 4096 | grep -q '<svg'
}
step "the installed metafile converter draws a shipped metafile" converter_draws

installed_listing() {
  find /usr/share/lottery-suite /usr/libexec/lottery-suite -print0 2>/dev/null | sort -z |
    xargs -0 -r stat -c '%n %s %Y %a'
}
installed_listing >"$work/installed-before.txt"

# ---- A printer, an ordinary user and a display ----
step "the PDF print queue is ready" bash "$root/scripts/cups-pdf-setup.sh"

if id "$user" >/dev/null 2>&1; then userdel -r "$user" >/dev/null 2>&1; fi
step "an ordinary user $user is made" useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
workstation=$home/.local/share/lottery-suite

as_user() { # as_user command...: runs as the user with a clean environment
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" "$@"
}
# spawn_as_user command...: the same in the background, in a session of its own whose
# process group is $spawned, so that it and all it starts can be ended together.
spawn_as_user() {
  (exec setsid runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" "$@") &
  spawned=$!
  disown "$spawned" # ended by its group below; bash need not report it
  pids+=("$spawned")
}

# -noreset: the server does not start afresh when its last client leaves, which would
# refuse the next program's connection for a moment.
spawn_as_user Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset -ardelay 30000 -arinterval 30000 \
  >"$work/xvfb.log" 2>&1
display_up() {
  local i
  for ((i = 0; i < 100; i++)); do
    as_user xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  cat "$work/xvfb.log"
  return 1
}
step "a virtual display $display is up" display_up

# The command line of a program's menu entry.
menu_exec() {
  sed -n 's/^Exec=//p' "/usr/share/applications/org.lotterysuite.$1.desktop" | head -n 1
}

# Waits for a shown window whose title matches the pattern; prints its id. The start-up
# checks window ("Agente de configuración") stops a start on a machine whose regional
# settings or free disk space it finds wanting (as a fresh one's may be): it is told to go
# on ("Continuar >>", Alt+C), as the user would.
wait_window() {
  local pattern=$1 deadline=$((SECONDS + wait_seconds)) id agent
  while ((SECONDS < deadline)); do
    id=$(as_user xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    agent=$(as_user xdotool search --onlyvisible --name '^Agente de configuraci' 2>/dev/null | head -n 1)
    if [ -n "$agent" ]; then
      echo "  the start-up checks stopped the start; going on past them" >&2
      as_user xdotool windowfocus --sync "$agent" key --clearmodifiers alt+c >/dev/null 2>&1
      sleep 1
    fi
    sleep 0.5
  done
  return 1
}

# Starts a program from its menu entry's command line, as the user.
start_program() {
  local program=$1 line
  line=$(menu_exec "$program")
  case $line in
    *"/usr/bin/$program"*) ;;
    *)
      fail "$program's menu entry runs /usr/bin/$program (it says: $line)"
      return 1
      ;;
  esac
  # The Exec line is quoted as a shell reads it.
  spawn_as_user sh -c "exec $line" >"$work/$program.log" 2>&1
  started=$spawned
}

stop_program() {
  local pid=$1 i
  kill -- "-$pid" 2>/dev/null
  for ((i = 0; i < 50; i++)); do
    kill -0 -- "-$pid" 2>/dev/null || return 0
    sleep 0.2
  done
  kill -KILL -- "-$pid" 2>/dev/null
  sleep 0.5
}

show_log() { sed 's/^/  | /' "$work/$1.log" | tail -n 20; }

# ---- DalvoraV4: its wizard over its main window ----
if start_program DalvoraV4; then
  main=$(wait_window '^DALVORA$')
  if [ -n "$main" ]; then pass "DalvoraV4 shows its main window"; else
    fail "DalvoraV4 shows its main window"
    show_log DalvoraV4
  fi
  wizard=$(wait_window '^Asistente para crear participaciones$')
  if [ -n "$wizard" ]; then
    # The wizard belongs to the main window and lies above it.
    transient=$(as_user xprop -id "$wizard" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*')
    if [ -n "$main" ] && [ -n "$transient" ] && [ $((transient)) -eq $((main)) ]; then
      pass "DalvoraV4 shows its wizard over its main window"
    else
      fail "DalvoraV4 shows its wizard over its main window (wizard $wizard belongs to '${transient:-none}', main window ${main:-none})"
    fi
  else
    fail "DalvoraV4 shows its wizard"
    show_log DalvoraV4
  fi
  # Its "Brasolin" entry (menu "Programas") starts the installed Brasolin beside it.
  if [ -n "$wizard" ] && [ -n "$main" ]; then
    as_user xdotool windowfocus --sync "$wizard" key --clearmodifiers Escape >/dev/null 2>&1
    sleep 1
    as_user xdotool windowfocus --sync "$main" key --clearmodifiers alt+p >/dev/null 2>&1
    sleep 1
    as_user xdotool key --clearmodifiers b >/dev/null 2>&1
    stamp=$(wait_window '^Zodozori de billetes de Loter')
    stamp_pid=$([ -n "$stamp" ] && as_user xdotool getwindowpid "$stamp" 2>/dev/null)
    stamp_exe=$([ -n "$stamp_pid" ] && readlink "/proc/$stamp_pid/exe")
    if [ "$stamp_exe" = /usr/bin/Brasolin ]; then
      pass "DalvoraV4's Brasolin entry starts the installed Brasolin"
    else
      fail "DalvoraV4's Brasolin entry starts the installed Brasolin (started: ${stamp_exe:-nothing})"
    fi
    # Started detached, in a session of its own.
    [ -n "$stamp_pid" ] && kill "$stamp_pid" 2>/dev/null
  fi
  stop_program "$started"
fi

# ---- Korvad: its chooser ----
if start_program Korvad; then
  if [ -n "$(wait_window '^Bienvenido a Korvad, ')" ]; then pass "Korvad shows its chooser"; else
    fail "Korvad shows its chooser"
    show_log Korvad
  fi
  stop_program "$started"
fi

# ---- Brasolin: its main window ----
if start_program Brasolin; then
  if [ -n "$(wait_window '^Zodozori de billetes de Loter')" ]; then pass "Brasolin shows its main window"; else
    fail "Brasolin shows its main window"
    show_log Brasolin
  fi
  stop_program "$started"
fi

# ---- The workstation seeded from the installed data ----
seeded() {
  local ok=0 f
  for f in DalvoraV4/Modelos/Basico.MBS DalvoraV4/ayuda/ayuda.htm DalvoraV4/Licencia.rtf \
    Korvad/PathFiles.dat Korvad/modelos/Basico.LBS Korvad/ayuda.htm Brasolin/parametros.dat; do
    if [ ! -f "$workstation/$f" ]; then
      echo "  not seeded: $f"
      ok=1
    elif [ "$f" != Brasolin/parametros.dat ] && ! cmp -s "$workstation/$f" "/usr/share/lottery-suite/$f"; then
      echo "  differs from the installed copy: $f"
      ok=1
    fi
  done
  if [ -f /usr/share/lottery-suite/DalvoraV4/sonidos/Asistente.mp3 ] &&
    [ ! -f "$workstation/DalvoraV4/sonidos/Asistente.mp3" ]; then
    echo "  not seeded: the wizard's narration"
    ok=1
  fi
  [ "$(stat -c %U "$workstation")" = "$user" ] || { echo "  $workstation is not the user's"; ok=1; }
  return $ok
}
step "the user's workstation is seeded from the installed data" seeded

nothing_written_under_prefix() { # no file of the package changed, none added beside them
  installed_listing >"$work/installed-after.txt"
  diff "$work/installed-before.txt" "$work/installed-after.txt"
}
step "the runs changed no installed file" nothing_written_under_prefix

# ---- Removing the package leaves the workstation as it was ----
listing() { (cd "$workstation" && find . -type f -print0 | sort -z | xargs -0 -r md5sum) }
listing >"$work/before.txt"
remove_package() {
  timeout 600 apt-get remove -y -q "$package" >"$work/remove.log" 2>&1 || {
    tail -n 20 "$work/remove.log"
    return 1
  }
  ! is_installed
}
step "apt-get removes the package" remove_package
step "the programs are gone" test ! -e /usr/bin/DalvoraV4 -a ! -e /usr/bin/Korvad -a ! -e /usr/bin/Brasolin
listing >"$work/after.txt"
unchanged() {
  [ -s "$work/before.txt" ] || { echo "  the workstation holds no file"; return 1; }
  diff "$work/before.txt" "$work/after.txt"
}
step "the user's workstation is unchanged after the removal ($(wc -l <"$work/before.txt") files)" unchanged

if [ "$failures" -ne 0 ]; then
  echo "package-check: $failures step(s) failed"
  exit 1
fi
echo "package-check: every step passed"
