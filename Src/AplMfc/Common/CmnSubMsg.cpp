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

// The main frame's window, or null.
HWND MainFrameWnd()
{
    CmnApp* app = CmnGetApp();
    CWnd* pFrame = app ? app->GetMainFrame() : nullptr;
    return pFrame ? pFrame->m_hWnd : nullptr;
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
    VkiSub* sub = theCmnAppInf.pSub;
    int result = 0;
    {
        CmnModal modal;
        result = sub ? VkeSubMsgBox(sub, text, type) : ::MessageBoxA(nullptr, text, kTitle, type);
    }
    if (active && ::GetActiveWindow() != active && ::IsWindow(active) && ::IsWindowVisible(active) &&
        ::IsWindowEnabled(active))
        ::SetActiveWindow(active);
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
