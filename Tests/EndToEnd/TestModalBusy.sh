#!/usr/bin/env bash
# A modal dialog stays modal, and nothing from outside is lost during a batch. Two pages, 画像 >
# サイズ変換, 倍率 0, 実行: the message comes over the dialog; after OK a click on the frame and
# ファイル > 保存しないで閉じる reach no page behind the dialog, which stays in front; 倍率 150,
# 実行 converts the page and the program runs on. With the clipboard monitor on, another
# program's copy of 150 files opens them: a bitmap it copies while the progress box stands opens
# once the batch is over, and Alt+F4 on the progress box stops the batch as 中止 does.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
dir=$VK_E2E_TMP/pics
mkdir -p "$dir"
convert -size 120x80 xc:'#C00000' "$dir/a.png"
convert -size 120x80 xc:'#00A000' "$dir/b.png"

# vk_above A B: window A lies above window B (the session's windows are listed top first).
vk_above()
{
  vk_e2e_windows | awk -F'\t' -v a="$1" -v b="$2" '$1 == a && !seen { ok = 1 } $1 == b { seen = 1 } END { exit !ok }'
}

# vk_percent DIALOG VALUE: the percent typed as a person does, then 実行.
vk_percent()
{
  vk_e2e_click $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$1" 17884 | tr -d '\r')
  vk_e2e_click $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$1" 17584 | tr -d '\r')
  vk_e2e_key ctrl+a
  xdotool type "$2"
  sleep 0.3
  vk_e2e_key Return
}

vk_e2e_start first "$(vk_e2e_path "$dir/a.png")" "$(vk_e2e_path "$dir/b.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'a\.png$')
vk_e2e_idle "$frame"
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" 51170
vk_e2e_wait_window '^Afx:' 'b\.png$' >/dev/null
vk_e2e_idle "$frame"

# 画像(&I), サイズ変換(&C); 倍率 0.
vk_e2e_key alt+i
sleep 0.5
vk_e2e_key c
dialog=$(vk_e2e_wait_window '#32770' '^サイズ変換$')
vk_percent "$dialog" 0
vk_e2e_wait_box
vk_e2e_expect_text "倍率の指定が正しくありません。"
vk_above "$VK_BOX" "$dialog" || vk_e2e_fail "the message is not over the dialog"
vk_e2e_press "$VK_BOX" 1

# The frame behind the dialog: a click on it and its menu's 保存しないで閉じる.
read -r fx fy fw fh < <(vk_e2e_windows | awk -F'\t' -v h="$frame" '$1 == h { print $4 }')
vk_e2e_click $((fx + fw - 60)) $((fy + fh - 40))
sleep 0.5
vk_e2e_key alt+f
sleep 0.5
vk_e2e_key n
sleep 1
vk_e2e_shot behind
behind=$(vk_e2e_tabs "$frame")
above=1
vk_above "$dialog" "$frame" || above=0

# Back in the dialog (raised, as a person brings it back when it is covered), 倍率 150, 実行: the
# page converted, the program runs on.
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" raise "$dialog" || true
sleep 0.5
vk_percent "$dialog" 150
until=$((SECONDS + 20))
while [ -n "$(vk_e2e_find '#32770' '^サイズ変換$')" ] && vk_e2e_running "$first"; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the dialog stayed after 実行"
  sleep 0.3
done
sleep 1
! grep -a -q 'Unhandled page fault' "$VK_E2E_OUT/wine.log" || vk_e2e_fail "the program faulted"
vk_e2e_running "$first" || vk_e2e_fail "the program ended"
[ "$behind" = "a.png b.png" ] || vk_e2e_fail "a page closed behind the dialog: $behind"
[ "$above" = 1 ] || vk_e2e_fail "the frame came over the dialog"
vk_e2e_idle "$frame"
[ "$(vk_e2e_tabs "$frame")" = "a.png b.png" ] || vk_e2e_fail "after 実行 the tabs are: $(vk_e2e_tabs "$frame")"

# The converted page is changed: the exit asks about it; "いいえ".
vk_e2e_key alt+F4
vk_e2e_wait_box
vk_e2e_expect_text "b.png を保存しますか？"
vk_e2e_press "$VK_BOX" 7
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"

# A batch: 150 files another program copies (the shell's copy of a file list), pasted by the
# clipboard monitor once the program has started.
batch=$VK_E2E_TMP/batch
mkdir -p "$batch"
convert -size 300x200 xc:gray +noise Random "$batch/p000.png"
for i in $(seq -w 1 149); do cp "$batch/p000.png" "$batch/p$i.png"; done
vk_e2e_start second "$(vk_e2e_path "$dir/a.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'a\.png$')
vk_e2e_idle "$frame"
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-files "$(vk_e2e_path "$batch")" || vk_e2e_fail "the files were not copied"
progress=$(vk_e2e_wait_window '#32770' 'ファイルを開いています')
# Another program copies a bitmap while the box stands.
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-bitmap >/dev/null 2>&1 || vk_e2e_fail "the bitmap was not copied"
[ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ] || vk_e2e_fail "the batch was over before the copy"
# Alt+F4 on the progress box: the batch stops.
read -r px py pw ph < <(vk_e2e_windows | awk -F'\t' -v h="$progress" '$1 == h { print $4 }')
vk_e2e_click $((px + 20)) $((py + ph / 2))
vk_e2e_key alt+F4
until=$((SECONDS + 60))
while [ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the batch went on after Alt+F4"
  sleep 0.3
done
vk_e2e_wait_window '^Afx:' '新規_1$' >/dev/null
vk_e2e_idle "$frame"
vk_e2e_shot after-batch
tabs=$(vk_e2e_tabs "$frame")
count=$(grep -o 'p[0-9]*\.png' <<<"$tabs" | wc -l)
vk_e2e_log "after the batch: $count of 150 files open"
[ "$count" -lt 150 ] || vk_e2e_fail "Alt+F4 did not stop the batch: $count of 150 files open"
[ "${tabs##* }" = "新規_1" ] || vk_e2e_fail "the copy is not the last page: $tabs"

# ファイル(&F), 保存しないですべて閉じる(&E): the pasted pages go without a question.
vk_e2e_finish "$second"
