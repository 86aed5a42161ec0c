#!/usr/bin/env bash
# Without any printer (no print server Wine can reach, so none in the prefix either): no start
# shows a box of the system's; "はい" at the first run's question says once, in the program's
# words, that there is no printer; the operation panel's "頁設定..." and "頁設定 全画像適用" say it
# once each and leave the page as it was (用紙方向 横, no undo step, no question at the exit).
source "$(dirname "$0")/VktE2e.sh"
export CUPS_SERVER=/nonexistent/cups.sock
vk_e2e_begin
no_printer="プリンタが見つかりません。\n\nプリンタを設定してから、もう一度実行して下さい。"

# vk_panel_button TEXT: the middle of the frame's visible button of that text.
vk_panel_button()
{
  vk_e2e_children "$frame" | awk -F'\t' -v t="$1" '$1 == "Button" && $3 == t { split($2, r, " "); print r[1] + r[3] / 2, r[2] + r[4] / 2; exit }'
}
# vk_checked ID: 1 when the panel's radio button of that id is checked.
vk_checked() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" checked "$frame" "$1" | tr -d '\r'; }
landscape=17901 # 用紙方向 横

vk_e2e_start first
vk_e2e_wait_box
vk_e2e_expect_text "プリンタの頁レイアウトの設定を行ないますか？"
vk_e2e_press "$VK_BOX" 6
vk_e2e_wait_box
vk_e2e_expect_text "$no_printer"
vk_e2e_shot first-run-no-printer
vk_e2e_press "$VK_BOX" 1
frame=$(vk_e2e_wait_window '^Afx:' '\\サンプル１\.jpg$')
vk_e2e_wait_box
vk_e2e_expect_text "サンプル画像を開きました。"
vk_e2e_press "$VK_BOX" 1
# The printer set-up is read once the start is over: quietly.
vk_e2e_no_window '#32770' '.*' 4
vk_e2e_idle "$frame"
[ "$(vk_checked $landscape)" = 1 ] || vk_e2e_fail "用紙方向 is not 横 for the wide sample"

for text in "頁設定..." "頁設定 全画像適用"; do
  point=$(vk_panel_button "$text")
  [ -n "$point" ] || vk_e2e_fail "the panel shows no button $text"
  vk_e2e_click $point
  vk_e2e_wait_box
  vk_e2e_expect_text "$no_printer"
  vk_e2e_shot "setup-$text"
  vk_e2e_press "$VK_BOX" 1
  vk_e2e_no_window '#32770' '.*' 2
  vk_e2e_idle "$frame"
  [ "$(vk_checked $landscape)" = 1 ] || vk_e2e_fail "$text turned 用紙方向 from 横"
  [ "$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" enabled "$frame" 57643 | tr -d '\r')" = 0 ] ||
    vk_e2e_fail "$text left an undo step"
done

# Nothing changed: the exit asks nothing.
vk_e2e_close "$frame"
vk_e2e_no_window '#32770' '.*' 2
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"

# A later start: no box at all.
vk_e2e_start second
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo')
vk_e2e_no_window '#32770' '.*' 5
vk_e2e_shot second-start
vk_e2e_close "$frame"
vk_e2e_wait_exit "$second"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
