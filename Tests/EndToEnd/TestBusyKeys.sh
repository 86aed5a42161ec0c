#!/usr/bin/env bash
# Keys pressed while a batch opens: the progress box has the keyboard then. With the clipboard
# monitor on, another program's copy of five large files opens them; Alt+I, Alt+F, or F10 then
# Down, pressed about 0.7 s in, open no menu over the progress box, and the menu opens once the
# batch is over; Ctrl+P given then brings the print dialog after it.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
dir=$VK_E2E_TMP/pics
batch=$VK_E2E_TMP/batch
mkdir -p "$dir" "$batch"
convert -size 120x80 xc:'#C00000' "$dir/a.png"
# A 24-megapixel photo's size and weight, as slow to decode as one.
for i in 0 1 2 3 4; do cp "$VK_BUILD/tests/WalkData/big.jpg" "$batch/p$i.jpg"; done

vk_e2e_start first "$(vk_e2e_path "$dir/a.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'a\.png$')
vk_e2e_idle "$frame"

vk_keyboard() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" keyboard "$frame" | tr -d '\r'; }
# vk_during KEY [KEY]: the batch, the keys 0.7 s into it (a moment between them) while the
# progress box stands, no menu until it has gone.
vk_during()
{
  local until=$((SECONDS + 60))
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-files "$(vk_e2e_path "$batch")" || vk_e2e_fail "the files were not copied"
  sleep 0.7
  vk_e2e_key "$1"
  [ -z "${2:-}" ] || { sleep 0.3; vk_e2e_key "$2"; }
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
# vk_pages_go: ファイル(&F), 保存しないですべて閉じる(&E).
vk_pages_go()
{
  vk_e2e_key alt+f
  sleep 0.5
  vk_e2e_key e
  vk_e2e_idle "$frame"
}
for keys in alt+i alt+f "F10 Down"; do
  vk_during $keys
  until=$((SECONDS + 10))
  until [ "$(vk_keyboard | cut -f3)" != 0 ]; do
    [ $SECONDS -lt $until ] || vk_e2e_fail "$keys: no menu after the batch"
    sleep 0.3
  done
  vk_e2e_shot "menu-${keys%% *}"
  vk_e2e_key Escape
  sleep 0.3
  vk_e2e_key Escape
  vk_e2e_idle "$frame"
  [ "$(vk_keyboard | cut -f3)" = 0 ] || vk_e2e_fail "$keys: the menu stayed after Escape"
  vk_pages_go
done

# Ctrl+P during the batch: the print dialog comes once it is over; "閉じる" (Escape) leaves it.
vk_during ctrl+p
dialog=$(vk_e2e_wait_window '#32770' '^印刷$' 20)
vk_e2e_key Escape
vk_e2e_idle "$frame"
[ -z "$(vk_e2e_find '#32770' '^印刷$')" ] || vk_e2e_fail "the print dialog stayed after Escape"
vk_pages_go

vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
