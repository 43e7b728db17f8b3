# Checks shared by the install tests (sourced): what an installed game must hold, and that it runs
# from there. Each prints what is wrong and returns 1.

# check_layout ROOT — ROOT is an install prefix (or a package's /usr).
check_layout() {
    local root=$1 bad=0 size
    local need=(bin/kivalor share/kivalor/data/days share/kivalor/data/text/en.toml
        share/kivalor/assets/fonts share/kivalor/assets/atlas/atlas.toml
        share/applications/kivalor.desktop share/icons/hicolor/scalable/apps/kivalor.svg)
    for size in 16 24 32 48 64 128 256 512; do need+=("share/icons/hicolor/${size}x${size}/apps/kivalor.png"); done
    local f
    for f in "${need[@]}"; do
        [[ -e $root/$f ]] || { echo "layout: $f is missing under $root" >&2; bad=1; }
    done
    [[ -x $root/bin/kivalor ]] || { echo "layout: bin/kivalor is not executable" >&2; bad=1; }
    # Each icon is a PNG of the size its folder names (the width and height of its IHDR chunk).
    for size in 16 24 32 48 64 128 256 512; do
        f=$root/share/icons/hicolor/${size}x${size}/apps/kivalor.png
        [[ -f $f ]] || continue
        local got
        got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$f")
        [[ $got == "${size}x${size}" ]] || { echo "layout: the ${size}x${size} icon is $got" >&2; bad=1; }
    done
    # The desktop entry starts the program on PATH with the icon's theme name.
    local entry=$root/share/applications/kivalor.desktop key
    if [[ -f $entry ]]; then
        [[ $(head -1 "$entry") == "[Desktop Entry]" ]] || { echo "layout: the desktop entry has no [Desktop Entry] group first" >&2; bad=1; }
        for key in "Type=Application" "Name=Kivalor" "Exec=kivalor" "Icon=kivalor" "Terminal=false"; do
            grep -qx "$key" "$entry" || { echo "layout: the desktop entry lacks '$key'" >&2; bad=1; }
        done
        grep -qE '^Categories=(.*;)?Game;' "$entry" || { echo "layout: the desktop entry is not in the Game category" >&2; bad=1; }
    fi
    return $bad
}

# check_runs ROOT — the program under ROOT reads its files from ROOT/share/kivalor and plays a minute.
check_runs() {
    local root=$1 version
    version=$("$root/bin/kivalor" --version) || { echo "run: kivalor --version failed" >&2; return 1; }
    local real
    real=$(cd "$root" && pwd -P)
    grep -qx "data: $real/share/kivalor/data" <<<"$version" ||
        { echo "run: the data is not read from $real/share/kivalor/data: $version" >&2; return 1; }
    grep -qx "assets: $real/share/kivalor/assets" <<<"$version" ||
        { echo "run: the assets are not read from $real/share/kivalor/assets: $version" >&2; return 1; }
    "$root/bin/kivalor" --headless --scene 0 --frames 60 ||
        { echo "run: kivalor --headless --scene 0 --frames 60 failed under $root" >&2; return 1; }
    "$root/bin/kivalor" --check-data >/dev/null 2>&1 ||
        { echo "run: kivalor --check-data finds problems in the installed data" >&2; return 1; }
}
