# Shared by the scripts beside this file.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    ccache clang-19 cmake mold ninja-build pkg-config python3
    fonts-noto-cjk fonts-noto-core libegl1 libgl1 libgl1-mesa-dri xdg-utils
    libcxxopts-dev libfontconfig-dev libglm-dev libicu-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libsdl2-ttf-dev libsqlite3-dev libsqlitecpp-dev libssl-dev nlohmann-json3-dev
)
test_packages=(libclang-rt-19-dev libgmock-dev libgtest-dev llvm-19 xauth xdotool xvfb)

# Installs those of the named packages that are missing, through sudo unless we are root.
install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] builds into build/PRESET. All it prints goes to the error stream.
build() {
    local preset=$1
    shift
    {
        install_packages "${game_packages[@]}"
        [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
        ninja -C "$root/build/$preset" "$@"
    } >&2
}
