#!/usr/bin/env bash
# Sets everything up and starts KESU from its home folder, optionally with a .s or .kes file.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
args=()
for a in "$@"; do
  args+=("$(realpath -m -- "$a")")
done
cd build/kesu
exec ./kesu "${args[@]}"
