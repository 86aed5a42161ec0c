// Message texts and boxes, and the focus given directly or through the main frame's queue.
#define CMN_MODULE "Src\\AplMfc\\Common\\CmnSub"
#include "CmnSub.h"
#include "CmnApp.h"
#include "CmnBusy.h"
#include "CmnRes.h"

namespace {

const char kTitle[] = "Pictavo";

CString LoadText(int id)
{
    CString text;
    text.LoadString(static_cast<UINT>(id));
    return text;
}

// The message boxes' font in a screen DC, both given back at the end of the scope.
class MsgFontDC {
public:
    MsgFontDC() : m_dc(::GetDC(nullptr))
    {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof(metrics);
        if (m_dc && ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
            m_font = ::CreateFontIndirectA(&metrics.lfMessageFont);
        if (m_font) m_old = ::SelectObject(m_dc, m_font);
    }
    ~MsgFontDC()
    {
        if (m_old) ::SelectObject(m_dc, m_old);
        if (m_font) ::DeleteObject(m_font);
        if (m_dc) ::ReleaseDC(nullptr, m_dc);
    }
    MsgFontDC(const MsgFontDC&) = delete;
    MsgFontDC& operator=(const MsgFontDC&) = delete;
    // The width of bytes of text, in pixels (0 without a DC).
    int Width(const char* text, size_t bytes) const
    {
        SIZE size = {};
        return m_dc && ::GetTextExtentPoint32A(m_dc, text, static_cast<int>(bytes), &size) ? size.cx : 0;
    }

private:
    HDC m_dc;
    HFONT m_font = nullptr;
    HGDIOBJ m_old = nullptr;
};

// One line of a box's text with each run of single-byte characters without a blank (a path of
// single-byte names) wider than widest broken: after the piece's last separator when that comes
// past its middle, else before the character that would pass the width. The box itself breaks
// only at blanks and between double-byte characters, never inside such a run; the run is walked
// by characters (0x5C is a trail byte too), so no break falls inside a double-byte character.
CString BreakLine(const MsgFontDC& dc, const char* line, size_t bytes, int widest)
{
    if (dc.Width(line, bytes) <= widest) return CString(line, static_cast<int>(bytes));
    CString out;
    const char* end = line + bytes;
    const char* done = line;     // copied up to here
    const char* start = nullptr; // the start of the run's current piece
    const char* after = nullptr; // just after the piece's last separator
    for (const char* p = line; p < end;) {
        const char* next = ::CharNextExA(CmnSub::kCodePage, p, 0);
        if (next <= p || next > end) next = p + 1;
        if (next - p != 1 || *p == ' ') {
            start = after = nullptr;
            p = next;
            continue;
        }
        if (!start) start = p;
        if (p > start && dc.Width(start, static_cast<size_t>(next - start)) > widest) {
            const bool atSeparator = after && after > start && dc.Width(start, static_cast<size_t>(after - start)) * 2 >= widest;
            const char* cut = atSeparator ? after : p;
            out += CString(done, static_cast<int>(cut - done)) + CmnSub::kSoftBreak;
            done = start = cut;
            after = nullptr;
            continue;
        }
        if (*p == '\\') after = next;
        p = next;
    }
    return out + CString(done, static_cast<int>(end - done));
}

// The main frame's window, or null.
HWND MainFrameWnd()
{
    CmnApp* app = CmnGetApp();
    CWnd* pFrame = app ? app->GetMainFrame() : nullptr;
    return pFrame ? pFrame->m_hWnd : nullptr;
}

// The window in front when another thread of this program holds the foreground (the progress
// dialog of an opening batch), else null. A box this thread shows then comes up inactive, and the
// keyboard stays with that window.
HWND OtherThreadInFront()
{
    HWND fore = ::GetForegroundWindow();
    DWORD process = 0;
    const bool other = fore && ::GetWindowThreadProcessId(fore, &process) != ::GetCurrentThreadId() &&
                       process == ::GetCurrentProcessId();
    return other ? fore : nullptr;
}

} // namespace

CString CmnSub::GetMsgStr(int id)
{
    const CmnAppInf& inf = theCmnAppInf;
    // Only the start-up messages are shown before the engine exists.
    if (!inf.pSys && (id < IDS_CMN_SYS_MEMORY || id > IDS_CMN_SYS_RUNNING)) return CString();
    char text[VKE_MSG_SIZE] = {};
    if (id >= -36 && id <= -1) {
        if (!inf.pSub) return LoadText(id <= VKE_ERR_REQUIRED ? IDS_CMN_INPUT_WRONG : IDS_CMN_SYS_MEMORY);
        // The message of a failed parameter check names the bad field.
        if (inf.iChkMsg) VkeSubGetMsg(inf.pSub, inf.iChkMsg, text);
        else VkeSubGetErrMsg(inf.pSub, id, text);
        return text;
    }
    if (id >= 0 && id <= 4) {
        if (inf.pSub) VkeSubGetErrMsg(inf.pSub, id, text);
        return text;
    }
    if (id >= 5 && id <= 169) {
        if (inf.pSub) VkeSubGetMsg(inf.pSub, id, text);
        return text;
    }
    return LoadText(id);
}

CString CmnSub::WrapMsgText(const char* text)
{
    if (!text) return CString();
    MsgFontDC dc;
    const int widest = ::GetSystemMetrics(SM_CXSCREEN) / 5;
    CString out;
    for (const char* line = text;;) {
        const char* end = strchr(line, '\n');
        const size_t bytes = end ? static_cast<size_t>(end - line) : strlen(line);
        out += BreakLine(dc, line, bytes, widest);
        if (!end) break;
        out += "\n";
        line = end + 1;
    }
    return out;
}

int CmnSub::MsgBox(const char* text, UINT type)
{
    if (!text || m_bMsgBox) return 0;
    m_bMsgBox = 1;
    // The box belongs to the dialog standing over the main window, else to the main window; the
    // main window takes no input while it stands, whoever owns it, so what comes from outside
    // waits. The window system activates the owner when the box goes (under Wine the main
    // window, raised over a dialog, even while that keeps it disabled): the window that was
    // active gets the activation back.
    const HWND active = ::GetActiveWindow();
    // While another thread's window is in front, the main window takes the foreground first, so the
    // box activates as it shows and has the keyboard; that window gets the foreground back after.
    const HWND front = OtherThreadInFront();
    const HWND frame = front ? MainFrameWnd() : nullptr;
    if (frame) ::SetForegroundWindow(frame);
    VkiSub* sub = theCmnAppInf.pSub;
    int result = 0;
    {
        CmnModal modal;
        // A long line (a deep path) is broken so that the box fits the screen.
        const CString shown = WrapMsgText(text);
        result = sub ? VkeSubMsgBox(sub, shown, type) : ::MessageBoxA(nullptr, shown, kTitle, type);
    }
    if (active && ::GetActiveWindow() != active && ::IsWindow(active) && ::IsWindowVisible(active) &&
        ::IsWindowEnabled(active))
        ::SetActiveWindow(active);
    if (frame && ::IsWindow(front) && ::IsWindowVisible(front)) ::SetForegroundWindow(front);
    m_bMsgBox = 0;
    return result;
}

CString CmnSub::GetWriteErrStr(DWORD error)
{
    // The backup refused, not the file: said first, then why.
    if (AfxIsBackupError(error)) return LoadText(IDS_CMN_WHY_BACKUP) + GetWriteErrStr(AfxFileError(error));
    int id = IDS_CMN_WHY_OTHER;
    switch (error) {
    case 0:
        return CString();
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        id = IDS_CMN_WHY_DISK_FULL;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        id = IDS_CMN_WHY_FOLDER;
        break;
    case ERROR_FILE_READ_ONLY:
        id = IDS_CMN_WHY_READ_ONLY;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        id = IDS_CMN_WHY_IN_USE;
        break;
    // A file that could not be made "not found": its folder is not there.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        id = IDS_CMN_WHY_NO_FOLDER;
        break;
    case ERROR_INVALID_DRIVE:
        id = IDS_CMN_WHY_NO_DRIVE;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        id = IDS_CMN_WHY_EXISTS;
        break;
    case ERROR_DIRECTORY:
        id = IDS_CMN_WHY_IS_FOLDER;
        break;
    default:
        break;
    }
    // The program's own strings: they need no engine.
    if (id != IDS_CMN_WHY_OTHER) return LoadText(id);
    CString text;
    text.Format(LoadText(id), static_cast<unsigned long>(error));
    return text;
}

CString CmnSub::GetReadErrStr(DWORD error)
{
    // Refused for reading: no right to read it (a refusal of writing names the folder).
    if (error == ERROR_ACCESS_DENIED) return LoadText(IDS_CMN_WHY_NO_READ);
    return GetWriteErrStr(error);
}

CString CmnSub::WithWriteErr(const CString& text, DWORD error)
{
    CString why = GetWriteErrStr(error);
    return why.IsEmpty() ? text : text + "\n\n" + why;
}

int CmnSub::MsgBoxById(int id, UINT type)
{
    CString text = GetMsgStr(id);
    return text.IsEmpty() ? IDOK : MsgBox(text, type);
}

void CmnSub::ShowMsgAndFocus(HWND wnd, int id) { ShowMsgAndFocus(wnd, GetMsgStr(id)); }

void CmnSub::ShowMsgAndFocus(HWND wnd, const CString& text)
{
    if (!text.IsEmpty()) MsgBox(text, MB_OK);
    SetFocusWnd(wnd);
}

void CmnSub::SetFocusWnd(HWND wnd)
{
    if (!wnd || !::IsWindow(wnd)) return;
    if (theCmnAppInf.pDrw) VkeDrwSetFocusWnd(theCmnAppInf.pDrw, wnd);
    else ::SetFocus(wnd);
}

void CmnSub::PostSetFocus(HWND wnd)
{
    HWND frame = MainFrameWnd();
    if (frame) ::PostMessageA(frame, CmnWmSetFcs, reinterpret_cast<WPARAM>(wnd), 0);
}

void CmnSub::PostMsgAndFocus(HWND wnd, int id)
{
    HWND frame = MainFrameWnd();
    if (frame) ::PostMessageA(frame, CmnWmMsgFcs, reinterpret_cast<WPARAM>(wnd), static_cast<LPARAM>(id));
}
