#!/usr/bin/env bash
# The art generator stops, before it writes anything, when a face of the
# decorative font is missing, instead of setting its lettering in another font.
set -euo pipefail
artgen="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The system's fonts with the files matching PATTERN hidden.
hiding() {
    cat > "$tmp/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>$tmp/cache</cachedir>
  <selectfont><rejectfont><glob>$1</glob></rejectfont></selectfont>
</fontconfig>
CONF
}

for case in "*/OldStandard-Italic.*:Italic" "*/OldStandard-*:Regular"; do
    pattern="${case%:*}"; face="${case##*:}"
    hiding "$pattern"
    rm -rf "$tmp/out"
    if FONTCONFIG_FILE="$tmp/fonts.conf" QT_QPA_PLATFORM=offscreen \
        "$artgen" "$tmp/out" >"$tmp/stdout" 2>"$tmp/stderr"; then
        fail "generated pictures without $pattern"
    fi
    grep -q "the font \"Old Standard TT\" $face is not installed" "$tmp/stderr" ||
        fail "no clear message without $pattern: $(cat "$tmp/stderr")"
    [ ! -e "$tmp/out" ] || fail "wrote into the output folder without $pattern"
done
echo "artgen stops without its decorative font"
