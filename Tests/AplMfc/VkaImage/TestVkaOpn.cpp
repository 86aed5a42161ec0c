// The open bracket: the page it selects, the progress dialog on its thread, abort, the same file
// twice, a close or a quit during its waits, refusals, the command line, drops and pastes.
#include "TestVkaOpn.h"
#include "CmnImg.h"
#include "CmnRes.h"
#include "HalcorRes.h"
#include "VkaSubOpi.h"
#include "VktDrop.h"
#include <shlobj.h>
#include <algorithm>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

std::string Full(const std::string& path)
{
    char full[CmnPathSize] = {};
    VkeSubGetPathName(theCmnAppInf.pSub, full, path.c_str(), sizeof(full));
    return full;
}

// What the program says of a file it could not open.
std::string MsgCannotOpenText(const std::string& path)
{
    CString text;
    text.Format(theCmnSub.GetMsgStr(IDS_VKA_CANNOT_OPEN), path.c_str());
    return std::string(text);
}

// The text of an item of the progress dialog (another thread's window).
std::string OpnStsText(HalcorApp* app, int id)
{
    HWND dlg = app->GetOpnStsDlg().m_hWnd;
    if (!dlg || !IsWindow(dlg)) return "none";
    char text[256] = {};
    GetDlgItemTextA(dlg, id, text, sizeof(text));
    return text;
}

// Puts a dropped-file list of the paths on the clipboard, for the window.
template <class Text>
bool PutDropList(HWND owner, const std::vector<Text>& paths)
{
    HGLOBAL block = VktDropList(paths);
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool ok = SetClipboardData(CF_HDROP, block) != nullptr;
    CloseClipboard();
    return ok;
}

} // namespace

TEST(VkaOpnRules, ThePageSelectedAfterABatch)
{
    // rule, result, pages and current page at begin and end -> the page selected.
    const struct {
        int rule, result, cntBgn, cntEnd, curBgn, curEnd, sel;
    } cases[] = {
        {3, 0, 2, 5, 1, 1, 2},  // the first page added
        {2, 0, 2, 5, 1, 1, 4},  // the last page
        {1, 0, 2, 5, 1, 1, 1},  // kept
        {1, 0, 0, 3, -1, 0, 0}, // no page before: the first
        {3, 1, 2, 2, 1, 1, 1},  // nothing added: the page current at begin
        {2, 1, 2, 2, 1, 1, 1},
        {3, 0, 3, 2, 2, 1, -1}, // the page current at begin is gone
        {3, 3, 2, 4, 1, 3, 3},  // stopped: the page current at end
        {1, 3, 0, 2, -1, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HalcorApp::GetSelPage(c.rule, c.result, c.cntBgn, c.cntEnd, c.curBgn, c.curEnd), c.sel)
            << c.rule << " " << c.result << " " << c.cntBgn << " " << c.cntEnd;
}

TEST_F(OpnTest, ABatchSelectsThePageItsRuleNames)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) MakeBmp(dir / name, 8, 8, kRed, kBlue);
    VktTempDir more;
    for (const char* name : {"x.bmp", "y.bmp", "z.bmp", "not.txt"}) MakeBmp(more / name, 8, 8, kRed, kBlue);
    const struct {
        int rule, sel;
    } rules[] = {{3, 2}, {2, 4}, {1, 1}};
    for (const auto& r : rules) {
        view->CloseAll();
        ASSERT_EQ(OpenInBracket(dir / "a.bmp"), VKE_OK);
        ASSERT_EQ(OpenInBracket(dir / "b.bmp"), VKE_OK);
        ASSERT_EQ(view->pages.size(), 2u);
        ASSERT_EQ(view->SetCurSel(1), VKE_OK);
        theAppInf.iOpnOnSel = r.rule;
        EXPECT_EQ(OpenInBracket(more.Path()), VKE_OK) << "a folder's images: the other file is skipped";
        EXPECT_EQ(view->pages.size(), 5u);
        EXPECT_EQ(view->cur, r.sel) << "rule " << r.rule;
        EXPECT_EQ(app->GetOpenedPageCnt(), 3);
    }
}

