#!/usr/bin/env bash
# A damaged settings file (values out of range, no digits, "nan", 5000-byte values, binary lines,
# list capacities of -5 and 1000000) and a work folder "Vkt" that is a file: the program starts
# with the fallbacks, makes the folder, says of each missing sample that it is not found, and its
# exit writes sound values. Then a settings file and a work folder that cannot be written (a
# folder in the file's place, as root is refused nothing else; the work folder immutable, else a
# folder in the place of its list of pages): the exit says once which files it could not write
# and why, ends as usual and leaves both as they were.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin
# An immutable folder must be let go before the session's files are removed.
trap 'chattr -i "$VK_E2E_BIN/Vkt" 2>/dev/null || true; vk_e2e_end' EXIT

rm -rf "$VK_E2E_BIN/Vkt"
echo "not a folder" >"$VK_E2E_BIN/Vkt"
long=$(head -c 5000 /dev/zero | tr '\0' 'x')
{
  printf '[Application Information]\r\n'
  printf 'bOpnSmpImg=7\r\nSvi_lQltJpg=101\r\nSopSvi_lQltJpg=abc\r\nSopShi_dScaleWheel=0.95\r\n'
  printf 'CnvSzi_dScale=nan\r\nSopSviSzi_dScale=nan\r\nPciFpi_iCntPathName_1=-5\r\n'
  printf 'PciFpi_iCntPathName_2=1000000\r\nPciEti_iCntPathName=1000000\r\nPciFpi_iCurPathName_1=12\r\n'
  printf '\x01\x02\xff\xfe\x81=\xfd\x80\r\n\x7f\x7f\x7f\r\n'
  printf 'Svi_amSavDir=%s\r\nPoiFri_iMode=%s\r\niOpnOnSel=99999999999\r\n' "$long" "$long"
  printf '[Common Information]\r\niScaBas=abc\r\ndScaleWheel=nan\r\nstrCurDir=%s\r\n' "$long"
} >"$VK_E2E_BIN/Pictavo.ini"

# vk_first_run VAR [NOTE]: a start that takes itself for the first run, after a start note that
# says NOTE when given; the samples are missing. Its pid in VAR, its frame in $frame.
vk_first_run()
{
  local n=0 smp name
  vk_e2e_start "$1"
  vk_e2e_wait_box
  if [ -n "${2:-}" ]; then
    vk_e2e_shot "$1-note"
    vk_e2e_expect_text "$2"
    vk_e2e_press "$VK_BOX" 1
    vk_e2e_wait_box
  fi
  vk_e2e_expect_text "ご利用ありがとうございます。"
  vk_e2e_press "$VK_BOX" 7
  smp="Z:$(tr / '\\' <<<"$VK_E2E_BIN")\\Vkt\\Smp"
  for name in サンプル１.jpg サンプル２.bmp; do
    vk_e2e_wait_box
    vk_e2e_expect_text "ファイルが見つかりません。\n\n$smp\\$name"
    vk_e2e_shot "$1-missing-sample-$((n += 1))"
    vk_e2e_press "$VK_BOX" 1
  done
  frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo$')
  vk_e2e_no_window '#32770' '^Pictavo$' 2
}
vk_first_run first
[ -d "$VK_E2E_BIN/Vkt" ] || vk_e2e_fail "Vkt is no folder"

vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
app='Application Information'
expect()
{
  local value
  value=$(vk_e2e_ini "$1" "$2")
  [ "$value" = "$3" ] || vk_e2e_fail "$2 is \"${value:0:40}\", not \"$3\""
}
expect "$app" bOpnSmpImg 0
expect "$app" Svi_lQltJpg 100
expect "$app" SopSvi_lQltJpg 0
expect "$app" SopShi_dScaleWheel 0.100000
expect "$app" CnvSzi_dScale 1.000000
expect "$app" SopSviSzi_dScale 1.000000
expect "$app" PciFpi_iCntPathName_1 10
expect "$app" PciFpi_iCntPathName_2 10
expect "$app" PciEti_iCntPathName 10
# The count read beyond its capacity became 0; the history then kept the folder the tree started in.
expect "$app" PciFpi_iCurPathName_1 1
expect "$app" PoiFri_iMode 3
expect "$app" iOpnOnSel 3
expect 'Common Information' iScaBas 5
expect 'Common Information' dScaleWheel 0.100000
saved=$(vk_e2e_ini "$app" Svi_amSavDir)
[ "${#saved}" -eq 1023 ] || vk_e2e_fail "the long value came back with ${#saved} bytes"
keys=$(vk_e2e_ini_keys "$app")
# The 123 keys, and the two lines of bytes that were there.
[ "$keys" -ge 123 ] || vk_e2e_fail "the section holds $keys keys"
[ -z "$(vk_e2e_ini "$app" PciEti_amPathName_11 | grep -v '(none)')" ] || vk_e2e_fail "more tools than 10"

