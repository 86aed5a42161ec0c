#!/usr/bin/env bash
# Images opened from the command line into tabbed pages: three files in a folder with a Japanese
# name make three tabs (the first current, all three in the recent files), a 4000 x 2000 red and
# blue image is fitted into its page keeping its ratio, a 64 x 32 one shows at 1:1 after Ctrl+B
# and Right. After "保存しないですべて閉じる", a click on the empty page area and Ctrl+O, the print
# commands are enabled as soon as the files opened, and a broken file among them is named in a box
# after the batch that comes up active and takes Return. With the clipboard monitor on, a bitmap copied
# by another process becomes the page "新規_1", about which the close asks. A command line with 30
# text files among its pictures names them in one box that fits the screen.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
dir=$VK_E2E_TMP/表
mkdir -p "$dir"
convert -size 2000x2000 xc:red xc:blue +append "$dir/wide.png"
convert -size 32x32 xc:lime xc:yellow +append "$dir/small.bmp"
convert -size 20x20 xc:magenta "$dir/third.png"

vk_e2e_start first "$(vk_e2e_path "$dir/wide.png")" "$(vk_e2e_path "$dir/small.bmp")" \
  "$(vk_e2e_path "$dir/third.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'wide\.png$')
sleep 2
vk_e2e_shot three-tabs
[ "$(vk_e2e_title "$frame")" = "Pictavo - $(vk_e2e_path "$dir/wide.png")" ] || vk_e2e_fail "the title is $(vk_e2e_title "$frame")"
area=$(vk_e2e_area "$frame")
[ -n "$area" ] || vk_e2e_fail "no drawing area shows"
read -r rw rh < <(vk_e2e_box "$VK_E2E_OUT/three-tabs.png" "$area" '#FF0000')
read -r bw bh < <(vk_e2e_box "$VK_E2E_OUT/three-tabs.png" "$area" '#0000FF')
vk_e2e_log "fitted: red $rw x $rh, blue $bw x $bh in $area"
read -r ax ay aw ah <<<"$area"
[ $((rw + bw)) -ge $((aw - 12)) ] || vk_e2e_fail "the image is not fitted to the width: $((rw + bw)) of $aw"
for d in $((rw - rh)) $((bw - bh)) $((rh - bh)); do
  [ "${d#-}" -le 1 ] || vk_e2e_fail "the halves lost the ratio: red $rw x $rh, blue $bw x $bh"
done

# Ctrl+B puts the focus on the tabs, Right selects the next one: 64 x 32 at 1:1.
vk_e2e_key ctrl+b
sleep 0.3
vk_e2e_key Right
vk_e2e_wait_window '^Afx:' 'small\.bmp$' >/dev/null
sleep 1
vk_e2e_shot second-tab
area=$(vk_e2e_area "$frame")
for colour in '#00FF00' '#FFFF00'; do
  box=$(vk_e2e_box "$VK_E2E_OUT/second-tab.png" "$area" "$colour")
  [ "$box" = "32 32" ] || vk_e2e_fail "$colour shows as $box, not 32 x 32"
done

