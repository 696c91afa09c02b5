#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into staging folders and checks the trees the packages would hold: each of
# the three components (libzalt1, libzalt-dev, korvel) on its own holds exactly its package's
# files and nothing is left outside them; all of them together give every file in its place, the
# desktop entry and the AppStream component valid, both manual pages readable without a warning,
# one version everywhere, the programs running from there, and the example built against the
# staged libzalt both through find_package(Zalt) and through pkg-config.
#
#   check_install.sh BUILD STAGE SOURCE BINDIR LIBDIR INCLUDEDIR DATADIR MANDIR APPSTREAM_ID VERSION
# The five *DIR arguments are the build's GNUInstallDirs paths, relative to the prefix.
set -euo pipefail
build=$1 stage=$2 source=$3 bindir=$4 libdir=$5 includedir=$6 datadir=$7 mandir=$8 cid=$9
version=${10}
examples=$source/examples

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
mkdir -p "$stage"

# The files and links a component installs, one a line, relative to its prefix; the CMake
# package's per-configuration file named for any configuration alike.
component_files() {
  local into=$stage/component-$1
  cmake --install "$build" --prefix "$into" --component "$1" >/dev/null
  [ -d "$into" ] || return 0
  (cd "$into" && find . \( -type f -o -type l \) -printf '%P\n') |
    sed -E 's|(cmake/Zalt/ZaltTargets)-[a-z]+\.cmake$|\1-CONFIG.cmake|' | LC_ALL=C sort
}

check_component() {
  local component=$1; shift
  local expected actual
  expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
  actual=$(component_files "$component")
  [ "$actual" = "$expected" ] ||
    fail "component $component: $(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' |
                                   sed 's/^</missing/; s/^>/unexpected/' | paste -sd, -)"
  echo "ok: $component, $# files"
}

echo "== the three packages' files"
check_component zalt_runtime \
  "$libdir/libzalt.so.1" "$libdir/libzalt.so.1.0" \
  "$datadir/doc/libzalt1/copyright" "$datadir/doc/libzalt1/changelog.gz"
check_component zalt_development \
  "$includedir/zalt.h" "$libdir/libzalt.so" \
  "$libdir/cmake/Zalt/ZaltConfig.cmake" "$libdir/cmake/Zalt/ZaltConfigVersion.cmake" \
  "$libdir/cmake/Zalt/ZaltTargets.cmake" "$libdir/cmake/Zalt/ZaltTargets-CONFIG.cmake" \
  "$libdir/pkgconfig/zalt.pc" \
  "$datadir/doc/libzalt-dev/copyright" "$datadir/doc/libzalt-dev/changelog.gz" \
  "$datadir/doc/libzalt-dev/examples/CMakeLists.txt" \
  "$datadir/doc/libzalt-dev/examples/word_index.cpp"
hicolor=$datadir/icons/hicolor
korvel_files=(
  "$bindir/korvel" "$bindir/korvel-cli"
  "$datadir/applications/korvel.desktop" "$datadir/mime/packages/korvel.xml"
  "$datadir/metainfo/$cid.metainfo.xml"
  "$mandir/man1/korvel.1.gz" "$mandir/man1/korvel-cli.1.gz"
  "$datadir/doc/korvel/copyright" "$datadir/doc/korvel/changelog.gz"
  "$datadir/doc-base/korvel.korvel-handbook"
  "$hicolor/scalable/apps/korvel.svg" "$hicolor/scalable/mimetypes/application-x-korvel-btree.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  korvel_files+=("$hicolor/${size}x$size/apps/korvel.png"
                 "$hicolor/${size}x$size/mimetypes/application-x-korvel-btree.png")
done
while IFS= read -r page; do
  korvel_files+=("$datadir/doc/korvel/handbook/$page")
done < <(cd "$source/doc/handbook" && find . -type f -printf '%P\n')
for lesson in "$source"/examples/lessons/*.klesson; do
  korvel_files+=("$datadir/korvel/lessons/${lesson##*/}")
done
check_component korvel "${korvel_files[@]}"
# What an install rule gives no component of ours would be in no package.
[ -z "$(component_files Unspecified)" ] || fail "files outside the three components"

echo "== the whole tree"
all=$stage/all
cmake --install "$build" --prefix "$all" >/dev/null
[ -x "$all/$bindir/korvel" ] && [ -x "$all/$bindir/korvel-cli" ] || fail "programs not executable"
# The SONAME names the interface version; the link chain ends at the versioned file.
soname=$(objdump -p "$all/$libdir/libzalt.so" | awk '$1 == "SONAME" {print $2}')
[ "$soname" = libzalt.so.1 ] || fail "SONAME is '$soname'"
[ "$(readlink "$all/$libdir/libzalt.so.1")" = libzalt.so.1.0 ] || fail "libzalt.so.1 link"
[ "$(readlink "$all/$libdir/libzalt.so")" = libzalt.so.1 ] || fail "libzalt.so link"
# Each PNG is as large as the folder it lies in says.
for size in 16 48 256; do
  file "$all/$hicolor/${size}x$size/apps/korvel.png" | grep >/dev/null "$size x $size" ||
    fail "korvel.png is not $size px"
