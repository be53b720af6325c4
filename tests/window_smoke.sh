#!/usr/bin/env bash
# Starts the built program on a real X server with a window manager, as a user
# would, clicks "&Cristal de nieve" and "+" where the layout puts them, and
# looks for the figure's red on the canvas in a screenshot of the screen. Then
# F11 makes the window full screen, where the figure must be drawn larger, the
# wheel zooms into it, and Esc brings the window back. F5 opens the projector,
# "+" changes the level there, and Esc leaves it. Give it the program's
# path: it starts itself again under xvfb-run with a 1920x1080 screen. Set
# TREVANOS_SMOKE_SHOT to keep the full-screen screenshot.
set -euo pipefail
app=$1

# Without a tool it needs the test cannot say anything: it skips (exit 77)
# and names the tool and the Debian package that has it.
for tool in xvfb-run:xvfb Xvfb:xvfb xauth:xauth openbox:openbox xdotool:xdotool xwininfo:x11-utils \
            import:imagemagick convert:imagemagick compare:imagemagick; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "window smoke test skipped: ${tool%%:*} (${tool#*:}) is not installed"; exit 77; }
done
if [ -z "${TREVANOS_SMOKE_ON_XVFB:-}" ]; then
  TREVANOS_SMOKE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

work=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
# Settings of its own, so that the language chosen below stays here.
XDG_CONFIG_HOME="$work/config" "$app" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "window smoke test: $*" >&2; exit 1; }

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morvela$' | head -n1) ||
  fail "no window captioned Morvela appeared"
sleep 0.5  # mapped is not yet ready for clicks
# X Y WIDTH HEIGHT of the client area on the screen. xdotool's own position is
# off by the window manager's frame, xwininfo's is not.
client() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  X=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left Y: *//p')
}
client
# The menu bar stands above the form, which keeps its 775 x 573.
bar=$((HEIGHT - 573))
[ "$WIDTH" -eq 775 ] && [ "$bar" -ge 10 ] && [ "$bar" -le 60 ] ||
  fail "client area ${WIDTH}x$HEIGHT, not 775x573 under a menu bar"

# Places in logical pixels inside the form: ocopo at (600, 40) 113 x 19,
# aumentar at (720, 320) 25 x 25. The option is clicked on its caption.
xdotool mousemove --window "$wid" 650 $((bar + 49)) click 1
sleep 0.3
xdotool mousemove --window "$wid" 732 $((bar + 332)) click 1

# Pixels of a colour in a part of the screen: width x height + left + top.
colour_at() {  # $1 the colour, $2 how near, then the part
  convert "$work/screen.png" -crop "$3x$4+$5+$6" +repage \
    -fuzz "$2" -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}
red_at() { colour_at 'rgb(255,0,0)' 25% "$@"; }
# The projector draws the figure in deep blue on a soft white, its words in a
# dark grey that a looser match would count too.
blue_at() { colour_at 'rgb(22,50,110)' 8% "$@"; }
# The same inside the form.
red_in() { red_at "$1" "$2" $((X + $3)) $((Y + bar + $4)); }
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
[ "$ok" = yes ] ||
  fail "red pixels: $canvas on the canvas, $tooth at its left, $box in the box; expected the snowflake at level 2 and its explanation"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
echo "window smoke test: $canvas red pixels on the canvas, $tooth of them in the level-2 tooth, $box in the box"

# Euskara from the figure's menu, and back to Castellano: the box's red heading
# changes with the language, and comes back pixel for pixel. "Idioma" comes
# third from the menu's end, before "Colorear las copias" and "Tira de
# niveles"; its first entry is "Idioma del sistema", then Castellano, Català,
# Galego, Euskara, English.
choose_language() {
  xdotool key shift+F10
  sleep 0.4
  for _ in 1 2 3; do xdotool key Up; sleep 0.1; done
  sleep 0.2
  xdotool key Right
  sleep 0.3
  for _ in $(seq "$1"); do xdotool key Down; sleep 0.05; done
  xdotool key Return
}
box_red_becomes() {  # $1: = or !=, $2: the count
  for _ in $(seq 50); do
    sleep 0.2
    import -window root "$work/screen.png"
    now=$(red_in 756 131 10 418)
    if [ "$now" "$1" "$2" ]; then return 0; fi
  done
  return 1
}
choose_language 4
box_red_becomes != "$box" || fail "after Euskara the box still has $now red pixels, as in Spanish"
euskara=$now
choose_language 1
box_red_becomes = "$box" || fail "back in Castellano the box has $now red pixels, not $box"
echo "window smoke test: the box's heading had $euskara red pixels in Euskara, $box again in Castellano"

