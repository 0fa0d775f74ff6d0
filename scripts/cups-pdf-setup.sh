#!/usr/bin/env bash
# Makes a "PDF" print queue (cups-pdf) reachable for the printing tests.
# Uses the running CUPS scheduler when there is one; otherwise starts a private
# cupsd (its own config and state under $SUITE_CUPS_DIR, listening on the default
# local socket only, so clients find it without CUPS_SERVER). Safe to run again.
# Needs root to start cupsd or add a queue; without it, it says why and fails, and
# the CUPS test then skips.
set -uo pipefail
dir=${SUITE_CUPS_DIR:-/tmp/suite-cups}
sock=/run/cups/cups.sock
queue=PDF

have_queue() { lpstat -h "$sock" -p "$queue" >/dev/null 2>&1 || lpstat -p "$queue" >/dev/null 2>&1; }

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  if [ "$(id -u)" != 0 ]; then
    echo "cups-pdf-setup: no CUPS scheduler running and not root; printing test will skip" >&2
    exit 1
  fi
  command -v cupsd >/dev/null || { echo "cups-pdf-setup: cupsd not installed" >&2; exit 1; }
  mkdir -p "$dir"/{root,spool/tmp,cache,state,log} /run/cups
  chmod 755 "$dir" "$dir/root"
  cat >"$dir/root/cupsd.conf" <<CONF
Listen $sock
Browsing Off
LogLevel warn
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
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
  cupsd -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" || {
    echo "cups-pdf-setup: cupsd did not start (see $dir/log/error_log)" >&2
    exit 1
  }
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
lpstat -r 2>/dev/null | grep -q "is running" || { echo "cups-pdf-setup: scheduler not reachable" >&2; exit 1; }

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
