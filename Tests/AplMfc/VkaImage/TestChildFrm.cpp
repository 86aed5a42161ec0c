// The main frame as the program makes it: its bars and panels, the error report, the focus and
// message requests, sizing and activation, the reports of the tree and the list, the exit order
// with the saved state, and the application's panel commands.
#include "TestChildFrm.h"
#include "ChildViw.h"
#include "CmnVar.h"
#include "CmnImg.h"
#include "CmnWin.h"
#include "DlgSetOpt.h"
#include "HalcorRes.h"
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

// An edit that, given the focus, asks the frame for it again.
HWND g_asker;
WNDPROC g_askerProc;
int g_asked;
LRESULT CALLBACK AskAgain(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETFOCUS) {
        ++g_asked;
        PostMessageA(GetAncestor(wnd, GA_ROOT), CmnWmSetFcs, reinterpret_cast<WPARAM>(g_asker), 0);
    }
    return CallWindowProcA(g_askerProc, wnd, msg, wParam, lParam);
}

// The access letters of a menu and of each of its sub-menus, each menu's apart: "" when every
// letter is its menu's own, else the items that share one.
std::string SharedLetters(HMENU menu, const std::string& path)
{
    std::map<char, std::string> seen;
    std::string shared;
    for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        // The letter after a lone "&" (Shift-JIS trail bytes are no "&").
        for (const char* c = text; *c; c = CharNextExA(932, c, 0)) {
            if (c[0] != '&' || !c[1] || c[1] == '&') continue;
            const char key = static_cast<char>(toupper(static_cast<unsigned char>(c[1])));
            if (seen.count(key)) shared += path + ": \"" + seen[key] + "\" and \"" + text + "\"\n";
            else seen[key] = text;
            break;
        }
        if (HMENU sub = GetSubMenu(menu, i)) shared += SharedLetters(sub, path + " > " + text);
    }
    return shared;
}

BOOL CALLBACK CheckMenu(HMODULE module, LPCSTR, LPSTR name, LONG_PTR shared)
{
    HMENU menu = LoadMenuA(module, name);
    if (!menu) return TRUE;
    *reinterpret_cast<std::string*>(shared) += SharedLetters(menu, "menu " + std::to_string(reinterpret_cast<UINT_PTR>(name)));
    DestroyMenu(menu);
    return TRUE;
}

} // namespace

// Pressed in an open menu, an access letter runs its item at once: no two items of a menu share
// one, in the menu bar, the context menus and every sub-menu.
TEST(Menus, EachItemHasItsOwnAccessLetter)
{
    std::string shared;
    ASSERT_TRUE(EnumResourceNamesA(GetModuleHandleA(nullptr), RT_MENU, CheckMenu, reinterpret_cast<LONG_PTR>(&shared)));
    EXPECT_EQ(shared, "");
}

void FrmTest::SetUp()
{
    Clean();
    Put("bOpnSmpImg", "0");
    app = new TestHalcor;
}

void FrmTest::TearDown()
{
    // The error report a test left is written (and forgotten) before the frame goes.
    VktPump();
    if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    app->HalcorApp::ExitInstance();
    delete app;
    app = nullptr;
    VktPump();
    Clean();
}

void FrmTest::Run()
{
    ASSERT_TRUE(app->InitInstance());
    main = DYNAMIC_DOWNCAST(ChildFrm, app->m_pMainWnd);
    ASSERT_NE(main, nullptr);
    for (DWORD start = GetTickCount(); !app->IsStarted() && GetTickCount() - start < 20000;) VktPump(10);
    ASSERT_TRUE(app->IsStarted());
    // The first idle moment's steps (the options dialog).
    app->RunAfterStart();
    main->SetActiveWindow();
    VktPump();
}

