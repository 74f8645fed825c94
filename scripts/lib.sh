# Shared by the project's scripts: where things are, and the packages they need.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VIRL_BUILD:-$RAIZ/build}"
# The server programs are in /usr/sbin, off an ordinary user's PATH.
PATH="$PATH:/usr/sbin:/sbin"

# Loopback addresses of the project's servers (the port is always 3306): not
# 127.0.0.1, which a system MariaDB service may hold.
DIRECCION_LOCAL=127.0.86.1
DIRECCION_PRUEBAS=127.0.86.2
DIRECCION_BENCH=127.0.86.3

PAQUETES=(cmake ninja-build g++ pkg-config python3
  mariadb-server mariadb-client unixodbc unixodbc-dev odbc-mariadb
  qt6-base-dev qt6-webengine-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libssl-dev openssl libcurl4-openssl-dev nlohmann-json3-dev
  xvfb xauth poppler-utils fonts-dejavu-core
  libzip-dev libpugixml-dev libreoffice-calc-nogui fonts-liberation2)

como_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

instalar_paquetes() {
  local faltan=()
  for p in "${PAQUETES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  if [ ${#faltan[@]} -gt 0 ]; then
    echo "Instalando: ${faltan[*]}"
    como_root apt-get update -qq
    como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
  fi
  configurar_odbc
}

# Connection pooling in the driver manager keeps "one connection per data
# operation" cheap: [ODBC] Pooling=Yes and a CPTimeout on the driver.
configurar_odbc() {
  local ini=/etc/odbcinst.ini
  if ! grep -q '^Pooling *= *Yes' "$ini" 2>/dev/null; then
    como_root sh -c "printf '[ODBC]\nPooling=Yes\n\n' | cat - $ini > $ini.nuevo && mv $ini.nuevo $ini"
  fi
  if ! grep -q '^CPTimeout' "$ini"; then
    como_root sed -i '/^\[MariaDB Unicode\]/a CPTimeout=120' "$ini"
  fi
}

compilar() {
  cmake -S "$RAIZ" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${VIRL_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  # After a pull or merge that brings new window headers, the meta-object step
  # can miss them and the link fails ("undefined reference to vtable"): its
  # stamps go, so it looks at every header again (it rewrites only what changed).
  find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  cmake --build "$BUILD" -j "$(nproc)"
}
