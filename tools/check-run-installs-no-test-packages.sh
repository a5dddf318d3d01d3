#!/usr/bin/env bash
# `make run` and `make install` install only what building and running the
# program needs: the installer calls of make's dry run of each are asked which
# packages they would install on a bare machine, and none may be a tool of the
# tests or of CI, named here or on the test list.
set -euo pipefail
cd "$(dirname "$0")/.."
test_list=tools/debian-packages-test.txt

fail() {
    echo "check-run-installs-no-test-packages: $*" >&2
    exit 1
}

listed=$(VELTRIX_LIST_PACKAGES=1 bash tools/install-deps.sh "$test_list")
[ -n "$listed" ] || fail "$test_list lists no package"
mapfile -t unwanted < <(printf '%s\n' clang clang-tidy clang-format debootstrap libwmf-bin xvfb libgtest-dev \
    libgmock-dev "$listed" | sort -u)

for target in run install; do
    mapfile -t calls < <(make -n "$target" | grep 'tools/install-deps\.sh')
    [ ${#calls[@]} -gt 0 ] || fail "make $target calls no tools/install-deps.sh"
    packages=$(for call in "${calls[@]}"; do VELTRIX_LIST_PACKAGES=1 bash -c "$call"; done)
    [ -n "$packages" ] || fail "make $target installs no package"
    found=()
    for pkg in "${unwanted[@]}"; do
        if grep -qxF -- "$pkg" <<< "$packages"; then found+=("$pkg"); fi
    done
    [ ${#found[@]} -eq 0 ] || fail "make $target would install ${found[*]}"
    echo "check-run-installs-no-test-packages: make $target installs $(wc -l <<< "$packages") packages, none of the tests'"
done