DWORD FrmTest::SettledGdiObjects()
{
    VktPumpUntil([&] { return !main->GetPnlLscFil().IsFilling(); });
    DWORD last = VktGdiObjects();
    for (int same = 0, i = 0; same < 3 && i < 100; ++i) {
        VktPump(100);
        const DWORD now = VktGdiObjects();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

int FrmTest::Update(UINT id, int* checked)
{
    Probe probe;
    probe.m_nID = id;
    probe.DoUpdate(main, FALSE);
    if (checked) *checked = probe.checked;
    return probe.enabled;
}

void FrmTest::Command(UINT id)
{
    main->SendMessage(WM_COMMAND, id);
    VktPump();
}

HWND FrmTest::EditIn(CWnd* panel)
{
    return CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 30, 60, 20, panel->m_hWnd,
                           reinterpret_cast<HMENU>(2001), nullptr, nullptr);
}

CRect FrmTest::Place(CWnd& bar)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    main->ScreenToClient(&rect);
    return rect;
}

void FrmTest::SendWhileHeld(const std::function<void()>& busy, UINT message, WPARAM wParam)
{
    HANDLE held = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HWND wnd = main->m_hWnd;
    std::thread other([&] {
        theCmnImg.LockCache(0);
        ::SetEvent(held);
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutA(wnd, message, wParam, 0, SMTO_NORMAL, 10000, &answer);
        theCmnImg.UnlockCache(0);
    });
    ::WaitForSingleObject(held, INFINITE);
    busy();
    other.join();
    ::CloseHandle(held);
}

TEST_F(FrmTest, TheFrameHasItsBarsAndPanelsInTheTables)
{
    Run();
    EXPECT_TRUE(main->IsInit());
    CControlBar* bars[] = {&main->GetToolBar(), &main->GetStatusBar(), &main->GetPnlTrcFld(), &main->GetPnlLscFil(),
                           &main->GetPnlPrv(), &main->GetPnlFilCmd(), &main->GetPnlOpr()};
    ASSERT_EQ(theCmnWin.GetBarCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(theCmnWin.GetBar(i), bars[i]) << i;
    EXPECT_EQ(app->GetPanel(VkaPnlOpr), &main->GetPnlOpr());
    EXPECT_EQ(main->GetToolBar().GetDlgCtrlID(), 0xE800);
    EXPECT_EQ(main->GetStatusBar().GetDlgCtrlID(), 0xE801);
    EXPECT_EQ(main->GetStatusBar().GetItemID(1), static_cast<UINT>(ID_INDICATOR_PAGE));
    UINT id = 0, style = 0;
    int width = 0;
    ASSERT_EQ(theCmnWin.GetStatusBarPniById(ID_INDICATOR_PAGE, &id, &style, &width), 0);
    int cx = 0, cy = 0;
    VkeDrwGetCharSize(theCmnAppInf.pDrw, main->GetStatusBar().m_hWnd, &cx, &cy);
    EXPECT_EQ(width, 120 * cx);
    // The default list: 39 entries, 32 buttons; the preview goes to a tab by default.
    EXPECT_EQ(main->GetToolBar().GetCount(), 39);
    EXPECT_EQ(main->GetToolBar().GetItemID(0), static_cast<UINT>(ID_FILE_OPEN));
    EXPECT_FALSE(Visible(main->GetPnlPrv()));
    EXPECT_TRUE(Visible(main->GetPnlTrcFld()));
    EXPECT_TRUE(main->GetPnlOpr().m_pDockBar && main->GetPnlOpr().m_pDockBar->GetDlgCtrlID() == AFX_IDW_DOCKBAR_RIGHT);
    char title[64] = {};
    main->GetWindowText(title, sizeof(title));
    EXPECT_STREQ(title, "Pictavo");
    EXPECT_STREQ(ChildFrm::GetPendingReport(), "");
}

TEST_F(FrmTest, ASecondReportBeforeTheLogKeepsTheFirst)
{
    Run();
    main->SendMessage(VkeWmTraceError, reinterpret_cast<WPARAM>("First"), -9);
    main->SendMessage(VkeWmTraceError, reinterpret_cast<WPARAM>("Second"), -1);
    std::string report = ChildFrm::GetPendingReport();
    char text[VKE_MSG_SIZE] = {};
    VkeSubGetErrMsg(theCmnAppInf.pSub, -9, text);
    EXPECT_EQ(report, "エラーが起こりました。\n\n関数名 = [First]\n\nエラーメッセージ = [" + std::string(text) +
                          "]\n\n戻り値 = [-9]");
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, main->m_hWnd, CmnWmLogError, CmnWmLogError, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, main->m_hWnd, CmnWmLogError, CmnWmLogError, PM_NOREMOVE)) << "one write";
    main->SendMessage(CmnWmLogError);
    EXPECT_STREQ(ChildFrm::GetPendingReport(), "");
    main->SendMessage(VkeWmTraceError, reinterpret_cast<WPARAM>("Third"), -1);
    EXPECT_NE(std::string(ChildFrm::GetPendingReport()).find("[Third]"), std::string::npos);
    VktPump();
    EXPECT_STREQ(ChildFrm::GetPendingReport(), "");
}

