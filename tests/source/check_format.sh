#!/usr/bin/env bash
# Every C++ source and header is formatted as .clang-format says. Lists the files that are not and exits 1.
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root" || exit 2
format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$format" >/dev/null; then
  echo "check_format: $format is not installed (make deps installs it)" >&2
  exit 1
fi
bad=$(find engine game app tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 \
  | xargs -0 "$format" --dry-run --Werror 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d ':')
if [ -n "$bad" ]; then
  echo "not formatted (run make format):"
  echo "$bad"
  exit 1
fi
