#!/usr/bin/env bash
# layering.sh SOURCE_DIR QT_FREE_FILE...
# Checks the include lines against the rules that keep the rooms apart:
#   - the Qt-free files (the programs' logic libraries, toolkit/rules/, toolkit/files/,
#     toolkit/avi/, and the sound engine and module in toolkit/media/) include no Qt
#     header, and of the project's headers only other Qt-free ones;
#   - the toolkit includes no program;
#   - no program includes another;
#   - the controls include nothing from the forms;
#   - the rules reach no file and no system call (that is what toolkit/files/ is for).
# QT_FREE_FILE: paths relative to SOURCE_DIR; every file under toolkit/rules/,
# toolkit/files/ and toolkit/avi/ counts as one too. Each breach is printed as FILE:LINE: include, why.
set -euo pipefail

source_dir=$1
shift
cd "$source_dir"

declare -A qt_free=()
for file in "$@"; do
  qt_free["$file"]=1
done
while IFS= read -r -d '' file; do
  qt_free["${file#./}"]=1
done < <(find toolkit/rules toolkit/files toolkit/avi -type f \( -name '*.cpp' -o -name '*.h' \) -print0)

breaches=0
breach() {
  echo "$1: $2"
  breaches=$((breaches + 1))
}

# The include lines of the C++ files under the given folders, as FILE:LINE:TEXT.
includes() {
  find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include' || true
}

# The header an include line names, without its quotes or angle brackets.
included() {
  local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"]'
  [[ $1 =~ $pattern ]] && echo "${BASH_REMATCH[1]}"
}

mapfile -t listed < <(printf '%s\n' "${!qt_free[@]}" | sort)
for file in "${listed[@]}"; do
  if [ ! -f "$file" ]; then
    breach "$file" "listed as Qt-free but missing"
    continue
  fi
  while IFS=: read -r line text; do
    header=$(included "$text")
    case "$text" in
      *'<Q'*) breach "$file:$line" "$header: a Qt header in a file that must build without Qt" ;;
      *'"'*)
        [ -n "${qt_free[$header]:-}" ] \
          || breach "$file:$line" "$header: a project header outside the Qt-free code, in a file that must build without Qt"
        ;;
    esac
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done

while IFS=: read -r file line text; do
  case "$(included "$text")" in
    puzzle/* | noughts/* | camera/*) breach "$file:$line" "$(included "$text"): the toolkit includes a program" ;;
  esac
done < <(includes toolkit)

for program in puzzle noughts camera; do
  while IFS=: read -r file line text; do
    header=$(included "$text")
    case "$header" in
      puzzle/* | noughts/* | camera/*)
        [ "${header%%/*}" = "$program" ] || breach "$file:$line" "$header: one program includes another"
        ;;
    esac
  done < <(includes "$program")
done

while IFS=: read -r file line text; do
  case "$(included "$text")" in
    toolkit/forms/*) breach "$file:$line" "$(included "$text"): a control includes the forms" ;;
  esac
done < <(includes toolkit/controls)

while IFS=: read -r file line text; do
  case "$(included "$text")" in
    cstdio | stdio.h | fstream | filesystem | fcntl.h | unistd.h | sys/* | windows.h | io.h)
      breach "$file:$line" "$(included "$text"): the rules decide on what they are given and read no file"
      ;;
  esac
done < <(includes toolkit/rules)

if [ "$breaches" -gt 0 ]; then
  echo "layering: $breaches include(s) break the rules above"
  exit 1
fi
echo "layering: the includes keep to the rules (${#qt_free[@]} Qt-free files)"
