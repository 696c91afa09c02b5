#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages against the programs' own usage texts: every command that `korvel-cli --help`
# names (with its sub-command: "exercise fault") has an entry of its own in korvel-cli.1, and
# every option that it or `korvel-cli experiment --help` names is an entry there too; every
# option of `korvel --help` is an entry of korvel.1. An entry is the tag of a .TP paragraph, read
# with roff's escapes taken out. Both pages have an EXIT STATUS section.
#   check_manual.sh KORVEL_CLI KORVEL MAN_FOLDER
set -euo pipefail
cli=$1 korvel=$2 man=$3

fail=0
missing() { echo "FAIL: $1" >&2; fail=1; }

# The tags of a page's .TP paragraphs, as text: \- is -, font changes and quotes go.
tags() {
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\f([A-Z][A-Z]//g' -e 's/\\&//g' -e 's/"//g' "$1" |
    awk 'after_tp { sub(/^\.[A-Z]+ /, ""); print } { after_tp = ($0 == ".TP") }'
}

# The options a usage text names: --word and -h alike.
options_of() { grep -oE '(^|[ [|(])--?[a-z][a-z-]*' | sed -E 's/^[ [|(]//' | sort -u; }

# Run in this shell, not in a command substitution, so that a failure it finds is counted.
check_page() {
  local page=$1 usage=$2 tagged
  tagged=$(tags "$man/$page")
  grep -q '^\.SH EXIT STATUS$' "$man/$page" || missing "$page has no EXIT STATUS section"
  while IFS= read -r option; do
    [ -z "$option" ] && continue
    grep -qE -- "(^|[ ,|])$option( |,|\||$)" <<<"$tagged" || missing "$page has no entry for $option"
  done < <(options_of <<<"$usage")
}

echo "== korvel-cli"
usage=$("$cli" --help)
experiment_usage=$("$cli" experiment --help)
check_page korvel-cli.1 "$usage
$experiment_usage"
cli_tags=$(tags "$man/korvel-cli.1")
# "  korvel-cli new FILE ...": the command, and a sub-command written in lower case after it.
commands=$(sed -nE 's/^  korvel-cli ([a-z]+)( ([a-z]+)( |$))?.*/\1 \3/p' <<<"$usage" | sed 's/ $//' |
           sort -u)
[ -n "$commands" ] || missing "no commands found in korvel-cli --help"
while IFS= read -r command; do
  grep -qE "^$command( |$)" <<<"$cli_tags" || missing "korvel-cli.1 has no entry for '$command'"
done <<<"$commands"
echo "$(wc -l <<<"$commands") commands, $( (options_of <<<"$usage"; options_of <<<"$experiment_usage") |
  sort -u | wc -l) options"

echo "== korvel"
korvel_usage=$(QT_QPA_PLATFORM=offscreen "$korvel" --help)
check_page korvel.1 "$korvel_usage"
# "--" alone ends the options.
grep -q '^  -- ' <<<"$korvel_usage" && { tags "$man/korvel.1" | grep -qx -- '--' ||
  missing "korvel.1 has no entry for --"; }
echo "$(options_of <<<"$korvel_usage" | wc -l) options"

[ "$fail" = 0 ] && echo ok
exit "$fail"
