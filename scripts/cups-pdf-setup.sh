#!/usr/bin/env bash
# Makes a "PDF" print queue (cups-pdf) reachable for the printing tests.
# Uses the running CUPS scheduler when there is one; otherwise starts a private
# cupsd listening on the default local socket only, so clients find it without
# CUPS_SERVER. Its config, spool and logs live in $SUITE_CUPS_DIR (by default
# /run/suite-cups), a folder that must be root's alone: made here, or refused when
# someone else could have made or changed it. Any local user may print to it and
# handle their own jobs; only root administers it (queues, printers, settings).
# Safe to run again. Needs root to start cupsd or add a queue; without it, it says
# why and fails, and the CUPS test then skips.
set -uo pipefail
dir=${SUITE_CUPS_DIR:-/run/suite-cups}
sock=/run/cups/cups.sock
queue=PDF

have_queue() { lpstat -h "$sock" -p "$queue" >/dev/null 2>&1 || lpstat -p "$queue" >/dev/null 2>&1; }
running() { lpstat -r 2>/dev/null | grep -q "is running"; }

# Owned by root, a real folder (no link), and writable by nobody else.
roots_alone() {
  local owner mode
  [ -d "$1" ] && [ ! -L "$1" ] || return 1
  read -r owner mode < <(stat -c '%u %a' "$1") || return 1
  [ "$owner" = 0 ] && (((8#$mode & 8#022) == 0))
}

# The folder the private scheduler keeps everything in. Every folder above it must be
# root's and writable by nobody else, or sticky (as /tmp is: there nobody may move or
# remove what root made, but anybody may have made the name first, which the check
# of the folder itself then refuses).
private_dir() {
  local d=$1 up owner mode
  case $d in /*) ;; *) echo "cups-pdf-setup: $d is not an absolute path" >&2; return 1 ;; esac
  up=$(dirname "$d")
  while :; do
    [ -d "$up" ] && [ ! -L "$up" ] || { echo "cups-pdf-setup: $up is not a folder" >&2; return 1; }
    read -r owner mode < <(stat -c '%u %a' "$up") || return 1
    if [ "$owner" != 0 ] || { (((8#$mode & 8#022) != 0)) && (((8#$mode & 8#1000) == 0)); }; then
      echo "cups-pdf-setup: $up may be changed by other users; not using $d" >&2
      return 1
    fi
    [ "$up" = / ] && break
    up=$(dirname "$up")
  done
  # mkdir without -p fails on a name somebody else made first.
  [ -e "$d" ] || [ -L "$d" ] || (umask 022 && mkdir "$d") || return 1
  roots_alone "$d" || { echo "cups-pdf-setup: $d is not root's alone; not using it" >&2; return 1; }
}

if ! running; then
  if [ "$(id -u)" != 0 ]; then
    echo "cups-pdf-setup: no CUPS scheduler running and not root; printing test will skip" >&2
    exit 1
  fi
  command -v cupsd >/dev/null || { echo "cups-pdf-setup: cupsd not installed" >&2; exit 1; }
  private_dir "$dir" || exit 1
  # /run/cups is root's (nobody else may write /run); made when this machine has no CUPS yet.
  [ -d /run/cups ] || mkdir -m 755 /run/cups || exit 1
  # Nobody else can make names in $dir; cupsd sets the rights of its own folders.
  (umask 022 && mkdir -p "$dir"/{root,spool/tmp,cache,state,log}) || exit 1
  # Printing and one's own jobs are anybody's; everything that changes the scheduler
  # asks for an administrator, and the only administrator is root (SystemGroup root),
  # known by the credentials of the local socket.
  cat >"$dir/root/cupsd.conf" <<CONF
Listen $sock
Browsing Off
LogLevel warn
WebInterface No
DefaultAuthType Basic
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  AuthType Default
  Require user @SYSTEM
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit Create-Job Print-Job Print-URI Validate-Job>
    Order deny,allow
  </Limit>
  <Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs Set-Job-Attributes Create-Job-Subscription Renew-Subscription Cancel-Subscription Get-Notifications Reprocess-Job Cancel-Current-Job Suspend-Current-Job Resume-Job Cancel-My-Jobs Close-Job CUPS-Move-Job Cancel-Job CUPS-Authenticate-Job>
    Require user @OWNER @SYSTEM
    Order deny,allow
  </Limit>
  <Limit CUPS-Get-Document>
    AuthType Default
    Require user @OWNER @SYSTEM
    Order deny,allow
  </Limit>
  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit Pause-Printer Resume-Printer Enable-Printer Disable-Printer Pause-Printer-After-Current-Job Hold-New-Jobs Release-Held-New-Jobs Deactivate-Printer Activate-Printer Restart-Printer Shutdown-Printer Startup-Printer Promote-Job Schedule-Job-After Cancel-Jobs CUPS-Accept-Jobs CUPS-Reject-Jobs>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
CONF
  chmod 644 "$dir/root/cupsd.conf" "$dir/root/cups-files.conf"
  cupsd -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" || {
    echo "cups-pdf-setup: cupsd did not start (see $dir/log/error_log)" >&2
    exit 1
  }
  for _ in $(seq 50); do
    running && break
    sleep 0.1
  done
fi
running || { echo "cups-pdf-setup: scheduler not reachable" >&2; exit 1; }

# cups-pdf takes PostScript only. Qt's PDF embeds its fonts as CID TrueType without a
# character map; turned into PostScript by Ghostscript or pdftops the text loses its
# characters, while pdftocairo names the glyphs by their characters, so the PDF that
# cups-pdf makes stays searchable.
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || { echo "cups-pdf-setup: no cups-pdf PPD (printer-driver-cups-pdf missing?)" >&2; exit 1; }
if ! have_queue; then
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o printer-error-policy=abort-job || exit 1
fi
command -v pdftocairo >/dev/null && lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
cupsenable "$queue" 2>/dev/null
cupsaccept "$queue" 2>/dev/null
# A private scheduler has no default printer yet: make the PDF queue it.
lpstat -d 2>/dev/null | grep -q "system default destination:" || lpadmin -d "$queue" 2>/dev/null
echo "cups-pdf-setup: queue $queue ready"
