#!/usr/bin/env bash
# Installs what is missing, builds in release and starts the game: the window where there is a
# display, otherwise the headless demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exe=build/release/src/app/homestead
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
    exec "$exe" "$@"
fi
exec "$exe" --headless --play assets/demo.play "$@"
