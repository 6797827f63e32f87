#!/usr/bin/env bash
# Starts Вирдана in its per-user working folder, prepared first:
#   start-virdana.sh SHIPPED_DATA_DIR PROGRAM [ARGUMENT...]
# The folder is $XDG_DATA_HOME/virdana, by default ~/.local/share/virdana. The
# run command uses this with the repository's data and build; the installed
# launcher with the installed ones.
set -euo pipefail
shipped="$1"
program="$2"
shift 2
here="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

say() {
    echo "Вирдана: $*" >&2
}

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    say "нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), программа не может открыть окно."
    exit 1
fi

# As the XDG base directory standard says: a relative or empty XDG_DATA_HOME is
# ignored in favour of the default under the home folder.
base="${XDG_DATA_HOME:-}"
if [[ "$base" != /* ]]; then
    if [[ "${HOME:-}" != /* ]]; then
        say "не задана домашняя папка (переменная HOME пуста или не является полным путем), негде хранить журнал и данные программы."
        exit 1
    fi
    base="$HOME/.local/share"
fi
workdir="$base/virdana"

if ! problem="$("$here/prepare-workdir.sh" "$shipped" "$workdir" 2>&1)"; then
    say "не удалось подготовить рабочую папку $workdir для журнала и данных программы."
    [ -z "$problem" ] || echo "$problem" >&2
    exit 1
fi

cd "$workdir"
exec "$program" "$@"
