// Opening files: the one road by which files become pages (OpenFile) and the bracket around a
// batch of it, with the progress dialog from the second file on.
#define CMN_MODULE "Src\\AplMfc\\VkaImage\\VkaSubBsc"
#include "Halcor.h"
#include "CmnBusy.h"
#include "CmnImg.h"
#include "CmnNam.h"
#include "DlgImg.h"
#include "HalcorRes.h"
#include "HalcorThr.h"
#include "HalcorViw.h"

namespace {

VkiSub* Sub() { return theCmnAppInf.pSub; }

bool IsFlag(int value) { return value == 0 || value == 1; }

bool IsQuietResult(int rc) { return rc == VKE_OK || rc == VKE_NOT_DONE || rc == VKE_STOPPED; }

// A search of a folder's entries, closed at the end of its scope. The entries are read wide: the
// system's conversion would give a name without a code-page-932 form as its look-alike.
class FileSearch {
public:
    FileSearch(const char* pattern, WIN32_FIND_DATAW* data)
        : m_h(::FindFirstFileW(CmnNam::Wide(pattern).c_str(), data))
    {
    }
    ~FileSearch()
    {
        if (Found()) ::FindClose(m_h);
    }
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;
    bool Found() const { return m_h != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW* data) { return ::FindNextFileW(m_h, data) != FALSE; }
    // Read one ahead: the entry read ahead becomes the current one and the one after it is read;
    // false when none was read ahead.
    bool Advance(WIN32_FIND_DATAW* data, WIN32_FIND_DATAW* next, bool* more)
    {
        if (!*more) return false;
        *data = *next;
        *more = Next(next);
        return true;
    }

private:
    HANDLE m_h;
};

bool IsFolderEntry(const WIN32_FIND_DATAW& data) { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// An entry's name in code page 932; false when it has no such form (*name then shows it marked).
bool EntryName(const WIN32_FIND_DATAW& data, CString* name)
{
    if (CmnNam::ToSjis(data.cFileName, -1, name)) return true;
    *name = CmnNam::Marked(data.cFileName);
    return false;
}

// Whether a folder's entry is an image file by its extension: the type check is handed a
// stand-in name with that extension, since the engine's path functions fail on a device name
// ("con.jpg") and on a path too long, which were then passed over without a word.
bool IsImageName(const CString& name)
{
    const int dot = name.ReverseFind('.'); // '.' is never a trail byte
    return dot >= 0 && theVkaSubDat.IsSupportedFile("x" + name.Mid(dot));
}

// The path of a folder's entry that a folder's opening opens as an image; empty for any other.
CString ImageEntryPath(const CString& dir, const WIN32_FIND_DATAW& data)
{
    CString name;
    if (IsFolderEntry(data) || !EntryName(data, &name) || !theVkaSubDat.IsSupportedFile(name)) return CString();
    return dir + "\\" + name;
}

// A folder as the system identifies it: its final path, links and junctions followed (under Wine
// the Unix links too, where the file index of a folder on /proc and one on /sys is the same),
// else its volume and file index; empty when the system says neither.
std::wstring FolderIdentity(const char* full)
{
    HANDLE h = ::CreateFileW(CmnNam::Wide(full).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::wstring();
    std::wstring id(CmnPathSize, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(h, &id[0], CmnPathSize, FILE_NAME_NORMALIZED);
    if (n >= CmnPathSize) {
        id.resize(n + 1);
        n = ::GetFinalPathNameByHandleW(h, &id[0], n + 1, FILE_NAME_NORMALIZED);
    }
    id.resize(n < id.size() ? n : 0);
    BY_HANDLE_FILE_INFORMATION info = {};
    if (id.empty() && ::GetFileInformationByHandle(h, &info)) {
        wchar_t key[64];
        swprintf(key, 64, L"#%08lx:%08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
        id = key;
    }
    ::CloseHandle(h);
    return id;
}

} // namespace

int HalcorApp::MsgPath(int id, const char* path, UINT type, DWORD why)
{
    CString text;
    text.Format(theCmnSub.GetMsgStr(id), path);
    return theCmnSub.MsgBox(theCmnSub.WithWriteErr(text, why), type);
}

// Both made full, compared without regard to case, character by character (a trail byte may be
// 0x5C or a letter).
bool HalcorApp::IsAtsDir(const char* folder)
{
    char ats[CmnPathSize] = {}, a[CmnPathSize] = {}, b[CmnPathSize] = {};
    VkeSubGetAppMemStr(Sub(), &theAppInf.sopSvi.amAtsDir, ats, sizeof(ats));
    if (!ats[0] || VkeSubGetPathName(Sub(), a, ats, sizeof(a)) != VKE_OK ||
        VkeSubGetPathName(Sub(), b, folder, sizeof(b)) != VKE_OK)
        return false;
    VkeSubToLowerStr(Sub(), a);
    VkeSubToLowerStr(Sub(), b);
    return strcmp(a, b) == 0;
}

HalcorViw* HalcorApp::GetImgViw() { return dynamic_cast<HalcorViw*>(GetActiveView()); }

HalcorViw* HalcorApp::ViewToOpen(const char* path)
{
    if (!GetActiveDocument() && !OpenDocumentFile(path)) return nullptr;
    return GetImgViw();
}

DlgImg* HalcorApp::GetCurImgPage()
{
    HalcorViw* view = GetImgViw();
    int index = -1;
    return view && view->GetCurSel(&index) == VKE_OK && index >= 0 ? view->GetImgPage(index) : nullptr;
}

// ---- One file or folder ----

int HalcorApp::OpenFile(const char* path, int pasted, int locked, int quiet)
{
    if (!path || !*path || !IsFlag(pasted) || !IsFlag(locked) || !IsFlag(quiet)) {
        CMN_TRACE("OpenFile", VKE_ERR_ARG);
        return VKE_ERR_ARG;
    }
    if (!m_bOpening && m_iWalkDepth == 0) m_walked.clear();
    // The gate first: a path that cannot be held is named, never opened as another.
    CmnNamIn in = CmnNam::Pass(path);
    if (in.iWhy != CmnNamHeld) {
        if (!quiet) Tell(in);
        return VKE_NOT_DONE;
    }
    // A plain file, the common case, takes one look at the path (each makes it full again, which
    // Wine's long-name lookup makes slow); anything else the whole round.
    char full[CmnPathSize] = {};
    int exists = 0, drive = 0, folder = 0, normal = 0;
    int rc = VkeSubIsNormalFile(Sub(), full, in.strPath, sizeof(full), &normal);
    if (rc == VKE_OK && normal) {
        exists = 1;
    } else {
        rc = VkeSubGetPathName(Sub(), full, in.strPath, sizeof(full));
        if (rc == VKE_OK) rc = VkeSubIsExistPath(Sub(), full, &exists);
        if (rc == VKE_OK && exists) rc = VkeSubIsDrive(Sub(), full, &drive);
        if (rc == VKE_OK && exists && !drive) rc = VkeSubIsDirectory(Sub(), full, &folder);
    }
    if (rc != VKE_OK) {
        CMN_TRACE("OpenFile", rc);
        return rc;
    }
    if (!exists) {
        if (!quiet) Tell(IDS_VKA_NOT_FOUND, full, VKE_OK);
        return VKE_NOT_DONE;
    }
    if (drive) return VKE_NOT_DONE;

    // A folder's entries are the images among them; a file named is opened whatever its type.
    CString dir, pattern;
    if (folder) {
        if (IsAtsDir(full)) {
            if (quiet) return VKE_NOT_DONE;
            return MsgPath(IDS_VKA_ATS_DIR, full, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL ? VKE_STOPPED
                                                                                                : VKE_NOT_DONE;
        }
        // A folder met again through a link is passed over: the walk ends, each image opens once.
        if (!EnterFolder(full)) return VKE_OK;
        dir = full;
        pattern = dir + "\\*";
    } else {
        char parent[CmnPathSize] = {};
        VkeSubGetDirPath(Sub(), parent, full, sizeof(parent));
        if (IsAtsDir(parent)) {
            if (quiet) return VKE_NOT_DONE;
            return MsgPath(IDS_VKA_UNDER_ATS_DIR, full, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL
                       ? VKE_STOPPED
                       : VKE_NOT_DONE;
        }
        dir = parent;
        pattern = full;
    }
    WIN32_FIND_DATAW data = {};
    FileSearch search(pattern, &data);
    if (!search.Found()) {
        if (!quiet) Tell(IDS_VKA_CANNOT_OPEN, full, VKE_OK);
        return VKE_NOT_DONE;
    }
    bool skipped = false;
    rc = VKE_OK;
    // A folder's entries are read one ahead: the next image file's decode can start while this
    // one's page is set up.
    WIN32_FIND_DATAW next = {};
    bool more = search.Next(&next);
    do {
        // The progress dialog, up from the second file or from the walk's first folder, stops it.
        if ((theAppInf.obc.iCntOpn > 1 || IsThreadAlive()) && IsAbortedOpening() == 1) {
            rc = VKE_STOPPED;
            break;
        }
        CString name;
        const bool held = EntryName(data, &name);
        const bool sub = IsFolderEntry(data);
        if (sub && (name == "." || name == ".." || theAppInf.sopShi.bOpnSubDir != 1)) continue;
        if (!sub && folder && !IsImageName(name)) continue;
        // An entry is taken only as the gate gives it: one it refuses is named and skipped.
        const CString at = dir + "\\" + name;
        CmnNamIn entry = held ? CmnNam::Pass(at) : CmnNamIn{CmnNamNotSjis, CString(), at};
        int one = VKE_OK;
        if (entry.iWhy != CmnNamHeld) {
            if (!quiet) Tell(entry);
            one = VKE_NOT_DONE;
        } else if (sub) {
            if (IsAtsDir(entry.strPath)) {
                one = !quiet && MsgPath(IDS_VKA_ATS_DIR, entry.strPath, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL
                          ? VKE_STOPPED
                          : VKE_NOT_DONE;
            } else {
                // A walk into folders may take long before its second image: its progress
                // dialog (and its abort) comes up as it enters the first one, in a bracket
                // (whose end takes it down).
                one = IsThreadAlive() || m_bNoOpnSts || !m_bOpening ? VKE_OK : ShowOpnStsDlg();
                if (one == VKE_OK) one = WalkInto(entry.strPath, pasted, locked, quiet);
            }
        } else {
            if (!GetMainFrame()) break;
            if (folder) theCmnImg.SetNextOpenImage(more ? ImageEntryPath(dir, next) : CString());
            one = OpenEntry(entry.strPath, pasted, locked, quiet);
        }
        if (one == VKE_NOT_DONE) skipped = true;
        else if (one != VKE_OK) rc = one;
    } while (rc == VKE_OK && search.Advance(&data, &next, &more));
    if (rc == VKE_OK && skipped) rc = VKE_NOT_DONE;
    if (!IsQuietResult(rc)) CMN_TRACE("OpenFile", rc);
    return rc;
}

// One file of OpenFile's search: counted, shown in the progress dialog and opened into a page
// (or, when a page shows it already, that page selected and the user asked).
int HalcorApp::OpenEntry(const char* path, int pasted, int locked, int quiet)
{
    HalcorViw* view = ViewToOpen(path);
    if (!view) return VKE_ERR_SYSTEM;
    Obc& obc = theAppInf.obc;
    if (obc.iCntOpn == 1 && !IsThreadAlive()) {
        int rc = ShowOpnStsDlg();
        if (rc != VKE_OK) return rc;
    }
    ++obc.iCntOpn;
    SetPathOpnStsDlg(path);

    int index = -1;
    int rc = view->SchPageByPth(path, &index);
    if (rc == VKE_ERR_NOT_FOUND) return OpenPage(view, path, pasted, locked, quiet);
    if (rc != VKE_OK || quiet) return rc;
    int busy = 0;
    GetFlgSelImg(&busy);
    SetFlgSelImg(0);
    rc = view->SetCurSel(index);
    SetFlgSelImg(busy);
    if (rc != VKE_OK && rc != VKE_NOT_DONE) return rc;
    if (CWnd* frame = GetMainFrame()) frame->SetForegroundWindow();
    int answer = MsgPath(IDS_VKA_OPENED_ALREADY, path, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (IsThreadAlive()) {
        int status = VKE_OK;
        if (::SendMessageA(m_dlgOpnSts.m_hWnd, OpnStsWmSetTop, 0, reinterpret_cast<LPARAM>(&status)) != 1)
            return VKE_ERR_SYSTEM;
        if (status != VKE_OK) return status;
    }
    if (answer == IDYES) return OpenPage(view, path, pasted, locked, quiet);
    return answer == IDNO ? VKE_NOT_DONE : VKE_STOPPED;
}

// The view opens the path into a page. A file whose page fails to open (one that holds no image
// the codecs read, one that cannot be read, an error) is named, with the error's text, and
// skipped: the rest of the batch still opens.
int HalcorApp::OpenPage(HalcorViw* view, const char* path, int pasted, int locked, int quiet)
{
    int rc = view->OpenPageByPth(path, pasted, locked);
    if (rc == VKE_OK || rc == VKE_STOPPED) return rc;
    if (!quiet) Tell(IDS_VKA_CANNOT_OPEN, path, rc);
    return VKE_NOT_DONE;
}

void HalcorApp::Tell(int id, const char* path, int rc)
{
    m_batMsg.Add(id, path, rc);
    if (!m_bOpening) SayGathered();
}

void HalcorApp::Tell(const CmnNamIn& refused)
{
    m_batMsg.Add(refused);
    if (!m_bOpening) SayGathered();
}

void HalcorApp::SayGathered() { m_batMsg.Say(); }

bool HalcorApp::EnterFolder(const char* full)
{
    const std::wstring id = FolderIdentity(full);
    return id.empty() || m_walked.insert(id).second;
}

// A sub-folder of a walk, one level deeper: a call at the top outside any bracket starts a walk
// of its own, with no folder entered yet.
int HalcorApp::WalkInto(const char* path, int pasted, int locked, int quiet)
{
    ++m_iWalkDepth;
    int rc = OpenFile(path, pasted, locked, quiet);
    --m_iWalkDepth;
    return rc;
}

void HalcorApp::MsgCannotOpen(const char* path, int rc)
{
    CString text;
    text.Format(theCmnSub.GetMsgStr(IDS_VKA_CANNOT_OPEN), path);
    if (rc < 0) text += "\n\n" + VkaBatchMsg::Why(rc);
    theCmnSub.MsgBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// ---- The bracket ----

int HalcorApp::BeginOpenFile()
{
    HalcorViw* view = GetImgViw();
    if (!view) {
        CMN_TRACE("BeginOpenFile", VKE_ERR_SYSTEM);
        return VKE_ERR_SYSTEM;
    }
    m_bOpening = 1;
    m_bNoOpnSts = 0;
    m_walked.clear();
    theAppInf.obc = Obc{0, 0, 0, -1, -1, -1, nullptr};
    Obc& obc = theAppInf.obc;
    if (DlgImg* page = GetCurImgPage()) page->GetPoi();
    int rc = view->GetPageCnt(&obc.iCntPagBgn);
    if (rc == VKE_OK) rc = view->GetCurSel(&obc.iCurPagBgn);
    obc.hFcsBgn = ::GetFocus();
    if (rc != VKE_OK) CMN_TRACE("BeginOpenFile", rc);
    return rc;
}

int HalcorApp::GetSelPage(int rule, int result, int cntBgn, int cntEnd, int curBgn, int curEnd)
{
    if (result == VKE_STOPPED) return curEnd;
    const int kept = curBgn >= 0 && curBgn < cntEnd ? curBgn : -1;
    switch (rule) {
    case 1:
        return curBgn < 0 && cntEnd > 0 ? 0 : kept;
    case 2:
        return cntEnd > 0 && cntEnd != cntBgn ? cntEnd - 1 : kept;
    default:
        return cntBgn >= 0 && cntBgn < cntEnd ? cntBgn : kept;
    }
}

int HalcorApp::EndOpenFile(int result)
{
    int first = HideOpnStsDlg();
    // A decode started ahead for a file the batch did not reach goes.
    theCmnImg.DropOpenImages();
    // What the batch could not take, one box per kind, once its progress has gone.
    m_walked.clear();
    SayGathered();
    if (!IsQuietResult(result)) theCmnSub.MsgBoxById(result, MB_OK | MB_ICONEXCLAMATION);
    Obc& obc = theAppInf.obc;
    HalcorViw* view = GetImgViw();
    int rc = view ? view->GetPageCnt(&obc.iCntPagEnd) : VKE_ERR_SYSTEM;
    if (rc == VKE_OK) rc = view->GetCurSel(&obc.iCurPagEnd);
    if (rc == VKE_OK) {
        obc.iSelPag = GetSelPage(theAppInf.iOpnOnSel, result, obc.iCntPagBgn, obc.iCntPagEnd, obc.iCurPagBgn,
                                 obc.iCurPagEnd);
        m_iCntPagAdd = obc.iCntPagEnd > obc.iCntPagBgn ? obc.iCntPagEnd - obc.iCntPagBgn : 0;
        if (obc.iSelPag >= 0) {
            rc = view->SetCurSel(obc.iSelPag);
            if (rc == VKE_NOT_DONE) rc = VKE_OK;
        }
    }
    if (rc != VKE_OK) CMN_TRACE("EndOpenFile", rc);
    if (first == VKE_OK) first = rc;

    // The focus goes back where it was, unless that was a page: then to the current page.
    HWND focus = obc.hFcsBgn;
    auto isPage = [](HWND wnd) { return DYNAMIC_DOWNCAST(DlgImg, CWnd::FromHandlePermanent(wnd)) != nullptr; };
    if (focus && ::IsWindow(focus) && ::IsWindowVisible(focus) && ::IsWindowEnabled(focus) && !isPage(focus) &&
        !isPage(::GetParent(focus)))
        theCmnSub.SetFocusWnd(focus);
    else if (view)
        view->SetFocusCurPage();
    m_bOpening = 0;
    // What came meanwhile (keys, drops, copies, the close) runs now, on the page shown.
    theCmnBusy.Wake();
    return first;
}

// ---- The progress dialog ----

int HalcorApp::ShowOpnStsDlg()
{
    m_dlgOpnSts.SetFirstCount(theAppInf.obc.iCntOpn);
    int rc = BeginThread();
    if (rc != VKE_OK) return rc;
    if (CWnd* frame = GetMainFrame()) frame->EnableWindow(FALSE);
    return VKE_OK;
}

int HalcorApp::HideOpnStsDlg()
{
    int rc = WaitThread(HalcorWaitStop);
    if (CWnd* frame = GetMainFrame()) frame->EnableWindow(TRUE);
    if (rc != VKE_OK) CMN_TRACE("HideOpnStsDlg", rc);
    return rc;
}

int HalcorApp::SetPathOpnStsDlg(const char* path)
{
    if (!IsThreadAlive()) return VKE_OK;
    int status = VKE_OK;
    if (::SendMessageA(m_dlgOpnSts.m_hWnd, OpnStsWmSetPath, reinterpret_cast<WPARAM>(path),
                       reinterpret_cast<LPARAM>(&status)) != 1)
        status = VKE_ERR_SYSTEM;
    if (status != VKE_OK) CMN_TRACE("SetPathOpnStsDlg", status);
    return status;
}

int HalcorApp::IsAbortedOpening()
{
    if (!IsThreadAlive()) return m_bNoOpnSts ? 0 : 1;
    int aborted = 0, status = VKE_OK;
    if (::SendMessageA(m_dlgOpnSts.m_hWnd, OpnStsWmIsAbort, reinterpret_cast<WPARAM>(&aborted),
                       reinterpret_cast<LPARAM>(&status)) != 1)
        status = VKE_ERR_SYSTEM;
    if (status == VKE_OK) return aborted;
    CMN_TRACE("IsAbortedOpening", status);
    return 1;
}

int HalcorApp::IsOpeningBusy()
{
    if (!IsThreadAlive()) return 0;
    theCmnSub.MsgBoxById(IDS_VKA_OPENING_BUSY, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}
