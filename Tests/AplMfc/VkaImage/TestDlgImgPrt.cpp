// The image page printed through the main frame's print command to the PDF queue: each job is
// listed with what its page must show where (TestAplVkaPdf, CheckPagePdf.py, reads the PDFs
// back): the four colours in place, only the frame's part, the paper turned for a wide image or
// a tall frame, the pieces and a frame's part to the printer's dot; the
// header that names the file, no dialog when the settings omit it, a page-set frame the print
// moved, margins that leave no room, a batch that closes its printed pages (also one sent while
// a page draws), and no printer: the print, and the page set-ups that change nothing.
#include "TestChildViw.h"
#include "CmnRes.h"
#include "DlgImgGeo.h"
#include <math.h>
#include <stdio.h>

namespace {

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kBlack = RGB(0, 0, 0);

// Quadrants: red, green above; blue, black below.
COLORREF Four(int x, int y, int w, int h)
{
    return y < h / 2 ? (x < w / 2 ? kRed : kGreen) : (x < w / 2 ? kBlue : kBlack);
}

std::string Caption(const VktMsgBox::Box& box) { return box.caption; }

// The engine's printing mark.
int Printing()
{
    int flag = -1;
    VkeSysGetPrintingFlag(theCmnAppInf.pSys, &flag);
    return flag;
}

class PrtPageTest : public SelTest {
protected:
    void SetUp() override
    {
        SelTest::SetUp();
        Run();
        Poi& poi = theAppInf.poi;
        poi.fri.iMode = FrmModeFree;
        poi.fri.bPagSet = 0;
        poi.pri.iMode = VKE_PRT_SCALE_FIT;
        poi.pri.bOmtDlgPrt = 1;
        poi.pri.bHeader = 0;
        poi.pri.bFooter = 0;
        poi.pri.iOrientation = 2;
        theCmnAppInf.rctPrintMargin = RECT{1000, 1000, 1000, 1000};
    }
    // A page of an image width x height painted by colour, named for its job (the job takes the
    // file name as its title), current and shown.
    DlgImg* OpenJob(int width, int height, const std::function<COLORREF(int, int)>& colour)
    {
        static int serial = 0;
        char name[32];
        snprintf(name, sizeof(name), "VkP%03lu%05lu%02d", ::GetCurrentProcessId() % 1000,
                 (::GetTickCount() / 1000) % 100000, ++serial % 100);
        job = name;
        const std::string path = dir / (job + ".bmp");
        MakeBmpFile(path, width, height, colour);
        DlgImg* page = OpenShown(path);
        if (page) page->GetPoi();
        return page;
    }
    // Pages of the four colours, count of them, the last current; their jobs.
    std::vector<std::string> OpenJobs(int count)
    {
        std::vector<std::string> jobs;
        for (int i = 0; i < count; ++i)
            if (OpenJob(60, 40, [](int x, int y) { return Four(x, y, 60, 40); })) jobs.push_back(job);
        return jobs;
    }
    // Lists each job for the PDF check: landscape paper.
    void ListJobs(const std::vector<std::string>& jobs)
    {
        for (const std::string& name : jobs) {
            job = name;
            ListJob('L', "");
        }
    }
    // The boxes that open: the printing status left alone, any other answered OK.
    static void LeavePrinting(VktMsgBox& answer)
    {
        answer.OnOpen = [](HWND box) {
            char caption[32] = {};
            ::GetWindowTextA(box, caption, sizeof(caption));
            if (strcmp(caption, "印刷中") != 0) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        };
    }
    // The print command as the menu gives it, the boxes that open answered in turn (0 leaves the
    // printing status alone); the boxes seen but the status.
    std::vector<VktMsgBox::Box> Print(const std::vector<int>& buttons = {0})
    {
        VktMsgBox answer(buttons);
        Command(ID_FILE_PRINT);
        VktPump(100);
        std::vector<VktMsgBox::Box> seen;
        for (const auto& box : answer.Seen())
            if (box.caption != "印刷中") seen.push_back(box);
        return seen;
    }
    // A point of the printer's device units (the printable area's) as fractions of the paper.
    std::string OnPaper(double x, double y)
    {
        HDC dc = nullptr;
        app->GetPrtHDC(&dc);
        char text[40];
        snprintf(text, sizeof(text), "%.3f,%.3f", (::GetDeviceCaps(dc, PHYSICALOFFSETX) + x) / ::GetDeviceCaps(dc, PHYSICALWIDTH),
                 (::GetDeviceCaps(dc, PHYSICALOFFSETY) + y) / ::GetDeviceCaps(dc, PHYSICALHEIGHT));
        return text;
    }
    // The printed image at (u, v) of its size shows the colour (r, g, b, k black, w white).
    std::string At(DlgImg* page, double u, double v, char colour)
    {
        const RECT& r = page->GetPrintInfo()->rctImage;
        return " " + OnPaper(r.left + (r.right - r.left) * u, r.top + (r.bottom - r.top) * v) + "," + colour;
    }
    // The rectangle holds ink (a text line).
    std::string InkIn(const RECT& r) { return " " + OnPaper(r.left, r.top) + "," + OnPaper(r.right, r.bottom) + ",i"; }
    // Lists the job for the PDF check: the paper (L landscape, P portrait) and the probes.
    void ListJob(char paper, const std::string& probes)
    {
        static bool cleared = false;
        const std::string path = VktBesideExe("TestAplVka.jobs");
        FILE* f = fopen(path.c_str(), cleared ? "a" : "w");
        cleared = true;
        ASSERT_NE(f, nullptr) << path;
        fprintf(f, "%s %c%s\n", job.c_str(), paper, probes.c_str());
        fclose(f);
    }
    std::string Quadrants(DlgImg* page)
    {
        return At(page, 0.25, 0.25, 'r') + At(page, 0.75, 0.25, 'g') + At(page, 0.25, 0.75, 'b') +
               At(page, 0.75, 0.75, 'k');
    }

