# Debian packages the project needs, and the one function that installs the missing ones.
# Sourced by ./play and ./check; bash only.

# What building and playing the desktop game needs.
KIVALOR_PACKAGES_BUILD=(
    build-essential cmake ninja-build pkg-config
    libglfw3-dev libgles-dev libopenal-dev libstb-dev libtomlplusplus-dev
    librsvg2-bin zlib1g-dev fonts-quicksand python3
)
# What the web build needs on top (node runs emscripten's tools and the web tests).
KIVALOR_PACKAGES_WEB=(emscripten nodejs)
# What the tests, the browser tests and lint need on top.
KIVALOR_PACKAGES_CHECK=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth imagemagick chromium npm clang-format clang-tidy
)

# True when the package (or what it provides) is there already.
kivalor_have_package() {
    local pkg=$1
    case $pkg in
        # Node may come from elsewhere than Debian (NodeSource's nodejs bundles npm and conflicts
        # with Debian's npm package): what matters is the command.
        nodejs) command -v node >/dev/null 2>&1 && return 0 ;;
        npm) command -v npm >/dev/null 2>&1 && return 0 ;;
        chromium) command -v chromium >/dev/null 2>&1 && return 0 ;;
    esac
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null) == installed ]]
}

# kivalor_ensure_packages PKG... — installs those that are missing with apt-get (through sudo when
# not root), running `apt-get update` once first, and only when something is missing.
kivalor_ensure_packages() {
    local missing=() pkg
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "kivalor: not a Debian-like system (no dpkg-query); install these yourself: $*" >&2
        return 0
    fi
    for pkg in "$@"; do
        kivalor_have_package "$pkg" || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0

    local sudo=()
    if ((EUID != 0)); then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "kivalor: missing packages: ${missing[*]}" >&2
            echo "kivalor: run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "kivalor: installing ${missing[*]}"
    if [[ -z ${KIVALOR_APT_UPDATED:-} ]]; then
        "${sudo[@]}" apt-get update -q
        KIVALOR_APT_UPDATED=1
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}
