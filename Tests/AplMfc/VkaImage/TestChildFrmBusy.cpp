// What comes while the program is busy, with real modal dialogs and batches standing: a check
// message over the convert-size or save dialog is that dialog's and leaves the main frame
// disabled; commands, closes, drops and other programs' copies that come meanwhile wait and run
// once the dialog or the batch is over, on the page then shown; a page changed behind its
// dialog by a road that does not wait is left alone.
#include "TestDlgImgEdt.h"
#include "CmnBusy.h"
#include "CmnDef.h"
#include "CmnRes.h"
#include "CmnSub.h"
#include "DlgSav.h"
#include "HalcorRes.h"
#include "VktDrop.h"
#include <dlgs.h>

namespace {

// The convert-size dialog's percent form with the value typed.
VktStep Percent(const char* percent)
{
    return [=](HWND box) {
        VktClick(box, IDC_CMN_RDO_1);
        TypeInto(::GetDlgItem(box, IDC_CMN_EDT_1), percent);
    };
}

// Files dropped on a window, as the shell drops them.
void Drop(HWND wnd, const std::vector<std::string>& paths)
{
    ::PostMessageA(wnd, WM_DROPFILES, reinterpret_cast<WPARAM>(VktDropList(paths)), 0);
}

// Notes every menu that opens on this thread and ends it: a menu's loop would hold the test.
class MenuWatch {
public:
    MenuWatch()
    {
        s_opened = 0;
        m_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
        m_timer = ::SetTimer(nullptr, 0, 50, End);
    }
    ~MenuWatch()
    {
        ::KillTimer(nullptr, m_timer);
        ::UnhookWindowsHookEx(m_hook);
    }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;
    int Opened() const { return s_opened; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ENTERMENULOOP) ++s_opened;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void CALLBACK End(HWND, UINT, UINT_PTR, DWORD) { ::EndMenu(); }
    static int s_opened;
    HHOOK m_hook;
    UINT_PTR m_timer;
};
int MenuWatch::s_opened = 0;

} // namespace

class BusyTest : public EdtTest {
protected:
    void SetUp() override
    {
        EdtTest::SetUp();
        ASSERT_EQ(View()->SetClbMonFlag(1), VKE_OK);
    }
    // A small picture file of its own.
    // A page of noise opened from a file of its own, current, its drawing area focused.
    DlgImg* NewPage(int width, int height, unsigned seed)
    {
        DlgImg* page = OpenPage(Picture("p" + std::to_string(seed) + ".bmp", width));
        Adi adi = {MakeNoiseDib(width, height, 24, seed), 2, 72, 72, 1, VKE_DRA_SCALE_FRACTION, 1, 1, 1, 0};
        if (!page || page->AttachDIB(adi) != VKE_OK) return nullptr;
        Focus(page);
        return page;
    }
    std::string Picture(const std::string& name, int width)
    {
        const std::string path = dir / name;
        MakeBmpFile(path, width, 12, RGB(0, 255, 0), RGB(0, 0, 0));
        return path;
    }
    // What a person sees while the dialog stands: the frame takes no input and the dialog is
    // the window in front.
    bool Modal(HWND dialog) { return !main->IsWindowEnabled() && ::GetActiveWindow() == dialog; }
};

