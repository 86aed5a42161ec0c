// Resource ids of the framework's own resources (CmnRes.rc).
#pragma once

// Messages shown before the engine has started or when it cannot start.
#define IDS_CMN_SYS_MEMORY   27576
#define IDS_CMN_SYS_STATE    27577
#define IDS_CMN_SYS_INIT     27578
#define IDS_CMN_SYS_RUNNING  27579
#define IDS_CMN_INPUT_WRONG  27585
#define IDS_CMN_PRINTER      27587

// Size texts: one number text and its unit.
#define IDS_CMN_SIZE_BYTE    26598
#define IDS_CMN_SIZE_KB      26599
#define IDS_CMN_SIZE_MB      26600
#define IDS_CMN_SIZE_GB      26601
#define IDS_CMN_SIZE_TB      26602
// Type names where the shell gives only its untranslated fallback (Wine): a folder, a file of an
// extension without a registered type ("%s" the extension in capitals), a file without one.
#define IDS_CMN_TYPE_FOLDER  26610
#define IDS_CMN_TYPE_EXT     26611
#define IDS_CMN_TYPE_FILE    26612
// Why a file could not be written (CmnSub::GetWriteErrStr), and the end's one message that names
// each file it could not write (CmnApp::ShowEndWrites); shown also after the engine has ended.
#define IDS_CMN_WHY_DISK_FULL 27640
#define IDS_CMN_WHY_FOLDER    27641 // the folder takes no new file
#define IDS_CMN_WHY_READ_ONLY 27642
#define IDS_CMN_WHY_IN_USE    27643
#define IDS_CMN_WHY_NO_FOLDER 27644
#define IDS_CMN_WHY_IS_FOLDER 27645 // a folder stands where the file should be
#define IDS_CMN_WHY_OTHER     27646 // "%lu" the system's error number
#define IDS_CMN_END_WRITES    27647
#define IDS_CMN_WHY_NO_DRIVE  27648
#define IDS_CMN_WHY_EXISTS    27649 // something that cannot be opened has the name (a dangling link)
#define IDS_CMN_WHY_BACKUP    27650 // put before the reason when the backup refused
// The start's one note of folders it cannot write or reach (CmnApp::ShowStartNotes): the folders
// that take no file and what is not kept there, where the temporary files go instead, a user
// directory that cannot be reached ("%s" it, then the folder used for this run).
#define IDS_CMN_DIR_READ_ONLY 27654
#define IDS_CMN_KEEP_NO_INI   27655
#define IDS_CMN_KEEP_NO_WRK   27656
#define IDS_CMN_TMP_ELSEWHERE 27657 // "%s" the temporary folder in use
#define IDS_CMN_USR_DIR_LOST  27658
#define IDS_CMN_INI_SET_ASIDE 27659 // "%s" the settings file, then the name it was set aside as
// A settings file that is there but cannot be read ("%s" it, then why), and why a file cannot be
// read when no right to read it is given.
#define IDS_CMN_INI_UNREAD    27672
#define IDS_CMN_WHY_NO_READ   27673
#define IDS_CMN_WHY_NOT_TEXT  27674 // binary bytes, and no free name to set the file aside under

