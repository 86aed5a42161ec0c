// A page's save and print timed to what the user sees: Pictavo.exe started with the 6000 x 4000
// JPEG fitted. Save: the command 57603 posted to the frame, the save dialog's name box given a
// new name, its OK posted and timed until the dialog has gone, the file stands under its name
// (written and read back) and the program has settled on its page (BenchUntilSettled); once
// as JPEG at quality 90, once as PNG (the type and quality the stored settings). Against it:
// VkeDrwSaveImage plus VkeDrwOpenImage of the file in this process plus a full redraw of the
// area timed in the program (at most 1.2 x). Print: with PoiPri_bOmtDlgPrt=1, the command 57607
// posted to the frame as the menu gives it, timed until its printing status has gone and the
// program has settled; against StartDoc, StretchDIBits of the whole bitmap onto the printable
// area and EndDoc on a DC of the same printer (at most 1.3 x). Both print to the default printer
// (the "PDF" queue); the job names are the benchmark's own and their PDFs are removed. Medians
// of 3. A step that does not end is named with what it waited for and the dialogs shown.
//
//   scripts/bench BenchSavePrint     (needs an X display and the "PDF" printer)
#include "BenchProgram.h"
#include <functional>
#include <vector>

namespace {

const int kRuns = 3;
const UINT kSave = 57603, kPrint = 57607;

struct Times {
    std::vector<double> save, print, redraw;
    bool done = false;
};

// The name box of the system's file dialog: edt1, else the combo box cmb13 (its edit).
HWND NameBox(HWND dialog)
{
    HWND box = GetDlgItem(dialog, 1152);
    return box && IsWindowVisible(box) ? box : GetDlgItem(dialog, 1148);
}

bool SetName(HWND dialog, const std::string& name)
{
    HWND box = NameBox(dialog);
    return box && SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

// The name box's text.
std::string GetName(HWND dialog)
{
    char text[MAX_PATH] = {};
    if (HWND box = NameBox(dialog)) SendMessageA(box, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// Says on stderr which step of a run did not end, what it waited for and what dialogs the
// program shows; the run ends there (true: the program was met, the run is over).
bool Stopped(HANDLE process, const char* what, int i, const char* step, const char* waited)
{
    fprintf(stderr, "%s %d: %s did not end (waited for %s)\n", what, i + 1, step, waited);
    BenchSayDialogs(process);
    return true;
}

// Says on stderr where under root (its folders but the system's) files named name stand.
void SayWhere(const std::string& root, const std::string& name, int depth = 0)
{
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((root + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string entry = data.cFileName;
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            if (lstrcmpiA(entry.c_str(), name.c_str()) == 0) fprintf(stderr, "  found %s\\%s\n", root.c_str(), entry.c_str());
        } else if (entry != "." && entry != ".." && lstrcmpiA(entry.c_str(), "windows") != 0 && depth < 8) {
            SayWhere(root + "\\" + entry, name, depth + 1);
        }
    } while (FindNextFileA(find, &data));
    FindClose(find);
}

// The runs of the save: each under a new name (extension ext) in dir, the name typed into the
// dialog's name box: the dialog opens on dir (the settings' save folder).
bool MeasureSave(HWND frame, HANDLE process, BenchSeen* seen, const std::string& dir, const char* ext, Times* t)
{
    if (!BenchShown(frame, process, seen)) return false;
    HWND area = seen->Area(frame);
    for (int i = 0; i < kRuns; ++i) {
        double start = BenchNow();
        InvalidateRect(area, nullptr, FALSE);
        double took = BenchUntilQuiet(process, area, start);
        if (took < 0) return Stopped(process, "save", i, "the redraw", BenchWaited());
        t->redraw.push_back(took * 1000);
        PostMessageA(frame, WM_COMMAND, kSave, 0);
        HWND dialog = BenchWaitDialog(process, L"保存");
        if (!dialog) return Stopped(process, "save", i, "the save dialog's showing", "10 s");
        const std::string name = "out" + std::to_string(i) + ext, path = dir + "\\" + name;
        if (!SetName(dialog, name)) return Stopped(process, "save", i, "the name", "the dialog's name box");
        const std::string typed = GetName(dialog);
        start = BenchNow();
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        while (IsWindow(dialog)) {
            if (BenchNow() - start > 30) return Stopped(process, "save", i, "the OK", "the dialog's end, 30 s");
            Sleep(0);
        }
        // The save's last step puts the file in its place (it is written under another name
        // and read back first). A message sent to the frame is no sign of the command's end:
        // the program answers such messages while the save waits for its image service.
        while (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            if (BenchNow() - start > 60) {
                fprintf(stderr, "save %d: the name box held \"%s\" when OK was posted\n", i + 1, typed.c_str());
                SayWhere("C:", name);
                return Stopped(process, "save", i, "the save", "its file in the save folder, 60 s");
            }
            Sleep(1);
        }
        took = BenchUntilSettled(process, frame, area, start);
        if (took < 0) return Stopped(process, "save", i, "the save", BenchWaited());
        t->save.push_back(took * 1000);
    }
    t->done = true;
    return true;
}

// The runs of the print, each posted to the frame as the menu and its key give it, followed by
// its job's printing status until it has gone and the program has settled on its page again.
bool MeasurePrint(HWND frame, HANDLE process, BenchSeen* seen, Times* t)
{
    if (!BenchShown(frame, process, seen)) return false;
    HWND area = seen->Area(frame);
    for (int i = 0; i < kRuns; ++i) {
        const double start = BenchNow();
        PostMessageA(frame, WM_COMMAND, kPrint, 0);
        HWND status = BenchWaitDialog(process, L"印刷中", 30);
        if (!status) return Stopped(process, "print", i, "the job's start", "its printing status, 30 s");
        while (IsWindow(status)) {
            if (BenchNow() - start > 120) return Stopped(process, "print", i, "the job", "its end, 120 s");
            Sleep(1);
        }
        const double took = BenchUntilSettled(process, frame, area, start);
        if (took < 0) return Stopped(process, "print", i, "the job's end", BenchWaited());
        t->print.push_back(took * 1000);
    }
    t->done = true;
    return true;
}

// Milliseconds of the bare save and read-back of the picture as type into path.
double BareSave(VkiDrw* drw, HBITMAP picture, const std::string& path, int type)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double start = BenchNow();
        int rc = VkeDrwSaveImage(drw, path.c_str(), picture, type, 0, 0, 90);
        HBITMAP back = nullptr;
        int kind = 0, known = 0;
        float xr = 0, yr = 0;
        if (rc == 0) rc = VkeDrwOpenImage(drw, path.c_str(), &back, &kind, &xr, &yr, &known);
        times.push_back((BenchNow() - start) * 1000);
        VkeDrwCloseImage(drw, &back);
        DeleteFileA(path.c_str());
        if (rc != 0) return -1;
    }
    return BenchMedian(times);
}

// Milliseconds of a bare job on the default printer: the bitmap stretched onto the printable
// area, its ratio kept; the job named name.
double BarePrint(HBITMAP picture, const char* name)
{
    char printer[256] = {};
    DWORD size = sizeof(printer);
    if (!GetDefaultPrinterA(printer, &size)) return -1;
    DIBSECTION ds = {};
    if (!GetObjectA(picture, sizeof(ds), &ds) || !ds.dsBm.bmBits) return -1;
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double start = BenchNow();
        HDC dc = CreateDCA("WINSPOOL", printer, nullptr, nullptr);
        if (!dc) return -1;
        const int w = GetDeviceCaps(dc, HORZRES), h = GetDeviceCaps(dc, VERTRES);
        const int bw = ds.dsBm.bmWidth, bh = ds.dsBm.bmHeight;
        const bool across = static_cast<long long>(w) * bh <= static_cast<long long>(h) * bw;
        const int pw = across ? w : static_cast<int>(static_cast<long long>(h) * bw / bh);
        const int ph = across ? static_cast<int>(static_cast<long long>(w) * bh / bw) : h;
        DOCINFOA doc = {sizeof(doc), name, nullptr, nullptr, 0};
        BITMAPINFO info = {};
        info.bmiHeader = ds.dsBmih;
        bool ok = StartDocA(dc, &doc) > 0 && StartPage(dc) > 0;
        if (ok) {
            SetStretchBltMode(dc, HALFTONE);
            ok = StretchDIBits(dc, (w - pw) / 2, (h - ph) / 2, pw, ph, 0, 0, bw, bh, ds.dsBm.bmBits, &info, DIB_RGB_COLORS,
                               SRCCOPY) != 0;
            ok = EndPage(dc) > 0 && ok;
        }
        ok = EndDoc(dc) > 0 && ok;
        DeleteDC(dc);
        times.push_back((BenchNow() - start) * 1000);
        if (!ok) return -1;
    }
    return BenchMedian(times);
}

// The PDFs the queue wrote for jobs whose names begin with prefix, removed once count of them
// stand (or after 60 seconds). The queue writes into VK_PDF_DIR, by default the user's folder
// of cups-pdf's spool.
void RemovePdfs(const std::string& prefix, int count)
{
    const char* unix = getenv("VK_PDF_DIR");
    std::string dir;
    if (unix && *unix) {
        dir = std::string("Z:") + unix;
    } else {
        char user[256] = {};
        DWORD size = sizeof(user);
        if (!GetUserNameA(user, &size)) return;
        dir = std::string("Z:/var/spool/cups-pdf/") + user;
    }
    for (char& c : dir)
        if (c == '/') c = '\\';
    const std::string pattern = dir + "\\" + prefix + "*.pdf";
    std::vector<std::string> found;
    for (double start = BenchNow(); BenchNow() - start < 60; Sleep(500)) {
        found.clear();
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA(pattern.c_str(), &data);
        if (find == INVALID_HANDLE_VALUE) continue;
        do found.push_back(dir + "\\" + data.cFileName);
        while (FindNextFileA(find, &data));
        FindClose(find);
        if (static_cast<int>(found.size()) >= count) break;
    }
    Sleep(1000); // the last file closed
    int removed = 0;
    for (const std::string& path : found) removed += DeleteFileA(path.c_str()) ? 1 : 0;
    if (removed < count) fprintf(stderr, "%d of %d PDFs of %s removed from %s\n", removed, count, prefix.c_str(), dir.c_str());
}

} // namespace

