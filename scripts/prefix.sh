# A private Wine prefix made of the build's one, for a session that must not meet the programs of
# another (the end-to-end tests, the benchmarks): hard links to its program files, copies of every
# other file (Wine rewrites some, such as the registry, in place), an empty temporary folder.
# Files that other sessions' programs remove meanwhile are left out. Source it, then
#   vk_copy_prefix "$WINEPREFIX" "$dir/wine"
vk_copy_prefix()
{
  local src=$1 dst=$2 f
  mkdir -p "$dst"
  cp -a "$src"/*.reg "$src/.update-timestamp" "$src/dosdevices" "$dst/"
  cp -al "$src/drive_c" "$dst/" 2>/dev/null || true
  rm -rf "$dst"/drive_c/users/*/Temp/*
  find "$dst/drive_c" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
       -o -iname '*.nls' -o -iname '*.ocx' -o -iname '*.acm' -o -iname '*.cpl' -o -iname '*.tlb' \) -print0 |
    while IFS= read -r -d '' f; do
      cp --remove-destination "$src${f#"$dst"}" "$f" 2>/dev/null || rm -f "$f"
    done
}

# Starts Wine's own system processes of a session (services, the device host, plug and play, the
# desktop) by a first process of their own. They write to the standard error of the process that
# started them for the session's whole life: started so, what they print (Wine's device host has
# been seen to fault at start on a loaded machine) goes to LOG, never into the output of the
# program under test, whose faults the tests look for. Call it after the display is set and with
# the locale the session's programs use.
#   vk_start_system LOG [env assignments...]
vk_start_system()
{
  local log=$1
  shift
  env "$@" wine cmd /c exit </dev/null >/dev/null 2>>"$log" || true
}

# Says, without repeating its words, that a system process of the session faulted.
vk_system_faults()
{
  local log=$1
  if [ -s "$log" ] && grep -q 'Unhandled' "$log"; then
    echo "note: a system process of Wine faulted in this session ($(grep -c 'Unhandled' "$log") times); the program's own output is apart"
  fi
  return 0
}
