# Shared by play.sh and test.sh: makes sure the Debian packages the build needs are there.
# Sourced, not run.

kisapomo_packages="cmake ninja-build g++ qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools libgl-dev libgtest-dev libgmock-dev libbenchmark-dev appstream libcsv-dev $*"

kisapomo_missing() {
    local missing=""
    for p in $kisapomo_packages; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $p"
        fi
    done
    echo "$missing"
}

kisapomo_ensure_packages() {
    local missing
    missing=$(kisapomo_missing)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Asennetaan puuttuvat paketit:$missing"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
    else
        echo "Puuttuvia paketteja:$missing"
        echo "Asenna ne ensin komennolla:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
}

# The game as tools/play.sh builds it: the release preset, into build/release/.
kisapomo_build_release() {
    cmake --preset release
    cmake --build --preset release -j "$(nproc)"
}
