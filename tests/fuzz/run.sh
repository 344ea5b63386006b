#!/bin/sh
# run.sh <folder of the fuzzers> <work folder> <seconds> <fuzzer>
# Runs one fuzzer. The work folder keeps its corpus from run to run, its log, and any input that makes it fail.
set -eu
bin=$1 work=$2/$4 seconds=$3 fuzzer=$4
root=$(dirname "$0")/../..
mkdir -p "$work/seeds" "$work/corpus"

case $fuzzer in
  envelope) cp "$root"/examples/*.xml "$root"/tests/fuzz/seeds/*.xml "$work/seeds"; length=100000 ;;
  template) cp "$root/data/2024_k71.xml" "$work/seeds"; length=120000 ;;
  value)
    # The values of the examples, and the texts in the formats' tests, which have valid numbers of every kind.
    { grep -ohP '>\K[^<]+(?=</)' "$root"/examples/*.xml
      grep -rohP '"[^"]*"' "$root/tests/rules/formats" | tr -d '"'
    } | sort -u | awk -v seeds="$work/seeds/" '{ printf "%s", $0 > (seeds NR); close(seeds NR) }'
    length=320 ;;
esac

status=0
"$bin/fuzz_$fuzzer" -max_total_time="$seconds" -max_len=$length -timeout=60 -dict="$root/tests/fuzz/tokens.dict" \
    -entropic_scale_per_exec_time=1 -print_funcs=0 -artifact_prefix="$work/" \
    "$work/corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?
if [ $status -eq 0 ]; then
  echo "$fuzzer: $(grep DONE "$work/log")"
else
  tail -n 60 "$work/log"
  echo "$fuzzer failed: see $work/log. Give $bin/fuzz_$fuzzer the input's file to repeat it."
fi
exit $status