# Full screen: the window covers the screen, and the figure, drawn again at the
# larger size with lines one pixel wide, has about as many more red pixels as
# the form grew (1080 / 573, nearly 1.9 times).
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
xdotool windowactivate --sync "$wid"
xdotool key F11
full=no
for _ in $(seq 50); do
  sleep 0.2
  client
  if [ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ]; then full=yes; break; fi
done
[ "$full" = yes ] || fail "after F11 the window is ${WIDTH}x$HEIGHT, not the screen's ${screen_w}x$screen_h"
ok=no
for _ in $(seq 50); do
  sleep 0.2
  import -window root "$work/screen.png"
  large=$(red_at "$((screen_w * 2 / 3))" "$((screen_h * 7 / 10))" 0 0)  # above the box
  if [ "$large" -gt $((canvas * 3 / 2)) ]; then ok=yes; break; fi
done
[ -n "${TREVANOS_SMOKE_SHOT:-}" ] && cp "$work/screen.png" "$TREVANOS_SMOKE_SHOT"
[ "$ok" = yes ] || fail "full screen shows $large red pixels in the figure's part, not 1.5 times the $canvas of before"
echo "window smoke test: full screen ${WIDTH}x$HEIGHT, $large red pixels in the figure"

# Three notches of the wheel over the figure zoom into it: the canvas changes.
cp "$work/screen.png" "$work/whole.png"
xdotool mousemove "$((screen_w / 4))" "$((screen_h / 3))"
for _ in 1 2 3; do xdotool click 4; sleep 0.1; done
changed=0
for _ in $(seq 20); do
  sleep 0.2
  import -window root "$work/screen.png"
  changed=$(compare -metric AE "$work/whole.png" "$work/screen.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 1000 ] && break
done
[ "${changed%% *}" -gt 1000 ] || fail "the wheel changed $changed pixels; expected the figure zoomed"
echo "window smoke test: the wheel changed ${changed%% *} pixels"

xdotool key Escape
back=no
for _ in $(seq 50); do
  sleep 0.2
  client
  if [ "$WIDTH" -eq 775 ] && [ "$HEIGHT" -eq $((573 + bar)) ]; then back=yes; break; fi
done
[ "$back" = yes ] || fail "after Esc the window is ${WIDTH}x$HEIGHT, not 775x$((573 + bar)) again"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

# F5 projects the figure alone on the whole screen: many more of its pixels
# than the window's canvas had red ones, also on the screen's far right, where
# the window is not; "+" draws the next level there, and Esc closes it again.
xdotool windowactivate --sync "$wid"
xdotool key F5
projected() {  # $1: the least red on the screen, $2: the least on its right fifth
  for _ in $(seq 50); do
    sleep 0.2
    import -window root "$work/screen.png"
    shown=$(blue_at "$screen_w" "$screen_h" 0 0)
    right=$(blue_at "$((screen_w / 5))" "$screen_h" "$((screen_w * 4 / 5))" 0)
    if [ "$shown" -ge "$1" ] && [ "$right" -ge "$2" ]; then return 0; fi
  done
  return 1
}
projected $((canvas * 2)) 0 || fail "F5 shows $shown figure pixels, not twice the canvas's $canvas red ones"
level2=$shown
xdotool key plus
projected $((level2 + level2 / 5)) 0 || fail "+ in the projector shows $shown figure pixels, not more than level 2's $level2"
echo "window smoke test: the projector shows $level2 figure pixels at level 2, $shown at level 3"
xdotool key Escape
closed=no
for _ in $(seq 50); do
  sleep 0.2
  import -window root "$work/screen.png"
  right=$(blue_at "$((screen_w / 3))" "$screen_h" "$((screen_w * 2 / 3))" 0)
  if [ "$right" -eq 0 ]; then closed=yes; break; fi
done
[ "$closed" = yes ] || fail "after Esc the projector still shows $right figure pixels on the screen's right"
client
[ "$WIDTH" -eq 775 ] && [ "$HEIGHT" -eq $((573 + bar)) ] || fail "after the projector the window is ${WIDTH}x$HEIGHT"
echo "window smoke test: Esc closed the projector"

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
