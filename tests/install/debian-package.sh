#!/usr/bin/env bash
# CPack's Debian package: named and versioned after the game, in the games section, depending on the
# packages of the shared libraries the program links (each one a package this machine has, so the
# package installs on a machine of this kind), holding the same layout as an install under /usr;
# unpacked into a scratch root (dpkg-deb -x, nothing touches this machine's package database) the
# game reads its files from there and plays.
# Usage: debian-package.sh BUILD_DIR VERSION [ARTIFACT_DIR]
set -euo pipefail
build=${1:?the build folder}
version=${2:?the game version}
out=${3:-${KIVALOR_ARTIFACTS:-.}}/debian-package
rm -rf "$out"
mkdir -p "$out/away"

fail() {
    echo "debian-package: $*" >&2
    exit 1
}
command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || fail "cpack failed (see $out/cpack.log)"
deb=$out/kivalor_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") was made (see $out/cpack.log)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == kivalor ]] || fail "the package is named '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "the package's version is '$(field Version)', the game's $version"
[[ $(field Section) == games ]] || fail "the package's section is '$(field Section)'"
[[ -n $(field Maintainer) ]] || fail "the package names no maintainer"
[[ -n $(field Description) ]] || fail "the package has no description"

# Every library the program links is covered by a dependency, and every dependency is a package this
# machine has installed.
depends=$(field Depends)
names=()
IFS=',' read -ra deps <<<"$depends"
for dep in "${deps[@]}"; do
    name=$(awk '{print $1}' <<<"$dep")
    names+=("$name")
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
        fail "the dependency $name is not a package installed here"
done
for lib in libc6 libstdc++6 libglfw3 libopenal1 libgles2; do
    printf '%s\n' "${names[@]}" | grep -qxF "$lib" || fail "the package does not depend on $lib: $depends"
done

# Its files: the install layout under /usr, owned by root, nothing from the build tree's tests.
dpkg-deb -c "$deb" >"$out/contents.txt"
if awk '{print $2}' "$out/contents.txt" | grep -qv '^root/root$'; then fail "files not owned by root/root"; fi
if awk '{print $6}' "$out/contents.txt" | grep -qvE '^\./usr/'; then fail "files outside /usr"; fi
if grep -qE '_tests|_bench|_shots' "$out/contents.txt"; then fail "test programs are in the package"; fi

dpkg-deb -x "$deb" "$out/root"
source "$(dirname "$0")/layout-checks.sh"
check_layout "$out/root/usr" || exit 1
cd "$out/away"
check_runs "$out/root/usr" || exit 1
echo "debian-package: $(basename "$deb") (depends: $depends) unpacks into a game that plays"
