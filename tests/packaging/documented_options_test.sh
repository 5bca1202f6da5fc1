#!/usr/bin/env bash
# Every option tessivar-measure --help lists has its entry in the manual page and is
# offered by the bash completion, and neither offers an option the tool no longer has;
# the page names the tool's version. The completion's values and file names are checked
# by completing words as bash would.
#   documented_options_test.sh <tessivar-measure> <packaging folder>
set -euo pipefail
measure=$1
packaging=$(realpath "$2")
page=$packaging/man/tessivar-measure.1
completion=$packaging/bash-completion/tessivar
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$*" >&2
  status=1
}

# The option lines of the help start with two spaces and a dash: "  -h, --help  Show ...".
"$measure" --lang en --help | sed -n 's/^  \(-[^ ].*\)$/\1/p' | sed 's/  .*//' |
  grep -o -- '--\?[A-Za-z0-9][A-Za-z0-9-]*' | sort -u > "$work/help"
[ -s "$work/help" ] || { echo "no option in the help" >&2; exit 1; }
echo "help: $(tr '\n' ' ' < "$work/help")"

# The page's entries: the line after each .TP, options spelt with escaped hyphens.
awk 'heading { print; heading = 0 } /^\.TP/ { heading = 1 }' "$page" |
  grep -o -- '\\-\(\\-\)\?[A-Za-z0-9][A-Za-z0-9\\-]*' | sed 's/\\-/-/g' | sort -u > "$work/page"

# The completion of "-" at the first word, as bash asks for it.
bash -c 'source "$1"; COMP_WORDS=(tessivar-measure -); COMP_CWORD=1; _tessivar_measure
         printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" | sort -u > "$work/completed"

for where in page completed; do
  missing=$(comm -23 "$work/help" "$work/$where" | tr '\n' ' ')
  extra=$(comm -13 "$work/help" "$work/$where" | tr '\n' ' ')
  [ -z "$missing" ] || fail "$where: missing $missing"
  [ -z "$extra" ] || fail "$where: has options the help does not list: $extra"
done

version=$("$measure" --version | awk '{ print $2 }')
grep -q "^\.TH .* \"Tessivar $version\"" "$page" || fail "the page does not name version $version"

# Values and file names. Each case: the words of the line (the last one being
# completed) and what must be offered, sorted and joined by commas.
mkdir -p "$work/files/sub dir"
touch "$work/files/run.tvr" "$work/files/rice.bmp" "$work/files/notes.txt" \
  "$work/files/table.csv" "$work/files/report.pdf"
cases=(
  "tessivar-measure --format ''|csv,text"
  "tessivar-measure --format=t|text"
  "tessivar-measure --paper l|letter"
  "tessivar-measure --lang=''|en,zh"
  "tessivar-measure --jobs ''|"
  "tessivar-measure --annotate ''|sub dir"
  "tessivar-measure --grains ''|sub dir,table.csv"
  "tessivar-measure --report-summary=''|report.pdf,sub dir"
  "tessivar-measure ''|notes.txt,report.pdf,rice.bmp,run.tvr,sub dir,table.csv"
  "tessivar-measure --dpi 300 r|report.pdf,rice.bmp,run.tvr"
  "tessivar ''|rice.bmp,run.tvr,sub dir"
  "tessivar --lang ''|en,zh"
  "tessivar --l|--lang"
)
for entry in "${cases[@]}"; do
  line=${entry%%|*}
  want=${entry#*|}
  # Words as bash splits them, "=" a word of its own.
  got=$(cd "$work/files" && bash -c '
    source "$1"
    eval "COMP_WORDS=($(sed "s/=/ = /" <<< "$2"))"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    case ${COMP_WORDS[0]} in
      tessivar) _tessivar ;;
      *) _tessivar_measure ;;
    esac
    printf "%s\n" "${COMPREPLY[@]}" | sort' completion "$completion" "$line" |
    paste -sd, - | sed 's/^,$//')
  echo "$line -> $got"
  [ "$got" = "$want" ] || fail "  expected $want"
done
exit $status