TEST_F(OpnTest, ProgressShowsFromTheSecondFileAndAbortStopsSilently)
{
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp"}) MakeBmp(dir / name, 8, 8, kRed, kBlue);
    std::vector<std::string> counts;
    view->onOpen = [&](const char*) { counts.push_back(OpnStsText(app, IDC_DLGOPNSTS_CNT)); };

    // One file: no thread, no dialog.
    EXPECT_EQ(OpenInBracket(dir / "1.bmp"), VKE_OK);
    EXPECT_EQ(counts, std::vector<std::string>{"none"});
    view->CloseAll();

    counts.clear();
    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_OK);
    EXPECT_EQ(counts, (std::vector<std::string>{"none", "2", "3"}));
    EXPECT_EQ(app->IsThreadAlive(), 0);
    EXPECT_TRUE(main->IsWindowEnabled()) << "the frame is enabled again";
    EXPECT_EQ(view->pages.size(), 3u);
    view->CloseAll();

    // Abort pressed, or the box closed (Alt+F4), while the second file opens: the batch stops
    // before the third, quietly.
    for (bool close : {false, true}) {
        view->onOpen = [&](const char*) {
            HWND dlg = app->GetOpnStsDlg().m_hWnd;
            if (!dlg) return;
            if (close) PostMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
            else PostMessageA(::GetDlgItem(dlg, IDC_DLGOPNSTS_ABORT), BM_CLICK, 0, 0);
            for (DWORD start = GetTickCount(); !app->GetOpnStsDlg().IsAborted() && GetTickCount() - start < 5000;)
                Sleep(5);
        };
        VktMsgBox answer({IDOK});
        EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
        int rc = app->OpenFile(dir.Path().c_str(), 0, 0, 0);
        EXPECT_EQ(rc, VKE_STOPPED) << close;
        EXPECT_EQ(app->EndOpenFile(rc), VKE_OK);
        EXPECT_EQ(answer.Count(), 0);
        EXPECT_EQ(view->pages.size(), 2u) << close;
        EXPECT_EQ(app->IsThreadAlive(), 0);
        view->CloseAll();
    }
}

// A file whose page fails to open is named with the failure and skipped; the files after it
// still open, from the command line and from a folder; quiet, nothing is said.
TEST_F(OpnTest, AFileThatFailsIsNamedAndTheRestOfTheBatchOpens)
{
    const std::string a = dir / "1.bmp", bad = dir / "2長い.bmp", c = dir / "3.bmp";
    for (const std::string& path : {a, bad, c}) MakeBmp(path, 8, 8, kRed, kBlue);
    view->fails[Full(bad)] = VKE_ERR_CUT;
    // A value out of range at opening is the picture's: the name passed the gate before.
    const std::string told = "ファイルを開けませんでした。\n\n" + Full(bad) + "\n\n画像の大きさか表示倍率が、表示できる範囲を超えています。";

    std::vector<std::string> args = {"Pictavo.exe", a, bad, c};
    VktArgs argv(args);
    VktMsgBox answer({IDOK, IDOK});
    EXPECT_EQ(app->ParseCommandLine(argv.Count(), argv.Get()), VKE_NOT_DONE);
    ASSERT_EQ(view->pages.size(), 2u);
    EXPECT_EQ(std::string(view->pages[1]->GetPathName()), Full(c));
    view->CloseAll();

    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_NOT_DONE);
    EXPECT_EQ(view->pages.size(), 2u);
    ASSERT_EQ(answer.Count(), 2);
    for (const auto& box : answer.Seen()) EXPECT_EQ(box.text, told);
    view->CloseAll();

    EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
    EXPECT_EQ(app->OpenFile(dir.Path().c_str(), 0, 0, 1), VKE_NOT_DONE);
    EXPECT_EQ(app->EndOpenFile(VKE_NOT_DONE), VKE_OK);
    EXPECT_EQ(view->pages.size(), 2u);
    EXPECT_EQ(answer.Count(), 2) << "quiet";
    EXPECT_EQ(Traced("ParseCommandLine") + Traced("OpenFile"), 0);
}

