#!/usr/bin/env bash
# The include lines that keep the code's dependencies pointing one way:
#   - the engine knows nothing of the game;
#   - game/state (the record and the authored content) and game/simulation/services (sound, effects)
#     include only the engine, the standard library and each other (state below services);
#   - no game code includes the scene assembly (game/scene), which only the program and the tools use.
# Prints every offending line and exits 1 when there is one.
set -uo pipefail
shopt -s lastpipe  # the rules below read their lines in this shell, so that they can set the status
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root" || exit 2
status=0

offend() {  # offend RULE: reads grep -n lines on stdin
  local rule="$1" line
  while IFS= read -r line; do
    echo "$line: $rule"
    status=1
  done
}

grep -rnE '^\s*#\s*include\s*"(game|app|tools)/' engine --include='*.h' --include='*.cpp' \
  | offend "the engine includes the game"
grep -rnE '^\s*#\s*include\s*"(game|app|tools)/' game/state --include='*.h' --include='*.cpp' \
  | grep -vE '#\s*include\s*"game/state/' | offend "game/state includes something above it"
grep -rnE '^\s*#\s*include\s*"(game|app|tools)/' game/simulation/services --include='*.h' --include='*.cpp' \
  | grep -vE '#\s*include\s*"game/(state|simulation/services)/' | offend "game/simulation/services includes something above it"
grep -rnE '^\s*#\s*include\s*"game/scene/' game --include='*.h' --include='*.cpp' \
  | grep -v '^game/scene/' | offend "game code includes the scene assembly"
exit $status
