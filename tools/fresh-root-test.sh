#!/usr/bin/env bash
# Builds and starts the program, then runs the tests, on a machine that has
# nothing but make: a minimal Debian 12 root (debootstrap's minbase with make),
# made once per machine and copied afresh for each run. There make installs the
# run list alone and builds the program as make run builds it, which then opens
# the demo project offscreen and quits; then make installs the test list too,
# CMake configures the project with the tests, and the test executables built
# outside (the build folder given, mounted in at its own path) run. So a
# package that this machine happens to have cannot hide a missing install step,
# nor a test package the program's build needs.
#
#   tools/fresh-root-test.sh [BUILD_DIR] [JOBS]
#
# The root is kept in $VELTRIX_FRESH_ROOT (/var/cache/veltrix-fresh-root), with
# the packages it downloaded, so that later runs download nothing again, and
# the compiler cache of the program's build in the root, so that later runs
# compile only what changed (a header that a package no longer brings still
# fails: the cache looks for every header it saw).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
jobs=${2:-$(nproc)}
cache=${VELTRIX_FRESH_ROOT:-/var/cache/veltrix-fresh-root}
mirror=${VELTRIX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
image=$cache/bookworm-minbase.tar

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=VELTRIX_FRESH_ROOT,VELTRIX_DEBIAN_MIRROR "$0" "$build" "$jobs"
fi
[ -f "$build/CTestTestfile.cmake" ] || { echo "No tests built in $build: run make build first." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: run make deps." >&2; exit 1; }

mkdir -p "$cache/apt-archives/partial" "$cache/ccache"
if [ ! -f "$image" ]; then
    echo "Making the minimal Debian 12 root once for this machine in $image"
    made=$(mktemp -d "$cache/making.XXXXXX")
    trap 'rm -rf "$made"' EXIT
    debootstrap --variant=minbase --include=make bookworm "$made/root" "$mirror" >"$made/log" 2>&1 ||
        { cat "$made/log" >&2; exit 1; }
    tar -C "$made/root" -cf "$made/image.tar" .
    mv "$made/image.tar" "$image"
    rm -rf "$made"
    trap - EXIT
fi

root=$(mktemp -d /var/tmp/veltrix-fresh-root.XXXXXX)
trap 'rm -rf "$root"' EXIT
tar -C "$root" -xf "$image"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The same package sources as this machine, so that the libraries the tests
# load in the root are the ones they were built against.
if [ -d /etc/apt/sources.list.d ] && ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
    rm -f "$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
fi

# The mounts live in a mount namespace of their own: they end with the run,
# whatever way it ends, before the copy of the root is removed.
unshare --mount --propagation private --fork bash -euo pipefail -s "$root" "$repo" "$build" "$jobs" "$cache" <<'INSIDE'
root=$1 repo=$2 build=$3 jobs=$4 cache=$5
mount --bind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount -t tmpfs tmpfs "$root/tmp"
mkdir -p "$root$repo"
mount --bind "$repo" "$root$repo"
if [ "${build#"$repo"/}" = "$build" ]; then
    mkdir -p "$root$build"
    mount --bind "$build" "$root$build"
fi
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
mkdir -p "$root/var/cache/ccache"
mount --bind "$cache/ccache" "$root/var/cache/ccache"
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb CCACHE_DIR=/var/cache/ccache /bin/bash -euo pipefail -c '
    cd "$1"
    echo "== Installing the run list alone in the minimal root"
    make run-deps
    echo "== Building the program as make run builds it, without the test list"
    make program BUILD_DIR=/tmp/program JOBS="$3" >/tmp/program.log 2>&1 &&
        cmake --build /tmp/program --target veltrix_screenshot -j "$3" >>/tmp/program.log 2>&1 ||
        { tail -n 60 /tmp/program.log; exit 1; }
    echo "== Starting the program on the demo project, offscreen"
    # The program as veltrix starts it, which quits once its window shows; a
    # question left open on the screen would wait for ever, hence the limit.
    QT_QPA_PLATFORM=offscreen timeout 300 /tmp/program/tools/veltrix_screenshot /tmp/started.png examples/demo.vtd
    [ -s /tmp/started.png ] || { echo "The program showed no window." >&2; exit 1; }
    echo "== Installing the test list as well"
    make deps
    echo "== Configuring with the tests in the minimal root"
    cmake --preset release -B /tmp/configure >/tmp/configure.log ||
        { cat /tmp/configure.log; exit 1; }
    echo "== Running the tests of $2 in the minimal root"
    cd "$2"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$3"
' fresh "$repo" "$build" "$jobs"
INSIDE
