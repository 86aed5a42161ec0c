#!/usr/bin/env bash
# A two-colour PNG of 1 bit a pixel whose rows end inside a byte: 301 x 199, white with a red
# border one pixel wide. Shown at 100 % it is the file's picture pixel for pixel (the right border
# one pixel wide); saved unchanged as PNG the file holds the same pixels; converted to 50 %
# ("サイズ変換", the stored percentage) the border is averaged with the white beside it (pink),
# neither kept pure red nor lost to white.
source "$(dirname "$0")/VktE2e.sh"
vk_e2e_begin

dir=$VK_E2E_TMP/img
mkdir -p "$dir"
convert -size 301x199 xc:white +antialias -fill none -stroke red -draw "rectangle 0,0 300,198" \
  -define png:bit-depth=1 -define png:color-type=3 "$dir/border.png"
printf '[Application Information]\r\nbOpnSmpImg=0\r\nSopShi_iModeSca=1\r\nSopShi_lScaNum=1\r\nSopShi_lScaDen=1\r\nCnvSzi_iTypSca=1\r\nCnvSzi_dScale=0.5\r\nSvi_amSavDir=%s\r\nSvi_iImgType=5\r\nSvi_bOrgSiz=1\r\n' \
  "$(vk_e2e_path "$dir")" >"$VK_E2E_BIN/Pictavo.ini"

vk_e2e_open_image first "$dir/border.png"
vk_e2e_click $((ax + aw / 2)) $((ay + ah / 2))
sleep 1
vk_e2e_shot opened
read -r ix iy iw ih < <(vk_e2e_box "$VK_E2E_OUT/opened.png" "$area" '#FF0000' '%X %Y %w %h')
[ "$iw $ih" = "301 199" ] || vk_e2e_fail "the red border covers $iw x $ih"
convert "$VK_E2E_OUT/opened.png" -crop "301x199+$((ax + ix))+$((ay + iy))" +repage "$VK_E2E_OUT/opened-image.png"
n=$(vk_e2e_differ "$dir/border.png" "$VK_E2E_OUT/opened-image.png")
[ "$n" = 0 ] || vk_e2e_fail "$n pixels shown differ from the file's"

# Ctrl+S: saved as copy.png, PNG at its own size.
vk_e2e_key ctrl+s
dialog=$(vk_e2e_wait_window '#32770' '保存')
sleep 1
vk_e2e_name_box "$dialog" copy.png save
vk_e2e_press "$dialog" 1
until=$((SECONDS + VK_E2E_TIMEOUT))
until [ -f "$dir/copy.png" ]; do
  [ $SECONDS -lt $until ] || vk_e2e_fail "nothing saved as copy.png: $(ls "$dir")"
  sleep 0.3
done
sleep 1
n=$(vk_e2e_differ "$dir/border.png" "$dir/copy.png")
[ "$n" = 0 ] || vk_e2e_fail "$n pixels of the saved copy differ from the file's"

# 画像(&I), サイズ変換(&C)...: "実行" at the stored 50 %. The top row's second pixel takes half of
# the red row and half of the white one below it; the middle stays white.
vk_e2e_key alt+i
sleep 0.5
vk_e2e_key c
vk_e2e_wait_box 'サイズ変換'
vk_e2e_press "$VK_BOX" 1
sleep 1.5
vk_e2e_shot converted
pixel() { convert "$VK_E2E_OUT/converted.png" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n" -crop "1x1+$1+$2" info:; }
read -r r g b < <(pixel $((ax + ix + 1)) $((ay + iy)))
vk_e2e_log "converted: the top row's second pixel is $r $g $b"
[ "$r" -ge 250 ] && [ "$g" -ge 112 ] && [ "$g" -le 144 ] && [ "$b" -ge 112 ] && [ "$b" -le 144 ] ||
  vk_e2e_fail "the top row's second pixel is $r $g $b, not half red and half white"
[ "$(pixel $((ax + ix + 75)) $((ay + iy + 50)))" = "255 255 255" ] || vk_e2e_fail "the middle is not white"

vk_e2e_close_unsaved "$frame" "$first"
vk_e2e_log "passed"