TEST_F(BusyTest, TheConvertSizeDialogStaysModalOverItsMessageAndItsPageWaits)
{
    theAppInf.cnvSzi = Szi{1, 1, 1, 1.0, 1, 1, 1, 1};
    DlgImg* other = NewPage(40, 30, 3);
    DlgImg* page = NewPage(80, 60, 5);
    ASSERT_TRUE(other && page);
    ASSERT_EQ(Count(), 2);
    HWND dialog = nullptr, owner = nullptr;
    bool modalUnderBox = false, modalAfterBox = false, pagesStayed = false;
    int rc = 99;
    // 倍率 0, 実行: the message; OK; then a turn and a close reach the frame (a menu, a posted
    // command) while the dialog stands; 倍率 200, 実行.
    VktDrive([&] { rc = page->CnvSiz(); },
             {[&](HWND box) {
                  dialog = box;
                  Percent("0")(box);
              },
              [&](HWND box) {
                  owner = ::GetWindow(box, GW_OWNER);
                  modalUnderBox = !main->IsWindowEnabled() && !::IsWindowEnabled(dialog);
              },
              [&](HWND box) {
                  modalAfterBox = Modal(box);
                  main->SendMessage(WM_COMMAND, ID_VKA_IMG_ROT_90);
                  main->SendMessage(WM_COMMAND, ID_VKA_CLOSE_NOSAVE);
                  VktPump();
                  pagesStayed = Count() == 2 && page->GetIci()->pthImg.iWidth == 80;
                  Percent("200")(box);
              }},
             {IDOK, IDOK, IDOK});
    EXPECT_EQ(owner, dialog) << "the message is the dialog's";
    EXPECT_TRUE(modalUnderBox);
    EXPECT_TRUE(modalAfterBox) << "the message gave the frame back";
    EXPECT_TRUE(pagesStayed) << "the page changed under its dialog";
    EXPECT_EQ(rc, VKE_OK);
    EXPECT_EQ(page->GetIci()->pthImg.iWidth, 160) << "converted as it was";
    EXPECT_EQ(page->GetIci()->pthImg.iHeight, 120);
    // Then what came meanwhile, once and in order: the page turned, then closed.
    const HWND gone = page->m_hWnd;
    VktPumpUntil([&] { return Count() == 1; }, 5000);
    VktPump();
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(::IsWindow(gone));
    EXPECT_EQ(View()->GetImgPage(0), other);
    EXPECT_EQ(other->GetIci()->pthImg.iWidth, 40) << "the turn was the closed page's";
    EXPECT_EQ(theCmnBusy.Count(), 0);
    EXPECT_TRUE(reports.Names().empty()) << reports.Names()[0];
}

// A road that does not wait (a page closed or changed by the program itself under the dialog):
// 実行 acts on no freed page and on no other image.
TEST_F(BusyTest, AConvertSizeDialogWhosePageWentOrChangedActsOnNothing)
{
    theAppInf.cnvSzi = Szi{1, 1, 1, 1.0, 1, 1, 1, 1};
    DlgImg* other = NewPage(40, 30, 3);
    DlgImg* page = NewPage(80, 60, 5);
    ASSERT_TRUE(other && page);
    int rc = 99;
    VktDrive([&] { rc = page->CnvSiz(); }, {[&](HWND box) {
                 View()->ClosePage(1, 1, 1, 0);
                 Percent("200")(box);
             }},
             {IDOK});
    EXPECT_EQ(rc, VKE_NOT_DONE);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(other->GetIci()->pthImg.iWidth, 40);

    page = NewPage(80, 60, 5);
    ASSERT_NE(page, nullptr);
    VktDrive([&] { rc = page->CnvSiz(); }, {[&](HWND box) {
                 page->RotateImage(90.0);
                 Percent("200")(box);
             }},
             {IDOK});
    EXPECT_EQ(rc, VKE_NOT_DONE);
    EXPECT_EQ(page->GetIci()->pthImg.iWidth, 60) << "turned, not converted";
    EXPECT_EQ(page->GetIci()->pthImg.iHeight, 80);
}

