// The file-command panel's places (history and favourites) and external tools: the combos that
// show names and keep paths, run, add, change and delete.
#define CMN_MODULE "Src\\AplMfc\\VkaImage\\Dialog\\DlbPnlFilCmd"
#include "DlbPnlFilCmd.h"
#include "ChildFrm.h"
#include "ChildViw.h"
#include "CmnBusy.h"
#include "CmnLscFil.h"
#include "CmnNam.h"
#include "DlbPnlPrv.h"
#include "DlgImg.h"
#include "DlgOpn.h"
#include "Halcor.h"
#include "HalcorRes.h"
#include "VkaBatch.h"
#include "VkaPthLst.h"
#include <shellapi.h>
#include <string.h>

namespace {

// The flags of the favourites' folder browser: file-system folders, the new style with its hint,
// no new-folder button.
const UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_UAHINT | BIF_NONEWFOLDERBUTTON;
// The tool dialog's flags: explorer style, resizable, file and path must exist, the template.
const DWORD kToolFlags = OFN_ENABLESIZING | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLETEMPLATE;

VkiSub* Sub() { return theCmnAppInf.pSub; }

HWND FrameWnd()
{
    HalcorApp* app = HalcorGetApp();
    CWnd* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? frame->m_hWnd : nullptr;
}

bool IsFile(const char* path)
{
    char full[CmnPathSize] = {};
    int file = 0;
    return path && *path && VkeSubIsNormalFile(Sub(), full, path, sizeof(full), &file) == VKE_OK && file;
}

// A file, folder, drive or share the system finds.
bool IsThere(const char* path) { return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

CString LastName(const CString& path)
{
    char name[CmnPathSize] = {};
    return VkeSubGetFileName(Sub(), name, path, sizeof(name)) == VKE_OK ? CString(name) : path;
}

CString FolderOf(const CString& path)
{
    char folder[CmnPathSize] = {};
    return !path.IsEmpty() && VkeSubGetDirPath(Sub(), folder, path, sizeof(folder)) == VKE_OK ? CString(folder) : CString();
}

// The folder browser of the favourites, started at start.
CString BrowseFolder(const char* start)
{
    CString at = start && *start ? CString(start) : theCmnSub.GetCurDir();
    return theCmnSub.SelectDirectory(FrameWnd(), at, 0, kBrowseFlags);
}

// The extension of path's last name ("" when none). A '.' is never a trail byte.
CString Extension(const CString& path)
{
    const CString name = LastName(path);
    const char* dot = strrchr(name, '.');
    return dot ? CString(dot) : CString();
}

bool HasExtension(const CString& path, std::initializer_list<const char*> extensions)
{
    const CString ext = Extension(path);
    for (const char* e : extensions)
        if (_stricmp(ext, e) == 0) return true;
    return false;
}

// A file the shell starts as a program. Anything else it would open with another program (a
// document) or show (a folder), so it is no tool.
bool IsProgram(const CString& path) { return IsFile(path) && HasExtension(path, {".exe", ".com", ".bat", ".cmd"}); }

// The command processor runs a batch file and expands every "%...%" of its command line, quoted
// or not, so a name holding '%' would reach it as another name.
bool IsBatch(const CString& path) { return HasExtension(path, {".bat", ".cmd"}); }

// The tool dialog, started in folder (none: the system's choice).
CString BrowseTool(const char* folder)
{
    CString filter = theCmnSub.GetMsgStr(IDS_VKA_TOOL_FILTER);
    HalcorApp* app = HalcorGetApp();
    DlgOpn dialog(TRUE, nullptr, nullptr, kToolFlags, filter, app ? app->GetMainFrame() : nullptr);
    char name[DlgOpn::kBufSize] = "*.exe";
    dialog.m_ofn.lpstrFile = name;
    dialog.m_ofn.nMaxFile = sizeof(name);
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.lpstrInitialDir = folder && *folder ? folder : nullptr;
    return dialog.DoModal() == 1 ? CString(name) : CString();
}

// The tool dialog until it gives a program or nothing: anything else chosen is named, and the
// dialog opens again in its folder.
CString BrowseProgram(const char* folder)
{
    for (CString path = BrowseTool(folder);; path = BrowseTool(FolderOf(path))) {
        if (path.IsEmpty() || IsProgram(path)) return path;
        HalcorApp::MsgPath(IDS_VKA_TOOL_NOT_PROG, path, MB_OK | MB_ICONEXCLAMATION);
    }
}

// A file the shell did not open (what ShellExecute answered): one message with its path, saying
// why where the answer tells it: no program set for its type, or the file gone.
void ToolFailed(const CString& path, HINSTANCE answer)
{
    const INT_PTR code = reinterpret_cast<INT_PTR>(answer);
    const bool noProgram = code == SE_ERR_NOASSOC || code == SE_ERR_ASSOCINCOMPLETE;
    const int id = noProgram ? IDS_VKA_TOOL_NO_ASSOC : IsFile(path) ? IDS_VKA_CANNOT_OPEN : IDS_VKA_NOT_FOUND;
    HalcorApp::MsgPath(id, path, MB_OK | MB_ICONEXCLAMATION);
}

// The shell opens file with parameters (none: null); false, told, when it did not.
bool ShellRun(const CString& file, const char* parameters, const CString& named)
{
    HINSTANCE done = ::ShellExecuteA(FrameWnd(), nullptr, file, parameters, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(done) > 32) return true;
    ToolFailed(named, done);
    return false;
}

} // namespace

int DlbPnlFilCmd::ShownList() const
{
    int mode = theAppInf.pciFpi.iMode;
    return mode == 1 || mode == 2 ? mode - 1 : -1;
}

// ---- Combos ----

void DlbPnlFilCmd::FillCombo(int slot, const char* first, VkaPthLst& list, int offset)
{
    HWND combo = CtlWnd(slot);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (first) ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(first));
    for (int i = 0; i < list.Count(); ++i) {
        CString name = LastName(list.At(i));
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
    }
    ShowLine(slot, list.Index() >= 0 || first ? list.Index() + offset : -1);
}