    std::string job;
};

// White, with black lines one pixel wide where x or y is a multiple of 10.
COLORREF Grid(int x, int y) { return x % 10 == 0 || y % 10 == 0 ? kBlack : RGB(255, 255, 255); }

// What a job of a grid page must show, worked out here from the printer, the printable page
// and the part printed: page by page, where the picture's points lie and the rectangle it fills.
struct GridJob {
    HDC dc;
    RECT page; // the printable page (margins taken), printer units
    RECT part; // the picture's part printed, its pixels
    double scale; // printer units a picture pixel
    double left, top; // where the part's corner prints on the first page, printer units
    // Own size: the part at the printer's dots per screen pixel from the page's corner, page
    // after page across and then down.
    static GridJob OwnSize(HDC dc, const RECT& margins, const RECT& part)
    {
        GridJob job{dc, {}, part, 0, 0, 0};
        VkeSysPrintCalcRect(theCmnAppInf.pSys, dc, &margins, &job.page);
        HDC screen = ::GetDC(nullptr);
        job.scale = double(::GetDeviceCaps(dc, LOGPIXELSX)) / ::GetDeviceCaps(screen, LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
        job.left = job.page.left;
        job.top = job.page.top;
        return job;
    }
    // One page fitted: the part as large as the page takes it, centred.
    static GridJob Fitted(HDC dc, const RECT& margins, const RECT& part)
    {
        GridJob job = OwnSize(dc, margins, part);
        const double w = job.page.right - job.page.left, h = job.page.bottom - job.page.top;
        const double pw = part.right - part.left, ph = part.bottom - part.top;
        job.scale = std::min(w / pw, h / ph);
        job.left = job.page.left + (w - pw * job.scale) / 2;
        job.top = job.page.top + (h - ph * job.scale) / 2;
        return job;
    }
    // The lines for CheckPagePdf.py: each page's mapping and rectangle on the paper, in the
    // printer's dots from the paper's corner.
    std::vector<std::string> Pages() const
    {
        const double w = page.right - page.left, h = page.bottom - page.top;
        const double printedW = (part.right - part.left) * scale, printedH = (part.bottom - part.top) * scale;
        const int across = int(ceil(printedW / w - 1e-9)), down = int(ceil(printedH / h - 1e-9));
        const int offX = ::GetDeviceCaps(dc, PHYSICALOFFSETX), offY = ::GetDeviceCaps(dc, PHYSICALOFFSETY);
        std::vector<std::string> lines;
        for (int n = 0; n < across * down; ++n) {
            const double x = offX + left - (n % across) * w, y = offY + top - (n / across) * h;
            const double ox = x - part.left * scale, oy = y - part.top * scale;
            char line[256];
            snprintf(line, sizeof(line), "10 %d %d %d %.3f %.3f %.5f %.5f %ld %ld %ld %ld", ::GetDeviceCaps(dc, LOGPIXELSX),
                     across * down, n + 1, ox, oy, scale, scale, std::max<long>(lround(x), offX + page.left),
                     std::max<long>(lround(y), offY + page.top), std::min<long>(lround(x + printedW), offX + page.right),
                     std::min<long>(lround(y + printedH), offY + page.bottom));
            lines.push_back(line);
        }
        return lines;
    }
};

// Run without a printer (TestAplVkaNoPrinter): skipped where the session has one.
class PrtNoPrinter : public SelTest {
protected:
    void SetUp() override
    {
        SelTest::SetUp();
        char name[256] = {};
        DWORD size = sizeof(name);
        if (::GetDefaultPrinterA(name, &size)) GTEST_SKIP() << "this session has the printer " << name;
    }
};

} // namespace

TEST_F(PrtPageTest, TheDialogsRunPrintsTheFourColoursInPlaceWithTheFileNameAsHeader)
{
    theAppInf.poi.pri.bOmtDlgPrt = 0;
    theAppInf.poi.pri.bHeader = 1;
    DlgImg* page = OpenJob(200, 100, [](int x, int y) { return Four(x, y, 200, 100); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Update(ID_FILE_PRINT), 1);
    auto seen = Print({IDOK, 0});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "印刷");
    EXPECT_EQ(page->GetPrintedFlag(), 1);
    EXPECT_EQ(std::string(page->GetPrintInfo()->amHeader), job + ".bmp") << "an empty header names the file";
    int landscape = -1;
    app->GetPrtOrient(&landscape);
    EXPECT_EQ(landscape, 1) << "a wide image prints larger across";
    // The header line holds ink; the image's quadrants their colours; white beside it.
    ListJob('L', Quadrants(page) + At(page, 0.5, 1.05, 'w') + InkIn(page->GetPrintInfo()->rctHeader));
    EXPECT_EQ(::GetFocus(), page->GetDraWnd()) << "the focus back where it was";

    // "閉じる" prints nothing and leaves nothing marked.
    page->SetPrintedFlag(0);
    seen = Print({IDCANCEL});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(page->GetPrintedFlag(), 0);
    EXPECT_EQ(Printing(), 0);
}

TEST_F(PrtPageTest, WithTheFrameOnlyItsPartPrintsAndATallImageOnPortrait)
{
    DlgImg* page = OpenJob(200, 100, [](int x, int y) { return Four(x, y, 200, 100); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SetShwFrmFlag(1), 0);
    // Inside the red quadrant.
    page->GetIci()->rctFrm = RECT{10, 10, 90, 40};
    auto seen = Print();
    EXPECT_TRUE(seen.empty()) << "no dialog when the settings omit it: " << seen[0].caption;
    EXPECT_EQ(page->GetPrintedFlag(), 1);
    ListJob('L', At(page, 0.1, 0.1, 'r') + At(page, 0.9, 0.1, 'r') + At(page, 0.1, 0.9, 'r') + At(page, 0.9, 0.9, 'r'));

    page = OpenJob(100, 200, [](int x, int y) { return Four(x, y, 100, 200); });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Print().empty());
    ListJob('P', Quadrants(page));

    // "自動" takes the orientation that prints the frame's part larger: a tall frame on a wide
    // image prints on portrait paper.
    page = OpenJob(200, 100, [](int x, int y) { return Four(x, y, 200, 100); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SetShwFrmFlag(1), 0);
    page->GetIci()->rctFrm = RECT{10, 10, 50, 90};
    EXPECT_TRUE(Print().empty());
    int landscape = -1;
    app->GetPrtOrient(&landscape);
    EXPECT_EQ(landscape, 0);
    ListJob('P', At(page, 0.5, 0.2, 'r') + At(page, 0.5, 0.8, 'b'));
}

TEST_F(PrtPageTest, APageSetFrameThePrintMovesIsShownFirstAndMarginsWithoutRoomAreSaid)
{
    DlgImg* page = OpenJob(300, 200, [](int x, int y) { return Four(x, y, 300, 200); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SetFrmMod(FrmModeFixedRatio), 0);
    ASSERT_EQ(page->SetPagSetFlag(1), 0);
    ASSERT_EQ(page->SetShwFrmFlag(1), 0);
    const RECT placed = page->GetIci()->rctFrm;
    // Wider side margins: the printable area's ratio, and so the frame's, changes.
    page->GetIci()->rctMargin = RECT{6000, 1000, 6000, 1000};
    auto seen = Print({IDOK});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, std::string(theCmnSub.GetMsgStr(IDS_VKA_FRAME_MOVED)));
    EXPECT_EQ(page->GetPrintedFlag(), 0);
    EXPECT_FALSE(EqualRect(&page->GetIci()->rctFrm, &placed)) << "the frame shows where it will print";
    EXPECT_EQ(Printing(), 0);
    // Looked at, printed.
    EXPECT_TRUE(Print().empty());
    EXPECT_EQ(page->GetPrintedFlag(), 1);
    ListJob('L', At(page, 0.1, 0.1, 'r') + At(page, 0.9, 0.9, 'k'));

    page->SetPrintedFlag(0);
    page->GetIci()->rctMargin = RECT{20000, 20000, 20000, 20000};
    theCmnAppInf.rctPrintMargin = page->GetIci()->rctMargin;
    seen = Print({IDOK});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, std::string(theCmnSub.GetMsgStr(IDS_CMN_PRT_MARGIN)));
    EXPECT_EQ(page->GetPrintedFlag(), 0);
}

// Printed pieces read back to the printer's dot: at its own size a picture larger than the page
// comes out in pieces that tile it exactly inside the margins (none larger than the printable
// page, no strip lost at a seam, with 0 and 10 mm margins), and the frame's part of a page shown
// at 1/16 prints the frame's own rectangle of the picture, fitted without a stretch.
TEST_F(PrtPageTest, PiecesAndTheFramesPartPrintToThePrintersDot)
{
    theAppInf.poi.pri.iOrientation = 3;
    theAppInf.poi.pri.iMode = VKE_PRT_SCALE_BASE;
    for (LONG margin : {0, 1000}) {
        SCOPED_TRACE(margin);
        theCmnAppInf.rctPrintMargin = RECT{margin, margin, margin, margin};
        DlgImg* page = OpenJob(1400, 1000, Grid); // its margins the application's
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Print().empty());
        HDC dc = nullptr;
        app->GetPrtHDC(&dc);
        const GridJob grid = GridJob::OwnSize(dc, theCmnAppInf.rctPrintMargin, RECT{0, 0, 1400, 1000});
        EXPECT_EQ(page->GetPrintInfo()->iPageCount, 4);
        for (const std::string& line : grid.Pages()) ListJob('G', " " + line);
    }