# Every page closed from the menu, the empty page area clicked, two files opened with Ctrl+O: the
# print commands are enabled without a further click or key (the idle update waited for one).
vk_e2e_key alt+f
sleep 0.4
vk_e2e_key e
vk_e2e_until_is "the tabs are" "" vk_e2e_tabs "$frame"
read -r tx ty tw th < <(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" tabs "$frame" | tr -d '\r' | head -n 1)
vk_e2e_click $((tx + tw / 2)) $((ty + th / 2))
sleep 0.5
vk_e2e_key ctrl+o
dialog=$(vk_e2e_wait_window '#32770' '開く')
sleep 1
# vk_name TEXT: the open dialog's name box takes the text, then Return.
vk_name()
{
  vk_e2e_name_box "$dialog" "$1" open
  vk_e2e_key Return
  sleep 1
}
vk_name "$(vk_e2e_path "$dir")"
# A broken file second: the other files open, and the box that names it comes once the batch is
# over. The box has the keyboard, so Return presses its button.
: >"$dir/broken.jpg"
vk_e2e_name_box "$dialog" '"wide.png" "broken.jpg" "third.png"' open
vk_e2e_key Return
vk_e2e_wait_box
vk_e2e_expect_text "ファイルを開けませんでした。"
sleep 1
vk_e2e_shot cannot-open
fore=$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" foreground | tr -d '\r')
[ "$fore" = "$VK_BOX" ] || vk_e2e_fail "the box $VK_BOX is not in front: $fore is"
# Its caption drawn active, not in the inactive grey (it came up so while the progress dialog had
# the foreground).
read -r bx by bw _ < <(vk_e2e_windows | awk -F'\t' -v h="$VK_BOX" '$1 == h { print $4 }')
caption=$(convert "$VK_E2E_OUT/cannot-open.png" -format "%[pixel:p{$((bx + bw / 2)),$((by + 10))}]" info:)
[ "$caption" != "srgb(128,128,128)" ] || vk_e2e_fail "the box comes up inactive (caption $caption)"
vk_e2e_key Return
vk_e2e_until_is "the tabs are" "wide.png third.png" vk_e2e_tabs "$frame"
vk_e2e_idle "$frame"
vk_e2e_shot opened-after-close
for id in 57607 57609 49155; do
  [ "$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" enabled "$frame" $id | tr -d '\r')" = 1 ] ||
    vk_e2e_fail "the print button $id is disabled after the open"
done

# Another program copies a bitmap: a page of its own.
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-bitmap >/dev/null 2>&1 || vk_e2e_fail "the bitmap was not copied"
vk_e2e_wait_window '^Afx:' '新規_1$' >/dev/null
sleep 1
vk_e2e_shot pasted
area=$(vk_e2e_area "$frame")
[ "$(vk_e2e_box "$VK_E2E_OUT/pasted.png" "$area" '#FF0000')" = "16 16" ] || vk_e2e_fail "the copied bitmap does not show"

vk_e2e_close "$frame"
# The pasted page was never saved: its question, answered "いいえ".
vk_e2e_wait_box
vk_e2e_expect_text "新規_1 を保存しますか？"
vk_e2e_press "$VK_BOX" 7
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_ini_text >"$VK_E2E_OUT/ini.txt"
for name in wide.png small.bmp third.png; do
  grep -q "表.$name\$" "$VK_E2E_OUT/ini.txt" || vk_e2e_fail "$name is not among the recent files"
done

# A command line of three pictures and 30 text files with long paths: the pictures open, then one
# box names the text files, as many as fit the screen and how many more.
deep=$dir/$(printf 'd%.0s' $(seq 120))
mkdir -p "$deep"
args=("$(vk_e2e_path "$dir/wide.png")")
for i in $(seq -w 1 30); do
  echo text >"$deep/a-text-file-with-a-long-name-$i.png"
  args+=("$(vk_e2e_path "$deep/a-text-file-with-a-long-name-$i.png")")
done
args+=("$(vk_e2e_path "$dir/small.bmp")" "$(vk_e2e_path "$dir/third.png")")
vk_e2e_start second "${args[@]}"
frame=$(vk_e2e_wait_window '^Afx:' 'wide\.png$')
vk_e2e_wait_box
vk_e2e_shot bad-files
vk_e2e_expect_text "ファイルを開けませんでした。"
vk_e2e_expect_text "a-text-file-with-a-long-name-01.png"
[[ "$VK_BOX_TEXT" =~ ほか\ [0-9]+\ 件$ ]] || vk_e2e_fail "the box does not say how many more: $VK_BOX_TEXT"
read -r bx by bw bh < <(vk_e2e_windows | awk -F'\t' -v h="$VK_BOX" '$1 == h { print $4 }')
[ "$by" -ge 0 ] && [ $((by + bh)) -le 1024 ] || vk_e2e_fail "the box at $bx $by $bw $bh does not fit the screen"
vk_e2e_until_is "the tabs are" "wide.png small.bmp third.png" vk_e2e_tabs "$frame"
vk_e2e_press "$VK_BOX" 1
vk_e2e_no_window '#32770' '^Pictavo$' 2
vk_e2e_close "$frame"
vk_e2e_wait_exit "$second"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
