#!/usr/bin/env bash
# A program folder that cannot be written (immutable here, as one under Program Files is for a
# user without rights): the program starts, says once which folder it cannot write, that the
# settings are not kept and where its temporary files go, runs, and ends without naming its files
# again. Then the folder writable but its Tmp not: the same word for Tmp alone, and the exit keeps
# the settings. Then a user directory on a drive that is not there: said once at the start, the
# run takes Usr and the settings keep it; another such directory typed in the options and applied
# is named with why over the dialog, and is not kept.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin
# Immutable folders must be let go before the session's files are removed.
trap 'chattr -i "$VK_E2E_BIN" "$VK_E2E_BIN/Tmp" 2>/dev/null || true; vk_e2e_end' EXIT

# A run before this one: no first-run question.
printf '[Application Information]\r\nbOpnSmpImg=0\r\n' >"$VK_E2E_BIN/Pictavo.ini"
if ! chattr +i "$VK_E2E_BIN" 2>/dev/null; then
  vk_e2e_log "no immutable folder here: nothing to test"
  exit 0
fi
ini=$(md5sum <"$VK_E2E_BIN/Pictavo.ini")
bin=$(vk_e2e_path "$VK_E2E_BIN")

# vk_run NAME TEXT...: a start whose first box says each TEXT; its exit says nothing more.
vk_run()
{
  local name=$1 text
  shift
  vk_e2e_start "$name"
  vk_e2e_wait_box
  vk_e2e_shot "$name-note"
  for text in "$@"; do vk_e2e_expect_text "$text"; done
  note=$VK_BOX_TEXT
  vk_e2e_press "$VK_BOX" 1
  frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo')
  vk_e2e_no_window '#32770' '^Pictavo$' 2
  vk_e2e_close "$frame"
  vk_e2e_no_window '#32770' '^Pictavo$' 3
  vk_e2e_wait_exit "${!name}"
  [ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
}

vk_run readonly "次のフォルダに書き込めません。\n\n$bin\n設定は終了時に保存されません。" \
  "一時ファイルは次のフォルダに作ります。\n\n"
[[ "$note" != *"$bin\\Tmp"* ]] || vk_e2e_fail "the temporary folder is in the folder that cannot be written"
[ "$(md5sum <"$VK_E2E_BIN/Pictavo.ini")" = "$ini" ] || vk_e2e_fail "the settings changed"
[ ! -e "$VK_E2E_BIN/Tmp" ] && [ ! -e "$VK_E2E_BIN/Usr" ] || vk_e2e_fail "a folder was made in the program's folder"

chattr -i "$VK_E2E_BIN"
mkdir "$VK_E2E_BIN/Tmp"
chattr +i "$VK_E2E_BIN/Tmp"
vk_run readonly_tmp "次のフォルダに書き込めません。\n\n$bin\\Tmp\n\n一時ファイルは次のフォルダに作ります。\n\n"
[[ "$note" != *"設定は"* ]] || vk_e2e_fail "the settings are said not to be kept"
[ "$(vk_e2e_ini 'Common Information' iScaBas)" = 5 ] || vk_e2e_fail "the exit wrote no settings"

chattr -i "$VK_E2E_BIN/Tmp"
sed -i 's/^strUsrDir=[^\r]*/strUsrDir=Q:\\ud/' "$VK_E2E_BIN/Pictavo.ini"
[ "$(vk_e2e_ini 'Common Information' strUsrDir)" = 'Q:\ud' ] || vk_e2e_fail "the settings were not prepared"
vk_e2e_start lost
vk_e2e_wait_box
vk_e2e_shot lost-note
vk_e2e_expect_text "ユーザー ディレクトリに接続できません。\n\nQ:\\ud\n\n"
vk_e2e_expect_text "$bin\\Usr"
vk_e2e_press "$VK_BOX" 1
frame=$(vk_e2e_wait_window '^Afx:' '^Pictavo')
vk_e2e_no_window '#32770' '^Pictavo$' 2
vk_e2e_key alt+t
sleep 0.4
vk_e2e_key o
dialog=$(vk_e2e_wait_window '#32770' '^オプション設定$')
sleep 1
# The basic page's first edit box is the user directory's.
read -r x y w h < <(vk_e2e_children "$dialog" | awk -F'\t' '$1 == "Edit" { print $2; exit }') ||
  vk_e2e_fail "the user directory's box does not show"
vk_e2e_click $((x + w / 2)) $((y + h / 2))
vk_e2e_key ctrl+a
xdotool type --delay 50 'Q:\ud2'
sleep 0.5
vk_e2e_click $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$dialog" 17684 | tr -d '\r')
vk_e2e_wait_box
vk_e2e_shot refused
vk_e2e_expect_text "ディレクトリを作成できませんでした。\n\nQ:\\ud2\n\nドライブまたはネットワーク上の場所が見つかりません。"
# Top first: the box, then the dialog, then the frame.
order=$(vk_e2e_windows | awk -F'\t' -v b="$VK_BOX" -v d="$dialog" -v f="$frame" \
  '$1 == b { o = o "box " } $1 == d { o = o "dialog " } $1 == f { o = o "frame" } END { print o }')
[ "$order" = "box dialog frame" ] || vk_e2e_fail "the windows stand as: $order"
vk_e2e_press "$VK_BOX" 1
sleep 0.5
order=$(vk_e2e_windows | awk -F'\t' -v d="$dialog" -v f="$frame" '$1 == d { o = o "dialog " } $1 == f { o = o "frame" } END { print o }')
[ "$order" = "dialog frame" ] || vk_e2e_fail "after the box the windows stand as: $order"
vk_e2e_click $(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" button "$dialog" 2 | tr -d '\r')
vk_e2e_close "$frame"
vk_e2e_no_window '#32770' '^Pictavo$' 3
vk_e2e_wait_exit "$lost"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
[ "$(vk_e2e_ini 'Common Information' strUsrDir)" = 'Q:\ud' ] ||
  vk_e2e_fail "the user directory was written as \"$(vk_e2e_ini 'Common Information' strUsrDir)\""
