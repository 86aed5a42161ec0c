#!/usr/bin/env bash
# Prints that do not come out whole. A batch print (一括印刷, "印刷後に閉じる") of five large pages
# stopped on the printing status "印刷中" of one page (Escape, "中止", Alt+F4): the batch ends there
# without a word, the pages printed before it are closed, the stopped one and the rest stay open,
# and nothing of the stopped job comes out or stays in the spooler's folder. A printer that takes
# no job (the queue "Refuse" as the default printer): the batch says so once, naming the printer,
# and closes nothing; Ctrl+P says the same. Escape late in a job: while "中止" can be pressed it
# stops the print, and once it is greyed the print comes out whole.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

dir=$VK_E2E_TMP/img
mkdir -p "$dir"
# Each job takes its file's name as its title, and cups-pdf names its PDF after that.
job=VkPrtStp$$
convert -size 3000x2000 gradient:'#C00000'-'#0000C0' -quality 90 "$dir/${job}1.jpg"
for n in 2 3 4 5; do cp "$dir/${job}1.jpg" "$dir/$job$n.jpg"; done
printf '[Application Information]\r\nbOpnSmpImg=0\r\nPoiPri_bOmtDlgPrt=1\r\nPoiPri_iMode=4\r\nPai_bPtrCls=1\r\n' \
  >"$VK_E2E_BIN/Pictavo.ini"
spool=$WINEPREFIX/drive_c/windows/system32/spool/printers

# The queue's jobs before this run: other sessions print to the same queue meanwhile.
vk_jobs() { lpstat -W "$1" -o PDF 2>/dev/null | awk '{ print $1 }' | sort; }
known_jobs=$(vk_jobs all)
# vk_jobs_done: waits (half a minute at most) until every job the queue took since the run
# began, up to now, has ended: a print of this run that reached the printer has then written its
# PDF, so what is missing now never comes. Jobs of other sessions taken later are not waited for;
# one that has not ended in that time (a queue another session holds) is not waited for again.
vk_jobs_done()
{
  local pending until=$((SECONDS + 30))
  pending=$(comm -13 <(echo "$known_jobs") <(vk_jobs not-completed))
  while [ -n "$pending" ] && [ -n "$(comm -12 <(echo "$pending") <(vk_jobs not-completed))" ]; do
    if [ $SECONDS -ge $until ]; then
      vk_e2e_step "the queue's jobs $(paste -sd' ' <<<"$pending") still wait"
      known_jobs=$(sort <<<"$known_jobs"$'\n'"$pending")
      return 0
    fi
    sleep 0.2
  done
}
# vk_pdfs N...: the PDFs of pages N... in cups-pdf's folder.
vk_pdfs() { local n; for n in "$@"; do find "$VK_PDF_DIR" -maxdepth 1 -name "$job$n.jpg*"; done; }
# vk_spool_empty WHEN: nothing stays in the spooler's folder.
vk_spool_empty()
{
  local left
  left=$(ls -A "$spool" 2>/dev/null || true)
  [ -z "$left" ] || vk_e2e_fail "$1: the spooler's folder holds $(paste -sd' ' <<<"$left")"
}
# vk_status_of NAME: waits for the printing status of the job NAME (a file's name): its hwnd.
vk_status_of()
{
  local until=$((SECONDS + VK_E2E_TIMEOUT)) hwnd
  while :; do
    hwnd=$(vk_e2e_find '#32770' '^印刷中$' | cut -f1)
    if [ -n "$hwnd" ] && vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" text "$hwnd" 2>/dev/null | tr -d '\r' | grep -qx "$1"; then
      vk_e2e_step "printing $1"
      echo "$hwnd"
      return 0
    fi
    [ $SECONDS -lt $until ] || vk_e2e_fail "no printing status of $1"
    sleep 0.1
  done
}
# vk_batch_print: ファイル(&F), 一括印刷(&B)..., "実行".
vk_batch_print()
{
  vk_e2e_key alt+f
  sleep 0.5
  vk_e2e_key b
  vk_e2e_press "$(vk_e2e_wait_window '#32770' '^一括印刷$')" 1
}
# vk_no_status: waits until no printing status shows.
vk_no_status()
{
  local until=$((SECONDS + VK_E2E_TIMEOUT))
  until [ -z "$(vk_e2e_find '#32770' '^印刷中$')" ]; do
    [ $SECONDS -lt $until ] || vk_e2e_fail "the printing status stays"
    sleep 0.3
  done
}

