#!/usr/bin/env bash
# Files dragged from another program (VktXdnd, a drag source on the X side, as a desktop's file
# manager is one): dropped on the page a file opens; dropped on the print preview it is taken and
# opens once the preview is closed; dropped on the page while a long batch opens it is taken too,
# and opens once the batch is over.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

drag=$VK_E2E_TMP/VktXdnd
cc -O1 -o "$drag" "$VK_E2E_DIR/VktXdnd.c" -lX11 || vk_e2e_fail "the drag source was not built"
printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiFri_bClbMon=1\r\nPoiPri_bOmtDlgPrt=1\r\n' >"$VK_E2E_BIN/Pictavo.ini"
dir=$VK_E2E_TMP/pics
batch=$VK_E2E_TMP/batch
mkdir -p "$dir" "$batch"
convert -size 120x80 xc:'#C00000' "$dir/a.png"
convert -size 90x60 xc:'#00A000' "$dir/b.png"
convert -size 90x60 xc:'#0000C0' "$dir/c.png"
convert -size 90x60 xc:'#C0C000' "$dir/d.png"

vk_e2e_start first "$(vk_e2e_path "$dir/a.png")"
frame=$(vk_e2e_wait_window '^Afx:' 'a\.png$')
vk_e2e_idle "$frame"
read -r fx fy fw fh < <(vk_e2e_windows | awk -F'\t' -v h="$frame" '$1 == h { print $4 }')

# vk_drop FILE LOG: the file dragged to the frame's middle and let go there; the source's log.
vk_drop()
{
  rm -f "$2"
  vk_e2e_step "drop $(basename "$1")"
  xdotool mousemove $((fx + fw / 2)) $((fy + fh / 2))
  timeout 150 "$drag" $((fx + fw / 2)) $((fy + fh / 2)) "$1" "$2" || vk_e2e_fail "the drag source failed"
}
vk_tabs_are() { vk_e2e_until_is "the tabs are" "$1" vk_e2e_tabs "$frame"; }

vk_drop "$dir/b.png" "$VK_E2E_TMP/drop1.txt"
[ "$(paste -sd' ' "$VK_E2E_TMP/drop1.txt")" = "asked accepted end 1" ] || vk_e2e_fail "a drop on the page: $(paste -sd' ' "$VK_E2E_TMP/drop1.txt")"
vk_tabs_are "a.png b.png"
vk_e2e_idle "$frame"

# The preview (ファイル(&F), 印刷プレビュー(&V)).
vk_e2e_preview "$frame"
vk_drop "$dir/c.png" "$VK_E2E_TMP/drop2.txt"
[ "$(paste -sd' ' "$VK_E2E_TMP/drop2.txt")" = "asked accepted end 1" ] || vk_e2e_fail "a drop on the preview: $(paste -sd' ' "$VK_E2E_TMP/drop2.txt")"
sleep 1
# A page opened under it would be the frame's title.
[[ "$(vk_e2e_title "$frame")" == *'\b.png' ]] || vk_e2e_fail "the drop opened under the preview: $(vk_e2e_title "$frame")"
vk_e2e_key Escape
vk_tabs_are "a.png b.png c.png"
vk_e2e_idle "$frame"

# A long batch (another program's copy of 40 large files): a drop meanwhile is taken, and opens
# once the batch is over (stopped here by Alt+F4 on its progress box).
for i in $(seq -w 0 39); do ln -s "$VK_BUILD/tests/WalkData/big.jpg" "$batch/p$i.jpg"; done
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-files "$(vk_e2e_path "$batch")" || vk_e2e_fail "the files were not copied"
vk_e2e_wait_window '#32770' 'ファイルを開いています' >/dev/null
# The program answers the drag while the batch runs (between two files) and ends the drop once it
# gets to it (the source waits for that): once it answered, Alt+F4 stops the batch.
vk_drop "$dir/d.png" "$VK_E2E_TMP/drop3.txt" &
dropping=$!
until grep -q '^accepted' "$VK_E2E_TMP/drop3.txt" 2>/dev/null; do
  vk_e2e_running "$dropping" || vk_e2e_fail "a drop during the batch: $(paste -sd' ' "$VK_E2E_TMP/drop3.txt")"
  sleep 0.2
done
[ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ] || vk_e2e_fail "the drag was answered only after the batch"
vk_e2e_key alt+F4
wait "$dropping" || vk_e2e_fail "the drag source failed"
[ "$(paste -sd' ' "$VK_E2E_TMP/drop3.txt")" = "asked accepted end 1" ] || vk_e2e_fail "a drop during the batch: $(paste -sd' ' "$VK_E2E_TMP/drop3.txt")"
until=$((SECONDS + 60))
while [ -n "$(vk_e2e_find '#32770' 'ファイルを開いています')" ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the batch did not stop"
  sleep 0.3
done
# The kept drop opens once the program is free again, which a loaded machine makes a while.
vk_last_tab() { local tabs; tabs=$(vk_e2e_tabs "$frame"); echo "${tabs##* }"; }
vk_e2e_until_is "the last page after the batch is" d.png vk_last_tab
vk_e2e_idle "$frame"
vk_e2e_log "after the batch: $(vk_e2e_tabs "$frame")"

vk_e2e_finish "$first"
