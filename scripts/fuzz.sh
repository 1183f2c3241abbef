#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (under AddressSanitizer and
# UBSan) and runs each over its seed corpus in fuzz/corpus for a fixed number
# of inputs: bash scripts/fuzz.sh [inputs per target, default 10000].
# New inputs found go to build-fuzz/work/<target>, not into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000}
command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (bash scripts/setup.sh installs it)" >&2; exit 1; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel
for t in save_1 s_save mbsave rich_text; do
  work="build-fuzz/work/$t"
  rm -rf "$work" && mkdir -p "$work/new"
  # The target's own messages (each damaged record it sets aside) stay unseen;
  # the sanitizers' reports go to files of their own, shown on a failure.
  export ASAN_OPTIONS="detect_leaks=1:log_path=$work/report" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/report"
  echo "fuzz: $t, $runs inputs"
  if ! "build-fuzz/fuzz_$t" -runs="$runs" -seed=1 -max_len=4096 -close_fd_mask=2 -artifact_prefix="$work/" \
      "$work/new" "fuzz/corpus/$t" 2>"$work/log"; then
    cat "$work/log" "$work"/report* 2>/dev/null || true
    exit 1
  fi
  if ls "$work"/report* >/dev/null 2>&1; then cat "$work"/report*; exit 1; fi
  tail -n 1 "$work/log"
done
