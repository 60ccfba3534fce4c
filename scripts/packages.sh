# Sourced by the other scripts: moves to the project's root and offers `require`.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Debian packages. "command:package" is satisfied by that command, wherever it came from.
build_packages=(
    c++:g++ cmake:cmake ninja:ninja-build node:nodejs npm:npm
    libfontconfig-dev libgl-dev qt6-base-dev qt6-l10n-tools qt6-multimedia-dev qt6-qpa-plugins qt6-svg-dev
)
display_packages=(Xvfb:xvfb xauth:xauth xdotool:xdotool)

is_present() {
    if [[ $1 == *:* ]]; then
        command -v "${1%%:*}" >/dev/null
    else
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
    fi
}

# Installs those of the given packages that are missing.
require() {
    if ! command -v apt-get >/dev/null; then
        echo "Nothing is installed for you on this system. The project needs a C++20 compiler, CMake 3.25," >&2
        echo "Qt 6.4 or later, and in all the counterparts of these Debian packages: ${*#*:}" >&2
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
