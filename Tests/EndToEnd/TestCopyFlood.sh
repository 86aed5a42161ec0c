#!/usr/bin/env bash
# The clipboard monitor of Pictavo.exe under a flood of copies: another program copies 100
# different pictures, each as a file list of its own, one right after another as fast as the
# clipboard takes them, then 100 more 20 ms apart. Each copy the monitor read opens once (a copy
# replaced before it could be read is not seen, so fewer may open), none twice, and the last one
# stays on the clipboard and opens. A copied bitmap with no bytes behind it, and one whose header promises more than it
# holds, are each named for what is wrong, and no page is made of them.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
mkdir -p "$VK_E2E_TMP/p" "$VK_E2E_TMP/q" "$VK_E2E_TMP/start"
for i in $(seq -w 0 99); do
  convert -size 8x8 "xc:#$(printf '%02x%02x80' $((10#$i)) $((255 - 10#$i)))" "BMP3:$VK_E2E_TMP/p/p$i.bmp"
  cp "$VK_E2E_TMP/p/p$i.bmp" "$VK_E2E_TMP/q/q$i.bmp"
done
convert -size 20x20 xc:magenta "$VK_E2E_TMP/start/first.png"

vk_e2e_start first "$(vk_e2e_path "$VK_E2E_TMP/start/first.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'first\.png$')
vk_e2e_idle "$frame" 0.5

# vk_flood NAME PAUSE: the 100 pictures of folder NAME (NAMEnn.bmp) copied PAUSE ms apart; the
# pages open until their count stays the same for 3 s; none of them twice, the last one there.
vk_flood()
{
  local count=0 now tabs twice until=$((SECONDS + 120))
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-each "$(vk_e2e_path "$VK_E2E_TMP/$1")" "$2" ||
    vk_e2e_fail "the files were not copied"
  while :; do
    sleep 3
    now=$(vk_e2e_tabs "$frame" | wc -w)
    [ "$now" != "$count" ] || break
    count=$now
    [ $SECONDS -lt $until ] || vk_e2e_fail "the pages still open after 120 s ($count)"
  done
  vk_e2e_idle "$frame" 0.5
  vk_e2e_shot "flood-$1"
  tabs=$(vk_e2e_tabs "$frame" | tr ' ' '\n' | { grep "^$1[0-9]*\.bmp\$" || true; })
  vk_e2e_log "$1: $(wc -l <<<"$tabs") of 100 copies opened ($2 ms apart)"
  twice=$(sort <<<"$tabs" | uniq -d | paste -sd' ')
  [ -z "$twice" ] || vk_e2e_fail "opened twice: $twice"
  grep -qx "${1}99\.bmp" <<<"$tabs" || vk_e2e_fail "the last copy of $1 did not open"
}
vk_flood p 0
vk_flood q 20
count=$(vk_e2e_tabs "$frame" | wc -w)

# Damaged copies are named for what is wrong, and leave no page.
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-bad empty &
copier=$!
vk_e2e_wait_box
vk_e2e_shot empty
vk_e2e_expect_text "コピーされた画像にはデータがありません (0 バイト)。"
vk_e2e_press "$VK_BOX" 1
wait "$copier" || true
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-bad short || vk_e2e_fail "the damaged bitmap was not copied"
vk_e2e_wait_box
vk_e2e_shot damaged
vk_e2e_expect_text "コピーされた画像のデータが壊れています"
vk_e2e_press "$VK_BOX" 1
vk_e2e_idle "$frame" 0.5
[ "$(vk_e2e_tabs "$frame" | wc -w)" = "$count" ] || vk_e2e_fail "a damaged copy made a page"

# ファイル(&F), 保存しないですべて閉じる(&E): the pasted pages go without a question.
vk_e2e_finish "$first"
