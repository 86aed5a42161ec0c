#!/usr/bin/env bash
# Folders opened with their sub-folders through links that loop. 選択ディレクトリを開く on a
# folder holding a link to itself, one whose sub-folder links back up, and two folders linking to
# each other opens each picture once, without a word, and ends. A folder holding a link to the
# root of the file system brings the progress box up over the main window at once; Escape on it
# stops the walk, and so does a click on its 中止: the program answers again, and whatever the
# walk could not take comes in one box per kind after it.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

root="$WINEPREFIX/drive_c/VktLoops"
mkdir -p "$root/self" "$root/up/sub" "$root/pair/a" "$root/pair/b" "$root/root"
convert -size 40x30 xc:red "$root/self/s.png"
ln -s . "$root/self/self"
convert -size 40x30 xc:lime "$root/up/u.png"
convert -size 40x30 xc:blue "$root/up/sub/v.png"
ln -s .. "$root/up/sub/up"
convert -size 40x30 xc:yellow "$root/pair/a/a.png"
convert -size 40x30 xc:cyan "$root/pair/b/b.png"
ln -s ../b "$root/pair/a/tob"
ln -s ../a "$root/pair/b/toa"
convert -size 40x30 xc:magenta "$root/root/r.png"
ln -s / "$root/root/all"
printf '[Common Information]\r\nstrCurDir=C:\\VktLoops\r\nLscFii_iModeLstViw=1\r\n[Application Information]\r\nbOpnSmpImg=0\r\nSopBsi_bChgDir=1\r\n' \
  >"$VK_E2E_BIN/Pictavo.ini"
progress='^Pictavo - ファイルを開いています・・・$'

vk_e2e_start first
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo$')
vk_names() { vk_e2e_items "$frame" | cut -f1 | sort | paste -sd'|'; }
vk_e2e_until_is "the list holds" "pair|root|self|up" vk_names
vk_e2e_idle "$frame" 0.5

# vk_open_folder NAME: the list's folder NAME picked with a click, then 選択ディレクトリを開く.
vk_open_folder()
{
  local x y w h
  read -r x y w h < <(vk_e2e_items "$frame" | awk -F'\t' -v n="$1" '$1 == n { print $2; exit }')
  [ -n "${h:-}" ] || vk_e2e_fail "the list shows no $1"
  vk_e2e_click $((x + w / 2)) $((y + h / 2))
  sleep 0.3
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" $((0xC006))
}
# vk_pages_are WANTED: the tabs (the preview's aside), sorted, once the opening is over and no box came.
vk_sorted_tabs() { vk_e2e_tabs "$frame" | tr ' ' '\n' | grep -vx '選択画像' | sort | paste -sd' '; }
vk_pages_are()
{
  vk_e2e_until_is "the pages are" "$1" vk_sorted_tabs
  vk_e2e_idle "$frame" 0.5
  vk_e2e_no_window '#32770' '^Pictavo$' 1
  [ "$(vk_sorted_tabs)" = "$1" ] || vk_e2e_fail "the pages became $(vk_sorted_tabs)"
}
# vk_close_pages: 保存しないですべて閉じる from the File menu.
vk_close_pages()
{
  vk_e2e_key alt+f
  sleep 0.4
  vk_e2e_key e
  vk_e2e_until_is "the pages are" "" vk_sorted_tabs
}

vk_open_folder self
vk_pages_are "s.png"
vk_close_pages
vk_open_folder up
vk_pages_are "u.png v.png"
vk_close_pages
vk_open_folder pair
vk_pages_are "a.png b.png"
vk_close_pages
vk_e2e_shot loops

# The root: the progress box at once, in front of the main window; Escape, then 中止, stop it.
# vk_walk_root: opens the root folder and waits for the progress box ($box, its line $line).
vk_walk_root()
{
  vk_open_folder root
  line=$(vk_e2e_wait_line '#32770' "$progress" 5)
  box=$(cut -f1 <<<"$line")
  sleep 1
  local order
  order=$(vk_e2e_windows | awk -F'\t' -v b="$box" -v f="$frame" '$1 == b { print "box"; exit } $1 == f { print "frame"; exit }')
  [ "$order" = box ] || vk_e2e_fail "the progress box lies under the main window"
}
# vk_stopped HOW: the box went, the program answers and says what the walk left out, if anything.
vk_stopped()
{
  local until=$((SECONDS + 20)) said
  while [ -n "$(vk_e2e_find '#32770' "$progress")" ]; do
    [ $SECONDS -lt $until ] || vk_e2e_fail "$1 did not stop the walk"
    sleep 0.3
  done
  # Boxes of the kinds the walk met, each said once: OK to each, at most four.
  for said in 1 2 3 4; do
    line=$(vk_e2e_find '#32770' '^Pictavo$')
    [ -n "$line" ] || break
    VK_BOX=$(cut -f1 <<<"$line")
    vk_e2e_step "$1: a box: $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" text "$VK_BOX" 2>/dev/null | tr -d '\r' | head -1)"
    vk_e2e_press "$VK_BOX" 1
    sleep 1
  done
  vk_e2e_no_window '#32770' "$progress" 2
  vk_e2e_idle "$frame" 0.5
  [ -z "$(vk_e2e_find '#32770' '^Pictavo$')" ] || vk_e2e_fail "$1: boxes keep coming"
  vk_e2e_step "$1 stopped the walk at $(vk_e2e_tabs "$frame" | wc -w) pages"
}
vk_walk_root
vk_e2e_shot root-walk
vk_e2e_key Escape
vk_stopped Escape
vk_close_pages
vk_walk_root
read -r bx by < <(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$box" 17684 | tr -d '\r')
vk_e2e_click "$bx" "$by"
vk_stopped 中止

vk_e2e_close_unsaved "$frame" "$first"
vk_e2e_log "passed"