    theAppInf.poi.pri.iMode = VKE_PRT_SCALE_FIT;
    DlgImg* page = OpenJob(1400, 1000, Grid);
    ASSERT_NE(page, nullptr);
    page->GetIci()->rctMargin = RECT{1000, 1000, 1000, 1000};
    ASSERT_EQ(page->SetScale(1, 16), 0);
    ASSERT_EQ(page->SetShwFrmFlag(1), 0);
    // Sides that fall between the view's pixels at 1/16.
    const RECT frame = {305, 205, 1305, 815};
    page->GetIci()->rctFrm = frame;
    EXPECT_TRUE(Print().empty());
    HDC dc = nullptr;
    app->GetPrtHDC(&dc);
    for (const std::string& line : GridJob::Fitted(dc, page->GetIci()->rctMargin, frame).Pages()) ListJob('G', " " + line);
}

TEST_F(PrtPageTest, ABatchPrintsEveryPageAndClosesThePrintedUnlockedOnes)
{
    theAppInf.pai = Pai{0, 0, 1, 0};
    const std::vector<std::string> jobs = OpenJobs(3);
    ASSERT_EQ(jobs.size(), 3u);
    View()->SetLockedFlag(1, 1);
    View()->SetCurSel(0);
    {
        VktMsgBox answer({IDOK, 0});
        EXPECT_EQ(View()->OnFilePrtAll(), 0);
        ASSERT_GE(answer.Count(), 1);
        EXPECT_EQ(Caption(answer.Seen()[0]), "一括印刷");
    }
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(std::string(View()->GetImgPage(0)->GetFileName()), jobs[1] + ".bmp");
    ListJobs(jobs);
}

