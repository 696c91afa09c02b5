#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/spdx-headers on a small git tree shaped like ours: each file gets the licence its path
# calls for in its own comment style, what stood first (a shebang, an XML declaration, the
# file's own comment) stays, a file with a header is not touched, a second run changes nothing,
# `reuse lint` finds the result compliant, and --check names a file that lacks its licence or
# names the wrong one.
#   spdx_headers_test.sh SOURCE WORK
set -euo pipefail
source=$1 work=$2
script=$source/scripts/spdx-headers
tag="SPDX-""License-Identifier:" # in two halves: REUSE would read it as this file's licence

fail() { echo "FAIL: $*" >&2; exit 1; }
licence_of() { grep -m1 -o "$tag [A-Za-z0-9.+-]*" "$work/$1" | cut -d' ' -f2; }
sums() { (cd "$work" && find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha1sum); }

rm -rf "$work"
mkdir -p "$work"/{engine,examples,app,packaging/man,scripts,doc,fuzz/corpus,.reuse}
cp -r "$source/LICENSES" "$work/"
cd "$work"
git init -q .

printf '// The tree itself.\nint f();\n' > engine/tree.cpp
printf 'add_library(zalt SHARED tree.cpp)\n' > engine/CMakeLists.txt
printf 'int main() {}\n' > examples/use.cpp
printf 'prefix=/usr\nName: zalt\n' > packaging/zalt.pc.in
printf '<?xml version="1.0" encoding="UTF-8"?>\n<component/>\n' > packaging/x.metainfo.xml
printf '<?xml version="1.0" encoding="UTF-8"?>\n<mime-info/>\n' > packaging/mime.xml
printf '.TH TOOL 1\n.SH NAME\ntool \\- a tool\n' > packaging/man/tool.1
printf '[Desktop Entry]\nName=Tool\n' > packaging/tool.desktop
printf '#!/usr/bin/env bash\necho run\n' > scripts/run
printf '<!DOCTYPE html>\n<html><body><p>Hello</p></body></html>\n' > doc/page.html
printf '// The window.\nint g();\n' > app/window.cpp
printf '// %s 2026 Someone\n// %s GPL-3.0-or-later\nint h();\n' \
  "SPDX-""FileCopyrightText:" "$tag" > app/done.h
printf '\001\002\003\000\377' > fuzz/corpus/a.btr
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\nFiles: fuzz/corpus/*\nCopyright: 2026 The Korvel developers\nLicense: GPL-3.0-or-later\n' > .reuse/dep5
done_before=$(sha1sum app/done.h)

echo "== first run"
"$script" --root "$work" >/dev/null || fail "the script failed"
for f in engine/tree.cpp engine/CMakeLists.txt examples/use.cpp packaging/zalt.pc.in \
         packaging/x.metainfo.xml; do
  [ "$(licence_of "$f")" = MIT ] || fail "$f: '$(licence_of "$f")', not MIT"
done
for f in packaging/mime.xml packaging/man/tool.1 packaging/tool.desktop scripts/run doc/page.html \
         app/window.cpp; do
  [ "$(licence_of "$f")" = GPL-3.0-or-later ] || fail "$f: '$(licence_of "$f")', not GPL"
done
[ "$(head -1 scripts/run)" = "#!/usr/bin/env bash" ] || fail "the shebang is not first"
[ "$(head -1 packaging/x.metainfo.xml)" = '<?xml version="1.0" encoding="UTF-8"?>' ] ||
  fail "the XML declaration is not first"
grep -q '^// The tree itself.$' engine/tree.cpp || fail "the file's own comment went"
grep -q "^\.\\\\\" $tag GPL-3.0-or-later$" packaging/man/tool.1 || fail "no roff comment"
man --warnings -l packaging/man/tool.1 2>&1 >/dev/null | grep . && fail "the manual page warns"
[ "$(sha1sum app/done.h)" = "$done_before" ] || fail "a file with a header was changed"
[ ! -e fuzz/corpus/a.btr.license ] || fail "a file of .reuse/dep5 got a .license file"
echo ok

echo "== second run: nothing changes"
before=$(sums)
"$script" --root "$work" >/dev/null || fail "the second run failed"
[ "$(sums)" = "$before" ] || fail "the second run changed files"
echo ok

echo "== compliant"
"$script" --root "$work" --check || fail "--check after the run"
reuse lint >/dev/null || { reuse lint; fail "reuse lint"; }
echo ok

echo "== --check names what is wrong"
sed -i "s/$tag MIT/$tag GPL-3.0-or-later/" engine/tree.cpp
printf 'int k();\n' > app/bare.cpp
set +e
out=$("$script" --root "$work" --check 2>/dev/null)
status=$?
set -e
[ "$status" = 1 ] || fail "--check gave $status"
grep -q "^engine/tree.cpp: GPL-3.0-or-later, but its path calls for MIT$" <<<"$out" ||
  fail "--check did not name engine/tree.cpp: $out"
grep -q "^app/bare.cpp: no licence" <<<"$out" || fail "--check did not name app/bare.cpp: $out"
echo ok

echo "== a kind of file without a comment style is reported"
printf 'plain words\n' > doc/notes.unknownkind
set +e
"$script" --root "$work" doc/notes.unknownkind >/dev/null 2>"$work/err"
status=$?
set -e
[ "$status" = 1 ] && grep -q "doc/notes.unknownkind" "$work/err" || fail "not reported ($status)"
echo ok