void DlbPnlFilCmd::LineText(int slot, int line, char* out, int size)
{
    HWND combo = CtlWnd(slot);
    *out = '\0';
    if (line >= 0 && ::SendMessageA(combo, CB_GETLBTEXTLEN, line, 0) < static_cast<LRESULT>(size))
        ::SendMessageA(combo, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(out));
}

void DlbPnlFilCmd::ShowLine(int slot, int line, int undo)
{
    HWND combo = CtlWnd(slot);
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
    char text[CmnPathSize] = {};
    LineText(slot, line, text, sizeof(text));
    VkeCtlSetDataValue(Ctl(slot), text, undo);
    VkeCtlSetModifiedFlag(Ctl(slot), 0);
}

int DlbPnlFilCmd::SetCmbFilPla()
{
    HWND combo = CtlWnd(SlotPlace);
    if (!combo) return VKE_ERR_NOT_INIT;
    if (ShownList() < 0) {
        ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        ShowLine(SlotPlace, -1);
        return VKE_OK;
    }
    VkaPthLst list = VkaPthLst::Fpi(ShownList());
    FillCombo(SlotPlace, nullptr, list, 0);
    return VKE_OK;
}

int DlbPnlFilCmd::SetCmbExtTol()
{
    if (!CtlWnd(SlotTool)) return VKE_ERR_NOT_INIT;
    VkaPthLst tools = VkaPthLst::Eti();
    FillCombo(SlotTool, theCmnSub.GetMsgStr(IDS_VKA_DFL_TOOL), tools, 1);
    return VKE_OK;
}

int DlbPnlFilCmd::GetCmbPath(int slot, CString* path, int* entry)
{
    char text[CmnPathSize] = {};
    ::GetWindowTextA(CtlWnd(slot), text, sizeof(text));
    *entry = -1;
    if (!*text) {
        theCmnSub.ShowMsgAndFocus(CtlWnd(slot), VKE_ERR_NOT_FOUND);
        *path = CString();
        return VKE_ERR_NOT_FOUND;
    }
    *path = text;
    const int line = PickedLine(slot, text), first = slot == SlotTool ? 1 : 0;
    if (line < first) return VKE_OK;
    VkaPthLst list = slot == SlotTool ? VkaPthLst::Eti() : VkaPthLst::Fpi(ShownList());
    *entry = line - first;
    *path = list.At(*entry);
    return VKE_OK;
}

int DlbPnlFilCmd::PickedLine(int slot, const char* text)
{
    // Two entries may show one name (the same file name in two folders): the entry picked last
    // (the list's selected one) is meant while the box still shows its name. The box's own
    // selection cannot tell: setting its text selects the first line equal to it.
    int picked = -1;
    if (slot == SlotTool) picked = VkaPthLst::Eti().Index() + 1;
    else if (ShownList() >= 0) picked = VkaPthLst::Fpi(ShownList()).Index();
    char shown[CmnPathSize] = {};
    LineText(slot, picked, shown, sizeof(shown));
    return picked >= 0 && strcmp(shown, text) == 0 ? picked : ExactLine(slot, text);
}

