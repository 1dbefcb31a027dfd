#!/usr/bin/env bash
# Installs what is missing (as root), then configures and builds.
#   ./setup.sh            optimised build into build/
#   ./setup.sh test       sanitized test build into build-test/
set -euo pipefail
cd "$(dirname "$0")"

paquetes=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libqt6printsupport6 qt6-translations-l10n libgtest-dev libbenchmark-dev bison fonts-dejavu-core)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltan paquetes: ${faltan[*]} (ejecute como root para instalarlos)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}" >/dev/null
fi

jobs=$(nproc)
if [ "${1:-}" = "test" ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESU_SANITIZE=ON -DKESU_TESTS=ON >/dev/null
  cmake --build build-test -j "$jobs"
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESU_TESTS=OFF >/dev/null
  cmake --build build -j "$jobs"
fi
