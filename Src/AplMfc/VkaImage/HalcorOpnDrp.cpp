// Files that reach the application from outside: dropped, pasted as a file list or an image,
// and named on the command line.
#define CMN_MODULE "Src\\AplMfc\\VkaImage\\VkaSubBsc"
#include "Halcor.h"
#include "CmnBusy.h"
#include "CmnImg.h"
#include "CmnNam.h"
#include "DlgImg.h"
#include "HalcorRes.h"
#include "HalcorViw.h"
#include "VkaBatch.h"
#include <memory>
#include <string.h>

namespace {

bool IsFlag(int value) { return value == 0 || value == 1; }

// The clipboard opened for a window for a scope: up to 10 tries 200 ms apart.
class ClipboardOpen {
public:
    explicit ClipboardOpen(HWND wnd)
    {
        for (int i = 0; i < 10 && !m_bOpen; ++i) {
            if (i) ::Sleep(200);
            m_bOpen = ::OpenClipboard(wnd) != FALSE;
        }
    }
    ~ClipboardOpen()
    {
        if (m_bOpen) ::CloseClipboard();
    }
    ClipboardOpen(const ClipboardOpen&) = delete;
    ClipboardOpen& operator=(const ClipboardOpen&) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen = false;
};

// The names of a dropped-file list, wide as the system holds them (the gate takes them when they
// are opened); a name that cannot be read is left out.
std::vector<std::wstring> DropNames(HDROP drop)
{
    std::vector<std::wstring> names;
    UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        UINT n = ::DragQueryFileW(drop, i, nullptr, 0);
        if (n == 0) continue;
        std::wstring name(static_cast<size_t>(n) + 1, L'\0');
        if (::DragQueryFileW(drop, i, &name[0], n + 1) != n) continue;
        name.resize(n);
        names.push_back(name);
    }
    return names;
}

// A copy of a global block (another program's clipboard data), freed with its last holder; null
// when it cannot be made.
std::shared_ptr<void> CopyBlock(HANDLE from)
{
    const SIZE_T size = ::GlobalSize(from);
    const void* source = size ? ::GlobalLock(from) : nullptr;
    if (!source) return nullptr;
    std::shared_ptr<void> copy(::GlobalAlloc(GMEM_MOVEABLE, size), [](void* block) {
        if (block) ::GlobalFree(block);
    });
    void* target = copy.get() ? ::GlobalLock(copy.get()) : nullptr;
    if (target) {
        memcpy(target, source, size);
        ::GlobalUnlock(copy.get());
    }
    ::GlobalUnlock(from);
    return target ? copy : nullptr;
}

bool IsSwitch(const wchar_t* arg) { return arg && (arg[0] == L'-' || arg[0] == L'/'); }

int Fail(const char* name, int rc)
{
    CMN_TRACE(name, rc);
    return rc;
}

} // namespace

int HalcorApp::OpenDropFiles(HDROP drop, int pasted, int toFront, int quiet, int* count)
{
    if (!drop || !count || !IsFlag(pasted) || !IsFlag(toFront) || !IsFlag(quiet))
        return Fail("OpenDropFiles", VKE_ERR_ARG);
    *count = 0;
    std::vector<std::wstring> names = DropNames(drop);
    if (pasted != 1) ::DragFinish(drop);
    // Files dropped while the program is busy (a modal dialog stands, files are opening) open
    // once it is free, as they came.
    auto open = [this, names, pasted, toFront, quiet](int* opened) {
        return OpenNames(names, pasted, toFront, quiet, opened, "OpenDropFiles");
    };
    if (!names.empty() && theCmnBusy.PutOffWork([open] {
            int opened = 0;
            open(&opened);
        }))
        return VKE_NOT_DONE;
    return open(count);
}

int HalcorApp::PasteDropFiles(HWND wnd, int pasted, int quiet, int* count)
{
    if (!count || !IsFlag(pasted) || !IsFlag(quiet)) return Fail("PasteDropFiles", VKE_ERR_ARG);
    *count = 0;
    if (m_bOpening) return VKE_NOT_DONE;
    // The names are copied and the clipboard closed before any file opens.
    std::vector<std::wstring> names;
    {
        ClipboardOpen clipboard(wnd);
        if (!clipboard.IsOpen()) return Fail("PasteDropFiles", VKE_ERR_MEMORY);
        HANDLE list = ::GetClipboardData(CF_HDROP);
        if (!list) return Fail("PasteDropFiles", VKE_ERR_SYSTEM);
        names = DropNames(static_cast<HDROP>(list));
    }
    return OpenNames(names, pasted, 0, quiet, count, "PasteDropFiles");
}

