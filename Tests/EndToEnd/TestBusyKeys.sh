#!/usr/bin/env bash
# Keys pressed while a batch opens: the progress box has the keyboard then. With the clipboard
# monitor on, another program's copy of eight large files opens them; Alt+I, Alt+F, or F10, pressed
# while the progress box shows, open no menu over the progress box, and the menu opens once the batch is over,
# the keys pressed after it acting in it in order, as on the idle window (F10 Down: the File menu
# dropped); Ctrl+P given then brings the print dialog after it.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
dir=$VK_E2E_TMP/pics
batch=$VK_E2E_TMP/batch
mkdir -p "$dir" "$batch"
convert -size 120x80 xc:'#C00000' "$dir/a.png"
# A 24-megapixel photo's size and weight, as slow to decode as one.
for i in 0 1 2 3 4 5 6 7; do cp "$VK_BUILD/tests/WalkData/big.jpg" "$batch/p$i.jpg"; done

vk_e2e_start first "$(vk_e2e_path "$dir/a.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'a\.png$')
vk_e2e_idle "$frame"

vk_keyboard() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" keyboard "$frame" | tr -d '\r'; }
# vk_dropped NAME: waits for a menu dropped down and a moment more (no key comes after it), then
# saves its pixels as NAME.png; fails when none drops.
vk_dropped()
{
  local until=$((SECONDS + 10)) line x y w h
  until line=$(vk_e2e_find '^#32768$' '') && [ -n "$line" ]; do
    [ $SECONDS -lt $until ] || vk_e2e_fail "$1: no menu dropped down"
    sleep 0.3
  done
  sleep 0.5
  read -r x y w h <<<"$(vk_e2e_find '^#32768$' '' | cut -f4)"
  [ -n "$h" ] || vk_e2e_fail "$1: the menu closed by itself"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$VK_E2E_OUT/$1.png"
}
# vk_menu_closed KEYS: Escape twice (the menu dropped, then the menu bar) leaves no menu.
vk_menu_closed()
{
  vk_e2e_key Escape
  sleep 0.3
  vk_e2e_key Escape
  vk_e2e_idle "$frame"
  [ "$(vk_keyboard | cut -f3)" = 0 ] || vk_e2e_fail "$1: the menu stayed after Escape"
}
# vk_press KEY...: the keys with a moment between them.
vk_press()
{
  local key
  vk_e2e_key "$1"
  for key in "${@:2}"; do
    sleep 0.2
    vk_e2e_key "$key"
  done
}
# vk_during KEY...: the batch, the keys a moment after its progress box shows (a moment between
# them; keys pressed before it shows are the main window's own) while it stands, no menu until it
# has gone.
vk_during()
{
  local until=$((SECONDS + 60))
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-files "$(vk_e2e_path "$batch")" || vk_e2e_fail "the files were not copied"
  vk_e2e_wait_window '#32770' 'ファイルを開いています' 20 >/dev/null
  sleep 0.2
  vk_press "$@"
  [ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ] || vk_e2e_fail "$*: the batch was over before the keys"
  # A menu seen counts only when the box still stands after it was seen: the batch may end, and
  # its kept menu open, between the two looks.
  while [ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ]; do
    if [ "$(vk_keyboard | cut -f3)" != 0 ] && [ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ]; then
      vk_e2e_fail "$*: a menu opened over the progress box"
    fi
    [ $SECONDS -lt $until ] || vk_e2e_fail "the batch did not end"
    sleep 0.2
  done
}
# Once the batch is over the menu shows as the same keys show it on the idle window: F10 Down
# the File menu dropped, Alt+F Down its second item highlighted, Alt+F Down Down its fourth (past
# the separator: the two keys are two steps).
for keys in alt+i alt+f "F10 Down" "alt+f Down" "alt+f Down Down"; do
  name=${keys// /-}
  vk_during $keys
  vk_dropped "menu-$name"
  vk_menu_closed "$keys"
  vk_press $keys
  vk_dropped "idle-$name"
  [ "$(vk_e2e_differ "$VK_E2E_OUT/menu-$name.png" "$VK_E2E_OUT/idle-$name.png")" = 0 ] ||
    vk_e2e_fail "$keys: the menu after the batch is not the one the keys show on the idle window"
  vk_menu_closed "$keys"
  vk_e2e_close_all
done

# Ctrl+P during the batch: the print dialog comes once it is over; "閉じる" (Escape) leaves it.
vk_during ctrl+p
dialog=$(vk_e2e_wait_window '#32770' '^印刷$' 20)
vk_e2e_key Escape
vk_e2e_idle "$frame"
[ -z "$(vk_e2e_find '#32770' '^印刷$')" ] || vk_e2e_fail "the print dialog stayed after Escape"
vk_e2e_close_all

vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
