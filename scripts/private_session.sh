# Sourced by the measuring and ordering scripts: a private temporary HOME with the XDG folders
# inside it, no League client, OP.GG or game, and the helpers below. Sets `work` (the folder)
# and `pids` (killed at exit, then the folder is removed).
work=$(mktemp -d)
pids=()
private_session_cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap private_session_cleanup EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state"
export TOVLIN_LOCKFILE="$work/no-lockfile" TOVLIN_OPGG_URL=http://127.0.0.1:9/mcp TOVLIN_LIVE_PORT=9

# A private Xvfb display with the software renderer, exported as DISPLAY.
start_private_display() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 </dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
}

# The preview's static data from the test fixtures of checkout "$1", on loopback, exported as
# TOVLIN_DDRAGON_ROOT and TOVLIN_CDRAGON_ROOT. Not to be run in a command substitution: the
# servers' pids must reach the clean-up list.
serve_static_data() {
  local data port
  for data in ddragon cdragon; do
    python3 -u -m http.server --bind 127.0.0.1 --directory "$1/tests/fixtures/gamedata/$data" 0 \
      >"$work/$data.log" 2>&1 </dev/null &
    pids+=($!)
    for _ in $(seq 100); do grep -q 'port [0-9]*' "$work/$data.log" && break; sleep 0.1; done
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/$data.log" | head -n 1)
    [ -n "$port" ] || { echo "the $data server did not start" >&2; exit 1; }
    if [ "$data" = ddragon ]; then export TOVLIN_DDRAGON_ROOT="http://127.0.0.1:$port/"
    else export TOVLIN_CDRAGON_ROOT="http://127.0.0.1:$port/"; fi
  done
}
