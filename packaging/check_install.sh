#!/usr/bin/env bash
# Installs the build into a staging folder and checks the tree a package would hold: every file
# in its place, the desktop entry and the AppStream component valid, both manual pages readable
# without a warning, the programs running from there, and the example built against the staged
# libzalt both through find_package(Zalt) and through pkg-config.
#
#   check_install.sh BUILD STAGE EXAMPLES BINDIR LIBDIR INCLUDEDIR DATADIR MANDIR APPSTREAM_ID
# The five *DIR arguments are the build's GNUInstallDirs paths, relative to the prefix.
set -euo pipefail
build=$1 stage=$2 examples=$3 bindir=$4 libdir=$5 includedir=$6 datadir=$7 mandir=$8 cid=$9

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

echo "== installed files"
hicolor=$datadir/icons/hicolor
expected=(
  "$bindir/korvel" "$bindir/korvel-cli"
  "$libdir/libzalt.so" "$libdir/libzalt.so.1" "$includedir/zalt.h"
  "$libdir/cmake/Zalt/ZaltConfig.cmake" "$libdir/cmake/Zalt/ZaltConfigVersion.cmake"
  "$libdir/cmake/Zalt/ZaltTargets.cmake" "$libdir/pkgconfig/zalt.pc"
  "$datadir/applications/korvel.desktop" "$datadir/mime/packages/korvel.xml"
  "$datadir/metainfo/$cid.metainfo.xml"
  "$mandir/man1/korvel.1.gz" "$mandir/man1/korvel-cli.1.gz"
  "$datadir/doc/korvel/copyright" "$datadir/doc/korvel/changelog.gz"
  "$hicolor/scalable/apps/korvel.svg" "$hicolor/scalable/mimetypes/application-x-korvel-btree.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("$hicolor/${size}x$size/apps/korvel.png"
             "$hicolor/${size}x$size/mimetypes/application-x-korvel-btree.png")
done
for f in "${expected[@]}"; do
  [ -e "$stage/$f" ] || fail "missing $f"
done
[ -x "$stage/$bindir/korvel" ] && [ -x "$stage/$bindir/korvel-cli" ] || fail "programs not executable"
# The SONAME names the interface version; the link chain ends at the versioned file.
soname=$(objdump -p "$stage/$libdir/libzalt.so" | awk '$1 == "SONAME" {print $2}')
[ "$soname" = libzalt.so.1 ] || fail "SONAME is '$soname'"
[ "$(readlink "$stage/$libdir/libzalt.so.1")" = libzalt.so.1.0 ] || fail "libzalt.so.1 link"
# Each PNG is as large as the folder it lies in says.
for size in 16 48 256; do
  file "$stage/$hicolor/${size}x$size/apps/korvel.png" | grep -q "$size x $size" ||
    fail "korvel.png is not $size px"
done
grep -q '<glob pattern="\*.btr"/>' "$stage/$datadir/mime/packages/korvel.xml" || fail "no *.btr glob"
xmllint --noout "$stage/$datadir/mime/packages/korvel.xml"
# The engine is sealed: its one public header is all an installed libzalt shows.
[ "$(ls -A "$stage/$includedir")" = zalt.h ] || fail "$includedir holds more than zalt.h"
[ ! -L "$stage/$includedir/zalt.h" ] || fail "$includedir/zalt.h is a link"
echo "ok: ${#expected[@]} files"

echo "== desktop entry and AppStream component"
desktop-file-validate "$stage/$datadir/applications/korvel.desktop"
appstreamcli validate --no-net --pedantic "$stage/$datadir/metainfo/$cid.metainfo.xml"

echo "== manual pages"
for page in korvel korvel-cli; do
  gz="$stage/$mandir/man1/$page.1.gz"
  # man's own check, as lintian runs it: any warning of groff's fails.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$gz" 2>/dev/null)
  grep -q "^NAME" <<<"$text" && grep -q "^       $page - " <<<"$text" || fail "$page.1 has no NAME line"
done
echo "ok"

echo "== programs from the staged tree"
export LD_LIBRARY_PATH="$stage/$libdir"
ldd "$stage/$bindir/korvel-cli" | grep -q "libzalt.so.1 => $stage/$libdir/" || fail "korvel-cli uses another libzalt"
"$stage/$bindir/korvel-cli" --help | grep -q "korvel-cli render FILE OUT" || fail "korvel-cli --help"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$stage/$bindir/korvel-cli" new "$work/t.btr" --order 1 --impl cursors --type int 4 2 6 1 3 5 7
[ "$("$stage/$bindir/korvel-cli" pages "$work/t.btr")" = "$(printf '3 5\n1 2 | 4 | 6 7')" ] ||
  fail "pages of the staged korvel-cli"
"$stage/$bindir/korvel-cli" render "$work/t.btr" "$work/t.png"
file "$work/t.png" | grep -q "PNG image data" || fail "render gave no PNG"
echo "ok"

echo "== the example against the staged libzalt"
unset LD_LIBRARY_PATH
expected_output="pointers: ant bee cat dog eel
pointers: 5 words (1 repeated), 3 pages, 2 levels
cursors: ant bee cat dog eel
cursors: 5 words (1 repeated), 3 pages, 2 levels"
cmake -S "$examples" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$stage" >/dev/null
cmake --build "$work/cmake" >/dev/null
out=$("$work/cmake/word_index" dog cat eel ant bee cat)
[ "$out" = "$expected_output" ] || fail "word_index (find_package) printed: $out"
# pkg-config, with nothing but the .pc file's own folder to go on.
flags=$(PKG_CONFIG_PATH="$stage/$libdir/pkgconfig" pkg-config --cflags --libs zalt)
# shellcheck disable=SC2086
c++ -std=c++20 -o "$work/word_index_pc" "$examples/word_index.cpp" $flags
out=$(LD_LIBRARY_PATH="$stage/$libdir" "$work/word_index_pc" dog cat eel ant bee cat)
[ "$out" = "$expected_output" ] || fail "word_index (pkg-config) printed: $out"
echo "ok"