TEST_F(OpnTest, TheSameFileTwiceAsksAndNoSkipsIt)
{
    const std::string path = dir / "同じ.bmp";
    MakeBmp(path, 8, 8, kRed, kBlue);
    VktMsgBox answer({IDNO});
    EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
    EXPECT_EQ(app->OpenFile(path.c_str(), 0, 0, 0), VKE_OK);
    EXPECT_EQ(app->OpenFile(path.c_str(), 0, 0, 0), VKE_NOT_DONE);
    EXPECT_EQ(app->IsThreadAlive(), 1) << "the second file brought the progress dialog";
    EXPECT_EQ(app->IsOpeningBusy(), 1);
    EXPECT_EQ(app->EndOpenFile(VKE_NOT_DONE), VKE_OK);
    EXPECT_EQ(app->IsOpeningBusy(), 0);
    ASSERT_EQ(answer.Count(), 2);
    EXPECT_EQ(answer.Seen()[0].text, "ファイルを既に開いています。\n\n" + Full(path) +
                                         "\n\n開き直すと変更した内容が適用されませんが、よろしいですか？");
    EXPECT_EQ(answer.Seen()[1].text, "ファイルを開いています。\n\n終了後に実行して下さい。");
    EXPECT_EQ(view->pages.size(), 1u);
    // Quietly: the page stays as it is, nothing is asked.
    EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
    EXPECT_EQ(app->OpenFile(path.c_str(), 0, 0, 1), VKE_OK);
    EXPECT_EQ(app->EndOpenFile(VKE_OK), VKE_OK);
    EXPECT_EQ(answer.Count(), 2);
}

TEST_F(OpnTest, ACloseOrAQuitDuringAWaitHappensAfterIt)
{
    for (const char* name : {"1.bmp", "2.bmp"}) MakeBmp(dir / name, 8, 8, kRed, kBlue);
    view->onOpen = [&](const char* path) {
        if (std::string(path).find("1.bmp") != std::string::npos) main->PostMessage(WM_CLOSE);
    };
    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_OK);
    EXPECT_EQ(main->closes, 0) << "not during the bracket";
    Pump();
    EXPECT_EQ(main->closes, 1);
    EXPECT_EQ(main->closesOpening, 0);

    view->CloseAll();
    view->onOpen = [&](const char* path) {
        if (std::string(path).find("1.bmp") != std::string::npos) PostQuitMessage(7);
    };
    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_OK);
    EXPECT_EQ(view->pages.size(), 2u);
    MSG msg = {};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is still to come";
    EXPECT_EQ(msg.wParam, 7u);
}

// The progress dialog destroyed on its own thread before the stop: the abort cannot reach it,
// so the thread is ended through its queue (-1 tells of the fault) and the next batch starts its
// own thread and dialog again.
TEST_F(OpnTest, AStopThatCannotReachTheDialogStillEndsTheThread)
{
    ASSERT_EQ(app->ShowOpnStsDlg(), VKE_OK);
    HWND dlg = app->GetOpnStsDlg().m_hWnd;
    ASSERT_TRUE(dlg && IsWindow(dlg));
    struct Hook {
        static LRESULT CALLBACK Proc(int code, WPARAM remove, LPARAM lParam)
        {
            const MSG* msg = reinterpret_cast<const MSG*>(lParam);
            if (code == HC_ACTION && remove == PM_REMOVE && msg->message == WM_NULL && msg->wParam == 0x5A5A)
                DestroyWindow(msg->hwnd);
            return CallNextHookEx(nullptr, code, remove, lParam);
        }
    };
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, &Hook::Proc, nullptr, GetWindowThreadProcessId(dlg, nullptr));
    ASSERT_TRUE(hook);
    PostMessageA(dlg, WM_NULL, 0x5A5A, 0);
    for (DWORD start = GetTickCount(); IsWindow(dlg) && GetTickCount() - start < 5000;) Sleep(5);
    UnhookWindowsHookEx(hook);
    ASSERT_FALSE(IsWindow(dlg));
    EXPECT_EQ(app->IsThreadAlive(), 1) << "the thread outlives its dialog";

    EXPECT_EQ(app->HideOpnStsDlg(), VKE_ERR_SYSTEM);
    EXPECT_EQ(app->IsThreadAlive(), 0);
    EXPECT_TRUE(main->IsWindowEnabled());
    EXPECT_EQ(Traced("WaitThread"), 1);
    ASSERT_EQ(app->ShowOpnStsDlg(), VKE_OK);
    EXPECT_EQ(app->IsThreadAlive(), 1);
    EXPECT_EQ(app->HideOpnStsDlg(), VKE_OK);
    EXPECT_EQ(app->IsThreadAlive(), 0);
}

