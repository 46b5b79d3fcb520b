#!/usr/bin/env bash
# Builds the fuzzers with clang (a separate CMake project) and runs each for a bounded time:
# the save loader (seed corpus tools/fuzz/corpus) and the content loader (tools/fuzz/corpus_content).
#   tools/fuzz/run.sh [seconds each]     (default 30)
# BREWHOLLOW_WERROR=ON in the environment makes their warnings errors, as CI builds them.
# New inputs they find go to build/fuzz/corpus and build/fuzz/corpus_content; the seed corpora in the
# repo stay as committed.
set -euo pipefail
seconds="${1:-30}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root/tools/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DBREWHOLLOW_WERROR="${BREWHOLLOW_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j 4 --target fuzz_save_loader fuzz_content_loader

mkdir -p "$build/corpus" "$build/corpus_content"
"$build/fuzz_save_loader" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
  "$build/corpus" "$root/tools/fuzz/corpus"
"$build/fuzz_content_loader" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
  "$build/corpus_content" "$root/tools/fuzz/corpus_content"
