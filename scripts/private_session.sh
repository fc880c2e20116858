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
# The clips and the website on a closed loopback port: a measured walk reaches no outside host.
export TOVLIN_ABILITY_VIDEO_ROOT=http://127.0.0.1:9/ TOVLIN_SITE_ROOT=http://127.0.0.1:9/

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

# The recorded static data of the shared data folder (../shared/data/captures beside the main
# checkout, or TOVLIN_CAPTURES), laid out as the real hosts lay it out, on loopback, exported as
# TOVLIN_DDRAGON_ROOT and TOVLIN_CDRAGON_ROOT; with "$2" = pictures every picture is a small grey
# square. Not to be run in a command substitution either.
serve_captured_static_data() {
  local captures=${TOVLIN_CAPTURES:-} up port flag=
  if [ -z "$captures" ]; then
    for up in .. ../.. ../../..; do
      [ -d "$1/$up/shared/data/captures" ] && { captures=$(cd "$1/$up/shared/data/captures" && pwd); break; }
    done
  fi
  [ -d "$captures" ] || { echo "no captures folder (set TOVLIN_CAPTURES)" >&2; exit 66; }
  [ "${2:-}" = pictures ] && flag=--pictures
  python3 -u "$1/bench/harness/captured_static_data.py" "$captures" $flag >"$work/captured.log" 2>&1 </dev/null &
  pids+=($!)
  for _ in $(seq 100); do grep -q '^ready' "$work/captured.log" && break; sleep 0.1; done
  port=$(awk '/^ready/ { print $2 }' "$work/captured.log")
  [ -n "$port" ] || { echo "the captured data server did not start: $(cat "$work/captured.log")" >&2; exit 1; }
  export TOVLIN_DDRAGON_ROOT="http://127.0.0.1:$port/ddragon/" TOVLIN_CDRAGON_ROOT="http://127.0.0.1:$port/cdragon/"
}