int main()
{
    BenchEngine engine;
    if (!engine.drw) return 1;
    BenchCopy copy;
    const std::string big = BenchBeside("big.jpg");
    HBITMAP picture = BenchOpenPicture(engine.drw, big);
    if (!picture) return 1;
    // Wine's process ids repeat from session to session: the time makes the names the run's own.
    const std::string tag = std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount() % 100000);
    const double bareJpeg = BareSave(engine.drw, picture, engine.Dir() + "\\bare.jpg", 1);
    const double barePng = BareSave(engine.drw, picture, engine.Dir() + "\\bare.png", 5);
    const std::string bareJob = "VkBenchBare" + tag;
    const double barePrint = BarePrint(picture, bareJob.c_str());
    VkeDrwCloseImage(engine.drw, &picture);
    RemovePdfs(bareJob, kRuns);
    if (bareJpeg < 0 || barePng < 0 || barePrint < 0) {
        fprintf(stderr, "a bare call failed (save %.0f / %.0f, print %.0f)\n", bareJpeg, barePng, barePrint);
        return 1;
    }

    // The first start of a session also loads Wine's libraries.
    BenchRunProgram(copy, "", 60, [](HWND, HANDLE process) { return WaitForInputIdle(process, 0) == 0; });
    const std::string fit = "SopShi_iModeSca=2\r\n";
    const std::string saves = copy.Dir() + "\\Saved";
    CreateDirectoryA(saves.c_str(), nullptr);
    const struct {
        const char* what;
        int type;
        const char* ext;
        double bare;
    } kinds[] = {{"save as JPEG 90 (57603, OK)", 1, ".jpg", bareJpeg}, {"save as PNG (57603, OK)", 5, ".png", barePng}};
    bool met = true;
    for (const auto& k : kinds) {
        copy.SetSettings(fit + "Svi_iImgType=" + std::to_string(k.type) + "\r\nSvi_lQltJpg=90\r\nSvi_bOrgSiz=1\r\n" +
                         "Svi_bChkExt=1\r\nSvi_amSavDir=" + saves + "\r\n");
        Times t;
        BenchSeen seen;
        BenchRunProgram(copy, " \"" + big + "\"", 600,
                        [&](HWND frame, HANDLE process) { return MeasureSave(frame, process, &seen, saves, k.ext, &t); });
        for (int i = 0; i < kRuns; ++i) DeleteFileA((saves + "\\out" + std::to_string(i) + k.ext).c_str());
        if (!t.done) {
            fprintf(stderr, "the program did not show the page or finish its saves (%s)\n", k.what);
            return 1;
        }
        const double took = BenchMedian(t.save), redraw = BenchMedian(t.redraw), base = k.bare + redraw;
        printf("%-28s median %5.0f ms; Save + OpenImage %5.0f ms + redraw %4.0f ms: %.2f x (at most 1.2)\n", k.what,
               took, k.bare, redraw, base > 0 ? took / base : 0.0);
        met = BenchTarget(k.what, base > 0 ? took / base : 0.0, 1.2, "x") && met;
    }
    RemoveDirectoryA(saves.c_str());

    // The print job takes the page's file name as its name.
    const std::string job = "VkBenchPrt" + tag;
    const std::string named = copy.Dir() + "\\" + job + ".jpg";
    CopyFileA(big.c_str(), named.c_str(), FALSE);
    copy.SetSettings(fit + "PoiPri_bOmtDlgPrt=1\r\nPoiPri_iMode=4\r\n");
    Times t;
    BenchSeen seen;
    BenchRunProgram(copy, " \"" + named + "\"", 600,
                    [&](HWND frame, HANDLE process) { return MeasurePrint(frame, process, &seen, &t); });
    RemovePdfs(job, static_cast<int>(t.print.size()));
    DeleteFileA(named.c_str());
    if (!t.done) {
        fprintf(stderr, "the program did not show the page or finish its print jobs\n");
        return 1;
    }
    const double took = BenchMedian(t.print);
    printf("%-28s median %5.0f ms; StartDoc..EndDoc  %5.0f ms: %.2f x (at most 1.3)\n", "print, no dialog (57607)", took,
           barePrint, barePrint > 0 ? took / barePrint : 0.0);
    met = BenchTarget("print, no dialog (57607)", barePrint > 0 ? took / barePrint : 0.0, 1.3, "x") && met;
    printf("within the bounds: %s\n", met ? "yes" : "no");
    return 0;
}
