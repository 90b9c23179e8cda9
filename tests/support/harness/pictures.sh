# Screenshots, their pixels, and qt6ct's settings for them; sourced by harness.sh.

# e2e_differing_pixels IMAGE IMAGE [TOLERANCE]: how many pixels of two images of one size
# differ in some colour channel by more than TOLERANCE, a percentage of the channel's range
# (none by default). Counted from the images' difference: compare -metric AE counts such
# pixels in ImageMagick 6.9.11 and 7.1.1 but sums their distortion in 7.1.2.
e2e_differing_pixels() {
  local sizes
  sizes=$(identify -format '%wx%h\n' "$1" "$2") || e2e_fail "cannot read $1 or $2"
  [ "$(sort -u <<<"$sizes" | wc -l)" -eq 1 ] || e2e_fail "$1 and $2 differ in size:" $sizes
  # -precision: a large count in digits, not in exponent form
  convert "$1" "$2" -alpha off -compose difference -composite -separate \
    -evaluate-sequence max -threshold "${3:-0}" -precision 15 \
    -format '%[fx:round(mean * w * h)]' info: || e2e_fail "cannot compare $1 with $2"
}

# e2e_screenshot ID FILE: saves the window with its frame once it has been painted (an
# unpainted window is a single colour).
e2e_screenshot() {
  e2e_poll "$E2E_WAIT" e2e_painted "$1" || e2e_fail "window $1 was never painted"
  import -window "$1" -frame "$2" || e2e_fail "cannot save a screenshot of window $1"
}

e2e_painted() {
  local colours
  colours=$(import -window "$1" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null) || return 1
  ((colours > 8))
}

# e2e_qt6ct [SCHEME]: qt6ct's settings for a program started with QT_QPA_PLATFORMTHEME=qt6ct:
# the Fusion style, as without qt6ct; the colour scheme file SCHEME, if given; and a caret
# that does not blink, so that a screenshot does not depend on the moment it is taken.
e2e_qt6ct() {
  mkdir -p "$XDG_CONFIG_HOME/qt6ct"
  {
    printf '[Appearance]\nstyle=Fusion\n'
    [ -z "${1:-}" ] || printf 'color_scheme_path=%s\ncustom_palette=true\n' "$1"
    printf '[Interface]\ncursor_flash_time=0\n'
  } >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}
