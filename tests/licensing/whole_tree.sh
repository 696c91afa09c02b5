#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree's licences: each file's header (or .reuse/dep5 entry) names the licence its
# path calls for, and `reuse lint` finds the tree compliant. Only a git checkout can be judged:
# what git ignores (build folders) is no part of the tree.
#   whole_tree.sh SOURCE
set -euo pipefail
source=$1
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: $source"
  exit 77 # skipped
fi
"$source/scripts/spdx-headers" --root "$source" --check
cd "$source"
reuse lint
