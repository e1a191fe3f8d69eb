# Sourced by the other scripts. Leaves the shell in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# packages_for <purpose>...
packages_for() {
    local purpose
    for purpose in "$@"; do
        awk -v wanted="[$purpose]" '/^\[/ { section = $1; next } section == wanted && /^[a-z0-9]/ { print $1 }' \
            scripts/packages.txt
    done
}

# install_packages <purpose>...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Without apt-get nothing is installed for you. You need your system's versions of:" \
            "$(packages_for "$@" | xargs)" >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [<argument for cmake --build>...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}
