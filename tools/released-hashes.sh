#!/usr/bin/env bash
# Lists the SHA-256 of every version of every shipped data file that the
# repository's history holds, and of the files as they are now:
#   tools/released-hashes.sh > data/released.sha256
# The working folder takes a file that matches one of them for an unchanged
# copy of a release, to be brought up to date, even when its own record of
# what it was given is lost. Run it after changing a shipped file.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
for f in data/*.dat data/*.hlp data/*.mid data/*.wav; do
    [ -e "$f" ] || continue
    name="$(basename "$f")"
    {
        git rev-list HEAD -- "$f" | sed "s|\$|:$f|" |
            git cat-file --batch-check='%(objectname) %(objecttype)' |
            awk '$2 == "blob" { print $1 }' | sort -u |
            while read -r blob; do
                git cat-file blob "$blob" | sha256sum | cut -d' ' -f1
            done
        sha256sum "$f" | cut -d' ' -f1
    } | sort -u | sed "s|\$|  $name|"
done
