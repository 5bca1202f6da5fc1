#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install` and checks what
# arrives: exactly the expected files, the programs running from there (measuring as the
# built tool does, speaking Chinese from the catalogs compiled into them), icons of
# their folder's size, the manual pages and the completion as in the source, the
# changelog and the AppStream metadata naming the programs' version, and the desktop
# entry, the metadata and the file type accepted by the desktop's own tools where they
# are installed.
#   install_test.sh <build folder> <packaging folder> <a picture>
set -euo pipefail
build=$1
packaging=$2
picture=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
  echo "$*" >&2
  status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

app=org.tessivar.Tessivar
file_icon=application-x-tessivar-analysis
sizes="16 22 24 32 48 64 128 256"
expected=(
  bin/tessivar
  bin/tessivar-measure
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/mime/packages/tessivar.xml
  share/bash-completion/completions/tessivar
  share/bash-completion/completions/tessivar-measure
  share/man/man1/tessivar.1.gz
  share/man/man1/tessivar-measure.1.gz
  share/doc/tessivar/copyright
  share/doc/tessivar/changelog.gz
)
for size in $sizes; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app.png"
             "share/icons/hicolor/${size}x$size/mimetypes/$file_icon.png")
done
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$prefix.installed"
printf '%s\n' "${expected[@]}" | sort > "$prefix.expected"
missing=$(comm -13 "$prefix.installed" "$prefix.expected" | tr '\n' ' ')
extra=$(comm -23 "$prefix.installed" "$prefix.expected" | tr '\n' ' ')
rm -f "$prefix.installed" "$prefix.expected"
[ -z "$missing" ] || fail "not installed: $missing"
[ -z "$extra" ] || fail "installed beyond the list: $extra"
echo "installed: ${#expected[@]} files"

for program in tessivar tessivar-measure; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
# The installed tool measures as the built one does, and its catalogs came with it.
installed_row=$("$prefix/bin/tessivar-measure" "$picture" | tail -n 1 | cut -d, -f 3-)
built_row=$("$build/app/tessivar-measure" "$picture" | tail -n 1 | cut -d, -f 3-)
echo "installed tool: $installed_row"
[ -n "$installed_row" ] && [ "$installed_row" = "$built_row" ] ||
  fail "the installed tool measures '$installed_row', the built one '$built_row'"
"$prefix/bin/tessivar-measure" --lang zh --help | grep -q '显示版本。' ||
  fail "the installed tool's help is not in Chinese"
version=$("$prefix/bin/tessivar-measure" --version | awk '{ print $2 }')
zcat "$prefix/share/doc/tessivar/changelog.gz" | head -n 1 | grep -q "^tessivar ($version) " ||
  fail "the changelog's latest entry is not version $version"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app.metainfo.xml" ||
  fail "the AppStream metadata has no release $version"

for size in $sizes; do
  for icon in "apps/$app" "mimetypes/$file_icon"; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/$icon.png")
    [ "$got" = "${size}x$size" ] || fail "$icon at ${size}x$size is $got"
  done
done
grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop" ||
  fail "the desktop entry names another icon"
grep -q "<icon name=\"$file_icon\"/>" "$prefix/share/mime/packages/tessivar.xml" ||
  fail "the file type names another icon"
# The command the menu runs is the one installed.
grep -qx 'Exec=tessivar %f' "$prefix/share/applications/$app.desktop" ||
  fail "the desktop entry runs another command"

for page in tessivar tessivar-measure; do
  cmp -s <(zcat "$prefix/share/man/man1/$page.1.gz") "$packaging/man/$page.1" ||
    fail "the installed $page(1) is not the page in packaging/man"
done
for command in tessivar tessivar-measure; do
  cmp -s "$prefix/share/bash-completion/completions/$command" "$packaging/bash-completion/tessivar" ||
    fail "the completion of $command is not packaging/bash-completion/tessivar"
done

# The desktop's tools, where they are installed: hints pass, warnings and errors do not.
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$prefix/share/applications/$app.desktop" 2>&1) ||
    fail "desktop-file-validate: $report"
  grep -E 'error|warning' <<< "$report" && fail "desktop-file-validate: $report"
  echo "desktop-file-validate: ${report:-clean}"
else
  echo "desktop-file-validate: not installed, skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" ||
    fail "appstreamcli validate refuses the metadata"
else
  echo "appstreamcli: not installed, skipped"
fi
if command -v update-mime-database >/dev/null; then
  # The database is built beside the installed package file, as the system builds its own.
  report=$(update-mime-database -V "$prefix/share/mime" 2>&1) || fail "update-mime-database: $report"
  grep -qi 'warning\|error' <<< "$report" && fail "update-mime-database: $report"
  grep -qx '50:application/x-tessivar-analysis:\*\.tvr' "$prefix/share/mime/globs2" ||
    fail "the database has no *.tvr glob: $(grep tessivar "$prefix/share/mime/globs2")"
  grep -qx "application/x-tessivar-analysis:$file_icon" "$prefix/share/mime/icons" ||
    fail "the database has not the file type's icon"
  echo "update-mime-database: *.tvr is application/x-tessivar-analysis"
else
  echo "update-mime-database: not installed, skipped"
fi
exit $status
