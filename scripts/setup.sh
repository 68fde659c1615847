# Shared by the scripts beside it: what they need from Debian 12, and how to get what is missing.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
    libbullet-dev librecast-dev libopenal-dev liblua5.4-dev libglm-dev libyaml-cpp-dev nlohmann-json3-dev
    libfreetype-dev libunibreak-dev fonts-wqy-microhei libstb-dev libspdlog-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev
)
test_packages=(clang-format xvfb xauth xdotool x11-utils libebur128-dev)
tidy_packages=(clang-tidy)

# Only for making the pictures and sounds anew, and for examining them.
art_packages=(python3-numpy python3-scipy python3-pil vorbis-tools sox imagemagick x11-apps)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [options for cmake --build]
build() (
    cd "$(dirname "${BASH_SOURCE[0]}")/.."
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
)
