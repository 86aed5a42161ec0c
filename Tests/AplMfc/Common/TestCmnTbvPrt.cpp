// The tab view's printing: the target's order, a page printed through the CUPS queue "PDF" with
// the file name in its header (its PDF checked by TestAplCmnPdf), the preview with the frame put
// back as it was, jobs that do not start, the page set-up and margins its paper cannot hold, and
// no printer at all (TestAplCmnNoPrinter runs those in a session without one).
#include "TestCmnDlg.h"
#include "TestCmnTbv.h"
#include <dlgs.h>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

int Flag(int (*get)(VkiSys*, int*))
{
    int flag = -1;
    get(theCmnAppInf.pSys, &flag);
    return flag;
}

class TbvPrtTest : public TbvTest {
protected:
    void SetUp() override
    {
        TbvTest::SetUp();
        theCmnAppInf.rctPrintMargin = RECT{1000, 1000, 1000, 1000};
        ASSERT_EQ(Open(2, CmnTypImg, 0, &page), 0);
    }
    void Command(UINT id)
    {
        main->SendMessage(WM_COMMAND, id);
        PumpPending();
    }
    // Nothing of a job is left: no marks, no target, no preview.
    void ExpectNothingLeft()
    {
        EXPECT_EQ(Flag(VkeSysGetPrintingFlag), 0);
        EXPECT_EQ(Flag(VkeSysGetPrintPreviewFlag), 0);
        EXPECT_EQ(view->Pag().pPrtTgt, nullptr);
        EXPECT_EQ(main->m_lpfnCloseProc, nullptr);
    }
    // A unique file name in a folder of Japanese names as the document's title; the name.
    std::string NameJob()
    {
        static int serial = 0;
        char name[32];
        snprintf(name, sizeof(name), "VkT%03lu%05lu%02d", ::GetCurrentProcessId() % 1000,
                 (::GetTickCount() / 1000) % 100000, ++serial % 100);
        doc->SetTitle((std::string("C:\\画像\\表\\") + name).c_str());
        return name;
    }

    TestPage* page = nullptr;
};

class TbvNoPrinter : public TbvPrtTest {
protected:
    void SetUp() override
    {
        char name[256] = {};
        DWORD size = sizeof(name);
        if (::GetDefaultPrinterA(name, &size)) GTEST_SKIP() << "this session has the printer " << name;
        TbvPrtTest::SetUp();
    }
};

} // namespace

TEST_F(TbvPrtTest, ThePrintingModeShowsThePartAfterTheLastBackslash)
{
    // 表 ends in the byte of a backslash: only a walk by characters finds the real one.
    doc->SetTitle("D:\\写真\\猫と表");
    EXPECT_EQ(view->SetPrintingMode(1), 0);
    EXPECT_EQ(std::string(doc->GetTitle()), "猫と表");
    EXPECT_EQ(view->SetPrintingMode(1), 0);
    EXPECT_EQ(std::string(doc->GetTitle()), "猫と表");
    EXPECT_EQ(view->SetPrintingMode(0), 0);
    EXPECT_EQ(std::string(doc->GetTitle()), "D:\\写真\\猫と表");
    doc->SetTitle("貼り付け表");
    EXPECT_EQ(view->SetPrintingMode(1), 0);
    EXPECT_EQ(std::string(doc->GetTitle()), "貼り付け表");
    view->SetPrintingMode(0);
    EXPECT_EQ(view->SetPrintingMode(2), -9);
}