TEST_F(OpnTest, RefusalsAndMessagesOfOpenFile)
{
    VktMsgBox answer({IDOK, IDOK, IDCANCEL, IDOK, IDCANCEL});
    EXPECT_EQ(app->OpenFile(nullptr, 0, 0, 0), VKE_ERR_ARG);
    EXPECT_EQ(app->OpenFile("", 0, 0, 0), VKE_ERR_ARG);
    EXPECT_EQ(app->OpenFile("x", 2, 0, 0), VKE_ERR_ARG);
    EXPECT_EQ(Traced("OpenFile"), 3);

    const std::string missing = dir / "無い.bmp";
    EXPECT_EQ(OpenInBracket(missing), VKE_NOT_DONE);
    EXPECT_EQ(app->OpenFile(missing.c_str(), 0, 0, 1), VKE_NOT_DONE) << "quiet";

    // The auto-save folder (its name written otherwise in letter case, its 表 ending in 0x5C)
    // and a file in it: OK skips, Cancel stops.
    const std::string ats = dir / "Auto表";
    ASSERT_TRUE(CreateDirectoryA(ats.c_str(), nullptr));
    MakeBmp(ats + "\\in.bmp", 8, 8, kRed, kBlue);
    VkeSubSetAppMemStr(theCmnAppInf.pSub, &theAppInf.sopSvi.amAtsDir, (dir / "AUTO表\\").c_str());
    EXPECT_EQ(OpenInBracket(ats), VKE_NOT_DONE);
    EXPECT_EQ(OpenInBracket(ats), VKE_STOPPED);
    EXPECT_EQ(OpenInBracket(ats + "\\in.bmp"), VKE_NOT_DONE);
    EXPECT_EQ(OpenInBracket(ats + "\\in.bmp"), VKE_STOPPED);
    ASSERT_EQ(answer.Count(), 5);
    EXPECT_EQ(answer.Seen()[0].text, "ファイルが見つかりません。\n\n" + Full(missing));
    EXPECT_EQ(answer.Seen()[1].text, "自動保存ディレクトリは指定できません。\n\n" + Full(ats));
    EXPECT_EQ(answer.Seen()[3].text, "自動保存ディレクトリ下のファイルは指定できません。\n\n" + Full(ats + "\\in.bmp"));
    EXPECT_TRUE(view->pages.empty());

    // Entered as a sub-folder only with the setting; then the auto-save folder is left out.
    MakeBmp(dir / "top.bmp", 8, 8, kRed, kBlue);
    const std::string sub = dir / "下";
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    MakeBmp(sub + "\\deep.bmp", 8, 8, kRed, kBlue);
    theAppInf.sopShi.bOpnSubDir = 0;
    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_OK);
    EXPECT_EQ(view->pages.size(), 1u);
    view->CloseAll();
    theAppInf.sopShi.bOpnSubDir = 1;
    EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
    EXPECT_EQ(app->OpenFile(dir.Path().c_str(), 0, 0, 1), VKE_NOT_DONE);
    EXPECT_EQ(app->EndOpenFile(VKE_NOT_DONE), VKE_OK);
    EXPECT_EQ(view->pages.size(), 2u);
    EXPECT_EQ(answer.Count(), 5) << "quiet";
}