int HalcorApp::OpenNames(const std::vector<std::wstring>& names, int pasted, int toFront, int quiet, int* count,
                         const char* name)
{
    if (names.empty()) return VKE_OK;
    CWnd* frame = GetMainFrame();
    if (!frame) return Fail(name, VKE_ERR_SYSTEM);
    // Brackets never nest: files that arrive while one is open are left alone.
    if (m_bOpening) return VKE_NOT_DONE;
    VkaBatch batch({VKE_OK, VKE_NOT_DONE, VKE_STOPPED});
    batch.Add(BeginOpenFile());
    if (toFront == 1) frame->SetForegroundWindow();
    // Each name passes the gate as it is opened: one it refuses is named (unless quiet) and skipped.
    CmnNamIn in = CmnNam::Pass(names[0].c_str());
    for (size_t i = 0; i < names.size() && batch.Going(); ++i) {
        CmnNamIn after = i + 1 < names.size() ? CmnNam::Pass(names[i + 1].c_str()) : CmnNamIn();
        if (in.iWhy != CmnNamHeld) {
            if (!quiet) CmnNam::Say(in);
            batch.Add(VKE_NOT_DONE);
        } else {
            theCmnImg.SetNextOpenImage(after.strPath.IsEmpty() ? nullptr : static_cast<const char*>(after.strPath));
            batch.Add(OpenFile(in.strPath, pasted, 0, quiet));
        }
        in = after;
    }
    int end = EndOpenFile(batch.Result());
    batch.End(end);
    if (end == VKE_OK) *count = theAppInf.obc.iCntOpn;
    if (!batch.IsQuiet()) CMN_TRACE(name, batch.Result());
    return batch.Result();
}

int HalcorApp::TakeClipboard(HWND wnd, bool image, ClbCopy* copy)
{
    ClipboardOpen clipboard(wnd);
    if (!clipboard.IsOpen()) return Fail("TakeClipboard", VKE_ERR_MEMORY);
    // No program changes the clipboard while it is open here: the number is that of what is read.
    copy->dwSeq = ::GetClipboardSequenceNumber();
    HANDLE list = image ? nullptr : ::GetClipboardData(CF_HDROP);
    if (list) {
        copy->names = DropNames(static_cast<HDROP>(list));
        return copy->names.empty() ? VKE_NOT_DONE : VKE_OK;
    }
    if (!::IsClipboardFormatAvailable(CF_DIB)) return VKE_NOT_DONE;
    copy->bImage = true;
    // An image named with no bytes behind it is kept as none, and said when it would open.
    HANDLE packed = ::GetClipboardData(CF_DIB);
    if (!packed || ::GlobalSize(packed) == 0) return VKE_OK;
    copy->dib = CopyBlock(packed);
    // Said when it would open, once the clipboard is free again.
    copy->bShort = !copy->dib;
    return VKE_OK;
}

