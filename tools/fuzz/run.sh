#!/usr/bin/env bash
# Builds the save-loader fuzzer with clang (a separate CMake project) and runs it for a bounded time.
#   tools/fuzz/run.sh [seconds]     (default 30)
# New inputs it finds go to build/fuzz/corpus; the seed corpus in tools/fuzz/corpus stays as committed.
set -euo pipefail
seconds="${1:-30}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root/tools/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j 4 --target fuzz_save_loader

mkdir -p "$build/corpus"
"$build/fuzz_save_loader" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
  "$build/corpus" "$root/tools/fuzz/corpus"
