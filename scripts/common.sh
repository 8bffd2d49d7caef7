# Shared by the scripts: packages, building, and a private X display and Wine prefix. Source it from bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly wine_dir=/usr/lib/wine

packages=(
    cmake ninja-build clang-format googletest
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev
    wine wine64 wine32:i386 qemu-user xvfb xauth fonts-wine fonts-liberation
    icoutils librsvg2-bin imagemagick
)

usage() {
    echo "usage: $*" >&2
    exit 2
}

is_target() { [[ $1 == win32 || $1 == win64 ]]; }

install_packages() {
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build TARGET [NINJA-TARGET...]
build() {
    local target=$1
    shift
    [[ -f $root/build/$target/build.ninja ]] || cmake -S "$root" --preset "$target" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$target" -- "$@"
}

# Wine starts its child processes through the wine-preloader beside its loader. In this private copy of that
# folder the preloader is the emulator, so every process of the prefix is emulated.
make_emulated_loader() {
    local tree=$1
    mkdir -p "$tree/lib/wine"
    ln -sfn "$wine_dir/wineserver64" "$tree/lib/wine/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    ln -sfn /usr/share "$tree/share"
    # Without this much reserved address space each process takes most of a minute to start.
    printf '#!/bin/sh\nexec qemu-i386 -R 0x81000000 "$@"\n' >"$tree/lib/wine/wine-preloader"
    chmod +x "$tree/lib/wine/wine-preloader"
    cp "$wine_dir/wine" "$tree/lib/wine/wine"
}

# select_wine TARGET: sets the environment, and `wine` to the command that runs a program of that target.
select_wine() {
    local target=$1 tree=$root/build/$1/emulated
    export WINEPREFIX=$root/build/$target/prefix WINEARCH=$target
    export WINEDEBUG=${WINEDEBUG:--all}
    # With the debugger left on, a crash would wait for it for ever.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"

    if [[ $target == win64 ]]; then
        wine=("$wine_dir/wine64")
    elif "$wine_dir/wine" --version >/dev/null 2>&1; then
        wine=("$wine_dir/wine")
    else
        [[ -x $tree/lib/wine/wine ]] || make_emulated_loader "$tree"
        export WINELOADERNOEXEC=1
        wine=("$tree/lib/wine/wine-preloader" "$tree/lib/wine/wine")
    fi
}

# Starts an X display of this script's own, which ends with the script.
start_display() {
    local number
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
    display_process=$!
    trap stop_all EXIT
    read -r -t 60 -u "$display_pipe" number || {
        echo "The X display did not start." >&2
        exit 1
    }
    export DISPLAY=:$number
}

# start_wine TARGET: makes the target's prefix if need be, and keeps its services up until the script ends.
start_wine() {
    select_wine "$1"
    local log=$root/build/$1/wine.log
    [[ -f $WINEPREFIX/system.reg ]] || echo "Making the Wine prefix for $1"
    mkdir -p "$WINEPREFIX"
    stop_wine
    wine_started=1
    trap stop_all EXIT
    "$wine_dir/wineserver64" -p >"$log" 2>&1
    timeout 600 "${wine[@]}" wineboot >>"$log" 2>&1 </dev/null || {
        echo "Wine did not start; see $log" >&2
        exit 1
    }
}

# leave_tests_unmanaged TARGET: without a window manager, Wine waits 2 s for each window that it manages to be
# withdrawn, and it manages every top-level window that is activated or owns a popup such as a tooltip: most tests
# open and close one. The test programs' windows are left to themselves. Their owners, activation and focus stay as
# they are; only Wine's dealings with a window manager, which the tests' displays lack, are gone.
leave_tests_unmanaged() {
    local settings=$root/build/$1/unmanaged.reg program
    echo REGEDIT4 >"$settings"
    for program in "$root/build/$1/bin/"*-tests.exe; do
        printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s\\X11 Driver]\n"Managed"="N"\n' \
            "${program##*/}" >>"$settings"
    done
    # One process for all of them: each start costs seconds under emulation. Drive Z: is the root of the file system.
    "${wine[@]}" reg import "Z:${settings//\//\\}" >>"$root/build/$1/wine.log" 2>&1 </dev/null
}

stop_wine() {
    "$wine_dir/wineserver64" -k 2>/dev/null || true
    "$wine_dir/wineserver64" -w
}

stop_all() {
    [[ -z ${wine_started:-} ]] || stop_wine
    [[ -z ${display_process:-} ]] || kill "$display_process" 2>/dev/null || true
}