int HalcorApp::OpenClipboardCopy(HWND wnd, bool busy)
{
    ClbCopy copy;
    const int rc = TakeClipboard(wnd, false, &copy);
    if (rc != VKE_OK) return rc;
    // Each copy once: a notice for a copy read already (the same number) brings nothing new.
    if (m_bClbTaken && copy.dwSeq == m_dwClbTaken) return VKE_NOT_DONE;
    m_bClbTaken = true;
    m_dwClbTaken = copy.dwSeq;
    // A minimised frame is restored first.
    auto open = [this, copy] {
        CWnd* frame = GetMainFrame();
        if (frame && frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
        return OpenClbCopy(copy);
    };
    if ((busy || !theCmnBusy.IsFree()) && theCmnBusy.PutOffWork([open] { open(); })) return VKE_OK;
    return open();
}

int HalcorApp::OpenClbCopy(const ClbCopy& copy)
{
    int count = 0;
    const int rc = copy.bImage ? PasteClbImage(copy) : OpenNames(copy.names, 1, 0, 0, &count, "PasteDropFiles");
    HalcorViw* view = GetImgViw();
    if (rc == VKE_OK && view) view->SetFocusCurPage();
    return rc;
}

int HalcorApp::PasteClbImage(const ClbCopy& copy)
{
    if (copy.dib) return PasteKeptDIB(static_cast<HGLOBAL>(copy.dib.get()));
    if (copy.bShort) {
        theCmnSub.MsgBoxById(VKE_ERR_MEMORY, MB_OK | MB_ICONEXCLAMATION);
        return VKE_ERR_MEMORY;
    }
    theCmnSub.MsgBoxById(IDS_VKA_CLB_EMPTY, MB_OK | MB_ICONEXCLAMATION);
    return VKE_NOT_DONE;
}

int HalcorApp::PasteDIB(HWND wnd)
{
    // Nothing there: the bracket's end says it was not found.
    if (!::IsClipboardFormatAvailable(CF_DIB)) {
        return PasteImage([wnd](HBITMAP* image, Adi* adi) {
            return theCmnImg.CopyClbToDIB(wnd, image, &adi->iTypImg, &adi->fXRes, &adi->fYRes);
        });
    }
    ClbCopy copy;
    const int rc = TakeClipboard(wnd, true, &copy);
    return rc == VKE_OK ? PasteClbImage(copy) : rc;
}

int HalcorApp::PasteKeptDIB(HGLOBAL packed)
{
    if (IsThreadAlive() || m_bOpening) return VKE_NOT_DONE;
    // The image's own check (its header against the bytes it holds) before any page is made.
    HBITMAP made = nullptr;
    Adi facts = {};
    const int read = theCmnImg.MemDIBToDIB(nullptr, packed, 0, &made, &facts.iTypImg, &facts.fXRes, &facts.fYRes);
    if (read == VKE_ERR_ARG) {
        theCmnSub.MsgBoxById(IDS_VKA_CLB_DAMAGED, MB_OK | MB_ICONEXCLAMATION);
        return VKE_NOT_DONE;
    }
    const int rc = PasteImage([&made, &facts, read](HBITMAP* image, Adi* adi) {
        *image = made;
        made = nullptr;
        adi->iTypImg = facts.iTypImg;
        adi->fXRes = facts.fXRes;
        adi->fYRes = facts.fYRes;
        return read;
    });
    theCmnImg.CloseImage(&made);
    return rc;
}

int HalcorApp::PasteImage(const std::function<int(HBITMAP*, Adi*)>& take)
{
    if (IsThreadAlive() || m_bOpening) return VKE_NOT_DONE;
    HalcorViw* view = GetImgViw();
    if (!view) return Fail("PasteDIB", VKE_ERR_SYSTEM);
    int rc = BeginOpenFile();
    // The image first: a page (and its new-page number) only for an image that could be taken.
    HBITMAP image = nullptr;
    Adi adi = {};
    if (rc == VKE_OK) rc = take(&image, &adi);
    int before = 0, after = 0;
    if (rc == VKE_OK) rc = view->GetPageCnt(&before);
    // A new empty page at the end.
    if (rc == VKE_OK && !GetActiveDocument() && !OpenDocumentFile(nullptr)) rc = VKE_ERR_SYSTEM;
    if (rc == VKE_OK) rc = view->OpenPageByPth("", 0, 0);
    if (rc == VKE_OK) rc = view->GetPageCnt(&after);
    if (rc == VKE_OK && after != before + 1) rc = VKE_ERR_MEMORY;
    DlgImg* page = rc == VKE_OK ? view->GetImgPage(after - 1) : nullptr;
    if (rc == VKE_OK && !page) rc = VKE_ERR_SYSTEM;
    if (rc == VKE_OK) {
        const SopShi& shi = theAppInf.sopShi;
        adi = Adi{image, adi.iTypImg, adi.fXRes, adi.fYRes, 1, shi.iModeSca, shi.lScaNum, shi.lScaDen, 1, 1};
        image = nullptr; // the page's from here, or closed by it
        rc = page->AttachDIB(adi);
    }
    if (rc == VKE_OK) {
        page->SetPastedFlag(1);
        page->SetModifiedFlag(1);
    } else {
        theCmnImg.CloseImage(&image);
        // The empty page made for the image does not stay behind.
        if (page) view->ClosePage(after - 1, 1, 1, 0);
    }
    int end = EndOpenFile(rc);
    if (rc == VKE_OK) rc = end;
    if (rc != VKE_OK && rc != VKE_NOT_DONE && rc != VKE_ERR_NOT_FOUND && rc != VKE_ERR_CUT) CMN_TRACE("PasteDIB", rc);
    return rc;
}

int HalcorApp::ParseCommandLine(int argc, wchar_t** argv)
{
    if (!argv) return Fail("ParseCommandLine", VKE_ERR_ARG);
    HalcorViw* view = GetImgViw();
    if (!GetMainFrame() || !view) return Fail("ParseCommandLine", VKE_ERR_SYSTEM);
    if (argc < 2 || m_bOpening || IsOpeningBusy()) return VKE_OK;
    // Switches: "i" makes the first named file open information; "l" only the locked pages of
    // it, "k" opened locked, in either order.
    bool opi = false, onlyLocked = false, openLocked = false;
    for (int i = 1; i < argc; ++i) {
        const wchar_t* a = argv[i];
        if (!IsSwitch(a) || a[1] != L'i') continue;
        opi = true;
        const wchar_t* more = a + 2;
        for (int k = 0; k < 2 && (*more == L'l' || *more == L'k'); ++k, ++more) {
            if (*more == L'l') onlyLocked = true;
            else openLocked = true;
        }
    }
    // The names as the gate gives them: the refused ones are named with the line's other
    // messages, one box per kind, once its files are open.
    std::vector<CmnNamIn> names(static_cast<size_t>(argc));
    for (int i = 1; i < argc; ++i)
        if (argv[i] && !IsSwitch(argv[i])) names[static_cast<size_t>(i)] = CmnNam::Pass(argv[i]);
    auto nextFile = [&](int i) -> const char* {
        for (int k = i + 1; k < argc; ++k)
            if (!names[static_cast<size_t>(k)].strPath.IsEmpty()) return names[static_cast<size_t>(k)].strPath;
        return nullptr;
    };
    int result = VKE_OK;
    bool begun = false;
    for (int i = 1; i < argc && (result == VKE_OK || result == VKE_NOT_DONE || result == VKE_ERR_MSGFILE); ++i) {
        const CmnNamIn& in = names[static_cast<size_t>(i)];
        if (in.iWhy != CmnNamHeld) {
            m_batMsg.Add(in);
            if (result == VKE_OK) result = VKE_NOT_DONE;
            continue;
        }
        if (in.strPath.IsEmpty()) continue;
        char full[CmnPathSize] = {};
        int normal = 0;
        if (VkeSubIsNormalFile(theCmnAppInf.pSub, full, in.strPath, sizeof(full), &normal) != VKE_OK || !normal) continue;
        int rc;
        if (opi) {
            opi = false;
            rc = view->ReadOpenInfo(full, 0, onlyLocked ? 1 : 0, openLocked ? 1 : 0);
        } else {
            if (!begun) {
                begun = true;
                rc = BeginOpenFile();
                if (rc != VKE_OK) {
                    result = rc;
                    break;
                }
            }
            theCmnImg.SetNextOpenImage(nextFile(i));
            rc = OpenFile(full, 0, 0, 0);
        }
        // 1 turns a 0 into 1, a malformed open-information row (-11) a 0 or 1 into -11; a 3 or
        // another error ends the line.
        if (rc == VKE_NOT_DONE && result == VKE_OK) result = rc;
        else if (rc == VKE_ERR_MSGFILE && result != VKE_ERR_MSGFILE) result = rc;
        else if (rc != VKE_OK && rc != VKE_NOT_DONE && rc != VKE_ERR_MSGFILE) result = rc;
    }
    if (begun) {
        // The end shows the combined result's message; a malformed open-information row was named
        // by its read already. The end's own error replaces only a quiet result.
        int rc = EndOpenFile(result == VKE_ERR_MSGFILE ? VKE_OK : result);
        if (rc != VKE_OK && result >= VKE_OK) result = rc;
    }
    SayGathered();
    if (result != VKE_OK && result != VKE_NOT_DONE && result != VKE_STOPPED && result != VKE_ERR_MSGFILE)
        CMN_TRACE("ParseCommandLine", result);
    return result;
}
