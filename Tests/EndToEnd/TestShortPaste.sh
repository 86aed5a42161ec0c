#!/usr/bin/env bash
# A paste with memory short, under a real cap: another program copies a 12000 x 6000 picture
# (216 MB) and the program's address space is capped (prlimit, util-linux) with room for the copy
# it reads but not for the picture it must make of it. Ctrl+V says "メモリが不足しています。" and
# nothing more, makes no page and uses no new-page number: the small picture pasted next is
# "新規_1". The same when the room runs out one picture later, at the copy of the picture the page
# gets, and when it runs out before the program has its own copy of the clipboard's; then the next
# paste is "新規_3", and it saves. Each step is waited for on the screen, never for a fixed time,
# so the outcome does not follow the load.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

dir=$VK_E2E_TMP/img
mkdir -p "$dir"
convert -size 600x400 -seed 3 plasma:fractal -quality 90 "$dir/small.jpg"
# The copied picture's bytes, in KB.
copied=$((12000 * 6000 * 3 / 1024))

vk_e2e_measured_page "$dir" "$dir/small.jpg"
# cap_at KB: the address space capped at KB, as the soft limit, which a later cap may raise.
cap_at() { prlimit --pid "$program" --as=$(($1 * 1024)): || vk_e2e_fail "prlimit refused the cap $1 KB"; }
# largest_hole: the largest run of the room the platform keeps for its blocks (reserved, without
# any access, below 2 GB), in KB. A block that fits there is not counted against the cap again.
largest_hole()
{
  local range perms kb most=0
  while read -r range perms _; do
    [ "$perms" = ---p ] && [ $((16#${range%-*})) -lt $((16#80000000)) ] || continue
    kb=$(((16#${range#*-} - 16#${range%-*}) / 1024))
    [ $kb -le $most ] || most=$kb
  done <"/proc/$program/maps"
  echo "$most"
}
# image_size: the page's picture as the status bar gives it, "画像(W, H)".
image_size() { vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" status "$frame" | tr -d '\r' | grep -o '画像([0-9]*, [0-9]*)' || true; }

# The room the platform keeps is filled first, so that the copy's blocks are counted against the
# cap: the page converted (画像, サイズ変換, 倍率指定) to a picture that takes all of its largest run
# but some 100 MB, less than the copy.
hole=$(largest_hole)
[ "$hole" -gt $((copied + 102400)) ] || vk_e2e_fail "the largest reserved run is $hole KB, not the 1.6 GB Wine keeps"
percent=$(awk -v h="$hole" 'BEGIN { printf "%d", 100 * sqrt((h - 102400) * 1024 / (600 * 400 * 3)) }')
vk_e2e_log "largest reserved run $hole KB: the page converted to $percent %"
vk_e2e_convert_to "$percent"
until=$((SECONDS + VK_E2E_TIMEOUT))
until [ "$(image_size)" != "画像(600, 400)" ] && [ -n "$(image_size)" ]; do
  vk_e2e_box_now && vk_e2e_fail "the conversion to $percent % says: $VK_BOX_TEXT"
  [ $SECONDS -lt $until ] || vk_e2e_fail "the conversion to $percent % did not happen"
  sleep 0.3
done
vk_e2e_idle "$frame" 0.3
vk_e2e_box_now && vk_e2e_fail "the conversion to $percent % says: $VK_BOX_TEXT"
hole=$(largest_hole)
vk_e2e_log "converted to $(image_size): the largest reserved run left is $hole KB"
[ "$hole" -lt "$copied" ] || vk_e2e_fail "a reserved run of $hole KB still holds the copy ($copied KB)"

# paste_short SHARE: the grey picture copied by another process, the address space capped at what
# it uses and SHARE percent of the copy's bytes, and Ctrl+V: memory short, said in those words
# alone, and no page and no undo step made.
paste_short()
{
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-grey 12000 6000 || vk_e2e_fail "the grey picture was not copied"
  vk_e2e_click $((ax + aw / 2)) $((ay + ah / 2))
  vk_e2e_idle "$frame" 0.3
  local before steps
  steps=$(vk_e2e_undo_on)
  before=$(vk_e2e_vsz)
  cap_at $((before + copied * $1 / 100))
  vk_e2e_log "paste with $1 % of the copy's bytes: address space $before KB, capped at $((before + copied * $1 / 100)) KB"
  vk_e2e_key ctrl+v
  vk_e2e_wait_box
  vk_e2e_shot "short-$1"
  [ "$VK_BOX_TEXT" = "メモリが不足しています。" ] || vk_e2e_fail "the paste with $1 % says \"$VK_BOX_TEXT\""
  vk_e2e_press "$VK_BOX" 1
  vk_e2e_idle "$frame" 0.3
  [ "$(vk_e2e_tabs "$frame")" = "$tabs" ] || vk_e2e_fail "the paste with $1 % left pages: $(vk_e2e_tabs "$frame")"
  [ "$(vk_e2e_undo_on)" = "$steps" ] || vk_e2e_fail "the paste with $1 % changed the undo button: $(vk_e2e_undo_on)"
}
# paste_small NAME: a 16 x 16 red picture copied by another process and pasted, under the cap: the
# page NAME after the others, showing it.
paste_small()
{
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" copy-bitmap >/dev/null 2>&1 || vk_e2e_fail "the red picture was not copied"
  vk_e2e_click $((ax + aw / 2)) $((ay + ah / 2))
  vk_e2e_idle "$frame" 0.3
  vk_e2e_key ctrl+v
  local until=$((SECONDS + VK_E2E_TIMEOUT))
  until [ "$(vk_e2e_tabs "$frame")" = "$tabs $1" ]; do
    vk_e2e_box_now && vk_e2e_fail "the paste of the red picture says: $VK_BOX_TEXT"
    [ $SECONDS -lt $until ] || vk_e2e_fail "the red picture pasted: pages $(vk_e2e_tabs "$frame"), not $tabs $1"
    sleep 0.3
  done
  vk_e2e_idle "$frame"
  vk_e2e_shot "pasted-$1"
  [ "$(vk_e2e_box "$VK_E2E_OUT/pasted-$1.png" "$(vk_e2e_area "$frame")" '#FF0000')" = "16 16" ] ||
    vk_e2e_fail "the red picture does not show on $1"
  tabs="$tabs $1"
}

# Each step of a paste needs the copy's bytes once more, and a few MB: the clipboard's block, the
# program's copy of it, the picture made of that, and the copy of the picture the page gets (all
# four there, the paste is made). A cap of 2.6 copies lets the copy be read and refuses the
# picture; one of 3.6 refuses the page's copy; one of 1.6 refuses the program's copy of the
# clipboard's block. Each leaves 0.6 of a copy (127 MB) over the step before, more than the 64 MB
# the C library reserves when the program's threads meet at its heap, and is 0.4 (84 MB) short of
# the step it refuses. A small paste between them lets the clipboard's block of the copy before
# go, so each starts from the same address space.
tabs=$(vk_e2e_tabs "$frame")
paste_short 260
paste_small 新規_1
paste_short 360
paste_small 新規_2
paste_short 160
paste_small 新規_3

# Ctrl+S: the last pasted page saved as JPEG at its own size.
vk_e2e_save_as "$dir" saved.jpg
size=$(identify -format '%w x %h' "$dir/saved.jpg")
[ "$size" = "16 x 16" ] || vk_e2e_fail "the saved picture is $size, not 16 x 16"

# ファイル(&F), 保存しないですべて閉じる(&E): the converted and the first pasted page go unsaved.
vk_e2e_finish "$first"
