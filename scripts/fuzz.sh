#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UBSan, libFuzzer) into build-fuzz/ and runs
# each for SECONDS (default 30) over its seed corpus in fuzz/corpus/. Inputs the run finds go to a
# scratch copy, never into the repository; a crash stops the script with the input saved in
# build-fuzz/crashes/<target>/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets without the fuzz_ prefix: edit_data ...)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKESTRIX_FUZZ=ON -DKESTRIX_WERROR=ON
cmake --build build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in build-fuzz/bin/fuzz_*; do
        targets+=("${binary#build-fuzz/bin/fuzz_}")
    done
fi
# The targets write every input to a scratch file: a memory file system keeps that fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
    work="build-fuzz/work/$t"
    crashes="build-fuzz/crashes/$t"
    rm -rf "$work"
    mkdir -p "$work" "$crashes"
    echo "== fuzz_$t for ${seconds}s"
    build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$t"
done
