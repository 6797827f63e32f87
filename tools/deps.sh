# Installs the Debian packages the program needs to build, run and be tested.
# Sourced by ./run and ./test; installs only what is missing.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-translations-l10n
    libfluidsynth-dev timgm6mb-soundfont libsdl2-dev libsdl2-mixer-dev libasound2-dev
    fonts-dejavu-core fonts-paratype fonts-oldstandard
)
TEST_PACKAGES=(xvfb xauth poppler-utils cups cups-client printer-driver-cups-pdf
               desktop-file-utils appstream pulseaudio pulseaudio-utils openbox wmctrl
               at-spi2-core python3-pyatspi dbus-daemon)
# Only the fuzz runner (tools/fuzz.sh) needs these: clang with libFuzzer.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Устанавливаю пакеты: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Нужны права root, чтобы установить: ${missing[*]}" >&2
            return 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