// ---- Dialogs and pages: their menus, commands, templates, items and messages ----
// The dialog's popup menu and the context menu its engine controls share.
#define IDR_CMN_DLG_MENU     25084
#define IDR_CMN_CTL_MENU     25085
// Scale commands of a focused drawing area.
#define ID_CMN_SCA_DLG       49377 // scale by dialog
#define ID_CMN_SCA_WND       49378 // fit to the window
#define ID_CMN_SCA_WND_LRG   49379 // fit to the window when larger
#define ID_CMN_SCA_100       49380
#define ID_CMN_SCA_50        49381
#define ID_CMN_SCA_75        49382
#define ID_CMN_SCA_150       49383
#define ID_CMN_SCA_200       49384
// Owner-drawn buttons that open the font or colour dialog of their engine control.
#define ID_CMN_CHOOSER_FIRST 17684
#define ID_CMN_CHOOSER_LAST  17713
// The About box and the scale dialog, the program's icon.
#define IDD_CMN_ABT          24976
#define IDD_CMN_SET_SCA      24978
#define IDI_CMN_APP          128
// Items the framework's dialogs share.
#define IDC_CMN_STC_1        17484
#define IDC_CMN_STC_2        17485
#define IDC_CMN_STC_3        17486
#define IDC_CMN_EDT_1        17584
#define IDC_CMN_EDT_2        17585
#define IDC_CMN_EDT_3        17586
#define IDC_CMN_EDT_4        17587
#define IDC_CMN_EDT_5        17588
#define IDC_CMN_RDO_1        17884
#define IDC_CMN_RDO_2        17885
#define IDC_CMN_RDO_3        17886
#define IDC_CMN_RDO_4        17887
#define IDC_CMN_RDO_5        17888
// The About box's texts.
#define IDS_CMN_ABT_TITLE    26580
#define IDS_CMN_ABT_VERSION  26581
#define IDS_CMN_ABT_NOTE     26603
// Printing and the scale dialog's checks.
#define IDS_CMN_PRT_MARGIN   27586
#define IDS_CMN_PRT_MARGIN_MAX 27665 // the page set-up's margins refused: the largest sums (mm)
#define IDS_CMN_PRT_BUSY     27588 // a print or preview asked while another print command runs
#define IDS_CMN_PRT_NOTHING  27589 // a print or preview asked with nothing to print
#define IDS_CMN_SCA_PCT      27592
#define IDS_CMN_SCA_SMALL    27593
#define IDS_CMN_SCA_NUM      27594
#define IDS_CMN_SCA_DEN      27595
#define IDS_CMN_SCA_WIDTH    27596
#define IDS_CMN_SCA_HEIGHT   27597
// A typed width or height beyond the ratios the scale allows, with the sizes that can be made.
#define IDS_CMN_SCA_WIDTH_RANGE  27660
#define IDS_CMN_SCA_HEIGHT_RANGE 27661
// The gate of names coming in (CmnNam.h): "%s" the names refused for that reason, one a line.
#define IDS_CMN_NAM_NOT_SJIS 27620
#define IDS_CMN_NAM_LONG     27621
#define IDS_CMN_NAM_DEVICE   27622

// ---- The file list: its column titles (26589 + kind) and the header's sort images ----
#define IDS_CMN_LSC_COL_FIRST 26590 // 名前, 種類, サイズ, アクセス日時, 更新日時, 作成日時
#define IDI_CMN_SORT_ASC      25182
#define IDI_CMN_SORT_DSC      25183

// ---- Docked panels ----
#define IDC_CMN_DLB_GRIPPER  25176 // the cursor over a panel's gripper
#define IDC_CMN_MOVE         25177 // the image page's move cursor (MakeCursors.py)

// ---- Tab pages: the commands of the tab popup (the view's and the tab dialog's) ----
#define ID_CMN_TAB_NEW        51152 // never enabled in the bases
#define ID_CMN_TAB_OPEN       51153 // never enabled in the bases
#define ID_CMN_TAB_CLOSE      51154
#define ID_CMN_TAB_CLOSE_ALL  51155
#define ID_CMN_TAB_CLOSE_PREV 51156
#define ID_CMN_TAB_CLOSE_NEXT 51157
#define ID_CMN_TAB_CLOSE_OTHR 51158
#define ID_CMN_TAB_SAVE       51164 // never enabled in the bases
#define ID_CMN_TAB_SAVE_AS    51165 // never enabled in the bases
#define ID_CMN_TAB_SAVE_ALL   51166 // never enabled in the bases
#define ID_CMN_TAB_FIRST      51167
#define ID_CMN_TAB_LAST       51168
#define ID_CMN_TAB_PREV       51169
#define ID_CMN_TAB_NEXT       51170
#define ID_CMN_TAB_LOCK       51171
#define ID_CMN_TAB_UNLOCK     51172