TEST_F(FrmTest, FocusRequestsAndAMessageThatDropsTheQueuedOnes)
{
    Run();
    HWND a = EditIn(&main->GetPnlOpr());
    HWND b = EditIn(&main->GetPnlFilCmd());
    EXPECT_EQ(main->SendMessage(CmnWmSetFcs, reinterpret_cast<WPARAM>(a)), 1);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(main->SendMessage(CmnWmSetFcs), 0);
    HWND gone = EditIn(&main->GetPnlOpr());
    DestroyWindow(gone);
    EXPECT_EQ(main->SendMessage(CmnWmSetFcs, reinterpret_cast<WPARAM>(gone)), 0);

    // A focus request queued as the message closes (the edit that gets the focus back asks for
    // it again) loses to the message's own window.
    SetFocus(a);
    g_asker = a;
    g_askerProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AskAgain)));
    VktMsgBox answer({IDOK});
    EXPECT_EQ(main->SendMessage(CmnWmMsgFcs, reinterpret_cast<WPARAM>(b), IDS_VKA_NOT_FOUND), 1);
    ASSERT_EQ(answer.Count(), 1);
    EXPECT_GT(g_asked, 0);
    VktPump();
    EXPECT_EQ(GetFocus(), b);
    SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_askerProc));
}

TEST_F(FrmTest, SizingStopsAt300And300)
{
    Run();
    RECT rect = {10, 20, 210, 120};
    main->SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 300);
    EXPECT_EQ(rect.left, 10);
    RECT big = {0, 0, 500, 400};
    main->SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&big));
    EXPECT_EQ(big.right, 500);
    EXPECT_EQ(big.bottom, 400);
}

