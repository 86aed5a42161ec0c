#!/usr/bin/env bash
# The file list follows the folder tree. A folder named with a ';', clicked in the tree, lists its
# images sorted and with their thumbnails, in every view, under a file type and typed patterns,
# "リスト" shows them one after another, and its folder below lists its own image. Arrows pressed
# faster than the list fills, over five sibling folders of which one holds 300 images of 6000 x
# 4000 whose thumbnails are being made, leave the list on exactly the files of the folder the tree
# selects, and the keyboard in the tree.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

root="$WINEPREFIX/drive_c/VktWalk"
semi="$root/semi;x"
mkdir -p "$root/f1" "$root/f2" "$root/f3" "$root/f4" "$semi/in;ner"
convert -size 80x60 xc:'#ff0000' "$semi/1red.png"
convert -size 80x60 xc:'#00ff00' "BMP3:$semi/2green.bmp"
convert -size 80x60 xc:'#0000ff' "BMP3:$semi/3blue.bmp"
convert -size 80x60 xc:'#808080' "$semi/4grey.jpg"
convert -size 80x60 xc:'#ffff00' "$semi/in;ner/5yellow.jpg"
for f in f1/a1 f1/a2 f1/a3 f2/b1 f2/b2 f4/d1; do convert -size 40x30 xc:'#808080' "$root/$f.jpg"; done
# The big images are one file made at build time, linked 300 times (copied where it cannot be).
big=$VK_BUILD/tests/WalkData/big.jpg
[ -s "$big" ] || vk_e2e_fail "no $big: the build makes it"
for i in $(seq -w 1 300); do ln "$big" "$root/f3/c$i.jpg" 2>/dev/null || cp "$big" "$root/f3/c$i.jpg"; done
printf '[Common Information]\r\nstrCurDir=C:\\VktWalk\\f1\r\nLscFii_iModeLstViw=1\r\n[Application Information]\r\nbOpnSmpImg=0\r\nSopBsi_bChgDir=1\r\n' \
  >"$VK_E2E_BIN/Pictavo.ini"

# vk_names FRAME: the list's names in its order; vk_files DIR: a folder's entries as the list sorts
# them by name (folders first).
vk_names() { vk_e2e_items "$1" | cut -f1 | paste -sd'|'; }
vk_files() { (cd "$1" && { find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | LC_ALL=C sort; find . -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort; } | paste -sd'|'); }
vk_expect_names() { vk_e2e_until_is "the list holds" "$2" vk_names "$1"; }
# vk_brief: names ("|" between) cut to the first three and the count.
vk_brief() { tr '|' '\n' | awk '{ n++ } n <= 3 { s = s (n > 1 ? "|" : "") $0 } END { print s (n > 3 ? "|... " n : "") }'; }
vk_list_brief() { vk_names "$1" | vk_brief; }
vk_selected() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" tree "$1" 2>/dev/null | tr -d '\r' | tail -1 | tr -d '\t'; }
vk_focus() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" focus "$1" | tr -d '\r' | cut -f1; }
# vk_click_row FRAME TEXT: clicks the tree's row of that text.
vk_click_row()
{
  local x y w h
  read -r x y w h < <(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" tree-rows "$1" 2>/dev/null | tr -d '\r' |
    awk -F'\t' -v t="$2" '$1 == t { print $2; exit }')
  [ -n "${h:-}" ] || vk_e2e_fail "the tree shows no row \"$2\""
  vk_e2e_click $((x + w / 2)) $((y + h / 2))
}
vk_click_child()
{
  local x y w h
  read -r x y w h < <(vk_e2e_children "$1" | awk -F'\t' -v c="$2" -v t="$3" '$1 == c && $3 == t { print $2; exit }')
  [ -n "${h:-}" ] || vk_e2e_fail "no $2 \"$3\" shows"
  vk_e2e_click $((x + w / 2)) $((y + h / 2))
}

vk_e2e_start first
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo$')
vk_expect_names "$frame" "$(vk_files "$root/f1")"

# ---- A ';' in the folder's name ----
vk_click_row "$frame" 'semi;x'
vk_expect_names "$frame" 'in;ner|1red.png|2green.bmp|3blue.bmp|4grey.jpg'
[ "$(vk_selected "$frame")" = 'semi;x' ] || vk_e2e_fail "the tree selects $(vk_selected "$frame")"
# Each colour shows inside its own item's cell (the thumbnails come after the frame is idle).
vk_e2e_thumbnails "$frame" semi "2 #ff0000" "3 #00ff00" "4 #0000ff"
for mode in 1 2 3 4 0; do
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" $((0xC0EB + mode))
  sleep 1
  vk_expect_names "$frame" 'in;ner|1red.png|2green.bmp|3blue.bmp|4grey.jpg'
