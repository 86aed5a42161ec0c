// The keyboard with a floating bar holding it (real keys through xdotool): the frame's menu
// opens from a control in the floating frame as from a docked one (Alt+letter, Alt alone then
// a letter, F10 then a letter) and the control keeps the focus after; a modal dialog of the
// frame gives the focus back to that control; a menu of the frame opened by a click, the
// floating frame active, leaves the floating frame in front of the frame.
#include "TestMfcFrameApp.h"
#include <stdio.h>

namespace {

// What the frame heard while one menu loop ran, and what stood when it was closed.
struct MenuSeen {
    int entered = 0;       // WM_ENTERMENULOOP of the frame
    int popups = 0;        // popups of its menu bar opened
    bool floatAbove = false; // the floating frame lay above the frame then
    bool floatShown = false; // and showed on the screen: not the pane's white at its middle
};
MenuSeen s_seen;
HWND s_hFrame = nullptr, s_hFloat = nullptr;
HHOOK s_hook = nullptr;

// The window lies above the other one among the top-level windows.
bool Above(HWND hWnd, HWND hOther)
{
    for (HWND prev = ::GetWindow(hOther, GW_HWNDPREV); prev; prev = ::GetWindow(prev, GW_HWNDPREV))
        if (prev == hWnd) return true;
    return false;
}

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    s_seen.floatAbove = Above(s_hFloat, s_hFrame);
    RECT rect;
    ::GetWindowRect(s_hFloat, &rect);
    HDC screen = ::GetDC(nullptr);
    COLORREF seen = ::GetPixel(screen, (rect.left + rect.right) / 2, rect.bottom - 8);
    ::ReleaseDC(nullptr, screen);
    s_seen.floatShown = seen != ::GetSysColor(COLOR_WINDOW);
    Screenshot("menu-over-floating");
    ::EndMenu();
}

LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->message == WM_ENTERMENULOOP && !cwp->wParam) {
        if (cwp->hwnd == s_hFrame) ++s_seen.entered;
        ::SetTimer(nullptr, 0, 500, &CloseMenu); // a moment for the popup, then any menu closes
    }
    if (code == HC_ACTION && cwp->hwnd == s_hFrame && cwp->message == WM_INITMENUPOPUP && !HIWORD(cwp->lParam))
        ++s_seen.popups;
    return ::CallNextHookEx(s_hook, code, wParam, lParam);
}

// Handles messages for so long (timers included).
void PumpFor(DWORD ms)
{
    for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < ms;) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
}

} // namespace

class FrameKeysTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        CRect client;
        frame->GetClientRect(&client);
        frame->ClientToScreen(&client);
        frame->FloatControlBar(&frame->m_wndBar1, CPoint(client.left + 200, client.top + 100));
        CFrameWnd* floating = frame->m_wndBar1.GetDockingFrame();
        ASSERT_NE(floating, nullptr);
        s_hFrame = hFrame;
        s_hFloat = floating->m_hWnd;
        s_seen = MenuSeen();
        s_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &Watch, nullptr, ::GetCurrentThreadId());
        ASSERT_NE(s_hook, nullptr);
        PumpFor(300);
    }
    void TearDown() override
    {
        if (s_hook) ::UnhookWindowsHookEx(s_hook);
        s_hook = nullptr;
        FrameTest::TearDown();
    }
    // A click in the floating bar's first edit: it has the focus, its floating frame is active.
    HWND ClickEdit()
    {
        HWND edit = frame->m_wndBar1.m_edit.m_hWnd;
        CRect rect;
        ::GetWindowRect(edit, &rect);
        char args[64];
        snprintf(args, sizeof(args), "mousemove %ld %ld click 1", rect.left + 6, rect.top + rect.Height() / 2);
        Xdotool(args);
        PumpFor(200);
        return edit;
    }
    // The frame went into its menu once, one popup showed, and the floating frame stayed in front,
    // on the screen too.
    static void ExpectMenuOverTheFloat()
    {
        EXPECT_EQ(s_seen.entered, 1);
        EXPECT_EQ(s_seen.popups, 1);
        EXPECT_TRUE(s_seen.floatAbove);
        EXPECT_TRUE(s_seen.floatShown);
    }
};

// Each road of the keyboard into the menu bar, from the floating edit.
TEST_F(FrameKeysTest, MenuKeysInAFloatingBarOpenTheFramesMenu)
{
    const char* const roads[] = {"key alt+f", "key alt sleep 0.2 key f", "key F10 sleep 0.2 key f"};
    for (const char* keys : roads) {
        SCOPED_TRACE(keys);
        HWND edit = ClickEdit();
        ASSERT_EQ(::GetFocus(), edit);
        ASSERT_EQ(::GetActiveWindow(), s_hFloat);
        s_seen = MenuSeen();
        Xdotool(keys);
        PumpFor(800);
        ExpectMenuOverTheFloat();
        EXPECT_EQ(::GetFocus(), edit); // back where it was, as docked
    }
}

// A click on the frame's menu bar while the floating frame is active: it stays in front.
TEST_F(FrameKeysTest, AMenuOfTheFrameLeavesTheFloatingFrameInFront)
{
    ClickEdit();
    ASSERT_EQ(::GetActiveWindow(), s_hFloat);
    CRect item;
    ASSERT_TRUE(::GetMenuItemRect(hFrame, ::GetMenu(hFrame), 0, &item));
    char args[64];
    snprintf(args, sizeof(args), "mousemove %ld %ld click 1", item.left + 8, item.top + item.Height() / 2);
    Xdotool(args);
    PumpFor(800);
    ExpectMenuOverTheFloat();
    EXPECT_TRUE(Above(s_hFloat, hFrame));
}

// A modal dialog of the frame (a message box, as an open dialog is) ended: the floating
// edit has the keyboard again, in the active floating frame.
TEST_F(FrameKeysTest, AfterAModalDialogTheFloatingControlHasTheKeyboardAgain)
{
    HWND edit = ClickEdit();
    ASSERT_EQ(::GetFocus(), edit);
    WhenDialogShows([](HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    ::MessageBoxA(hFrame, "確認", "枠テスト", MB_OKCANCEL);
    PumpFor(300);
    EXPECT_EQ(::GetFocus(), edit);
    EXPECT_EQ(::GetActiveWindow(), s_hFloat);
    EXPECT_TRUE(Above(s_hFloat, hFrame));
}
