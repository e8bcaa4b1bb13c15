#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  # build tools; clang builds the tree too (CI, `make clang`, `make fuzz`), and its libFuzzer,
  # which `make fuzz` links, comes only as a recommendation of clang
  g++ clang libclang-rt-dev cmake ninja-build ccache pkg-config make
  # the test that the lines a change touches follow .clang-format: git and git-clang-format
  git clang-format
  # find_package(Qt6 Core Gui Widgets PrintSupport Network Test) and the DBus module they pull in
  qt6-base-dev
  # Qt6Gui's WrapOpenGL (libGL and its headers)
  libgl-dev libgl1-mesa-dev
  # find_package(Qt6 Charts): Charts needs Qt OpenGL and OpenGLWidgets, whose development files
  # come only as a recommendation of qt6-base-dev
  qt6-charts-dev libqt6opengl6-dev
  # Qt Multimedia, for the voice messages
  qt6-multimedia-dev
  # Qt's own texts in Italian (the buttons of the question boxes, the standard dialogs)
  qt6-translations-l10n
  # find_package(SQLite3), find_package(ZLIB), pkg_check_modules(libzip), find_package(CURL),
  # pkg_check_modules(xlsxwriter), find_package(OpenSSL Crypto) (per-user protection of passwords)
  libsqlite3-dev zlib1g-dev libzip-dev libcurl4-openssl-dev libxlsxwriter-dev libssl-dev
  # find_package(GTest) with GoogleMock, find_package(benchmark)
  libgtest-dev libgmock-dev libbenchmark-dev
  # programs the program starts: 7za (compression codes 20-29), lame (voice messages),
  # xdg-open (opening files and addresses on the desktop), lp (printing a stored document)
  p7zip-full lame xdg-utils cups-client
  # gcab: packs the saved statistics queries into the cabinet Query/QueryPack.cab
  gcab
  # programs the tests start: pdftoppm/pdftotext (printouts), python3 with pyftpdlib (FTP and
  # HTTP peers), Xvfb with xauth (the program started on a display), the stock sqlite3 shell
  # (a league file checked, queried, written and recovered with the functions of qvrjet.so)
  poppler-utils python3 python3-pyftpdlib xvfb xauth sqlite3
  # the quick loader's test plays a desktop's notification area over the X protocol (libxcb)
  libxcb1-dev
  # the SMTP peer of the mail tests
  python3-aiosmtpd
  # the generated web site: its shirt pictures written as GIF (giflib), and the tests that
  # open the site in a headless browser and read its console
  libgif-dev chromium-headless-shell
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