done
vk_e2e_idle "$frame" 0.3
# A file type, then patterns typed into its box.
read -r x y w h lh < <(vk_e2e_combo "$frame" すべての画像ファイル)
[ -n "${h:-}" ] || vk_e2e_fail "no file-type box shows すべての画像ファイル"
vk_e2e_click $((x + w - 8)) $((y + h / 2))
read -r dx dy dw dh < <(vk_e2e_wait_line '^ComboLBox$' '' 10 | cut -f4)
line=$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" combos "$frame" | tr -d '\r' |
  awk -F'\t' -v at="$x $y $w $h $lh" '$1 != "" { inside = ($1 == at); n = 0; next } inside { if ($2 == "PNG") { print n; exit } n++ }')
vk_e2e_click $((dx + dw / 2)) $((dy + 1 + line * lh + lh / 2))
vk_expect_names "$frame" 'in;ner|1red.png'
vk_e2e_type_combo "$x $y $w $h" '*.bmp; *.jpg'
vk_expect_names "$frame" 'in;ner|2green.bmp|3blue.bmp|4grey.jpg'
vk_e2e_shot patterns
# "リスト" shows the folder's images one after another; Escape stops it.
vk_click_child "$frame" Button "リスト"
seen=""
until=$((SECONDS + 20))
while [ "$(grep -c . <<<"$seen")" -lt 2 ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the display showed only: $(paste -sd' ' <<<"$seen")"
  # A list hidden for a moment (drawn once after a fill) lists nothing: looked at again.
  name=$(vk_e2e_items "$frame" | awk -F'\t' '$3 == 1 { print $1; exit }') || name=""
  [ -z "$name" ] || grep -qxF "$name" <<<"$seen" || seen+="$name"$'\n'
done
vk_e2e_key Escape
# The folder below: a double click on it, the tree follows and the list shows its image.
read -r x y w h < <(vk_e2e_items "$frame" | sed -n 1p | cut -f2)
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat 2 --delay 80 1
vk_expect_names "$frame" '5yellow.jpg'
[ "$(vk_selected "$frame")" = 'in;ner' ] || vk_e2e_fail "the tree selects $(vk_selected "$frame")"
# The patterns given up for the walk.
read -r x y w h lh < <(vk_e2e_combo "$frame" '*.bmp; *.jpg')
[ -n "${h:-}" ] || vk_e2e_fail "the file-type box lost the patterns typed"
vk_e2e_type_combo "$x $y $w $h" '*.*'
vk_click_row "$frame" 'f1'
vk_expect_names "$frame" "$(vk_files "$root/f1")"

# ---- Arrows faster than the list fills ----
# Each walk starts where the last ended; the folder it ends in is counted here from the keys.
folders=(f1 f2 f3 f4 'semi;x')
pos=0
walk=1
for keys in "Down Up Down Down Up Down Down Down Up Up Down Down Up Down Up Down Up Up Up Down" \
            "Down Down Up Up Down Up Down Up Up Down Down Up Up Up Down Up Down Up Down Down Down" \
            "Up Down Down Up Up Up Up Down Down Down Up Up Up Down Down Up Up Down Up Down Up"; do
  for key in $keys; do if [ "$key" = Down ]; then pos=$((pos + 1)); else pos=$((pos - 1)); fi; done
  want=${folders[$pos]}
  vk_e2e_key ctrl+f
  sleep 0.3
  vk_e2e_step "walk $walk to $want"
  xdotool key --delay 40 $keys
  # Under load the last keys may still be on their way when the program first rests.
  vk_e2e_until_is "walk $walk: the tree selects" "$want" vk_selected "$frame"
  vk_e2e_idle "$frame" 0.3
  vk_e2e_until_is "walk $walk: the list holds" "$(vk_files "$root/$want" | vk_brief)" vk_list_brief "$frame"
  [ "$(vk_focus "$frame")" = SysTreeView32 ] || vk_e2e_fail "walk $walk: the keyboard is in $(vk_focus "$frame")"
  vk_e2e_shot "walk$walk"
  walk=$((walk + 1))
done

vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
