# Shared by the scripts: goes to the project's folder and offers `install_packages` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing from the named sections of packages.txt.
install_packages() {
    local wanted package missing=()
    wanted=$(awk -v sections=" $* " '/^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
                                     on && /^[a-z]/' packages.txt)
    for package in $wanted; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    echo "Installing ${missing[*]}"
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE OPTION...]
build() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
