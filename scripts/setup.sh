# Shared set-up of ./play, ./test and CI: the Debian packages the game needs, and configuring and building a tree.
# Sourced, not run.

# Building and playing: compiler and build tools, SDL2 with its picture, font and sound libraries, JSON, HTTP,
# the art generator's cairo/pango, the fonts it draws with, and Xvfb (with xauth and Mesa) for a window
# without a screen.
PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libtweeny-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
)
# Testing adds GoogleTest, Mono (the saved-game interop tests), clang with its fuzzing runtime, Python (the
# scene generator) and clang-format.
TEST_PACKAGES=(
  "${PLAY_PACKAGES[@]}"
  libgtest-dev mono-devel clang libclang-rt-14-dev python3 clang-format
)

# Installs the packages dpkg does not list as installed. Without root it prints the command and fails.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]]; then
      missing+=("$pkg")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  if ((EUID != 0)); then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build_tree DIR [TARGET] [CMAKE OPTION...]: configures DIR once (Ninja when present, optimised with debug
# information), then builds TARGET ("all" for everything). Later runs only rebuild what changed.
build_tree() {
  local dir="$1" target="${2:-all}"
  shift $(($# >= 2 ? 2 : 1))
  local source
  source="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  if [[ ! -f "$dir/CMakeCache.txt" ]]; then
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$source" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" --target "$target" -j "$(nproc)"
}