// "頁設定 全画像適用" keeps an undo step only on a page whose set-up it changes; undoing one leaves
// a picture that never changed unchanged (no question at the exit), and an undo back to the
// picture as opened or saved leaves the page unchanged too, a redo changed again.
TEST_F(PrtPageTest, TheSetUpForAllKeepsAStepOnlyForAChangeAndItsUndoChangesNoPicture)
{
    ASSERT_EQ(OpenJobs(3).size(), 3u);
    auto undoable = [this](int index) {
        int available = -1;
        VkeSubGetEditUndFlag(theCmnAppInf.pSub, View()->GetImgPage(index)->GetEui(), &available);
        return available;
    };
    auto setupAll = [this] {
        VktMsgBox answer({IDYES});
        Command(ID_VKA_SETUP_ALL);
        VktPump(100);
        EXPECT_EQ(answer.Count(), 1);
    };
    // The same set-up as every page's: no step.
    setupAll();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(undoable(i), 0) << i;
    // Other margins, as the current page's set-up leaves them: a step on each other page, no page
    // changed, nor after its undo.
    theCmnAppInf.rctPrintMargin = RECT{1500, 1500, 1500, 1500};
    setupAll();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(undoable(i), i < 2 ? 1 : 0) << i;
        EXPECT_EQ(View()->GetImgPage(i)->GetIci()->rctMargin.left, 1500) << i;
    }
    View()->SetCurSel(0);
    DlgImg* page = View()->GetImgPage(0);
    page->SetFocusDra();
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(page->GetIci()->rctMargin.left, 1000);
    EXPECT_EQ(page->GetModifiedFlag(), 0);
    // A turn changes the picture; its undo brings the picture as opened back, its redo the turn.
    page->SetFocusDra();
    Command(ID_VKA_IMG_ROT_90);
    EXPECT_EQ(page->GetModifiedFlag(), 1);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(page->GetModifiedFlag(), 0);
    Command(ID_EDIT_REDO);
    EXPECT_EQ(page->GetModifiedFlag(), 1);
}

