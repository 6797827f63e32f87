#!/usr/bin/env bash
# Lays the shipped data files into the program's working folder:
#   prepare-workdir.sh SHIPPED_DATA_DIR WORKDIR
set -euo pipefail
source="$1"
workdir="$2"

# The working folder holds the data files and the journal. A shipped file is
# copied there the first time and kept in step with later releases, unless the
# user has changed it: the hashes of what was last copied are kept beside
# them, and a file that no longer matches its hash is the user's and stays.
# The journal Log.txt is never shipped, replaced or removed; the first time it
# is laid down empty, so that a new user starts with an empty journal.
mkdir -p "$workdir"
[ -e "$workdir/Log.txt" ] || : > "$workdir/Log.txt"
manifest="$workdir/.shipped.sha256"
touch "$manifest"
for f in "$source"/*.dat "$source"/*.hlp "$source"/*.mid "$source"/*.wav; do
    [ -e "$f" ] || continue
    name="$(basename "$f")"
    target="$workdir/$name"
    shipped="$(sha256sum "$f" | cut -d' ' -f1)"
    recorded="$(awk -v n="$name" '$2 == n { print $1 }' "$manifest")"
    if [ -e "$target" ]; then
        current="$(sha256sum "$target" | cut -d' ' -f1)"
        if [ "$current" != "$shipped" ]; then
            # Changed since it was last copied: the user's own, it stays.
            [ -n "$recorded" ] && [ "$current" = "$recorded" ] || continue
            cp "$f" "$target.new" && mv -f "$target.new" "$target"
        fi
    else
        cp "$f" "$target.new" && mv -f "$target.new" "$target"
    fi
    awk -v n="$name" '$2 != n' "$manifest" > "$manifest.new"
    echo "$shipped $name" >> "$manifest.new"
    mv -f "$manifest.new" "$manifest"
done