vk_e2e_start first "$(vk_e2e_path "$dir/${job}1.jpg")" "$(vk_e2e_path "$dir/${job}2.jpg")" \
  "$(vk_e2e_path "$dir/${job}3.jpg")" "$(vk_e2e_path "$dir/${job}4.jpg")" "$(vk_e2e_path "$dir/${job}5.jpg")"
frame=$(vk_e2e_wait_window '^Afx:' '1\.jpg$')
vk_e2e_until_is "the pages open" "${job}1.jpg ${job}2.jpg ${job}3.jpg ${job}4.jpg ${job}5.jpg" vk_e2e_tabs "$frame"
vk_e2e_idle "$frame"

# vk_stop_batch HOW PAGE LEFT: a batch print whose status of PAGE is stopped by HOW (escape,
# stop, alt+F4); the pages LEFT open after it, no message shown.
vk_stop_batch()
{
  local status
  vk_batch_print
  status=$(vk_status_of "$job$2.jpg")
  case $1 in
    escape) vk_e2e_key Escape ;;
    stop) vk_e2e_press "$status" 2 ;;
    alt+F4) vk_e2e_key alt+F4 ;;
  esac
  vk_no_status
  vk_e2e_idle "$frame"
  vk_e2e_no_window '#32770' '^(Pictavo|印刷中)$' 1
  [ "$(vk_e2e_tabs "$frame")" = "$3" ] || vk_e2e_fail "$1 on page $2 left open: $(vk_e2e_tabs "$frame")"
  vk_spool_empty "$1 on page $2"
}
# Escape on page 2: page 1 printed and closed, 2 to 5 stay.
vk_stop_batch escape 2 "${job}2.jpg ${job}3.jpg ${job}4.jpg ${job}5.jpg"
# "中止" on the first page the batch prints, page 2: nothing closes.
vk_stop_batch stop 2 "${job}2.jpg ${job}3.jpg ${job}4.jpg ${job}5.jpg"
# Alt+F4 on page 3: page 2 printed and closed.
vk_stop_batch alt+F4 3 "${job}3.jpg ${job}4.jpg ${job}5.jpg"
# Every job that reached the printer has come out once the queue's jobs have ended.
vk_jobs_done
for n in 1 2; do
  pdf=$(python3 -c "
import sys; sys.path.insert(0, '$VK_E2E_DIR/../Support'); import VktPdf
print(VktPdf.wait_for_pdf('$VK_PDF_DIR', '$job$n.jpg') or '')")
  [ -n "$pdf" ] || vk_e2e_fail "no PDF of page $n"
  [ "$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || vk_e2e_fail "$(basename "$pdf") is no one-page PDF"
  rm -f "$pdf"
done
[ -z "$(vk_pdfs 1 2 3 4 5)" ] || vk_e2e_fail "stopped jobs came out: $(vk_pdfs 1 2 3 4 5 | xargs -n1 basename | paste -sd' ')"

# Escape later and later in a job of page 3 (keyboard input the moment it is asked for): one
# that leaves "中止" enabled stops the print and nothing comes out. Then Escape the moment "中止"
# greys (the job goes to the printer and can no longer be stopped): the print comes out whole.
read -r ax ay aw ah <<<"$(vk_e2e_area "$frame")"
# vk_escape_print WHEN: Ctrl+P on the page, then Escape on its status (after WHEN seconds, or
# "greyed"): the button's state right after the key (1, 0, gone) in $after, the PDFs in $pdfs.
vk_escape_print()
{
  local status
  vk_e2e_click $((ax + aw / 2)) $((ay + ah / 2))
  vk_e2e_key ctrl+p
  status=$(vk_e2e_wait_window '#32770' '^印刷中$')
  [ "$1" = greyed ] || sleep "$1"
  after=$(vk_e2e_wine "$VK_BUILD/tests/VktWin.exe" escape "$status" "$1" 2>/dev/null | tr -d '\r') ||
    vk_e2e_fail "the printing status's 中止 never greyed"
  vk_no_status
  vk_e2e_idle "$frame"
  vk_spool_empty "Escape after $1"
  if [ "$after" = 1 ]; then
    vk_jobs_done
    pdfs=$(vk_pdfs 1 2 3 4 5)
    [ -z "$pdfs" ] || vk_e2e_fail "Escape after $1 s, 中止 still enabled after it, gave a PDF"
  else
    vk_whole_pdf
  fi
  vk_e2e_step "Escape after $1: 中止 after it: $after"
}
# vk_whole_pdf: the one PDF of a whole print of a page (a one-page PDF), removed.
vk_whole_pdf()
{
  local pdf
  vk_jobs_done
  pdf=$(python3 -c "
import sys; sys.path.insert(0, '$VK_E2E_DIR/../Support'); import VktPdf
print(VktPdf.wait_for_pdf('$VK_PDF_DIR', '$job?.jpg') or '')")
  [ -n "$pdf" ] || vk_e2e_fail "a print that went to the printer gave no PDF"
  [ "$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || vk_e2e_fail "$(basename "$pdf") is no one-page PDF"
  rm -f "$pdf"
}
for delay in 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.2; do
  vk_escape_print $delay
  [ "$after" != gone ] || break
done
vk_escape_print greyed
[ "$after" = 0 ] || vk_e2e_fail "the printing status went before 中止 greyed"
[ "$(vk_e2e_tabs "$frame")" = "${job}3.jpg ${job}4.jpg ${job}5.jpg" ] || vk_e2e_fail "the pages open: $(vk_e2e_tabs "$frame")"
vk_e2e_close "$frame"
vk_e2e_wait_exit "$first"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_spool_empty "after the program"

# The printer "Refuse" takes no job: the batch says so once and closes nothing; Ctrl+P the same.
refused='印刷できませんでした。\n\nプリンタ「Refuse」が印刷を受け付けませんでした。'
small=${job}s
for n in 1 2 3; do convert -size 120x80 xc:'#00A000' "$dir/$small$n.png"; done
# The printer the first run kept goes; the default printer is then the one CUPS names.
rm -f "$VK_E2E_BIN/Vkt/Pictavo.dvn" "$VK_E2E_BIN/Vkt/Pictavo.dvm"
PRINTER=Refuse vk_e2e_start second "$(vk_e2e_path "$dir/${small}1.png")" "$(vk_e2e_path "$dir/${small}2.png")" \
  "$(vk_e2e_path "$dir/${small}3.png")"
frame=$(vk_e2e_wait_window '^Afx:' '1\.png$')
vk_e2e_until_is "the pages open" "${small}1.png ${small}2.png ${small}3.png" vk_e2e_tabs "$frame"
vk_e2e_idle "$frame"
vk_batch_print
vk_e2e_wait_box
vk_e2e_expect_text "$refused"
vk_e2e_press "$VK_BOX" 1
vk_no_status
vk_e2e_idle "$frame"
vk_e2e_no_window '#32770' '^(Pictavo|印刷中)$' 1
[ "$(vk_e2e_tabs "$frame")" = "${small}1.png ${small}2.png ${small}3.png" ] ||
  vk_e2e_fail "the refused batch left open: $(vk_e2e_tabs "$frame")"
vk_e2e_key ctrl+p
vk_e2e_wait_box
vk_e2e_expect_text "$refused"
vk_e2e_press "$VK_BOX" 1
vk_spool_empty "refused"
vk_e2e_close "$frame"
vk_e2e_wait_exit "$second"
[ "$VK_E2E_STATUS" -eq 0 ] || vk_e2e_fail "the program ended with $VK_E2E_STATUS"
vk_e2e_log "passed"