# ---- Settings and work folder that cannot be written ----
# A work folder that takes no file is said once at the start, and the exit does not name its
# files again. While the exit's message stands, a second start is told that the program runs.
ini=$VK_E2E_BIN/Pictavo.ini
rm "$ini"
mkdir "$ini"
echo kept >"$ini/inside"
win=$(vk_e2e_path "$VK_E2E_BIN")
if chattr +i "$VK_E2E_BIN/Vkt" 2>/dev/null; then
  note="次のフォルダに書き込めません。\n\n$win\\Vkt\n開いている画像の一覧とプリンタの設定は終了時に保存されません。"
else
  vk_e2e_log "no immutable folder here: a folder in the place of Vkt\\Pictavo.csv"
  mkdir "$VK_E2E_BIN/Vkt/Pictavo.csv"
  note=""
fi
work=$(ls -lR --time-style=+%s "$VK_E2E_BIN/Vkt")
vk_first_run second "$note"
vk_e2e_key alt+F4
vk_e2e_wait_box
vk_e2e_shot not-written
vk_e2e_expect_text "終了時に次のファイルに書き込めませんでした。"
if [ -n "$note" ]; then
  [[ "$VK_BOX_TEXT" != *Vkt* ]] || vk_e2e_fail "the exit names the work folder's files again"
else
  vk_e2e_expect_text "$win\\Vkt\\Pictavo.csv\n同じ名前のフォルダがあります。"
