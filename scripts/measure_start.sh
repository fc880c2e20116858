#!/usr/bin/env bash
# Start-up figures of built programs, each measured in the same run:
#   the median wall time of `tovlin --probe` over 20 runs (no League client answering),
#   the resident memory (VmRSS) of an idle `tovlin --serve` after 3 s,
#   the number of shared libraries that `tovlin --serve` has mapped.
# Usage: scripts/measure_start.sh PROGRAM [PROGRAM...]
# Every run has HOME and the XDG folders in a private temporary folder, and no peers.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [PROGRAM...]" >&2
  exit 64
fi
for program in "$@"; do
  if [ ! -x "$program" ]; then
    echo "not an executable: $program" >&2
    exit 66
  fi
done
source "$(dirname "$0")/private_session.sh"
export QT_QPA_PLATFORM=offscreen
runs=20

probe_median_ms() {
  local program=$1 times=() i start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$program" --probe >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'
}

serve_figures() {
  local program=$1 pid rss libraries ffmpeg
  rm -f "$work/input"
  mkfifo "$work/input"
  "$program" --serve <"$work/input" >/dev/null 2>&1 &
  pid=$!
  exec 3>"$work/input"
  sleep 3
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  libraries=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u | wc -l)
  ffmpeg=$(awk '$6 ~ /\/lib(av|sw)[a-z]*\.so/ {print $6}' "/proc/$pid/maps" | sort -u | wc -l)
  exec 3>&-  # the end of its input ends the server
  wait "$pid" || true
  printf '%s kB\t%s\t%s' "$rss" "$libraries" "$ffmpeg"
}

printf 'program\tprobe median (ms)\tserve VmRSS\tlibraries mapped\tFFmpeg libraries\n'
for program in "$@"; do
  printf '%s\t%s\t%s\n' "$program" "$(probe_median_ms "$program")" "$(serve_figures "$program")"
done