TEST_F(OpnTest, TheCommandLineOpensItsFilesAndSaysWhichOneCannotBeRead)
{
    const std::string a = dir / "a.bmp", b = dir / "b.bmp", bad = dir / "壊れ.jpg", opi = dir / "open.csv";
    MakeBmp(a, 8, 8, kRed, kBlue);
    MakeBmp(b, 8, 8, kRed, kBlue);
    ASSERT_TRUE(VktWriteFile(bad, "text"));
    ASSERT_TRUE(VktWriteFile(opi, std::string(VkaSubOpi::GetHeader())));
    std::string missing = dir / "missing.bmp", folder = dir.Path();
    std::vector<std::string> args = {"Pictavo.exe", "-x", "/LC", "-i", missing, folder, a, b, bad};
    VktArgs argv(args);

    // "-i" alone makes the first named file open information (a bitmap: a malformed header,
    // which its read names once).
    VktMsgBox answer({IDOK, IDOK});
    EXPECT_EQ(app->ParseCommandLine(argv.Count(), argv.Get()), VKE_ERR_MSGFILE);
    EXPECT_EQ(view->opi, Full(a) + " 0 0");
    ASSERT_EQ(view->pages.size(), 1u);
    EXPECT_EQ(std::string(view->pages[0]->GetPathName()), Full(b));
    EXPECT_EQ(view->cur, 0);
    ASSERT_EQ(answer.Count(), 2);
    EXPECT_EQ(answer.Seen()[0].text, "正しく読み込めなかった行があります。\n\n" + Full(a));
    EXPECT_EQ(answer.Seen()[1].text, "ファイルを開けませんでした。\n\n" + Full(bad));
    EXPECT_EQ(Traced("ParseCommandLine"), 0);

    view->CloseAll();
    args = {"Pictavo.exe", "/ikl", opi, a, b};
    VktArgs again(args);
    EXPECT_EQ(app->ParseCommandLine(again.Count(), again.Get()), VKE_OK);
    EXPECT_EQ(view->opi, Full(opi) + " 1 1");
    EXPECT_EQ(view->pages.size(), 2u);
    EXPECT_EQ(app->ParseCommandLine(1, again.Get()), VKE_OK);
    EXPECT_EQ(app->ParseCommandLine(2, nullptr), VKE_ERR_ARG);
    EXPECT_EQ(answer.Count(), 2);
}

