#!/usr/bin/env bash
# Memory short, under a real cap: the 6000 x 4000 photo opened, then the program's address space
# capped (prlimit, util-linux) at what it uses plus room for a few more pictures, and the photo
# turned again and again. Each undo step holds the picture it keeps (no copy), so the turns go on
# until a new picture finds no room: then the page's undo steps are given up, the turn is made
# all the same and the box says why. Ctrl+Z brings the picture before that turn back and Ctrl+Y
# the turned one, with no room needed; the page saves. Before the turns, a conversion to 1000 % is
# a size no picture can have and one to 540 % finds no room: each says why, and neither leaves an
# undo step or keeps memory. Before those, a conversion to 500 % under a cap with room for the new
# picture but not for what the stretch into it needs besides: it says that memory is short, and
# gives the undo steps up for a second try first. Each turn, undo and redo is waited for on the
# screen (the picture shown, the program idle), never for a fixed time, so the outcome does not
# follow the load.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

dir=$VK_E2E_TMP/img
mkdir -p "$dir"
cp "$VK_BUILD/tests/WalkData/big.jpg" "$dir/photo.jpg"
# The picture's bytes as a bitmap holds them (24 bits a pixel), in KB.
picture=$((6000 * 4000 * 3 / 1024))

vk_e2e_measured_page "$dir" "$dir/photo.jpg"
# usable: the program's address space less what is only reserved (mapped without any access), in
# KB. The C library reserves 64 MB for each further heap its threads may open when they meet at
# one, a matter of timing: the address space jumps by that much now and then, what a picture
# kept would fill does not.
usable()
{
  local range perms kb=0
  while read -r range perms _; do
    [ "$perms" = ---p ] || kb=$((kb + (16#${range#*-} - 16#${range%-*}) / 1024))
  done <"/proc/$program/maps"
  echo "$kb"
}
# cap_at KB: the address space capped at KB, as the soft limit, which a later cap may raise.
cap_at() { prlimit --pid "$program" --as=$(($1 * 1024)): || vk_e2e_fail "prlimit refused the cap $1 KB"; }
# peak: the most address space the program has held, in KB.
peak() { awk '$1 == "VmPeak:" { print $2 }' "/proc/$program/status"; }

# same_area A B: the drawing area of screenshots A and B alike, pixel for pixel.
same_area()
{
  vk_e2e_area_of "$1"
  vk_e2e_area_of "$2"
  [ "$(vk_e2e_differ "$VK_E2E_OUT/$1-area.png" "$VK_E2E_OUT/$2-area.png")" = 0 ]
}
# shown NAME: screenshot NAME and its drawing area (NAME-area.png).
shown()
{
  vk_e2e_shot "$1"
  vk_e2e_area_of "$1"
}
# settle NAME (same | other) REF: takes screenshot NAME until its drawing area is (or is not) that
# of screenshot REF, with the program idle and a second screenshot alike: 0 then, 1 as soon as a
# message box stands ($VK_BOX), 2 after half a minute. A key or command sent to the program is
# handled when the program next takes its input, and a change near the memory's end takes long
# (it gives the steps up and tries again): only what the screen shows says that it was done.
settle()
{
  local until=$((SECONDS + 30)) differ
  while [ $SECONDS -lt $until ]; do
    shown "$1"
    differ=$(vk_e2e_differ "$VK_E2E_OUT/$1-area.png" "$VK_E2E_OUT/$3-area.png")
    if { [ "$2" = same ] && [ "$differ" = 0 ]; } || { [ "$2" = other ] && [ "$differ" != 0 ]; }; then
      if [ "$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" idle "$frame" 2>/dev/null | tr -d '\r')" = 1 ]; then
        shown "$1-again"
        [ "$(vk_e2e_differ "$VK_E2E_OUT/$1-area.png" "$VK_E2E_OUT/$1-again-area.png")" = 0 ] && return 0
      fi
    fi
    vk_e2e_box_now && return 1
  done
  return 2
}

# convert_at PERCENT: the convert-size dialog (画像, サイズ変換) in its percent form, PERCENT typed
# over its box, and "実行"; the box that follows in $VK_BOX_TEXT, answered.
convert_at()
{
  vk_e2e_convert_to "$1"
  vk_e2e_wait_box
  vk_e2e_shot "converted-$1"
  vk_e2e_press "$VK_BOX" 1
  vk_e2e_idle "$frame" 0.3
}
# One turn, so that the page has an undo step.
shown opened
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" 32774
settle stretch-refused other opened || vk_e2e_fail "the first turn did not show"
vk_e2e_until_is "the undo button after the turn is" 1 vk_e2e_undo_on

# To 500 %, 20000 x 30000 (25 pictures' bytes): too large for the room the platform keeps for
# smaller blocks, so it is counted in the address space. The stretch into it needs as much again
# (a work picture of its size, or the platform's own copy), so a cap with room for the new picture
# and half as much besides lets the picture be made and refuses the stretch, whatever a few
# blocks of the C library take meanwhile. The address space's peak shows that it was made.
converted=$((20000 * 30000 * 3 / 1024))
before=$(vk_e2e_vsz)
cap_at $((before + converted + converted / 2))
convert_at 500
vk_e2e_expect_text '画像のサイズを変換できませんでした。\n\nメモリが不足しています。\n\nこの頁の「元に戻す」の記録は'
vk_e2e_log "500 %: address space $before KB, at most $(peak) KB under the cap"
[ "$(peak)" -ge $((before + converted)) ] || vk_e2e_fail "the picture for 500 % was never made: $before KB, at most $(peak) KB"
vk_e2e_until_is "the undo button after the step given up for the stretch is" 0 vk_e2e_undo_on
vk_e2e_shot stretch-refused-after
same_area stretch-refused-after stretch-refused || vk_e2e_fail "the refused stretch changed the picture"

# A second turn, so that the page has an undo step again; then room for a few more pictures. A
# conversion to 540 % (32400 x 21600: 29 pictures' bytes, a size a picture can have) finds no room,
# gives that step up and still finds none; those after it, and the ones to 1000 % (a size no
# picture can have), leave the page as it was, without a step, and keep no memory.
vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" 32774
settle before-converting other stretch-refused || vk_e2e_fail "the second turn did not show"
vk_e2e_until_is "the undo button after the second turn is" 1 vk_e2e_undo_on
cap=$(($(vk_e2e_vsz) + 5 * picture))
cap_at $cap
vk_e2e_log "address space $(vk_e2e_vsz) KB, capped at $cap KB"
convert_at 540
vk_e2e_expect_text '画像のサイズを変換できませんでした。\n\nメモリが不足しています。\n\nこの頁の「元に戻す」の記録は'
vk_e2e_until_is "the undo button after the step given up for the conversion is" 0 vk_e2e_undo_on
before=$(usable)
for i in 1 2 3; do
  convert_at 1000
  vk_e2e_expect_text '画像のサイズを変換できませんでした。\n\n'
  vk_e2e_expect_text '60000 x 40000 ピクセルは、画像として扱える大きさを超えています。'
  [ "$(vk_e2e_undo_on)" = 0 ] || vk_e2e_fail "a conversion to 1000 % left an undo step"
  convert_at 540
  vk_e2e_expect_text '画像のサイズを変換できませんでした。\n\nメモリが不足しています。'
  [ "$(vk_e2e_undo_on)" = 0 ] || vk_e2e_fail "a conversion to 540 % that found no room left an undo step"
done
vk_e2e_log "after six refused conversions: usable address space $before KB, then $(usable) KB"
vk_e2e_shot converted
same_area converted before-converting || vk_e2e_fail "a conversion that did not happen changed the picture"
[ $(($(usable) - before)) -lt $((picture / 2)) ] || vk_e2e_fail "the refused conversions kept memory: $before KB, then $(usable) KB"

# Turns (画像, 90度回転) until one says something: each new picture is kept by the next turn's
# step, so the room runs out within a few dozen.
# Each turn is waited for on the screen (its picture shown, the program idle) before the next.
shown turn-0
turns=0
while :; do
  [ $turns -lt 60 ] || vk_e2e_fail "60 turns and memory never ran short (cap $cap KB, now $(vk_e2e_vsz) KB)"
  turns=$((turns + 1))
  vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" command "$frame" 32774
  shown=0
  settle "turn-$turns" other "turn-$((turns - 1))" || shown=$?
  [ $shown = 2 ] && vk_e2e_fail "turn $turns neither showed nor said anything"
  # A box that came with the picture stands by the time the program is idle.
  if [ $shown = 1 ] || vk_e2e_box_now; then break; fi
  rm -f "$VK_E2E_OUT/turn-$((turns - 2)).png" "$VK_E2E_OUT/turn-$((turns - 2))"-*.png
done
vk_e2e_log "turn $turns found memory short: $VK_BOX_TEXT"
vk_e2e_shot memory-short
vk_e2e_expect_text 'メモリが不足したため、この頁の「元に戻す」の記録を破棄しました。'
vk_e2e_press "$VK_BOX" 1
shown=0
settle turned other "turn-$((turns - 1))" || shown=$?
[ $shown = 1 ] && vk_e2e_fail "after the turn that gave up the undo steps: $VK_BOX_TEXT"
[ $shown = 0 ] || vk_e2e_fail "the turn that gave up the undo steps did not turn the picture"
vk_e2e_until_is "the undo button after the turn that gave up the older steps is" 1 vk_e2e_undo_on

# Ctrl+Z: the picture before that turn, with no room for another picture needed; then nothing
# further to undo. Ctrl+Y: the turned one again.
vk_e2e_key ctrl+z
shown=0
settle undone same "turn-$((turns - 1))" || shown=$?
[ $shown = 1 ] && vk_e2e_fail "undo says: $VK_BOX_TEXT"
[ $shown = 0 ] || vk_e2e_fail "undo did not bring the picture before the turn back"
vk_e2e_until_is "the undo button after the undo is" 0 vk_e2e_undo_on
vk_e2e_key ctrl+y
shown=0
settle redone same turned || shown=$?
[ $shown = 1 ] && vk_e2e_fail "redo says: $VK_BOX_TEXT"
[ $shown = 0 ] || vk_e2e_fail "redo did not bring the turned picture back"

# Ctrl+S: saved as JPEG at its own size, turned as the page shows it.
vk_e2e_save_as "$dir" saved.jpg
size=$(identify -format '%w x %h' "$dir/saved.jpg")
# Two turns before the conversions, and the turns since.
if [ $((turns % 2)) = 0 ]; then wanted='6000 x 4000'; else wanted='4000 x 6000'; fi
[ "$size" = "$wanted" ] || vk_e2e_fail "the saved picture is $size, not $wanted"

vk_e2e_close_unsaved "$frame" "$first"
vk_e2e_log "passed"