done
grep -q '<glob pattern="\*.btr"/>' "$all/$datadir/mime/packages/korvel.xml" || fail "no *.btr glob"
grep -q '<glob pattern="\*.klesson"/>' "$all/$datadir/mime/packages/korvel.xml" || fail "no *.klesson glob"
xmllint --noout "$all/$datadir/mime/packages/korvel.xml"
# The engine is sealed: its one public header is all an installed libzalt shows.
[ "$(ls -A "$all/$includedir")" = zalt.h ] || fail "$includedir holds more than zalt.h"
[ ! -L "$all/$includedir/zalt.h" ] || fail "$includedir/zalt.h is a link"
# The handbook's pages are well-formed, so that any browser shows them as the program does, and
# its registration names the folder they are in.
for page in "$all/$datadir/doc/korvel/handbook"/*.html; do
  xmllint --noout --html "$page" 2>&1 | grep . && fail "$(basename "$page") is not clean HTML"
done
grep -qx "Index: .*/$datadir/doc/korvel/handbook/index.html" "$all/$datadir/doc-base/korvel.korvel-handbook" ||
  fail "the doc-base file does not name the handbook"
echo ok

echo "== desktop entry and AppStream component"
desktop-file-validate "$all/$datadir/applications/korvel.desktop"
appstreamcli validate --no-net --pedantic "$all/$datadir/metainfo/$cid.metainfo.xml"

echo "== manual pages"
for page in korvel korvel-cli; do
  gz="$all/$mandir/man1/$page.1.gz"
  # man's own check, as lintian runs it: any warning of groff's fails.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$gz" 2>/dev/null)
  grep -q "^NAME" <<<"$text" && grep -q "^       $page - " <<<"$text" || fail "$page.1 has no NAME line"
done
echo ok

echo "== one version: $version"
grep -q "^\.TH KORVEL 1 .* \"Korvel $version\"" "$source/packaging/man/korvel.1" || fail "korvel.1 version"
grep -q "^\.TH KORVEL\\\\-CLI 1 .* \"Korvel $version\"" "$source/packaging/man/korvel-cli.1" ||
  fail "korvel-cli.1 version"
[ "$(zcat "$all/$datadir/doc/korvel/changelog.gz" | head -1 | cut -d' ' -f2)" = "($version)" ] ||
  fail "the changelog's last entry is not $version"
xmllint --xpath 'string(//releases/release[1]/@version)' "$all/$datadir/metainfo/$cid.metainfo.xml" |
  grep -qx "$version" || fail "the AppStream component's last release is not $version"
grep -qx "Version: $version" "$all/$libdir/pkgconfig/zalt.pc" || fail "zalt.pc version"
echo ok

echo "== programs from the staged tree"
export LD_LIBRARY_PATH="$all/$libdir"
ldd "$all/$bindir/korvel-cli" | grep >/dev/null "libzalt.so.1 => $all/$libdir/" || fail "korvel-cli uses another libzalt"
"$all/$bindir/korvel-cli" --help | grep >/dev/null "korvel-cli render FILE OUT" || fail "korvel-cli --help"
[ "$(QT_QPA_PLATFORM=offscreen "$all/$bindir/korvel" --version | head -1)" = "korvel $version" ] ||
  fail "korvel --version"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$all/$bindir/korvel-cli" new "$work/t.btr" --order 1 --impl cursors --type int 4 2 6 1 3 5 7
[ "$("$all/$bindir/korvel-cli" pages "$work/t.btr")" = "$(printf '3 5\n1 2 | 4 | 6 7')" ] ||
  fail "pages of the staged korvel-cli"
"$all/$bindir/korvel-cli" render "$work/t.btr" "$work/t.png"
file "$work/t.png" | grep >/dev/null "PNG image data" || fail "render gave no PNG"
echo ok

echo "== the example against the staged libzalt"
unset LD_LIBRARY_PATH
expected_output="pointers: ant bee cat dog eel
pointers: 5 words (1 repeated), 3 pages, 2 levels
cursors: ant bee cat dog eel
cursors: 5 words (1 repeated), 3 pages, 2 levels"
cmake -S "$examples" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$all" >/dev/null
cmake --build "$work/cmake" >/dev/null
out=$("$work/cmake/word_index" dog cat eel ant bee cat)
[ "$out" = "$expected_output" ] || fail "word_index (find_package) printed: $out"
# pkg-config, with nothing but the .pc file's own folder to go on.
flags=$(PKG_CONFIG_PATH="$all/$libdir/pkgconfig" pkg-config --cflags --libs zalt)
# shellcheck disable=SC2086
c++ -std=c++20 -o "$work/word_index_pc" "$examples/word_index.cpp" $flags
out=$(LD_LIBRARY_PATH="$all/$libdir" "$work/word_index_pc" dog cat eel ant bee cat)
[ "$out" = "$expected_output" ] || fail "word_index (pkg-config) printed: $out"
echo ok