// A name without a code-page-932 form never stands for its look-alike (the system's conversion
// makes "ü.bmp" "u.bmp"): from the command line, a drop, a pasted file list or a folder, it
// is named once, marked, and nothing opens in its place; so are a path over 259 bytes and a
// device name. Every file of a folder that cannot be opened is named too. A batch names them
// after its end, one box per kind (the gate's reasons in one).
TEST_F(OpnTest, NamesTheGateRefusesAreNamedAndNeverOpenAnother)
{
    const std::string u = dir / "u.bmp", bad = dir / "壊れ.bmp";
    const std::wstring uu = VktWide(dir.Path()) + L"\\\u00fc.bmp", kr = VktWide(dir.Path()) + L"\\\ud55c.bmp";
    MakeBmp(u, 8, 8, kRed, kRed);
    MakeBmpFile(uu, 8, 8, kBlue, kBlue);
    MakeBmpFile(kr, 8, 8, kBlue, kBlue);
    ASSERT_TRUE(VktWriteFile(bad, "no image"));
    // A folder whose path fits, holding a file whose path does not.
    const std::string deep = dir / std::string(VKE_PATH_MAX - dir.Path().size() - 14, 'd');
    const std::string fits = deep + "\\c.bmp", over = deep + "\\" + std::string(20, 'o') + ".bmp";
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    MakeBmp(fits, 8, 8, kRed, kBlue);
    ASSERT_TRUE(VktWriteFile(L"\\\\?\\" + VktWide(over), "BM"));
    auto said = [](int id, const std::string& paths) {
        CString text;
        text.Format(theCmnSub.GetMsgStr(id), paths.c_str());
        return std::string(text);
    };
    const std::string markU = dir / "［u］.bmp", markK = dir / "［?］.bmp";

    // The command line: all named in one box, nothing opened in their place.
    VktArgs argv(std::vector<std::wstring>{L"Pictavo.exe", uu, kr, L"con.bmp", VktWide(over)});
    VktMsgBox answer({IDOK, IDOK, IDOK, IDOK});
    EXPECT_EQ(app->ParseCommandLine(argv.Count(), argv.Get()), VKE_NOT_DONE);
    EXPECT_EQ(view->pages.size(), 0u);
    std::vector<std::string> texts;
    for (const auto& box : answer.Seen()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{said(IDS_CMN_NAM_NOT_SJIS, markU + "\n" + markK) + "\n\n" +
                                               said(IDS_CMN_NAM_LONG, over) + "\n\n" + said(IDS_CMN_NAM_DEVICE, "con.bmp")}));

    // A drop and a pasted list with u.bmp among them: u.bmp alone opens.
    int count = -1;
    VktMsgBox dropped({IDOK, IDOK});
    EXPECT_EQ(app->OpenDropFiles(static_cast<HDROP>(VktDropList(std::vector<std::wstring>{uu, VktWide(u)})), 0, 0, 0, &count),
              VKE_NOT_DONE);
    ASSERT_EQ(view->pages.size(), 1u);
    EXPECT_EQ(std::string(view->pages[0]->GetPathName()), Full(u));
    view->CloseAll();
    ASSERT_TRUE(PutDropList(main->m_hWnd, std::vector<std::wstring>{kr, VktWide(u)}));
    EXPECT_EQ(app->PasteDropFiles(main->m_hWnd, 1, 0, &count), VKE_NOT_DONE);
    ASSERT_EQ(view->pages.size(), 1u);
    EXPECT_EQ(std::string(view->pages[0]->GetPathName()), Full(u));
    ASSERT_EQ(dropped.Count(), 2);
    EXPECT_EQ(dropped.Seen()[0].text, said(IDS_CMN_NAM_NOT_SJIS, markU));
    EXPECT_EQ(dropped.Seen()[1].text, said(IDS_CMN_NAM_NOT_SJIS, markK));
    view->CloseAll();

    // The folder (Ctrl+D, "選択ディレクトリを開く"): u.bmp once; the two named in one box, in
    // the folder's order, and the file that holds no image in another.
    theAppInf.sopShi.bOpnSubDir = 0;
    const std::string inFolder = Full(dir.Path());
    VktMsgBox folder({IDOK, IDOK, IDOK});
    EXPECT_EQ(OpenInBracket(dir.Path()), VKE_NOT_DONE);
    ASSERT_EQ(view->pages.size(), 1u);
    EXPECT_EQ(std::string(view->pages[0]->GetPathName()), Full(u));
    texts.clear();
    for (const auto& box : folder.Seen()) texts.push_back(box.text);
    std::sort(texts.begin(), texts.end());
    const std::string inU = inFolder + "\\［u］.bmp", inK = inFolder + "\\［?］.bmp";
    std::vector<std::string> expected = {MsgCannotOpenText(Full(bad))};
    expected.push_back(texts.size() == 2 && texts[0].find(inU) < texts[0].find(inK) ? said(IDS_CMN_NAM_NOT_SJIS, inU + "\n" + inK)
                                                                                  : said(IDS_CMN_NAM_NOT_SJIS, inK + "\n" + inU));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    view->CloseAll();

    // A folder whose file's path passes 259 bytes: the rest opens, that file is named as too long.
    VktMsgBox longer({IDOK});
    EXPECT_EQ(OpenInBracket(deep), VKE_NOT_DONE);
    ASSERT_EQ(view->pages.size(), 1u);
    EXPECT_EQ(std::string(view->pages[0]->GetPathName()), Full(fits));
    ASSERT_EQ(longer.Count(), 1);
    EXPECT_EQ(longer.Seen()[0].text, said(IDS_CMN_NAM_LONG, Full(deep) + over.substr(deep.size())));
    EXPECT_EQ(Traced("ParseCommandLine") + Traced("OpenFile") + Traced("OpenDropFiles") + Traced("PasteDropFiles"), 0);
}

// A command line of many good files and many bad ones opens every good one and names the bad
// ones after the batch, one box per kind: the first 30 names of a kind, then how many more.
TEST_F(OpnTest, TheCommandLineNamesItsBadFilesInOneBoxPerKind)
{
    std::vector<std::string> args = {"Pictavo.exe"}, bad;
    for (int i = 0; i < 40; ++i) {
        args.push_back(dir / ("g" + std::to_string(i) + ".bmp"));
        MakeBmp(args.back(), 8, 8, kRed, kBlue);
        if (i % 2) continue;
        bad.push_back(Full(dir / ("t" + std::to_string(i) + ".txt")));
        ASSERT_TRUE(VktWriteFile(bad.back(), "text"));
        args.push_back(bad.back());
    }
    for (int i = 0; i < 12; ++i) {
        bad.push_back(Full(dir / ("u" + std::to_string(i) + ".jpg")));
        ASSERT_TRUE(VktWriteFile(bad.back(), "no jpeg"));
        args.push_back(bad.back());
    }
    args.insert(args.begin() + 1, "con.bmp");
    args.push_back("lpt1.png");
    VktArgs argv(args);
    VktMsgBox answer({IDOK, IDOK, IDOK});
    EXPECT_EQ(app->ParseCommandLine(argv.Count(), argv.Get()), VKE_NOT_DONE);
    EXPECT_EQ(view->pages.size(), 40u);
    ASSERT_EQ(answer.Count(), 2);
    std::string names;
    for (size_t i = 0; i < 30; ++i) names += (i ? "\n" : "") + bad[i];
    CString more;
    more.Format(theCmnSub.GetMsgStr(IDS_VKA_MORE_NAMES), 2);
    EXPECT_EQ(answer.Seen()[0].text, "Windows の装置名 (CON, PRN, AUX, NUL, COM1-9, LPT1-9) はファイル名に使えません。\n\ncon.bmp\nlpt1.png");
    EXPECT_EQ(answer.Seen()[1].text, MsgCannotOpenText(names + "\n" + std::string(more)));
    EXPECT_EQ(std::string(more), "ほか 2 件");
}

