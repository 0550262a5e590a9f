#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version from project() and the release date from NEWS reach the man
# page and the metainfo.   version_agrees.sh VERSION SOURCE_DIR BUILD_DIR
set -euo pipefail
version=$1 src=$2 build=$3
fail() {
  echo "$*"
  exit 1
}
read -r name news_version date < <(head -n1 "$src/NEWS" | tr -d '()')
[ "$name $news_version" = "Snovari $version" ] || fail "NEWS begins with $name $news_version, not Snovari $version"
months=(January February March April May June July August September October November December)
month="${months[$((10#${date:5:2} - 1))]} ${date:0:4}"
th=$(grep '^\.TH ' "$build/data/snovari.6")
[ "$th" = ".TH SNOVARI 6 \"$month\" \"Snovari $version\" \"Games\"" ] || fail "man page header: $th"
release=$(grep -m1 '<release ' "$build/data/org.snovari.Snovari.metainfo.xml")
[[ $release == *"<release version=\"$version\" date=\"$date\">"* ]] || fail "metainfo: $release"
# Its notes are the paragraphs of the NEWS entry, word for word.
squeeze() { tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
news_notes=$(awk 'NR > 2 && /^Snovari / { exit } NR > 2' "$src/NEWS" | squeeze)
meta_notes=$(sed -n '/<release /,/<\/release>/p' "$build/data/org.snovari.Snovari.metainfo.xml" |
  sed -n 's/^ *<p>\(.*\)<\/p>$/\1/p' | sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | squeeze)
[ "$news_notes" = "$meta_notes" ] || fail "metainfo release notes differ from NEWS:
  NEWS:     $news_notes
  metainfo: $meta_notes"
echo "Snovari $version of $date: NEWS, man page and metainfo agree"