// The save dialog: the quality's message is the dialog's; a turn asked meanwhile waits for the
// save; a page gone meanwhile writes nothing and says so.
TEST_F(BusyTest, TheSaveDialogStaysModalAndSavesThePageAsItWas)
{
    Svi& svi = theAppInf.svi;
    svi.iImgType = 5;
    svi.bOrgSiz = 1;
    DlgImg* page = NewPage(40, 30, 7);
    ASSERT_NE(page, nullptr);
    const std::string saved = dir / "saved.jpg";
    auto name = [&](HWND sys) {
        ::SendMessageA(sys, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(saved.c_str()));
        ::SendMessageA(sys, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(saved.c_str()));
    };
    auto quality = [&](HWND sys, const char* text) {
        HWND part = ::FindWindowExA(sys, nullptr, "#32770", nullptr);
        HWND combo = ::GetDlgItem(part, IDC_DLGSAV_TYPE);
        ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
        ::SendMessageA(part, WM_COMMAND, MAKEWPARAM(IDC_DLGSAV_TYPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        VktPump();
        ::SetWindowTextA(::GetDlgItem(part, IDC_DLGSAV_QUALITY), text);
    };
    HWND dialog = nullptr, owner = nullptr;
    bool modalAfterBox = false, unturned = false;
    int rc = 99;
    VktDrive([&] { rc = page->SaveAsImage(); },
             {[&](HWND sys) {
                  dialog = sys;
                  name(sys);
                  quality(sys, "200");
              },
              [&](HWND box) { owner = ::GetWindow(box, GW_OWNER); },
              [&](HWND sys) {
                  modalAfterBox = Modal(sys);
                  main->SendMessage(WM_COMMAND, ID_VKA_IMG_ROT_90);
                  VktPump();
                  unturned = page->GetIci()->pthImg.iWidth == 40;
                  quality(sys, "90");
              }},
             {IDOK, IDOK, IDOK});
    EXPECT_EQ(owner, dialog) << "the message is the dialog's";
    EXPECT_TRUE(modalAfterBox) << "the message gave the frame back";
    EXPECT_TRUE(unturned) << "turned under the dialog";
    EXPECT_EQ(rc, VKE_OK);
    HBITMAP image = nullptr;
    int type = 0, known = 0;
    float xr = 0, yr = 0;
    ASSERT_EQ(theCmnImg.OpenImage(saved.c_str(), &image, &type, &xr, &yr, &known), VKE_OK);
    BITMAP bm = {};
    ::GetObjectA(image, sizeof(bm), &bm);
    theCmnImg.CloseImage(&image);
    EXPECT_EQ(bm.bmWidth, 40) << "saved as it was when asked";
    VktPumpUntil([&] { return page->GetIci()->pthImg.iWidth == 30; }, 5000);
    EXPECT_EQ(page->GetIci()->pthImg.iWidth, 30) << "the turn came after the save";

    // The page closed by a road that does not wait: nothing written, and said.
    const std::string lost = dir / "lost.jpg";
    std::vector<VktMsgBox::Box> seen = VktDrive([&] { rc = page->SaveAsImage(); },
                                                {[&](HWND sys) {
                                                    ::SendMessageA(sys, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(lost.c_str()));
                                                    ::SendMessageA(sys, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(lost.c_str()));
                                                    View()->ClosePage(Count() - 1, 1, 1, 0);
                                                }},
                                                {IDOK, IDOK});
    EXPECT_EQ(rc, VKE_NOT_DONE);
    EXPECT_EQ(::GetFileAttributesA(lost.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text.rfind("ファイルを保存できませんでした。", 0), 0u) << seen[1].text;
}

// Another program's copy and a drop while a modal dialog or box stands: the dialog stays in
// front with the frame disabled; each opens once it has closed.
TEST_F(BusyTest, CopiesAndDropsWaitForEveryModalDialog)
{
    DlgImg* page = NewPage(40, 30, 3);
    ASSERT_NE(page, nullptr);
    int n = 0;
    const struct {
        const char* name;
        std::function<void()> run;
        int button;
    } dialogs[] = {
        {"about", [&] { main->SendMessage(WM_COMMAND, ID_APP_ABOUT); }, IDOK},
        {"open", [&] { main->SendMessage(WM_COMMAND, ID_FILE_OPEN); }, IDCANCEL},
        {"box", [&] { theCmnSub.MsgBoxById(IDS_VKA_OPENING_BUSY, MB_OK); }, IDOK},
    };
    for (const auto& d : dialogs) {
        const int before = Count();
        const std::string dropped = Picture(std::string(d.name) + ".bmp", 20 + n++);
        bool modal = false, waited = false;
        VktDrive(d.run, {[&](HWND box) {
                     CopyBitmapElsewhere();
                     Drop(page->m_hWnd, {dropped});
                     VktPump(200);
                     modal = Modal(box);
                     waited = Count() == before;
                 }},
                 {d.button});
        EXPECT_TRUE(modal) << d.name;
        EXPECT_TRUE(waited) << d.name << ": opened under the dialog";
        VktPumpUntil([&] { return Count() == before + 2; }, 10000);
        EXPECT_EQ(Count(), before + 2) << d.name << ": the copy and the drop after it";
        EXPECT_EQ(theCmnBusy.Count(), 0) << d.name;
    }
    EXPECT_TRUE(reports.Names().empty()) << reports.Names()[0];
}

// During a batch (its message about a file it cannot open standing): a turn, another program's
// copy and a drop wait; once the batch is over the turn acts on the page it brought to the
// front, then the copy and the drop open.
TEST_F(BusyTest, WhatComesDuringABatchRunsOnceItIsOver)
{
    const std::string c = Picture("c.bmp", 30), b = Picture("b.bmp", 24);
    const std::string missing = dir / "missing.bmp";
    DlgImg* page = NewPage(40, 30, 3);
    ASSERT_NE(page, nullptr);
    bool waited = false;
    int result = 99;
    VktDrive(
        [&] {
            result = app->BeginOpenFile();
            app->OpenFile(c.c_str(), 0, 0, 0);
            app->OpenFile(missing.c_str(), 0, 0, 0);
            app->EndOpenFile(VKE_NOT_DONE);
        },
        {[&](HWND) {
            main->SendMessage(WM_COMMAND, ID_VKA_IMG_ROT_90);
            CopyBitmapElsewhere();
            Drop(page->m_hWnd, {b});
            VktPump(200);
            waited = Count() == 2 && page->GetIci()->pthImg.iWidth == 40;
        }},
        {IDOK});
    EXPECT_EQ(result, VKE_OK);
    EXPECT_TRUE(waited) << "something ran during the batch";
    // The batch brought c.bmp to the front: the turn is its.
    VktPumpUntil([&] { return Count() == 4; }, 10000);
    VktPump(200);
    ASSERT_EQ(Count(), 4) << "the copy and the drop after the batch";
    DlgImg* front = View()->GetImgPage(1);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetIci()->pthImg.iWidth, 12) << "the page the batch brought to the front, turned";
    EXPECT_EQ(page->GetIci()->pthImg.iWidth, 40);
    EXPECT_EQ(theCmnBusy.Count(), 0);
    EXPECT_TRUE(reports.Names().empty()) << reports.Names()[0];
}

// The frame's close (Alt+F4) during a batch waits for it and then closes.
TEST_F(BusyTest, TheFramesCloseDuringABatchComesOnceItIsOver)
{
    const std::string c = Picture("c.bmp", 30), missing = dir / "missing.bmp";
    const HWND frame = main->m_hWnd;
    bool stayed = false;
    VktDrive(
        [&] {
            app->BeginOpenFile();
            app->OpenFile(c.c_str(), 0, 0, 0);
            app->OpenFile(missing.c_str(), 0, 0, 0);
            app->EndOpenFile(VKE_NOT_DONE);
        },
        {[&](HWND) {
            main->SendMessage(WM_CLOSE);
            VktPump();
            stayed = ::IsWindow(frame) && Count() == 1;
        }},
        {IDOK});
    EXPECT_TRUE(stayed) << "closed during the batch";
    VktPumpUntil([&] { return !::IsWindow(frame); }, 5000);
    EXPECT_FALSE(::IsWindow(frame)) << "the close came once the batch was over";
}

// A menu of the frame asked for during a batch would hold the batch in its loop: one asked for
// by a key opens once the batch is over, one asked for by the mouse not at all.
TEST_F(BusyTest, TheFramesMenusWaitForABatch)
{
    RECT bar = {};
    ASSERT_TRUE(::GetMenuItemRect(main->m_hWnd, ::GetMenu(main->m_hWnd), 2, &bar));
    const struct {
        const char* what;
        WPARAM command;
        LPARAM lParam;
        int after;
    } menus[] = {
        {"Alt+I", SC_KEYMENU, 'i', 1},
        {"a click on the menu bar", SC_MOUSEMENU + HTMENU, MAKELPARAM((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2), 0},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.what);
        MenuWatch watch;
        ASSERT_EQ(app->BeginOpenFile(), VKE_OK);
        main->SendMessage(WM_SYSCOMMAND, m.command, m.lParam);
        EXPECT_EQ(watch.Opened(), 0) << "opened during the batch";
        app->EndOpenFile(VKE_OK);
        VktPump(300);
        EXPECT_EQ(watch.Opened(), m.after);
        EXPECT_EQ(theCmnBusy.Count(), 0);
    }
    // Free, a menu opens at once.
    MenuWatch watch;
    main->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 'i');
    EXPECT_EQ(watch.Opened(), 1);
}

// The keys a box handed on after a menu key during a batch act in that menu once it has opened,
// in the order they came, each its own step: the item highlighted then is the one they lead to.
TEST_F(BusyTest, KeysAfterAMenuKeyActInItInOrderOnceTheBatchIsOver)
{
    const HMENU bar = ::GetMenu(main->m_hWnd);
    const struct {
        const char* what;
        std::vector<UINT> keys;
        int menu; // the popup shown at the end, then its item highlighted
        int item;
    } cases[] = {
        {"Alt+F Down Down", {VK_DOWN, VK_DOWN}, 0, 3}, // past the separator
        {"Alt+F Right Down", {VK_RIGHT, VK_DOWN}, 1, 1},
        {"Alt+F Down Right", {VK_DOWN, VK_RIGHT}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(app->BeginOpenFile(), VKE_OK);
        main->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 'f');
        for (UINT vk : c.keys) main->SendMessage(CmnWmBusyKey, vk, 1);
        EXPECT_EQ(theCmnBusy.Count(), 1 + static_cast<int>(c.keys.size())) << "a key merged or lost";
        // The menu's loop runs the timer once it has nothing else to take: the highlighted item
        // read, the menu ended.
        static HMENU s_popup;
        static int s_item;
        s_popup = ::GetSubMenu(bar, c.menu);
        s_item = -1;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
            for (int i = 0; i < ::GetMenuItemCount(s_popup); ++i)
                if (::GetMenuState(s_popup, i, MF_BYPOSITION) & MF_HILITE) s_item = i;
            ::EndMenu();
        });
        app->EndOpenFile(VKE_OK);
        VktPumpUntil([&] { return s_item >= 0; }, 5000);
        ::KillTimer(nullptr, timer);
        VktPump(200);
        EXPECT_EQ(s_item, c.item);
        EXPECT_EQ(theCmnBusy.Count(), 0);
    }
}