TEST_F(OpnTest, PastedFileListsAndImagesBecomePages)
{
    const std::string a = dir / "a.bmp", b = dir / "b.bmp";
    MakeBmp(a, 8, 8, kRed, kBlue);
    MakeBmp(b, 16, 8, kRed, kBlue);
    ASSERT_TRUE(PutDropList(main->m_hWnd, std::vector<std::string>{a, b}));
    int count = -1;
    EXPECT_EQ(app->PasteDropFiles(main->m_hWnd, 1, 0, &count), VKE_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(view->pages.size(), 2u);
    EXPECT_EQ(view->pages[1]->GetPastedFlag(), 1);

    // While a bracket is open nothing more is opened.
    EXPECT_EQ(app->BeginOpenFile(), VKE_OK);
    EXPECT_EQ(app->PasteDropFiles(main->m_hWnd, 1, 0, &count), VKE_NOT_DONE);
    EXPECT_EQ(app->PasteDIB(main->m_hWnd), VKE_NOT_DONE);
    EXPECT_EQ(app->EndOpenFile(VKE_OK), VKE_OK);
    EXPECT_EQ(view->pages.size(), 2u);

    // A damaged image on the clipboard (a header promising more rows than it holds): said, and
    // neither a page nor a new-page number is used for it.
    {
        BITMAPINFOHEADER head = {sizeof(BITMAPINFOHEADER), 16, 16, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(head) + 10);
        memcpy(GlobalLock(block), &head, sizeof(head));
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(main->m_hWnd));
        EmptyClipboard();
        SetClipboardData(CF_DIB, block);
        CloseClipboard();
        VktMsgBox damaged({IDOK});
        EXPECT_EQ(app->PasteDIB(main->m_hWnd), VKE_NOT_DONE);
        EXPECT_EQ(damaged.Count(), 1);
        EXPECT_EQ(view->pages.size(), 2u);
    }

    // An image on the clipboard: a new page "新規_1", pasted and modified.
    HBITMAP image = nullptr;
    int type = 0;
    float xRes = 0, yRes = 0;
    int known = 0;
    ASSERT_EQ(theCmnImg.OpenImage(b.c_str(), &image, &type, &xRes, &yRes, &known), VKE_OK);
    ASSERT_EQ(theCmnImg.CopyDIBToClb(main->m_hWnd, image), VKE_OK);
    theCmnImg.CloseImage(&image);
    EXPECT_EQ(app->PasteDIB(main->m_hWnd), VKE_OK);
    ASSERT_EQ(view->pages.size(), 3u);
    DlgImg* page = view->pages[2];
    EXPECT_EQ(std::string(page->GetTitle()), "新規_1");
    EXPECT_EQ(page->GetIci()->pthImg.iWidth, 16);
    EXPECT_EQ(page->GetPastedFlag(), 1);
    EXPECT_EQ(page->GetModifiedFlag(), 1);

    // Nothing on the clipboard: no empty page stays, the bracket says why.
    OpenClipboard(main->m_hWnd);
    EmptyClipboard();
    CloseClipboard();
    VktMsgBox answer({IDOK});
    EXPECT_EQ(app->PasteDIB(main->m_hWnd), VKE_ERR_NOT_FOUND);
    EXPECT_EQ(view->pages.size(), 3u);
    EXPECT_EQ(answer.Count(), 1);
}