TEST_F(TbvPrtTest, TheTargetIsTheFocusedPanelOrDialogThenTheShownPageThenAPanel)
{
    // A focused panel goes first; its preview puts the frame back as it was.
    TestPnl& panel = main->panel;
    HWND edit = panel.Item(IDC_P_INT);
    FocusItem(panel.m_hWnd, edit);
    EXPECT_EQ(view->IsPrintable(), 1);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_PREVIEW));
    std::string title(doc->GetTitle());
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view->Pag().pPrtTgt, &panel);
    EXPECT_EQ(Flag(VkeSysGetPrintingFlag), 1);
    EXPECT_EQ(Flag(VkeSysGetPrintPreviewFlag), 1);
    EXPECT_FALSE(panel.IsWindowVisible()) << "the preview's frame";
    EXPECT_EQ(std::string(doc->GetTitle()), title) << "the title is back once the preview shows";
    // The frame moved meanwhile comes back as it was, the panel shown with the focus in it.
    main->SetWindowPos(static_cast<HWND>(nullptr), 100, 100, 500, 400, SWP_NOZORDER);
    Command(AFX_ID_PREVIEW_CLOSE);
    ExpectNothingLeft();
    CRect placed;
    main->GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(40, 40, 680, 520));
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), edit);

    // A printable dialog outside the tabs, focused.
    TestPage* outer = MakePage(main);
    ASSERT_NE(outer, nullptr);
    outer->ShowWindow(SW_SHOW);
    FocusItem(outer->m_hWnd, outer->Edit());
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view->Pag().pPrtTgt, outer);
    Command(AFX_ID_PREVIEW_CLOSE);
    ExpectNothingLeft();
    outer->DestroyWindow();
    delete outer;

    // A focused dialog with nothing to print gives way to the shown page, and without pages to
    // the first visible panel of the frame.
    TestOuter plain;
    ASSERT_TRUE(plain.Create(IDD_TFCS, main));
    plain.ShowWindow(SW_SHOW);
    FocusItem(plain.m_hWnd, plain.Edit());
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view->Pag().pPrtTgt, page);
    Command(AFX_ID_PREVIEW_CLOSE);
    view->ClosePageAll(1);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view->Pag().pPrtTgt, &panel);
    Command(AFX_ID_PREVIEW_CLOSE);
    ExpectNothingLeft();

    // Nothing printable: the commands are off, and asked all the same (a key) they say so.
    plain.DestroyWindow();
    theCmnWin.HideBar(&panel);
    theCmnWin.HideBar();
    EXPECT_EQ(view->IsPrintable(), 0);
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_FILE_PAGE_SETUP));
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        VktMsgBox answer;
        Command(id);
        ASSERT_EQ(answer.Count(), 1) << id;
        EXPECT_EQ(answer.Seen()[0].text, std::string(theCmnSub.GetMsgStr(IDS_CMN_PRT_NOTHING)));
    }
    ExpectNothingLeft();
}

TEST_F(TbvPrtTest, APagePrintsWithItsFileNameInTheHeader)
{
    FocusItem(page->m_hWnd, page->Edit());
    std::string name = NameJob();
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(page->headers, (std::vector<std::string>{name}));
    EXPECT_EQ(std::string(doc->GetTitle()), "C:\\画像\\表\\" + name);
    ExpectNothingLeft();
    EXPECT_EQ(::GetFocus(), page->Edit());
    // The job is named after the document's title while it printed: the file name.
    ListJob(name, "g");
}

