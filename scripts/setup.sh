# What play, test and dev share: installing packages and building. Progress goes to standard error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Huge pages for large blocks: loading an atlas is mostly page faults without them.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1

# The compiler cache then serves every clone of the project, wherever it lies.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

# packages [tests]: the names in packages.txt, with or without those for the tests.
packages() {
    awk -v tests="${1:-}" '/^\[tests\]/ { if (!tests) exit; next } /^[^#]/' "$root/scripts/packages.txt"
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. Your system's counterparts of these are needed: $*" >&2
        return
    fi
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and there is no sudo here. As root, run:" >&2
            echo "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [NAME=ON...]: only when the build folder is new or lacks one of the options.
configure() {
    local preset=$1 folder=$root/build/$1 option stale=
    shift
    [ -f "$folder/build.ninja" ] || stale=yes
    for option; do
        grep -qsx "${option/=/:BOOL=}" "$folder/CMakeCache.txt" || stale=yes
    done
    [ -z "$stale" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING "${@/#/-D}" >&2
}

# build PRESET TARGET [NAME=ON...]: says nothing when the target is up to date.
build() {
    configure "$1" "${@:3}"
    local folder=$root/build/$1
    [ "$(cd "$folder" && ninja -n "$2" 2>&1)" = "ninja: no work to do." ] || cmake --build "$folder" --target "$2" >&2
}
