#!/usr/bin/env bash
# Fails, naming the files, when a C++ file under src/ tests/ bench/ tools/ or fuzz/ is not laid out as
# .clang-format says (clang-format 14 from Debian). `scripts/check-format.sh --fix` formats them in place.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- src tests bench tools fuzz | grep -E '\.(h|hpp|cpp|cc)$')
if [[ "${1:-}" == --fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi
bad=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror --style=file "$file" > /dev/null 2>&1 || bad+=("$file")
done
if ((${#bad[@]})); then
  printf 'not formatted: %s\n' "${bad[@]}" >&2
  echo "${#bad[@]} of ${#files[@]} files need scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "all ${#files[@]} files formatted"
