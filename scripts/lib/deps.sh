# Installs the Debian packages the build needs, when any is missing.
ensure_packages() {
    local wanted=(qt6-base-dev qt6-charts-dev qt6-l10n-tools libsqlite3-dev libgtest-dev libgmock-dev
                  libbenchmark-dev libxml2-dev cmake ninja-build g++ pkg-config clang-format
                  fonts-liberation python3)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}
