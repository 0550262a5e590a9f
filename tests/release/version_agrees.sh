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
# Its notes are the paragraphs of the NEWS entry.
first_words=$(sed -n 3p "$src/NEWS" | cut -d' ' -f1-6)
grep -A3 '<release ' "$build/data/org.snovari.Snovari.metainfo.xml" | grep -qF "<p>$first_words" ||
  fail "metainfo release notes do not start with \"$first_words\""
echo "Snovari $version of $date: NEWS, man page and metainfo agree"