// What a frame grown to rect shows once its messages are handled, against what it shows when
// every window is painted again: the pixels that differ, and where.
static int StaleAfterGrowing(CWnd* frame, const std::function<void()>& grow, RECT* where)
{
    grow();
    VktPump(300);
    CRect client;
    frame->GetClientRect(&client);
    VktDib grown(client.Width(), client.Height()), painted(client.Width(), client.Height());
    HDC dc = ::GetDC(frame->m_hWnd);
    ::BitBlt(grown.Dc(), 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    VktPump(300);
    ::BitBlt(painted.Dc(), 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    ::ReleaseDC(frame->m_hWnd, dc);
    int stale = 0;
    SetRectEmpty(where);
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x) {
            if (grown.At(x, y) == painted.At(x, y)) continue;
            RECT pixel = {x, y, x + 1, y + 1};
            UnionRect(where, where, &pixel);
            ++stale;
        }
    return stale;
}

TEST_F(FrmTest, AGrownFrameShowsWhatARepaintOfEveryWindowShows)
{
    Run();
    main->ShowWindow(SW_RESTORE);
    main->SetWindowPos(static_cast<const CWnd*>(nullptr), 20, 20, 700, 500, SWP_NOZORDER);
    VktPump(300);
    RECT where;
    // A border drag that makes it wider and higher, then a maximise.
    auto drag = [this] { main->SetWindowPos(static_cast<const CWnd*>(nullptr), 20, 20, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE); };
    EXPECT_EQ(StaleAfterGrowing(main, drag, &where), 0)
        << where.left << "," << where.top << " - " << where.right << "," << where.bottom;
    auto maximise = [this] { main->ShowWindow(SW_MAXIMIZE); };
    EXPECT_EQ(StaleAfterGrowing(main, maximise, &where), 0)
        << where.left << "," << where.top << " - " << where.right << "," << where.bottom;
}

TEST_F(FrmTest, TheFocusComesBackToThePanelControlAfterAnotherWindow)
{
    Run();
    HWND edit = EditIn(&main->GetPnlOpr());
    SetFocus(edit);
    ASSERT_EQ(GetFocus(), edit);
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    other.SetActiveWindow();
    VktPump();
    EXPECT_NE(GetFocus(), edit);
    main->SetActiveWindow();
    VktPump();
    EXPECT_EQ(GetFocus(), edit);
    other.DestroyWindow();
}

// The modeless options dialog stays reachable: shown, but with the frame brought over it (a page
// another program's copy opened), its command brings it to the front with the keyboard.
TEST_F(FrmTest, TheOptionsCommandBringsItsDialogBackOverTheFrame)
{
    Run();
    Command(ID_VKA_OPTIONS);
    VktPump();
    DlgSetOpt* dlg = app->GetSetOptDlg();
    ASSERT_TRUE(dlg && dlg->IsWindowVisible());
    ::SetWindowPos(main->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    main->SetForegroundWindow();
    VktPump();
    ASSERT_EQ(::GetActiveWindow(), main->m_hWnd);
    Command(ID_VKA_OPTIONS);
    VktPump();
    EXPECT_EQ(::GetActiveWindow(), dlg->m_hWnd);
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(focus && (focus == dlg->m_hWnd || ::IsChild(dlg->m_hWnd, focus)));
    bool above = false;
    for (HWND w = ::GetWindow(dlg->m_hWnd, GW_HWNDNEXT); w && !above; w = ::GetWindow(w, GW_HWNDNEXT)) above = w == main->m_hWnd;
    EXPECT_TRUE(above) << "the frame stays over it";
    dlg->SendMessage(WM_COMMAND, IDCANCEL);
}

TEST_F(FrmTest, ReportsOfStrangersAndMissingArgumentsAreAnsweredAndIgnored)
{
    Run();
    CmnVarItmIdl sel = {};
    HWND stranger = main->GetPnlOpr().m_hWnd;
    const char folder[] = "C:\\";
    struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT expected;
    } cases[] = {
        {CmnWmChgSel, reinterpret_cast<WPARAM>(stranger), reinterpret_cast<LPARAM>(&sel), 1},
        {CmnWmChgSel, 0, reinterpret_cast<LPARAM>(&sel), 0},
        {CmnWmChgSel, reinterpret_cast<WPARAM>(stranger), 0, 0},
        {CmnWmOpnDir, reinterpret_cast<WPARAM>(stranger), reinterpret_cast<LPARAM>(folder), 1},
        {CmnWmOpnDir, reinterpret_cast<WPARAM>(stranger), 0, 0},
        {CmnWmReqOpnDir, reinterpret_cast<WPARAM>(stranger), reinterpret_cast<LPARAM>(folder), 1},
        {CmnWmReqOpnImg, reinterpret_cast<WPARAM>(stranger), 0, 1},
        {CmnWmSelImg, reinterpret_cast<WPARAM>(stranger), reinterpret_cast<LPARAM>(folder), 1},
        {CmnWmActImg, reinterpret_cast<WPARAM>(stranger), 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(main->SendMessage(c.message, c.wParam, c.lParam), c.expected) << std::hex << c.message;
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, main->m_hWnd, WM_COMMAND, WM_COMMAND, PM_NOREMOVE)) << "no focus move posted";
    EXPECT_STREQ(ChildFrm::GetPendingReport(), "");
}

TEST_F(FrmTest, ACloseDuringAPumpingWaitComesBackAfterIt)
{
    Run();
    app->m_bPumping = 1; // as inside a wait that handles a message
    main->SendMessage(WM_CLOSE);
    ASSERT_TRUE(IsWindow(main->m_hWnd)) << "refused";
    // The frame's own queue; what the file list's workers post to the list meanwhile is handled.
    auto next = [&](MSG* msg, UINT remove) {
        while (PeekMessageA(msg, main->m_hWnd, 0, 0, PM_NOREMOVE)) {
            if (msg->hwnd == main->m_hWnd)
                return remove == PM_NOREMOVE || PeekMessageA(msg, main->m_hWnd, msg->message, msg->message, PM_REMOVE);
            PeekMessageA(msg, msg->hwnd, msg->message, msg->message, PM_REMOVE);
            DispatchMessageA(msg);
        }
        return false;
    };
    MSG msg;
    ASSERT_TRUE(next(&msg, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(CmnWmBusyClose));
    ASSERT_TRUE(next(&msg, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CLOSE));
    app->m_bPumping = 0;
    HWND wnd = main->m_hWnd;
    VktPump();
    EXPECT_FALSE(IsWindow(wnd)) << "the close came again and went through";
    EXPECT_EQ(theCmnAppInf.pMainFrame, nullptr);
}

// Another thread holds the image service and sends the close while this thread waits for it (as
// a page's drawing pass does): the frame and its pages stay until the wait is over.
TEST_F(FrmTest, ACloseSentWhileAnImageOperationWaitsComesBackAfterIt)
{
    Run();
    const HWND wnd = main->m_hWnd;
    bool stayed = false;
    SendWhileHeld(
        [&] {
            theCmnImg.LockCache(0);
            stayed = IsWindow(wnd) && theCmnAppInf.pMainFrame != nullptr;
            theCmnImg.UnlockCache(0);
        },
        WM_CLOSE, 0);
    EXPECT_TRUE(stayed) << "refused inside the wait";
    VktPump();
    EXPECT_FALSE(IsWindow(wnd)) << "the close came again and went through";
}

TEST_F(FrmTest, TheSavedStateKeepsTheRestoredRectangleAndTheBars)
{
    Put("strBriTlb_1", "0100000040E10000", "Common Information");
    Put("iCntHexStr", "1", "Common Information");
    Run();
    EXPECT_EQ(main->GetToolBar().GetCount(), 39) << "a short layout gives the default list";
    main->MoveWindow(40, 30, 700, 500);
    CRect normal;
    main->GetWindowRect(&normal);
    main->ShowWindow(SW_MINIMIZE);
    SIZE list = {180, 240};
    main->GetPnlLscFil().SetBri(&list);
    ASSERT_EQ(main->SaveState(), 0);
    EXPECT_EQ(theAppInf.sizBriDlb[VkaPnlLscFil].cx, 180);
    EXPECT_EQ(theAppInf.sizBriDlb[VkaPnlLscFil].cy, 240);
    EXPECT_EQ(CRect(theCmnAppInf.rctWindow), normal) << "minimised: its restored rectangle";
    EXPECT_EQ(theCmnAppInf.pMainFrame, nullptr);
    Bri bri = {};
    ASSERT_EQ(VkeSubGetHexStr(theCmnAppInf.pSub, theCmnAppInf.strBriTlb, reinterpret_cast<BYTE*>(&bri), sizeof(bri)), 0);
    EXPECT_EQ(bri.iCount, 39);
    EXPECT_EQ(bri.iId[38], ID_VKA_OPTIONS);
    EXPECT_EQ(Get("Bars", "Application Bar Information"), "7");

    // A rectangle without width is not stored; the options dialog's neither.
    main->ShowWindow(SW_RESTORE);
    theCmnAppInf.pMainFrame = main;
    CWnd* options = app->m_pDlgSetOpt;
    options->ModifyStyle(WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | DS_MODALFRAME, 0);
    ::SetWindowPos(options->m_hWnd, nullptr, 5, 5, 0, 80, SWP_NOZORDER | SWP_FRAMECHANGED);
    CRect zero;
    options->GetWindowRect(&zero);
    ASSERT_EQ(zero.Width(), 0);
    theAppInf.rctDlgSetOpt = CRect(1, 2, 3, 4);
    ASSERT_EQ(main->SaveState(), 0);
    EXPECT_EQ(CRect(theAppInf.rctDlgSetOpt), CRect(1, 2, 3, 4));
}

TEST_F(FrmTest, DamagedSettingsGiveAUsableFrame)
{
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    const struct {
        const char* rect[4]; // left, top, right, bottom
        const char* layout;  // the tool bar's saved layout text
        const char* bars;    // the bar state's count
    } cases[] = {
        {{"5000", "4000", "5600", "4500"}, "ZZ", "abc"},     // off the screen; not hexadecimal; damaged
        {{"100", "100", "100", "500"}, "0100000040E1", "-3"}, // no width; short; damaged
        {{"-900", "-900", "-100", "-300"}, "", "7"},          // off the screen; none; bars missing
    };
    for (const auto& c : cases) {
        const char* keys[] = {"rctWindow_left", "rctWindow_top", "rctWindow_right", "rctWindow_bottom"};
        for (int i = 0; i < 4; ++i) Put(keys[i], c.rect[i], "Common Information");
        Put("strBriTlb_1", c.layout, "Common Information");
        Put("iCntHexStr", "1", "Common Information");
        Put("Bars", c.bars, "Application Bar Information");
        Run();
        CRect rect;
        main->GetWindowRect(&rect);
        EXPECT_TRUE(rect.Width() >= 300 && rect.Height() >= 300) << c.rect[0];
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= cx && rect.bottom <= cy) << c.rect[0];
        EXPECT_EQ(main->GetToolBar().GetCount(), 39) << c.layout;
        for (CControlBar* bar : {static_cast<CControlBar*>(&main->GetPnlTrcFld()), static_cast<CControlBar*>(&main->GetPnlOpr())})
            EXPECT_TRUE(bar->IsWindowVisible() && bar->m_pDockBar) << c.bars;
        TearDown();
        SetUp();
    }
}

// Each help entry whose file is missing names the file it looked for.
TEST_F(FrmTest, HelpWithoutItsFilesNamesTheFile)
{
    Run();
    VktMsgBox answer({IDOK, IDOK, IDOK});
    for (UINT id : {ID_VKA_HELP_HTM, ID_VKA_HELP_TXT, ID_VKA_HELP_KBM}) Command(id);
    VktPump(200);
    const std::string wrk = theCmnAppInf.amWrkDir;
    std::vector<std::string> texts;
    for (const auto& box : answer.Seen()) texts.push_back(box.text);
    const std::string missing = "ファイルが見つかりません。\n\n" + wrk;
    EXPECT_EQ(texts, (std::vector<std::string>{missing + "\\Hlp\\Htm\\Pictavo.html", missing + "\\Hlp\\Txt\\Pictavo.txt",
                                               missing + "\\Hlp\\Txt\\Pictavo_Kbm.txt"}));
    EXPECT_STREQ(ChildFrm::GetPendingReport(), "");
}
