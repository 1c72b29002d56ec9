#!/bin/bash
# Builds the Debian packages alphametik and knobelkaefig in build-paket/: a release
# build with Debian's hardening flags (as dpkg-buildflags gives them), then CPack.
# Installs what is missing first. The .deb files end up in build-paket/. Arguments
# go to CMake, e.g. -DKNOBEL_BILDER_URL=https://... for the screenshots' address.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/pakete.sh

# Every hardening feature, bindnow included (dpkg-buildflags leaves it out by default).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B build-paket -DCMAKE_BUILD_TYPE=Release -DBUILD_PACKAGES=ON -DBUILD_TESTING=OFF \
    -DBUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@"
cmake --build build-paket -j"$(nproc)"
rm -f build-paket/*.deb
(cd build-paket && cpack -G DEB)
ls build-paket/*.deb
