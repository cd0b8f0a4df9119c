#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a given time, all at the same
# time and at the lowest priority.
#   tools/fuzz.sh SECONDS [TARGET...]    targets: run naming (default: both)
# New inputs gather in build/fuzz/work/TARGET, outside the repository; any
# finding lands in build/fuzz/findings/ and the script ends with status 1.
# Copy each finding into fuzz/corpus/TARGET once it is fixed, so the tests
# run it again from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(run naming)

tools/need_packages.sh clang-14 libclang-rt-14-dev
tools/setup.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14

mkdir -p build/fuzz/findings
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/work/$target"
  nice -n 19 "build/fuzz/fuzz/kx_fuzz_$target" \
    -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$target-" \
    "build/fuzz/work/$target" "fuzz/corpus/$target" \
    >"build/fuzz/$target.out" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: nothing found in ${seconds} s"
  else
    echo "${targets[$i]}: FINDING, see build/fuzz/${targets[$i]}.out and build/fuzz/findings/"
    status=1
  fi
  grep -E '^stat::number_of_executed_units' "build/fuzz/${targets[$i]}.out" || true
done
exit $status
