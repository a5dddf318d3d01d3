#!/usr/bin/env bash
# The layers' link checks build a tree whose layers call only downward, and fail
# the build when a call into a higher layer is planted in it, even in a file
# that nothing else uses.
set -uo pipefail
module="$(cd "$(dirname "$0")/../../cmake" && pwd)/LinkCheck.cmake"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_tree() {
    rm -rf "$work/tree" "$work/build"
    mkdir -p "$work/tree"/{base,data,statistics}
    cd "$work/tree"
    cat > CMakeLists.txt <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(LinkCheckTree CXX)
include($module)
file(GLOB base_sources CONFIGURE_DEPENDS base/*.cpp)
file(GLOB data_sources CONFIGURE_DEPENDS data/*.cpp)
file(GLOB statistics_sources CONFIGURE_DEPENDS statistics/*.cpp)
add_library(veltrix_base STATIC \${base_sources})
add_library(veltrix_data STATIC \${data_sources})
target_link_libraries(veltrix_data PUBLIC veltrix_base)
add_library(veltrix_statistics STATIC \${statistics_sources})
target_link_libraries(veltrix_statistics PUBLIC veltrix_data)
veltrix_link_check(veltrix_base)
veltrix_link_check(veltrix_data CORE_GLOBAL_STANDINS)
veltrix_link_check(veltrix_statistics CORE_GLOBAL_STANDINS)
CMAKE
    printf 'int BaseValue() { return 1; }\n' > base/Value.cpp
    # A command entry point of a lower layer reads a core global record.
    printf 'struct ProjectSettings;\nextern ProjectSettings g_projectSettings;\nint BaseValue();\n' > data/Block.cpp
    printf 'const void* Settings() { return &g_projectSettings; }\nint BlockValue() { return BaseValue() + 1; }\n' >> data/Block.cpp
    printf 'int BlockValue();\nint RunValue() { return BlockValue() + 1; }\n' > statistics/Run.cpp
}

build_tree() {
    cmake -S "$work/tree" -B "$work/build" -G Ninja > "$work/out" 2>&1 &&
        cmake --build "$work/build" >> "$work/out" 2>&1
}

failures=0
make_tree
if ! build_tree; then
    echo "FAIL: a tree that calls only downward did not build:"; cat "$work/out"; failures=1
fi

# file planted | its text | the check that must fail
cases=(
    'data/Planted.cpp|int RunValue();\nint Planted() { return RunValue(); }\n|veltrix_data_link_check'
    'base/Planted.cpp|int BlockValue();\nint Planted() { return BlockValue(); }\n|veltrix_base_link_check'
    'base/Planted.cpp|struct ProjectSettings;\nextern ProjectSettings g_projectSettings;\nconst void* Planted() { return &g_projectSettings; }\n|veltrix_base_link_check'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file text check <<< "$entry"
    make_tree
    printf "$text" > "$file"
    if build_tree; then
        echo "FAIL: the call planted in $file was linked"; failures=1
    elif ! grep -q "undefined reference" "$work/out" || ! grep -q "$check" "$work/out"; then
        echo "FAIL: the call planted in $file did not fail $check as an undefined reference:"; cat "$work/out"
        failures=1
    fi
done
exit $failures