// Stop on the printing status of the batch's second page ends the batch without a word: the
// first page printed and closed, the stopped one (not printed) and the third stay open.
TEST_F(PrtPageTest, StopOnAPagesStatusEndsTheBatchQuietlyAndLeavesThatPageOpen)
{
    theAppInf.pai = Pai{0, 0, 1, 0};
    const std::vector<std::string> jobs = OpenJobs(3);
    ASSERT_EQ(jobs.size(), 3u);
    View()->SetCurSel(0);
    std::vector<std::string> seen;
    VktMsgBox answer({IDOK, 0});
    answer.OnOpen = [&](HWND box) {
        char caption[32] = {}, name[64] = {};
        ::GetWindowTextA(box, caption, sizeof(caption));
        ::GetDlgItemTextA(box, 1002, name, sizeof(name)); // the status's job name
        seen.push_back(std::string(caption) + " " + name);
        if (jobs[1] + ".bmp" == name)
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDCANCEL)));
    };
    EXPECT_EQ(View()->OnFilePrtAll(), 3);
    VktPump(100);
    for (const std::string& box : seen) EXPECT_TRUE(box.rfind("印刷中 ", 0) == 0 || box == "一括印刷 ") << box;
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(std::string(View()->GetImgPage(0)->GetFileName()), jobs[1] + ".bmp");
    EXPECT_EQ(std::string(View()->GetImgPage(1)->GetFileName()), jobs[2] + ".bmp");
    EXPECT_EQ(Printing(), 0);
    ListJobs({jobs[0]});
}

