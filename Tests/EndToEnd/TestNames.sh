#!/usr/bin/env bash
# Names Windows allows that code page 932 cannot write never stand for another file (the system's
# conversion makes "ü.png" the "u.png" beside it): "ü.png" on the command line is named, marked,
# and u.png after it opens as itself; the file list leaves ü.png out (one u.png); the open
# dialog's ü.png, double-clicked, is named and nothing opens; the save dialog names "über.png" and
# Korean letters pasted into its name box (the uber.png beside it stays byte for byte) and the
# device names "con.jpg" and "aux.png" typed, stays open and writes nothing.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

root="$WINEPREFIX/drive_c/VktNames"
mkdir -p "$root"
convert -size 64x64 xc:'#ff0000' "$root/u.png"
convert -size 64x64 xc:'#0000ff' "$root/ü.png"
convert -size 8x8 xc:'#00ff00' "$root/uber.png"
before=$(md5sum <"$root/uber.png")
printf '[Common Information]\r\nstrCurDir=C:\\VktNames\r\n[Application Information]\r\nbOpnSmpImg=0\r\nSopBsi_bChgDir=1\r\n' \
  >"$VK_E2E_BIN/Pictavo.ini"
refused='Shift-JIS で表せない文字を含む名前は使えません。\n\n'
device='Windows の装置名 (CON, PRN, AUX, NUL, COM1-9, LPT1-9) はファイル名に使えません。\n\n'

# vk_ok NAME TEXT: the program's box says TEXT; its picture kept as NAME, then OK.
vk_ok()
{
  vk_e2e_wait_box
  vk_e2e_shot "$1"
  vk_e2e_expect_text "$2"
  vk_e2e_press "$VK_BOX" 1
}

# The command line: ü.png named, then u.png opens as itself.
vk_e2e_start first 'C:\VktNames\ü.png' 'C:\VktNames\u.png'
vk_ok command-line "${refused}C:\\VktNames\\［u］.png"
frame=$(vk_e2e_wait_window '^Afx:' 'u\.png$')
[ "$(vk_e2e_title "$frame")" = 'Pictavo - C:\VktNames\u.png' ] || vk_e2e_fail "the title is $(vk_e2e_title "$frame")"
vk_e2e_idle "$frame"
vk_e2e_shot opened
area=$(vk_e2e_area "$frame")
[ -n "$area" ] || vk_e2e_fail "no drawing area shows"
[ "$(vk_e2e_box "$VK_E2E_OUT/opened.png" "$area" '#FF0000')" = "64 64" ] || vk_e2e_fail "u.png's red does not show whole"

# The file list: u.png once, ü.png left out.
vk_names() { vk_e2e_items "$1" | cut -f1 | sort | paste -sd' '; }
vk_e2e_until_is "the list holds" "u.png uber.png" vk_names "$frame"

# The open dialog: ü.png double-clicked in its list is named; nothing opens.
vk_e2e_key ctrl+o
dialog=$(vk_e2e_wait_window '#32770' '開く')
until=$((SECONDS + 20))
until item=$(vk_e2e_items "$dialog" | awk -F'\t' '$1 == "ü.png" { print $2 }') && [ -n "$item" ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the open dialog lists no ü.png: $(vk_e2e_items "$dialog" | cut -f1 | paste -sd' ')"
  sleep 0.5
done
read -r x y w h <<<"$item"
vk_e2e_step "double click ü.png"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat 2 --delay 80 1
vk_ok open-dialog "${refused}C:\\VktNames\\［u］.png"
[ -n "$(vk_e2e_find '#32770' '開く')" ] || vk_e2e_fail "the open dialog closed"
vk_e2e_key Escape
vk_e2e_until_is "the tabs are" "u.png" vk_e2e_tabs "$frame"

# The save dialog: each name said, the dialog stays, nothing is written.
vk_e2e_key ctrl+s
dialog=$(vk_e2e_wait_window '#32770' '保存')
sleep 1
# vk_paste TEXT: TEXT copied as another program copies it, pasted over the name box's text.
vk_paste()
{
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-text "$1" || vk_e2e_fail "$1 was not copied"
  vk_e2e_key Home shift+End ctrl+v
  sleep 0.3
}
vk_paste 'über.png'
vk_e2e_shot save-pasted
vk_e2e_key Return
vk_ok save-umlaut "${refused}C:\\VktNames\\［u］ber.png"
vk_paste '한국.png'
vk_e2e_key Return
vk_ok save-korean "${refused}C:\\VktNames\\［??］.png"
for name in con.jpg aux.png; do
  vk_e2e_name_box "$dialog" "$name" save
  vk_e2e_key Return
  vk_ok "save-${name%.*}" "${device}${name}"
done
[ -n "$(vk_e2e_find '#32770' '保存')" ] || vk_e2e_fail "the save dialog closed"
vk_e2e_key Escape
sleep 0.5
[ "$(md5sum <"$root/uber.png")" = "$before" ] || vk_e2e_fail "uber.png changed"
[ "$(ls "$root" | sort | paste -sd' ')" = "u.png uber.png ü.png" ] || vk_e2e_fail "the folder holds: $(ls "$root")"

vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
