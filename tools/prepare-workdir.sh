#!/usr/bin/env bash
# Lays the shipped data files into the program's working folder:
#   prepare-workdir.sh SHIPPED_DATA_DIR WORKDIR
set -euo pipefail
source="$1"
workdir="$2"

# The working folder holds the data files and the journal. A shipped file is
# copied there the first time and kept in step with later releases, unless the
# user has changed it. A file counts as an unchanged copy when it matches the
# hash recorded when it was last copied (the manifest beside it) or, should the
# manifest be lost, any version ever shipped (released.sha256 in the shipped
# folder lists them all). Any other content is the user's own and stays.
# The journal Log.txt is never shipped, replaced or removed; the first time it
# is laid down empty, so that a new user starts with an empty journal.
mkdir -p "$workdir"
if [ ! -w "$workdir" ]; then
    echo "нет права записи в папку $workdir" >&2
    exit 1
fi
# Two starts at once take turns here.
exec 9<"$workdir"
flock 9

[ -e "$workdir/Log.txt" ] || : > "$workdir/Log.txt"
manifest="$workdir/.shipped.sha256"
released="$source/released.sha256"
touch "$manifest"

listed() { # listed FILE NAME HASH: whether FILE records HASH for NAME
    [ -f "$1" ] && awk -v n="$2" -v h="$3" '$1 == h && $2 == n { found = 1 } END { exit !found }' "$1"
}

for f in "$source"/*.dat "$source"/*.hlp "$source"/*.mid "$source"/*.wav; do
    [ -e "$f" ] || continue
    name="$(basename "$f")"
    target="$workdir/$name"
    shipped="$(sha256sum "$f" | cut -d' ' -f1)"
    if [ -e "$target" ]; then
        current="$(sha256sum "$target" | cut -d' ' -f1)"
        if [ "$current" != "$shipped" ]; then
            listed "$manifest" "$name" "$current" || listed "$released" "$name" "$current" ||
                continue
            cp "$f" "$target.new" && mv -f "$target.new" "$target"
        fi
    else
        cp "$f" "$target.new" && mv -f "$target.new" "$target"
    fi
    awk -v n="$name" '$2 != n' "$manifest" > "$manifest.new"
    echo "$shipped  $name" >> "$manifest.new"
    mv -f "$manifest.new" "$manifest"
done