TEST_F(PrtPageTest, APrintSentWhileThePageDrawsRunsOnceItHasDrawn)
{
    DlgImg* page = OpenJob(60, 40, [](int x, int y) { return Four(x, y, 60, 40); });
    ASSERT_NE(page, nullptr);
    VktMsgBox answer({0});
    LeavePrinting(answer);
    SendWhileDrawing(page, ID_FILE_PRINT);
    VktPump(100);
    for (const auto& box : answer.Seen()) EXPECT_EQ(box.caption, "印刷中") << box.text;
    EXPECT_EQ(page->GetPrintedFlag(), 1) << "printed once the drawing was done";
    EXPECT_EQ(Printing(), 0);
    ListJob('L', Quadrants(page));
}

TEST_F(PrtPageTest, ABatchSentWhileThePageDrawsPrintsEachPageOnceItHasDrawn)
{
    theAppInf.pai = Pai{0, 0, 1, 0};
    const std::vector<std::string> jobs = OpenJobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    VktMsgBox answer({0});
    LeavePrinting(answer);
    SendWhileDrawing(View()->GetImgPage(1), ID_VKA_PRINT_ALL);
    VktPump(200);
    int printed = 0;
    for (const auto& box : answer.Seen()) {
        if (box.caption == "印刷中") ++printed;
        else EXPECT_EQ(box.caption, "一括印刷") << box.text;
    }
    EXPECT_EQ(printed, 2) << "each page once";
    EXPECT_EQ(Count(), 0) << "every printed page closed";
    EXPECT_EQ(Printing(), 0);
    ListJobs(jobs);
}

TEST_F(PrtPageTest, APrintAskedWhileOneRunsIsRefusedInWordsAndTheFirstPrints)
{
    theAppInf.poi.pri.bOmtDlgPrt = 0;
    DlgImg* page = OpenJob(60, 40, [](int x, int y) { return Four(x, y, 60, 40); });
    ASSERT_NE(page, nullptr);
    // While the first print's dialog is open, a panel's print button asks again (posted, as a
    // click on it reaches the dialog's loop); its answer comes before the dialog's OK.
    VktMsgBox answer({IDOK, IDOK, 0});
    answer.OnOpen = [&](HWND) {
        if (answer.Count() == 1) ::PostMessageA(main->m_hWnd, WM_COMMAND, ID_FILE_PRINT, 0);
    };
    Command(ID_FILE_PRINT);
    VktPump(100);
    std::vector<VktMsgBox::Box> seen;
    for (const auto& box : answer.Seen())
        if (box.caption != "印刷中") seen.push_back(box);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, "印刷");
    EXPECT_EQ(seen[1].text, std::string(theCmnSub.GetMsgStr(IDS_CMN_PRT_BUSY)));
    EXPECT_EQ(page->GetPrintedFlag(), 1) << "the first print went on";
    EXPECT_EQ(Printing(), 0);
    ListJob('L', Quadrants(page));
}

