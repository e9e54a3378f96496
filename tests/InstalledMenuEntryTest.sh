#!/usr/bin/env bash
# Installs a build under a scratch prefix (with a space in it, as a home folder may have) and
# checks what the desktop reads there: the menu entry and the AppStream metainfo pass their
# validators, the entry's program, working folder and sample picture are where it says, and the
# program finds its catalogues.
# Usage: InstalledMenuEntryTest.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 prefix="$2/a prefix"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/colourlab.desktop
# desktop-file-validate passes an entry that has only hints, such as one that could show twice
# in the menu: the entry is clean only when it says nothing.
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] ||
    { echo "desktop-file-validate: ${report:-failed}"; exit 1; }
# The metainfo names no web address, so nothing is fetched. The pedantic check may note only
# what waits for a domain and a web site of the project's own: the id (the desktop entry's name)
# is no reversed domain name and, from AppStream 1.0 on, no homepage and no developer id are
# named. Those notes make AppStream 1.0 report a failure, so its summary alone is not the verdict.
report=$(appstreamcli validate --no-net --pedantic \
         "$prefix/share/metainfo/colourlab.metainfo.xml" 2>&1) || true
awaiting_domain=': (cid-desktopapp-is-not-rdns|url-homepage-missing|developer-info-missing)( |$)'
if ! grep -q 'Validation' <<<"$report" ||
   grep -E '^[EWIP]: ' <<<"$report" | grep -qvE "$awaiting_domain"; then
    echo "appstreamcli validate --pedantic: $report"
    exit 1
fi

program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
icon=$prefix/share/icons/hicolor/scalable/apps/colourlab.svg
[ "$program" = "$prefix/bin/colourlab" ] && [ -x "$program" ] ||
    { echo "the entry's program '$program' is not the installed $prefix/bin/colourlab"; exit 1; }
[ -f "$folder/motyl.jpg" ] ||
    { echo "the entry's working folder '$folder' holds no motyl.jpg"; exit 1; }
[ -f "$icon" ] || { echo "no icon at $icon"; exit 1; }
# Every catalogue is installed, where the installed program finds it: without a display, it
# says so in German.
for catalogue in "$(dirname "$0")"/../translations/*.ts; do
    compiled=$prefix/share/colourlab/translations/$(basename "${catalogue%.ts}").qm
    [ -f "$compiled" ] || { echo "no catalogue at $compiled"; exit 1; }
done
advice=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES \
             -u LANGUAGE LANG=de_DE.UTF-8 "$program" 2>&1) || true
[[ $advice == *"braucht einen Bildschirm"* ]] ||
    { echo "the installed program does not speak German: $advice"; exit 1; }
echo "The installed menu entry, metainfo, icon and catalogues are valid and complete."