// Another program's copy and a drop while the print preview stands wait for its end, a drop on
// the preview itself too (it takes drops as the pages it stands for do).
TEST_F(BusyTest, CopiesAndDropsWaitForThePrintPreview)
{
    theAppInf.poi.pri.bOmtDlgPrt = 1;
    DlgImg* page = NewPage(40, 30, 3);
    ASSERT_NE(page, nullptr);
    page->GetPoi();
    ChildViw* view = View(); // the preview is the frame's active view while it stands
    main->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    VktPump();
    ASSERT_NE(main->m_lpfnCloseProc, nullptr) << "no preview";
    VktMsgBox none({IDOK, IDOK});
    CopyBitmapElsewhere();
    Drop(page->m_hWnd, {Picture("dropped.bmp", 20)});
    const HWND preview = ::GetDlgItem(main->m_hWnd, AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(::GetWindowLongPtrA(preview, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    Drop(preview, {Picture("on-preview.bmp", 22)});
    VktPump(300);
    int pages = -1;
    view->GetPageCnt(&pages);
    EXPECT_EQ(pages, 1) << "opened under the preview";
    main->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    VktPumpUntil([&] { return Count() == 4; }, 10000);
    EXPECT_EQ(Count(), 4) << "the copy and the drops after the preview";
    EXPECT_EQ(theCmnBusy.Count(), 0);
    EXPECT_EQ(none.Count(), 0) << none.Seen()[0].text;
}