TEST_F(PrtNoPrinter, PrintingWithoutAPrinterSaysSoAndEnds)
{
    {
        VktMsgBox start({IDOK});
        Run();
        EXPECT_EQ(start.Count(), 0) << "the start has nothing to say of the printer";
    }
    const std::string path = dir / "np.bmp";
    MakeBmpFile(path, 40, 20, kRed, kBlue);
    DlgImg* page = OpenShown(path);
    ASSERT_NE(page, nullptr);
    theAppInf.poi.pri.bOmtDlgPrt = 1;
    VktMsgBox answer({IDOK, IDOK});
    Command(ID_FILE_PRINT);
    VktPump(100);
    // The print job's preparation finds no printer and says so; the page adds nothing.
    ASSERT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen()[0].text.rfind("プリンタが見つかりません。", 0), 0u) << answer.Seen()[0].text;
    EXPECT_EQ(page->GetPrintedFlag(), 0);
    EXPECT_EQ(Printing(), 0);

    // A batch of five pages says it once, prints nothing and closes nothing.
    for (int i = 1; i < 5; ++i) {
        const std::string more = dir / ("np" + std::to_string(i) + ".bmp");
        MakeBmpFile(more, 40, 20, kRed, kBlue);
        ASSERT_NE(OpenShown(more), nullptr);
    }
    theAppInf.pai = Pai{0, 0, 1, 0};
    VktMsgBox batch({IDOK});
    EXPECT_EQ(View()->OnFilePrtAll(), 1);
    VktPump(100);
    ASSERT_EQ(batch.Count(), 2);
    EXPECT_EQ(batch.Seen()[0].caption, "一括印刷");
    EXPECT_EQ(batch.Seen()[1].text.rfind("プリンタが見つかりません。", 0), 0u) << batch.Seen()[1].text;
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Printing(), 0);
}

TEST_F(PrtNoPrinter, ThePageSetUpsSayItOnceAndLeaveThePagesAsTheyWere)
{
    {
        VktMsgBox start({IDOK});
        Run();
        EXPECT_EQ(start.Count(), 0) << "the start has nothing to say of the printer";
    }
    const std::string path = dir / "wide.bmp";
    MakeBmpFile(path, 60, 40, kRed, kBlue);
    DlgImg* page = OpenShown(path);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(theAppInf.poi.pri.iOrientation, 3) << "横, as the wide image sets it";
    ASSERT_EQ(Update(ID_EDIT_UNDO), 0);
    // The page set-up and the one for every page (whose question is not asked: Yes were the
    // answer).
    for (UINT id : {ID_FILE_PAGE_SETUP, ID_VKA_SETUP_ALL}) {
        VktMsgBox answer({IDYES, IDOK});
        Command(id);
        VktPump(100);
        ASSERT_EQ(answer.Count(), 1) << id;
        EXPECT_EQ(answer.Seen()[0].text, afxNoPrinterText) << id;
        EXPECT_EQ(theAppInf.poi.pri.iOrientation, 3) << id;
        EXPECT_EQ(page->GetIci()->poi.pri.iOrientation, 3) << id;
        EXPECT_EQ(Update(ID_EDIT_UNDO), 0) << id << ": no undo step";
        EXPECT_EQ(page->GetModifiedFlag(), 0) << id;
    }
}