fi
vk_e2e_expect_text "$win\\Pictavo.ini\n同じ名前のフォルダがあります。"
end_box=$VK_BOX
vk_e2e_start again
until=$((SECONDS + 30))
until line=$(vk_e2e_windows | awk -F'\t' -v b="$end_box" '$1 != b && $3 == "#32770" && $5 == "Pictavo"' | head -n 1); [ -n "$line" ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "the second start said nothing"
  sleep 0.3
done
VK_BOX=$(cut -f1 <<<"$line")
VK_BOX_TEXT=$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" text "$VK_BOX" 2>/dev/null | tr -d '\r')
vk_e2e_shot running
vk_e2e_expect_text "システムは既に実行中です。"
[ -z "$(vk_e2e_find '^Afx:' '^Pictavo')" ] || vk_e2e_fail "the second start opened a window"
vk_e2e_press "$VK_BOX" 1
vk_e2e_wait_exit "$again"
vk_e2e_press "$end_box" 1
vk_e2e_wait_exit "$second"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
[ "$(cat "$ini/inside")" = kept ] && [ "$(ls -A "$ini")" = inside ] || vk_e2e_fail "the folder Pictavo.ini changed"
[ "$(ls -lR --time-style=+%s "$VK_E2E_BIN/Vkt")" = "$work" ] || vk_e2e_fail "the work folder changed"

# ---- A settings file another program holds at the start ----
# Said at the start with why; no first run; the exit, after the other program has let go, leaves
# the file byte for byte.
chattr -i "$VK_E2E_BIN/Vkt" 2>/dev/null || true
rm -rf "$ini" "$VK_E2E_BIN/Vkt/Pictavo.csv"
{
  printf '[Application Information]\r\nbOpnSmpImg=0\r\nPciAii_iPerInd=3456\r\nSopBsi_bOpnOpd=1\r\n'
  printf '[Common Information]\r\niScaBas=3\r\n'
} >"$ini"
cp "$ini" "$VK_E2E_TMP/held.ini"
vk_e2e_hold "$ini"
vk_e2e_start held
vk_e2e_wait_box
vk_e2e_shot held-note
vk_e2e_expect_text "設定ファイルを読み取れないため、既定の設定で始めます。"
vk_e2e_expect_text "$win\\Pictavo.ini\nファイルが他のプログラムで使用中です。"
vk_e2e_press "$VK_BOX" 1
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo$')
vk_e2e_no_window '#32770' '^Pictavo$' 3
vk_e2e_let_go
vk_e2e_close "$frame"
vk_e2e_no_window '#32770' '^Pictavo$' 3
vk_e2e_wait_exit "$held"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
cmp "$ini" "$VK_E2E_TMP/held.ini" || vk_e2e_fail "the settings file held at the start changed"

# ---- The pages list another program holds at the start ----
# Said at the start; the exit, after the other program has let go, writes no list over it and
# makes no backup; the next start reads it and opens its page.
convert -size 40x30 xc:red "$VK_E2E_BIN/red.bmp"
csv=$VK_E2E_BIN/Vkt/Pictavo.csv
printf '//*** (Version 1.02) *** held,list\r\n"%s",1,0,0,0,3,0,1,1,1,1,3,0,0,0,0,0,0,0,0\r\n' \
  "$(vk_e2e_path "$VK_E2E_BIN/red.bmp")" >"$csv"
cp "$csv" "$VK_E2E_TMP/held.csv"
vk_e2e_hold "$csv"
vk_e2e_start list
vk_e2e_wait_box
vk_e2e_shot list-note
vk_e2e_expect_text "前回終了時に開いていた画像の一覧を読み取れないため"
vk_e2e_expect_text "$win\\Vkt\\Pictavo.csv\n\nファイルが他のプログラムで使用中です。"
vk_e2e_press "$VK_BOX" 1
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo$')
vk_e2e_no_window '#32770' '^Pictavo$' 2
vk_e2e_let_go
vk_e2e_close "$frame"
vk_e2e_no_window '#32770' '^Pictavo$' 3
vk_e2e_wait_exit "$list"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
cmp "$csv" "$VK_E2E_TMP/held.csv" || vk_e2e_fail "the pages list held at the start changed"
[ ! -e "$VK_E2E_BIN/Vkt/Pictavo.bak" ] || vk_e2e_fail "the pages list held at the start was made a backup"
vk_e2e_start reread
frame=$(vk_e2e_wait_window '^Afx:' 'red\.bmp')
vk_e2e_close_unsaved "$frame" "$reread"

# ---- Sizes and places that no window can use ----
# Panels wider and higher than any screen, a main window and an options dialog beyond it: the
# frame, its panels, the page and the dialog come up on the screen at usable sizes.
{
  printf '[Application Information]\r\nbOpnSmpImg=0\r\nBriDlb_1_cx=2147483647\r\nBriDlb_2_cy=2147483647\r\n'
  printf 'BriDlb_4_cx=2147483647\r\nrctDlgSetOpt_left=-5000\r\nrctDlgSetOpt_right=400\r\n'
  printf 'rctDlgSetOpt_top=100\r\nrctDlgSetOpt_bottom=700\r\n'
  printf '[Common Information]\r\nrctWindow_left=-6000\r\nrctWindow_right=-5000\r\nrctWindow_top=3000\r\n'
  printf 'rctWindow_bottom=2147483647\r\nLscFii_iWidthTmnImg=2147483647\r\nLscFii_iHeightTmnImg=2147483647\r\n'
  printf 'iScrSize_3=2147483647\r\n'
} >"$ini"
# on_screen WHAT "x y w h" LEAST: the rectangle lies on the 1280 x 1024 screen, at least LEAST wide and high.
on_screen()
{
  local x y w h
  read -r x y w h <<<"$2"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] &&
    [ "$w" -ge "$3" ] && [ "$h" -ge "$3" ] || vk_e2e_fail "$1 stands at $2"
}
vk_e2e_open_image damaged "$VK_E2E_BIN/red.bmp"
vk_e2e_shot damaged
on_screen "the frame" "$(vk_e2e_windows | awk -F'\t' -v f="$frame" '$1 == f { print $4 }')" 300
on_screen "the page" "$area" 100
for class in SysTreeView32 SysListView32; do
  on_screen "the panel's $class" "$(vk_e2e_children "$frame" | awk -F'\t' -v c="$class" '$1 == c { print $2; exit }')" 50
done
vk_e2e_key alt+t
sleep 0.4
vk_e2e_key o
dialog=$(vk_e2e_wait_window '#32770' '^オプション設定$')
sleep 1
vk_e2e_shot damaged-options
on_screen "the options dialog" "$(vk_e2e_windows | awk -F'\t' -v d="$dialog" '$1 == d { print $4 }')" 200
vk_e2e_click $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$dialog" 2 | tr -d '\r')
vk_e2e_close_unsaved "$frame" "$damaged"
[ "$(vk_e2e_ini 'Application Information' BriDlb_1_cx)" -le 1280 ] || vk_e2e_fail "the exit kept the panel's size"
vk_e2e_log "passed"
