# Sourced by the build scripts: makes sure the Debian packages the build
# needs are installed. As root it installs what is missing; otherwise it
# prints the one command that does and stops.
sprung_packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev
                 nlohmann-json3-dev libsndfile1-dev libcli11-dev libexpat1-dev dpkg-dev
                 libfmt-dev robin-map-dev help2man libpcre2-dev pkg-config
                 pybind11-dev python3-dev python3-numpy liblo-dev libjack-jackd2-dev)
# What the fuzz targets need: clang and its sanitizer and libFuzzer runtimes.
sprung_fuzz_packages=(clang libclang-rt-14-dev)
# What only the tests need: the browser that plays the pages back, and the
# Python module's tests (pytest, a Dask cluster, the examples' plots).
sprung_test_packages=(chromium python3-pytest python3-distributed python3-matplotlib)
# What the live tests need: liblo's oscsend and oscdump, and the JACK server
# with its example clients (jackd -d dummy, jack_rec, jack_midiseq,
# jack_midi_dump). Without them those tests fail, saying what is missing.
sprung_live_test_packages=(liblo-tools jackd2)

sprung_require_packages() {
    local missing=() pkg
    for pkg in "${sprung_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "installing: ${missing[*]}" >&2
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
    else
        echo "missing packages; install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}
