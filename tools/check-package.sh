#!/usr/bin/env bash
# Installs the library into a temporary prefix and builds a small host against it outside the tree, once through the
# CMake package and once through pkg-config; runs both, and the installed demo host with an empty environment.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install build/package --prefix "$prefix" >/dev/null

cmake -S tests/package -B "$work/cmake-host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-host" >/dev/null
"$work/cmake-host/package-host"
"$work/cmake-host/package-host-test" --gtest_brief=1 >/dev/null

pcdir=$(dirname "$(find "$prefix" -name kivoraui.pc)")
read -r -a flags < <(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs kivoraui-uidriver)
libdir=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=libdir kivoraui)
c++ -std=c++20 tests/package/PackageHost.cpp "${flags[@]}" -Wl,-rpath,"$libdir" -o "$work/pkg-config-host"
"$work/pkg-config-host"

env -i "$prefix/bin/kivora-host" --demo >"$work/demo.out" 2>&1 || { cat "$work/demo.out"; exit 1; }
echo "package: the installed kivora-host ran its demo"
