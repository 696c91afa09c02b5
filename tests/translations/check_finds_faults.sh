#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The catalogue check on a two-file program of its own and spoilt catalogues of it: a missing
# entry, an unfinished one, one the sources lost, and translations that lose, add or renumber an
# argument each fail with a line naming the text; the right catalogue passes.
# Usage: check_finds_faults.sh CHECK_SCRIPT LUPDATE WORK_DIR
set -euo pipefail
check=$1 lupdate=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"

cat > words.cpp <<'CPP'
#include <QCoreApplication>
QString a() { return QCoreApplication::translate("Words", "Pages %1"); }
QString b() { return QCoreApplication::translate("Words", "%1 of %2"); }
QString c() { return QCoreApplication::translate("Words", "Close"); }
CPP
echo "$PWD/words.cpp" > sources.txt

# catalogue NAME PAGES OF CLOSE [EXTRA]: a catalogue with these three translations ("-" leaves
# the entry out, "?" leaves it unfinished) and an EXTRA message of its own.
catalogue() {
  {
    echo '<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="de_DE">'
    echo '<context><name>Words</name>'
    local source text
    for pair in "Pages %1|$2" "%1 of %2|$3" "Close|$4"; do
      source=${pair%%|*} text=${pair#*|}
      case $text in
        -) ;;
        \?) echo "<message><source>$source</source><translation type=\"unfinished\"></translation></message>" ;;
        *) echo "<message><source>$source</source><translation>$text</translation></message>" ;;
      esac
    done
    [ -n "${5:-}" ] && echo "<message><source>$5</source><translation>x</translation></message>"
    echo '</context></TS>'
  } > "$1.ts"
}

fails_with() { # CATALOGUE WORDS: the check fails and its report names WORDS
  if python3 "$check" "$lupdate" sources.txt . "$1.ts" > "$1.out"; then
    echo "FAIL: $1 passed"; exit 1
  fi
  grep -qF -- "$2" "$1.out" || { echo "FAIL: $1 did not say '$2':"; cat "$1.out"; exit 1; }
}

catalogue right 'Seiten %L1' '%1 von %2' 'Schließen'
python3 "$check" "$lupdate" sources.txt . right.ts || { echo "FAIL: the right catalogue failed"; exit 1; }

catalogue missing 'Seiten %1' '%1 von %2' '-'
fails_with missing "no entry for Words: 'Close'"
catalogue unfinished 'Seiten %1' '?' 'Schließen'
fails_with unfinished "'%1 of %2' has no finished translation"
catalogue leftover 'Seiten %1' '%1 von %2' 'Schließen' 'Gone'
fails_with leftover "'Gone' is no longer in the sources"
catalogue lost 'Seiten' '%1 von %2' 'Schließen'
fails_with lost "'Pages %1' has arguments ['1'], its translation 'Seiten' []"
catalogue added 'Seiten %1' '%1 von %2' 'Schließen %1'
fails_with added "'Close' has arguments [], its translation 'Schließen %1' ['1']"
catalogue renumbered 'Seiten %1' '%1 von %3' 'Schließen'
fails_with renumbered "'%1 of %2' has arguments ['1', '2']"
echo "every fault told"
