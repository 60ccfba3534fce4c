# Sourced by the other scripts: moves to the project's root and offers `require`.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Debian packages. "command:package" is satisfied by that command, wherever it came from.
build_packages=(
    c++:g++ cmake:cmake ninja:ninja-build node:nodejs npm:npm
    libfontconfig-dev libgl-dev qt6-base-dev qt6-l10n-tools qt6-multimedia-dev qt6-qpa-plugins qt6-svg-dev
)
display_packages=(
    xvfb-run:xvfb xauth:xauth xdotool:xdotool matchbox-window-manager:matchbox-window-manager import:imagemagick
)

is_present() {
    if [[ $1 == *:* ]]; then
        command -v "${1%%:*}" >/dev/null
    else
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
    fi
}

# What a Debian package stands for on a system that has other packages.
need_of() {
    case $1 in
    g++) echo "a C++20 compiler" ;;
    cmake) echo "CMake 3.25 or later" ;;
    ninja-build) echo "Ninja" ;;
    nodejs) echo "Node.js" ;;
    npm) echo "npm" ;;
    libfontconfig-dev) echo "fontconfig's headers" ;;
    libgl-dev) echo "OpenGL's headers" ;;
    qt6-base-dev) echo "Qt 6.4 or later: Core, Gui, Widgets, Network, and Test for the tests" ;;
    qt6-l10n-tools) echo "Qt's lrelease" ;;
    qt6-multimedia-dev) echo "Qt Multimedia" ;;
    qt6-qpa-plugins) echo "Qt's platform plugins, xcb among them" ;;
    qt6-svg-dev) echo "Qt Svg" ;;
    clang-format-14) echo "clang-format 14, as clang-format-14" ;;
    libgtest-dev) echo "GoogleTest" ;;
    libgmock-dev) echo "GoogleMock" ;;
    xvfb) echo "Xvfb, with xvfb-run" ;;
    imagemagick) echo "ImageMagick's import and convert" ;;
    libbenchmark-dev) echo "Google Benchmark" ;;
    *) echo "$1" ;;
    esac
}

# Installs those of the given packages that are missing.
require() {
    if ! command -v apt-get >/dev/null; then
        require_elsewhere "$@"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_present "$package" || missing+=("${package#*:}")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run this as root, then try again: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Without apt-get nothing can be installed, and only the commands can be looked for; CMake names a library
# that it cannot find. A missing command stops the script before it fails on it, and all needs are named, so
# that one round of installing is enough.
require_elsewhere() {
    local package missing=()
    for package in "$@"; do
        [[ $package != *:* ]] || command -v "${package%%:*}" >/dev/null || missing+=("${package%%:*}")
    done
    ((${#missing[@]})) || return 0

    echo "Without apt-get nothing is installed for you, and these commands are missing: ${missing[*]}" >&2
    echo "Please install what you lack of the following, then try again:" >&2
    for package in "$@"; do
        echo "  - $(need_of "${package#*:}")" >&2
    done
    exit 1
}