TEST_F(TbvPrtTest, JobsThatDoNotStartLeaveNoMark)
{
    std::string title(doc->GetTitle());
    FocusItem(page->m_hWnd, page->Edit());
    {
        VktMsgBox answer({IDCANCEL});
        Command(ID_FILE_PRINT);
        EXPECT_EQ(answer.Count(), 1) << "the print dialog";
    }
    ExpectNothingLeft();
    EXPECT_TRUE(page->headers.empty());
    EXPECT_EQ(::GetFocus(), page->Edit());
    VkiDra* dra = page->Inf().ppDra[0];
    EXPECT_EQ(VkeDraSetScale(dra, 1, 2), 0) << "the drawing area is not busy";

    // Margins wider than the page: the user is told, nothing starts.
    theCmnAppInf.rctPrintMargin = RECT{15000, 1000, 15000, 1000};
    for (UINT id : {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
        VktMsgBox answer({IDOK});
        Command(id);
        ASSERT_EQ(answer.Count(), 1) << id;
        EXPECT_EQ(answer.Seen()[0].text, "頁設定の余白が大きすぎます。");
        ExpectNothingLeft();
    }
    EXPECT_EQ(std::string(doc->GetTitle()), title);
    EXPECT_TRUE(main->panel.IsWindowVisible());
}

TEST_F(TbvPrtTest, PageSetUpStoresTheMarginsAndThePrinter)
{
    ASSERT_EQ(static_cast<TestApp*>(app)->DevNames(), nullptr);
    {
        VktMsgBox answer({IDOK});
        answer.OnOpen = [](HWND box) {
            ::SetDlgItemTextA(box, edt4, "25");
            ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(edt4, EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(box, edt4)));
        };
        Command(ID_FILE_PAGE_SETUP);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(theCmnAppInf.rctPrintMargin.left, 2500);
    EXPECT_EQ(theCmnAppInf.rctPrintMargin.top, 1000);
    EXPECT_NE(static_cast<TestApp*>(app)->DevNames(), nullptr) << "the chosen printer is the application's";
    EXPECT_NE(static_cast<TestApp*>(app)->PrinterDC(), nullptr);

    // Cancelled, nothing changes.
    {
        VktMsgBox answer({IDCANCEL});
        Command(ID_FILE_PAGE_SETUP);
    }
    EXPECT_EQ(theCmnAppInf.rctPrintMargin.left, 2500);
    ExpectNothingLeft();
}

TEST_F(TbvPrtTest, MarginsThePaperCannotHoldAreRefusedWithTheLargestItAllowsAndNotKept)
{
    // The margins typed into the dialog (mm; empty leaves one as it is).
    auto margins = [](std::vector<std::string> mm) -> VktStep {
        return [mm](HWND box) {
            const int edits[] = {edt4, edt5, edt6, edt7};
            for (int i = 0; i < 4; ++i) {
                if (mm[i].empty()) continue;
                ::SetDlgItemTextA(box, edits[i], mm[i].c_str());
                ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(edits[i], EN_KILLFOCUS), reinterpret_cast<LPARAM>(::GetDlgItem(box, edits[i])));
            }
        };
    };
    const RECT before = theCmnAppInf.rctPrintMargin;
    // 200 mm all round: said with the largest sums the paper allows, and the dialog comes again
    // on the refused margins; cancelled there, nothing is kept.
    char shown[32] = {};
    auto seen = VktDrive([&] { Command(ID_FILE_PAGE_SETUP); },
                         {margins({"200", "200", "200", "200"}), nullptr, [&](HWND box) { ::GetDlgItemTextA(box, edt4, shown, sizeof(shown)); }},
                         {IDOK, IDOK, IDCANCEL});
    ASSERT_EQ(seen.size(), 3u);
    // The two numbers of the text, in the wording the user reads.
    std::vector<int> sums;
    for (const char* p = seen[1].text.c_str(); *p; ++p)
        if (isdigit(static_cast<unsigned char>(*p)) && (p == seen[1].text.c_str() || !isdigit(static_cast<unsigned char>(p[-1]))))
            sums.push_back(atoi(p));
    ASSERT_EQ(sums.size(), 2u) << seen[1].text;
    const int width = sums[0], height = sums[1];
    char said[256];
    snprintf(said, sizeof(said), "頁設定の余白が大きすぎます。\n\nこの用紙の余白は、左右を合わせて %d mm まで、上下を合わせて %d mm までです。", width, height);
    EXPECT_EQ(seen[1].text, said);
    EXPECT_EQ(std::string(shown).rfind("200", 0), 0u) << "the dialog again shows " << shown;
    EXPECT_TRUE(EqualRect(&theCmnAppInf.rctPrintMargin, &before));
    ExpectNothingLeft();
    // The paper is A4: the sums said are what it holds.
    EXPECT_GE(width, 200);
    EXPECT_LT(width, 210);
    EXPECT_GE(height, 287);
    EXPECT_LT(height, 297);
    const std::string w = std::to_string(width), h = std::to_string(height);
    seen = VktDrive([&] { Command(ID_FILE_PAGE_SETUP); }, {margins({w, h, "0", "0"})}, {IDOK});
    ASSERT_EQ(seen.size(), 1u) << "the largest sums are refused";
    EXPECT_EQ(theCmnAppInf.rctPrintMargin.left, width * 100);
    EXPECT_EQ(theCmnAppInf.rctPrintMargin.top, height * 100);
    const RECT largest = theCmnAppInf.rctPrintMargin;
    // A millimetre more on the right, then at the bottom.
    for (const auto& more : {std::vector<std::string>{"", "", "1", ""}, std::vector<std::string>{"", "", "", "1"}}) {
        seen = VktDrive([&] { Command(ID_FILE_PAGE_SETUP); }, {margins(more)}, {IDOK, IDOK, IDCANCEL});
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[1].text.rfind("頁設定の余白が大きすぎます。", 0), 0u) << seen[1].text;
        EXPECT_TRUE(EqualRect(&theCmnAppInf.rctPrintMargin, &largest));
    }
}

TEST_F(TbvNoPrinter, TheSetUpIsReadWithoutABoxAndThePageSetUpSaysOnceThatThereIsNone)
{
    {
        VktMsgBox answer({IDOK});
        EXPECT_EQ(app->InitPrinter(), 0);
        EXPECT_EQ(answer.Count(), 0) << "the system's own box";
    }
    const RECT before = theCmnAppInf.rctPrintMargin;
    VktMsgBox answer({IDOK});
    Command(ID_FILE_PAGE_SETUP);
    ASSERT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen()[0].text, afxNoPrinterText);
    EXPECT_TRUE(EqualRect(&theCmnAppInf.rctPrintMargin, &before));
    EXPECT_EQ(static_cast<TestApp*>(app)->DevNames(), nullptr);
    ExpectNothingLeft();
}

TEST_F(TbvNoPrinter, PrintAndPreviewSayItOnceAndLeaveNoMark)
{
    for (UINT id : {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
        VktMsgBox answer({IDOK});
        Command(id);
        ASSERT_EQ(answer.Count(), 1) << id;
        EXPECT_EQ(answer.Seen()[0].text, "プリンタが見つかりません。\n\nプリンタを設定してから、もう一度実行して下さい。");
        ExpectNothingLeft();
    }
    EXPECT_TRUE(page->headers.empty());
}