int DlbPnlFilCmd::ExactLine(int slot, const char* text)
{
    // The search ignores letter case and goes round from the line after the one given: each line
    // it finds is compared byte for byte until the search comes back to the first one found.
    HWND combo = CtlWnd(slot);
    const int hit = static_cast<int>(::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    for (int line = hit; line != CB_ERR;) {
        char found[CmnPathSize] = {};
        LineText(slot, line, found, sizeof(found));
        if (strcmp(found, text) == 0) return line;
        line = static_cast<int>(::SendMessageA(combo, CB_FINDSTRINGEXACT, line, reinterpret_cast<LPARAM>(text)));
        if (line == hit) break;
    }
    return -1;
}

CString DlbPnlFilCmd::ResolvePlace(const char* text, const char* tree)
{
    int at = 0;
    if (VkeSubFindStrRev(Sub(), text, "\\", VKE_FIND_EXACT, static_cast<int>(strlen(text)), &at) != VKE_ERR_NOT_FOUND)
        return text;
    const char* base = tree && *tree ? tree : theCmnAppInf.strOpnDir[0] ? theCmnAppInf.strOpnDir : theCmnAppInf.strCurDir;
    return theCmnSub.JoinPath(base, text);
}

// ---- Places ----

int DlbPnlFilCmd::RunFilPla()
{
    HalcorApp* app = HalcorGetApp();
    DlbPnlTrcFld* tree = app ? app->GetPnlTrcFld() : nullptr;
    DlbPnlLscFil* files = app ? app->GetPnlLscFil() : nullptr;
    if (!m_bInit || ShownList() < 0) return Fail("RunFilPla", VKE_ERR_SYSTEM);
    if (!tree || !tree->m_hWnd || !files || !files->m_hWnd) return VKE_NOT_DONE;
    CString path;
    int entry = -1;
    if (GetCmbPath(SlotPlace, &path, &entry) != VKE_OK) return VKE_ERR_NOT_FOUND;
    path = ResolvePlace(path, tree->GetCurPathName());
    VkaPthLst list = VkaPthLst::Fpi(ShownList());
    int shown = list.Find(path);
    if (shown >= 0) {
        list.Select(shown);
        ShowLine(SlotPlace, shown);
    }
    // The place as the gate of names coming in gives it: typed, or kept by an older run.
    CmnNamIn in = CmnNam::Pass(path);
    if (in.iWhy != CmnNamHeld) {
        CmnNam::Say(in);
        return VKE_NOT_DONE;
    }
    if (!in.strPath.IsEmpty()) path = in.strPath;
    if (!IsFile(path)) {
        // A place that is not there is said: its drive or network share, or the folder itself.
        const CString root = CmnSub::GetPathRoot(path);
        if (!root.IsEmpty() && !IsThere(root)) {
            HalcorApp::MsgPath(IDS_VKA_NO_ROOT, path, MB_OK | MB_ICONEXCLAMATION);
            return VKE_NOT_DONE;
        }
        if (!IsThere(path)) {
            HalcorApp::MsgPath(IDS_VKA_NO_PLACE, path, MB_OK | MB_ICONEXCLAMATION);
            return VKE_NOT_DONE;
        }
        // A folder: the tree takes it, or its nearest folder.
        tree->Search(path);
        tree->SetCurPath(path, 1);
        return VKE_OK;
    }
    if (app->IsOpeningBusy()) return VKE_OK;
    VkaBatch batch({VKE_OK, VKE_NOT_DONE, VKE_STOPPED});
    batch.Add(app->BeginOpenFile());
    if (batch.Going()) batch.Add(app->OpenFile(path, 0, 0, 0));
    batch.End(app->EndOpenFile(batch.Result()));
    if (!batch.IsQuiet()) Fail("RunFilPla", batch.Result());
    return batch.Result();
}

int DlbPnlFilCmd::AddFilPla()
{
    VkaPthLst list = VkaPthLst::Fpi(1);
    if (!m_bInit || ShownList() != 1 || list.IsFull()) return VKE_NOT_DONE;
    CString start = list.Selected(), path;
    if (list.Choose(BrowseFolder, start, &path) != VKE_OK) return VKE_NOT_DONE;
    int rc = list.Append(path);
    SetCmbFilPla();
    return rc < 0 ? Fail("AddFilPla", rc) : VKE_OK;
}

int DlbPnlFilCmd::ChgFilPla()
{
    VkaPthLst list = VkaPthLst::Fpi(1);
    if (!m_bInit || ShownList() != 1 || list.Count() < 1) return VKE_NOT_DONE;
    CString old, path;
    int entry = -1;
    if (GetCmbPath(SlotPlace, &old, &entry) != VKE_OK) return VKE_ERR_NOT_FOUND;
    if (entry < 0) return theCmnSub.ShowMsgAndFocus(CtlWnd(SlotPlace), VKE_ERR_NOT_FOUND), VKE_ERR_NOT_FOUND;
    if (list.Choose(BrowseFolder, old, &path) != VKE_OK) return VKE_NOT_DONE;
    int rc = list.Replace(entry, path);
    SetCmbFilPla();
    return rc < 0 ? Fail("ChgFilPla", rc) : VKE_OK;
}

int DlbPnlFilCmd::DelFilPla()
{
    VkaPthLst list = VkaPthLst::Fpi(1);
    if (!m_bInit || ShownList() != 1) return VKE_NOT_DONE;
    int rc = RemoveCmbEntry(&list, SlotPlace);
    if (rc == VKE_OK) SetCmbFilPla();
    return rc;
}

// The entry the combo in slot shows removed from list: not done when the list is empty, not
// found (told, the focus on the combo) when the text names no entry.
int DlbPnlFilCmd::RemoveCmbEntry(VkaPthLst* list, int slot)
{
    if (list->Count() < 1) return VKE_NOT_DONE;
    CString old;
    int entry = -1;
    if (GetCmbPath(slot, &old, &entry) != VKE_OK) return VKE_ERR_NOT_FOUND;
    if (entry < 0) return theCmnSub.ShowMsgAndFocus(CtlWnd(slot), VKE_ERR_NOT_FOUND), VKE_ERR_NOT_FOUND;
    list->Remove(entry);
    return VKE_OK;
}

// ---- Tools ----

CString DlbPnlFilCmd::GetToolImage(CString* unnamed, CString* changed)
{
    HalcorApp* app = HalcorGetApp();
    if (unnamed) unnamed->Empty();
    if (changed) changed->Empty();
    if (!app) return CString();
    DlbPnlPrv* preview = app->GetPnlPrv();
    CWnd* origin = m_hOrgWnd && ::IsWindow(m_hOrgWnd) ? CWnd::FromHandlePermanent(m_hOrgWnd) : nullptr;
    if (origin && origin == preview) return preview->GetPathName();
    DlgImg* page = DYNAMIC_DOWNCAST(DlgImg, origin);
    HalcorViw* view = app->GetChildViw();
    int current = -1;
    if (!page && view && view->GetCurSel(&current) == VKE_OK && current >= 0) page = view->GetImgPage(current);
    if (page) {
        if (unnamed && !page->IsNamed()) *unnamed = page->GetTitle();
        if (changed && page->IsNamed() && page->GetModifiedFlag() == 1) *changed = page->GetPathName();
        return page->GetPathName();
    }
    int shown = 0;
    app->IsPnlPrv(&shown);
    if (shown && preview && !preview->GetPathName().IsEmpty()) return preview->GetPathName();
    // Nothing shown: the file selected in the shown file list.
    CmnLscFil* list = VisibleFileList();
    int selected = 0, folder = 0;
    const CString path = list ? list->IsSelected(&selected, &folder) : CString();
    return selected && IsFile(path) ? path : CString();
}

int DlbPnlFilCmd::PutOffTool()
{
    // One run waits, with the window it was asked from.
    if (m_bToolKept) return VKE_NOT_DONE;
    const HWND origin = m_hOrgWnd, back = m_hOrgCtl;
    m_hOrgWnd = m_hOrgCtl = nullptr;
    m_bToolKept = theCmnBusy.PutOffWork([this, origin, back] {
        m_bToolKept = false;
        m_hOrgWnd = origin;
        m_hOrgCtl = back;
        RunExtTol();
    });
    return VKE_NOT_DONE;
}

int DlbPnlFilCmd::RunExtTol()
{
    HalcorApp* app = HalcorGetApp();
    if (!m_bInit || !app || !app->GetChildViw()) return VKE_NOT_DONE;
    // While files open, a print runs or a dialog stands, the run comes once the program is free.
    if (!theCmnBusy.IsFree()) return PutOffTool();
    HWND back = m_hOrgCtl;
    CString tool, unnamed, changed, image = GetToolImage(&unnamed, &changed);
    int entry = -1, rc = GetCmbPath(SlotTool, &tool, &entry);
    m_hOrgWnd = m_hOrgCtl = nullptr;
    if (rc != VKE_OK) return rc;
    VkaPthLst tools = VkaPthLst::Eti();
    bool dflTool = entry < 0 && ExactLine(SlotTool, tool) == 0;
    if (entry >= 0) tools.Select(entry);
    rc = CheckToolRun(dflTool ? CString() : tool, image, unnamed, changed);
    if (rc == VKE_OK) {
        CString quoted = "\"" + image + "\"";
        if (!dflTool && !ShellRun(tool, image.IsEmpty() ? nullptr : static_cast<const char*>(quoted), tool)) rc = VKE_ERR_SYSTEM;
        else if (dflTool && !ShellRun(quoted, nullptr, image)) rc = VKE_ERR_SYSTEM;
    }
    if (back && ::IsWindow(back)) theCmnSub.SetFocusWnd(back);
    return rc;
}

int DlbPnlFilCmd::CheckToolRun(const CString& tool, const CString& image, const CString& unnamed, const CString& changed)
{
    const UINT warn = MB_OK | MB_ICONEXCLAMATION;
    // A page without its file (a pasted image not saved, a file gone since) is told: a tool
    // started without it would not show that page's image. With no image at all the default
    // tool has nothing to open; another tool starts without a file.
    if (!unnamed.IsEmpty()) return HalcorApp::MsgPath(IDS_VKA_TOOL_NO_FILE, unnamed, warn), VKE_NOT_DONE;
    if (!image.IsEmpty() && !IsFile(image)) return HalcorApp::MsgPath(IDS_VKA_NOT_FOUND, image, warn), VKE_NOT_DONE;
    if (tool.IsEmpty() && image.IsEmpty()) return theCmnSub.MsgBoxById(IDS_VKA_TOOL_NO_IMAGE, warn), VKE_NOT_DONE;
    // A tool that is there but no program would open something else; one not there is named by
    // the shell's answer.
    if (!tool.IsEmpty() && IsThere(tool) && !IsProgram(tool))
        return HalcorApp::MsgPath(IDS_VKA_TOOL_NOT_PROG, tool, warn), VKE_NOT_DONE;
    if (!tool.IsEmpty() && IsBatch(tool) && strchr(image, '%'))
        return HalcorApp::MsgPath(IDS_VKA_TOOL_PERCENT, image, warn), VKE_NOT_DONE;
    // The tool reads the file: a page changed since it was saved is not what it gets.
    if (!changed.IsEmpty() &&
        HalcorApp::MsgPath(IDS_VKA_TOOL_CHANGED, changed, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return VKE_NOT_DONE;
    return VKE_OK;
}

int DlbPnlFilCmd::AddExtTol()
{
    VkaPthLst tools = VkaPthLst::Eti();
    if (!m_bInit) return VKE_NOT_DONE;
    if (tools.IsFull()) {
        CString text;
        text.Format(theCmnSub.GetMsgStr(IDS_VKA_TOOL_FULL), tools.Capacity());
        theCmnSub.MsgBox(text, MB_OK | MB_ICONEXCLAMATION);
        return VKE_NOT_DONE;
    }
    CString path;
    if (tools.Choose(BrowseProgram, FolderOf(tools.Selected()), &path) != VKE_OK) return VKE_NOT_DONE;
    int rc = tools.Append(path);
    SetCmbExtTol();
    return rc < 0 ? Fail("AddExtTol", rc) : VKE_OK;
}

int DlbPnlFilCmd::ChgExtTol()
{
    VkaPthLst tools = VkaPthLst::Eti();
    if (!m_bInit || tools.Count() < 1) return VKE_NOT_DONE;
    CString old, path;
    int entry = -1;
    if (GetCmbPath(SlotTool, &old, &entry) != VKE_OK) return VKE_ERR_NOT_FOUND;
    if (entry < 0) return theCmnSub.ShowMsgAndFocus(CtlWnd(SlotTool), VKE_ERR_NOT_FOUND), VKE_ERR_NOT_FOUND;
    if (tools.Choose(BrowseProgram, FolderOf(old), &path) != VKE_OK) return VKE_NOT_DONE;
    int rc = tools.Replace(entry, path);
    SetCmbExtTol();
    return rc < 0 ? Fail("ChgExtTol", rc) : VKE_OK;
}

int DlbPnlFilCmd::DelExtTol()
{
    VkaPthLst tools = VkaPthLst::Eti();
    if (!m_bInit) return VKE_NOT_DONE;
    int rc = RemoveCmbEntry(&tools, SlotTool);
    if (rc == VKE_OK) SetCmbExtTol();
    return rc;
}
