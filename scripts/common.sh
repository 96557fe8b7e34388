# Sourced by the other scripts: moves to the project's root and offers `need` and `build`.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Whether the Debian package of this name, or its equivalent from elsewhere, is there.
present() {
    local header
    case $1 in
        ninja-build) command -v ninja; return ;;
        clang) command -v clang++; return ;;
        libclang-rt-dev) compgen -G "$(clang++ -print-resource-dir)/lib/*/libclang_rt.fuzzer*"; return ;;
        libboost-dev) header=boost/dynamic_bitset.hpp ;;
        libutfcpp-dev) header=utf8.h ;;
        libgtest-dev) header=gtest/gtest.h ;;
        libgmock-dev) header=gmock/gmock.h ;;
        libbenchmark-dev) header=benchmark/benchmark.h ;;
        *) command -v "$1"; return ;;
    esac
    echo "#include <$header>" | "${CXX:-g++}" -I/usr/include/utf8cpp -x c++ -E -
}

# Installs those of the named packages that are missing.
need() {
    local package missing=() sudo=()
    for package; do
        present "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Please install these Debian packages, or their equivalents: ${missing[*]}" >&2
        exit 1
    fi
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    need g++ cmake ninja-build libboost-dev libutfcpp-dev libgtest-dev libgmock-dev libbenchmark-dev
    [[ $preset != fuzz ]] || need clang libclang-rt-dev
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
