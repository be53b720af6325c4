#!/usr/bin/env bash
# Starts the built program on a real X server, as a user would, clicks
# "&Cristal de nieve" and "+" where the layout puts them, and looks for the
# figure's red on the canvas in a screenshot of the screen. Run it under
# xvfb-run; set TREVANOS_SMOKE_SHOT to keep the screenshot.
set -euo pipefail
app=$1
work=$(mktemp -d)
"$app" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "window smoke test: $*" >&2; exit 1; }

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvela$' | head -n1) ||
  fail "no window captioned Morvela appeared"
sleep 0.5  # mapped is not yet ready for clicks
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X Y WIDTH HEIGHT of the client area
[ "$WIDTH" -eq 775 ] && [ "$HEIGHT" -eq 573 ] || fail "client area ${WIDTH}x$HEIGHT, not 775x573"

# Places in logical pixels inside the client area: ocopo at (600, 40) 113 x 19,
# aumentar at (720, 320) 25 x 25. The option is clicked on its caption.
xdotool mousemove --window "$wid" 650 49 click 1
sleep 0.3
xdotool mousemove --window "$wid" 732 332 click 1

# Red pixels in a part of the client area: width x height + left + top.
red_in() {
  convert "$work/screen.png" -crop "$1x$2+$((X + $3))+$((Y + $4))" +repage \
    -fuzz 25% -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
    -format '%[fx:round(mean*w*h)]' info:
}
# The snowflake at level 2 has a tooth at the far left of the canvas, where the
# triangle of level 1 has nothing; the choice prints a red heading in the box.
ok=no
for _ in $(seq 50); do
  sleep 0.2
  import -window root "$work/screen.png"
  canvas=$(red_in 541 402 2 2)   # the visible canvas inside its border
  tooth=$(red_in 60 402 2 2)
  box=$(red_in 756 131 10 418)
  if [ "$canvas" -gt 1000 ] && [ "$tooth" -gt 20 ] && [ "$box" -gt 50 ]; then ok=yes; break; fi
done
[ -n "${TREVANOS_SMOKE_SHOT:-}" ] && cp "$work/screen.png" "$TREVANOS_SMOKE_SHOT"
[ "$ok" = yes ] ||
  fail "red pixels: $canvas on the canvas, $tooth at its left, $box in the box; expected the snowflake at level 2 and its explanation"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
echo "window smoke test: $canvas red pixels on the canvas, $tooth of them in the level-2 tooth, $box in the box"

# Another client destroys the window: the program ends with it, not living on
# with nothing on the screen.
xdotool windowclose "$wid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program lives on after its window was destroyed"
wait "$pid" || fail "the program ended with exit code $? after its window was destroyed"
echo "window smoke test: the program ended when its window was destroyed"
