// What the end-to-end scripts cannot read from X: the Windows side of the windows of the Wine
// session it runs in. Prints UTF-8 lines on stdout; exit code 0, or 1 when the window or control
// is not there.
//
//   VktWin list              every visible top-level window: hwnd, pid, class, x y w h, title
//   VktWin text HWND         the texts of the window's static controls, one per line
//   VktWin children HWND     every visible descendant window: class, x y w h (screen), text
//   VktWin button HWND ID    the screen point at the middle of the control with that id
//   VktWin close HWND        the screen point at the middle of the window's close button
//   VktWin show HWND N       ShowWindow(N) from this process (6 minimises, 9 restores)
//   VktWin raise HWND        the window put at the top of its z-order band from this process, as
//                            its own program does when it takes the activation
//   VktWin iconic HWND       1 when the window is minimised, else 0
//   VktWin repaint HWND      the window and its descendants invalidated whole (their program paints)
//   VktWin tabs HWND         every visible tab control among the descendants: x y w h (screen),
//                            then its titles, one line each tab after a tab character
//   VktWin tab-rects HWND    the same with each tab's x y w h (screen) instead of its title, or
//                            "-" for a tab scrolled out of sight
//   VktWin current HWND      the first visible tab control's selected tab: its index and title,
//                            tab-separated (exit code 1: no tab selected)
//   VktWin combos HWND       every visible combo box among the descendants: x y w h (screen) and
//                            its line height, its text after a tab, then its lines, one line each
//                            after a tab character
//   VktWin tree HWND         the first visible tree view among the descendants: its item count,
//                            then the texts from its root down to its selected item, one line
//                            each after a tab character
//   VktWin tree-rows HWND    the same tree view's rows in sight, from the top: the item's text
//                            and x y w h of its text (screen), tab-separated
//   VktWin items HWND        the first visible list view among the descendants: one line per item
//                            in index order, its name (read wide), x y w h of its icon (screen)
//                            and 1 when it is selected, tab-separated
//   VktWin status HWND       the first visible status bar among the descendants: one line per
//                            part, its text (exit code 1: none shows)
//   VktWin columns HWND      the first visible list view among the descendants in the details
//                            view: one line per column in the order shown, its title and its
//                            width, tab-separated (exit code 1: none shows)
//   VktWin focus HWND        the window that holds the focus in the window's thread: its class,
//                            then its parent's class (nothing when no window of it has the focus)
//   VktWin keyboard HWND     the keyboard of the window's thread: the focus window's class (-
//                            when none), the hwnd of its top-level window (0 when none) and the
//                            hwnd of the window whose menu is open (0 when no menu is), tab-separated
//   VktWin selection HWND    that window's text selection (EM_GETSEL) as "start end", then its
//                            text after a tab (exit code 1: no window of it has the focus)
//   VktWin enabled HWND ID   1 when the button of that command id on a tool bar among the
//                            descendants is enabled, 0 when disabled (exit code 1: no such button)
//   VktWin checked HWND ID   1 when the first visible descendant of that control id (a check box
//                            or radio button) is checked, else 0 (exit code 1: none shows)
//   VktWin escape HWND WHEN  Escape pressed (keyboard input to the active window) on the dialog
//                            now, or with WHEN "greyed" once its button 2 is greyed; then 1 when
//                            that button was still enabled right after the key, 0 when it was
//                            greyed, "gone" when the dialog went before the key (none pressed)
//   VktWin command HWND ID   posts WM_COMMAND with the command id to the window
//   VktWin set-text HWND ID TEXT  the visible control of that id takes the text (session code page)
//   VktWin idle HWND         1 when the window's process waits for input and the window has
//                            nothing left to paint, else 0
//   VktWin copy-bitmap       a 16 x 16 red device-independent bitmap onto the clipboard, owned
//                            by a window of this process
//   VktWin copy-files FOLDER every file of the folder onto the clipboard as a dropped-file list
//                            (the shell's copy), owned by a window of this process
//   VktWin copy-each FOLDER [MS]  each file of the folder onto the clipboard as a dropped-file
//                            list of its own, one copy after another as fast as the clipboard
//                            takes them, or MS milliseconds apart
//   VktWin copy-dibs N       N different bitmaps (i + 1 pixels wide, 4 high) onto the clipboard,
//                            one after another as fast as the clipboard takes them
//   VktWin copy-grey W H     a grey bitmap W x H pixels at 24 bits onto the clipboard, owned by a
//                            window of this process
//   VktWin copy-bad KIND     a damaged bitmap onto the clipboard: "empty" one promised and never
//                            given (no bytes), "short" a header promising 100 x 100 pixels
//                            followed by 16 bytes
//   VktWin copy-text TEXT    the text onto the clipboard as wide text (a name code page 932 cannot
//                            write stays whole), as another program copies it
//   VktWin save-bitmap PATH  the clipboard's device-independent bitmap written as a bitmap file
//                            (exit code 1: none there)
//   VktWin hold PATH UNTIL   opens the file with no sharing, as another program may hold it, says
//                            "held", and keeps it until the file UNTIL exists (at most 5 minutes)
//                            (exit code 1: it could not be opened)
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "VktDrop.h"

namespace {

// The process of the window, opened to read and write its memory (nullptr when it cannot be).
HANDLE OpenWindowProcess(HWND wnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
}

std::string Utf8(const wchar_t* text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<size_t>(n) : 1, '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(out.size() - 1);
    // One line per item: line breaks inside a text are written as "\n".
    std::string flat;
    for (char c : out) flat += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
    return flat;
}

std::string Text(HWND wnd)
{
    wchar_t text[4096] = {};
    GetWindowTextW(wnd, text, 4096);
    return Utf8(text);
}

std::string Class(HWND wnd)
{
    wchar_t name[256] = {};
    GetClassNameW(wnd, name, 256);
    return Utf8(name);
}

void Line(const std::string& text) { printf("%s\n", text.c_str()); }

BOOL CALLBACK ListTop(HWND wnd, LPARAM)
{
    if (!IsWindowVisible(wnd)) return TRUE;
    RECT r;
    GetWindowRect(wnd, &r);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    char head[128];
    snprintf(head, sizeof(head), "%llx\t%lu\t", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(wnd)),
             pid);
    char rect[64];
    snprintf(rect, sizeof(rect), "\t%ld %ld %ld %ld\t", r.left, r.top, r.right - r.left, r.bottom - r.top);
    Line(head + Class(wnd) + rect + Text(wnd));
    return TRUE;
}

// A static text, without the program's soft breaks ("\r\n", put into a message box's runs of
// single-byte characters too wide for the screen; a line's own breaks are "\n").
BOOL CALLBACK ListStatic(HWND wnd, LPARAM)
{
    if (_stricmp(Class(wnd).c_str(), "Static") != 0) return TRUE;
    wchar_t text[4096] = {};
    GetWindowTextW(wnd, text, 4096);
    std::wstring shown = text;
    for (size_t at = shown.find(L"\r\n"); at != std::wstring::npos; at = shown.find(L"\r\n", at)) shown.erase(at, 2);
    if (!shown.empty()) Line(Utf8(shown.c_str()));
    return TRUE;
}

BOOL CALLBACK ListChild(HWND wnd, LPARAM)
{
    if (!IsWindowVisible(wnd)) return TRUE;
    RECT r;
    GetWindowRect(wnd, &r);
    char rect[64];
    snprintf(rect, sizeof(rect), "\t%ld %ld %ld %ld\t", r.left, r.top, r.right - r.left, r.bottom - r.top);
    Line(Class(wnd) + rect + Text(wnd));
    return TRUE;
}

// An item's text of a control of another process: the item record goes into a block of that
// process with its text pointer aimed behind it, and the message fills the text there.
template <class Item>
std::string RemoteItemText(HWND wnd, HANDLE process, UINT message, WPARAM wParam, Item item)
{
    const SIZE_T size = sizeof(Item) + 512;
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    if (!remote) return "?";
    item.pszText = remote + sizeof(Item);
    item.cchTextMax = 511;
    char text[512] = {};
    SIZE_T n = 0;
    if (WriteProcessMemory(process, remote, &item, sizeof(item), &n) &&
        SendMessageA(wnd, message, wParam, reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote + sizeof(Item), text, sizeof(text) - 1, &n);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    wchar_t wide[512] = {};
    MultiByteToWideChar(932, 0, text, -1, wide, 512);
    return Utf8(wide);
}

// The same for a wide item: the text as the control holds it (a look-alike never stands in).
template <class Item>
std::string RemoteItemTextW(HWND wnd, HANDLE process, UINT message, WPARAM wParam, Item item)
{
    const SIZE_T size = sizeof(Item) + 512 * sizeof(wchar_t);
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    if (!remote) return "?";
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(Item));
    item.cchTextMax = 511;
    wchar_t text[512] = {};
    SIZE_T n = 0;
    if (WriteProcessMemory(process, remote, &item, sizeof(item), &n) &&
        SendMessageW(wnd, message, wParam, reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote + sizeof(Item), text, sizeof(text) - sizeof(wchar_t), &n);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return Utf8(text);
}

std::string TabTitle(HWND tab, HANDLE process, int index)
{
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    return RemoteItemText(tab, process, TCM_GETITEMA, index, item);
}

// The selected tab of the first visible tab control: its index and title.
BOOL CALLBACK CurrentTab(HWND wnd, LPARAM found)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysTabControl32") return TRUE;
    int index = static_cast<int>(SendMessageA(wnd, TCM_GETCURSEL, 0, 0));
    HANDLE process = OpenWindowProcess(wnd);
    if (index >= 0 && process) {
        Line(std::to_string(index) + "\t" + TabTitle(wnd, process, index));
        *reinterpret_cast<bool*>(found) = true;
    }
    if (process) CloseHandle(process);
    return FALSE;
}

// A tab's rectangle on the screen as "x y w h", through a block of the control's process; "-"
// when the control gives none (a tab scrolled out of sight).
std::string TabRect(HWND tab, HANDLE process, int index)
{
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    if (!remote) return "?";
    RECT r = {};
    SIZE_T n = 0;
    const bool got = SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote)) &&
                     ReadProcessMemory(process, remote, &r, sizeof(r), &n);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    if (!got) return "-";
    MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&r), 2);
    char text[64];
    snprintf(text, sizeof(text), "%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

// lParam 0: each tab's title; 1: each tab's rectangle.
BOOL CALLBACK ListTabs(HWND wnd, LPARAM rects)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysTabControl32") return TRUE;
    RECT r;
    GetWindowRect(wnd, &r);
    char rect[64];
    snprintf(rect, sizeof(rect), "%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
    Line(rect);
    HANDLE process = OpenWindowProcess(wnd);
    if (!process) return TRUE;
    int count = static_cast<int>(SendMessageA(wnd, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) Line("\t" + (rects ? TabRect(wnd, process, i) : TabTitle(wnd, process, i)));
    CloseHandle(process);
    return TRUE;
}

// A visible combo box: "x y w h" (screen) and the height of its lines, its text after a tab, then
// its lines, one each after a tab. The messages carry their texts across processes themselves.
BOOL CALLBACK ListCombos(HWND wnd, LPARAM)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "ComboBox") return TRUE;
    RECT r;
    GetWindowRect(wnd, &r);
    char head[96];
    snprintf(head, sizeof(head), "%ld %ld %ld %ld %ld\t", r.left, r.top, r.right - r.left, r.bottom - r.top,
             static_cast<long>(SendMessageW(wnd, CB_GETITEMHEIGHT, 0, 0)));
    wchar_t text[1024] = {};
    SendMessageW(wnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    Line(head + Utf8(text));
    int count = static_cast<int>(SendMessageW(wnd, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t line[1024] = {};
        if (SendMessageW(wnd, CB_GETLBTEXTLEN, i, 0) < 1024) SendMessageW(wnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(line));
        Line("\t" + Utf8(line));
    }
    return TRUE;
}

// A rectangle of a list view's item, read through a block of the list's process.
RECT RemoteItemRect(HWND list, HANDLE process, int index)
{
    RECT r = {LVIR_ICON, 0, 0, 0};
    void* remote = VirtualAllocEx(process, nullptr, sizeof(r), MEM_COMMIT, PAGE_READWRITE);
    SIZE_T n = 0;
    if (remote && WriteProcessMemory(process, remote, &r, sizeof(r), &n) &&
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote, &r, sizeof(r), &n);
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

BOOL CALLBACK ListItems(HWND wnd, LPARAM lParam)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysListView32") return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    HANDLE process = OpenWindowProcess(wnd);
    if (!process) return FALSE;
    int count = static_cast<int>(SendMessageA(wnd, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        LVITEMW item = {};
        item.iSubItem = 0;
        std::string text = RemoteItemTextW(wnd, process, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), item);
        RECT r = RemoteItemRect(wnd, process, i);
        bool selected = (SendMessageA(wnd, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) & LVIS_SELECTED) != 0;
        char rect[96];
        snprintf(rect, sizeof(rect), "\t%ld %ld %ld %ld\t%d", r.left, r.top, r.right - r.left, r.bottom - r.top, selected ? 1 : 0);
        Line(text + rect);
    }
    CloseHandle(process);
    return FALSE;
}

// The parts of the first visible status bar, each text read through a block of its process.
BOOL CALLBACK ListStatus(HWND wnd, LPARAM lParam)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "msctls_statusbar32") return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    HANDLE process = OpenWindowProcess(wnd);
    if (!process) return FALSE;
    const int parts = static_cast<int>(SendMessageW(wnd, SB_GETPARTS, 0, 0));
    const SIZE_T size = 2048 * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    for (int i = 0; remote && i < parts; ++i) {
        wchar_t text[2048] = {};
        SIZE_T n = 0;
        if (LOWORD(SendMessageW(wnd, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0)) < 2048) {
            SendMessageW(wnd, SB_GETTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote));
            ReadProcessMemory(process, remote, text, size - sizeof(wchar_t), &n);
        }
        Line(Utf8(text));
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return FALSE;
}

// The columns of the first visible list view in the details view, in the order shown.
BOOL CALLBACK ListColumns(HWND wnd, LPARAM lParam)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysListView32" ||
        (GetWindowLongW(wnd, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT)
        return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    HWND header = reinterpret_cast<HWND>(SendMessageA(wnd, LVM_GETHEADER, 0, 0));
    const int count = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    HANDLE process = OpenWindowProcess(wnd);
    if (!process || count <= 0 || count > 64) {
        if (process) CloseHandle(process);
        return FALSE;
    }
    int order[64] = {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof(order), MEM_COMMIT, PAGE_READWRITE);
    SIZE_T n = 0;
    const bool read =
        remote &&
        SendMessageA(wnd, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(remote)) &&
        ReadProcessMemory(process, remote, order, sizeof(int) * static_cast<size_t>(count), &n);
    if (!read)
        for (int i = 0; i < count; ++i) order[i] = i;
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    for (int i = 0; i < count; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        std::string title = RemoteItemText(wnd, process, LVM_GETCOLUMNA, static_cast<WPARAM>(order[i]), column);
        Line(title + "\t" + std::to_string(SendMessageA(wnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(order[i]), 0)));
    }
    CloseHandle(process);
    return FALSE;
}

std::string TreeText(HWND tree, HANDLE process, HTREEITEM hItem)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    return RemoteItemText(tree, process, TVM_GETITEMA, 0, item);
}

BOOL CALLBACK ListTree(HWND wnd, LPARAM lParam)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysTreeView32") return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    Line(std::to_string(SendMessageA(wnd, TVM_GETCOUNT, 0, 0)));
    HANDLE process = OpenWindowProcess(wnd);
    if (!process) return FALSE;
    std::string lines;
    for (LPARAM item = SendMessageA(wnd, TVM_GETNEXTITEM, TVGN_CARET, 0); item;
         item = SendMessageA(wnd, TVM_GETNEXTITEM, TVGN_PARENT, item))
        lines = "\t" + TreeText(wnd, process, reinterpret_cast<HTREEITEM>(item)) + "\n" + lines;
    printf("%s", lines.c_str());
    CloseHandle(process);
    return FALSE;
}

// The rows of the first visible tree view in sight: text and its rectangle on the screen.
BOOL CALLBACK ListTreeRows(HWND wnd, LPARAM lParam)
{
    if (!IsWindowVisible(wnd) || Class(wnd) != "SysTreeView32") return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    HANDLE process = OpenWindowProcess(wnd);
    if (!process) return FALSE;
    RECT client;
    GetClientRect(wnd, &client);
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    for (LPARAM item = SendMessageA(wnd, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0); item && remote;
         item = SendMessageA(wnd, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, item)) {
        // The item goes in where the rectangle comes back.
        RECT r = {};
        HTREEITEM handle = reinterpret_cast<HTREEITEM>(item);
        memcpy(&r, &handle, sizeof(handle));
        SIZE_T n = 0;
        if (!WriteProcessMemory(process, remote, &r, sizeof(r), &n) ||
            !SendMessageA(wnd, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote)) ||
            !ReadProcessMemory(process, remote, &r, sizeof(r), &n) || r.top >= client.bottom)
            break;
        MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
        char rect[96];
        snprintf(rect, sizeof(rect), "\t%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
        Line(TreeText(wnd, process, reinterpret_cast<HTREEITEM>(item)) + rect);
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return FALSE;
}

// The first visible tool bar among the descendants that holds a button of the command id.
struct BarButton {
    int id;
    HWND bar;
};

BOOL CALLBACK FindBarButton(HWND wnd, LPARAM lParam)
{
    BarButton* b = reinterpret_cast<BarButton*>(lParam);
    if (!IsWindowVisible(wnd) || Class(wnd) != "ToolbarWindow32") return TRUE;
    if (SendMessageA(wnd, TB_COMMANDTOINDEX, b->id, 0) < 0) return TRUE;
    b->bar = wnd;
    return FALSE;
}

// The first visible descendant of a control id.
struct ControlById {
    int id;
    HWND control;
};

BOOL CALLBACK FindControl(HWND wnd, LPARAM lParam)
{
    ControlById* c = reinterpret_cast<ControlById*>(lParam);
    if (!IsWindowVisible(wnd) || GetDlgCtrlID(wnd) != c->id) return TRUE;
    c->control = wnd;
    return FALSE;
}

int Focus(HWND wnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info)) return 1;
    if (info.hwndFocus) Line(Class(info.hwndFocus) + "\t" + Class(GetParent(info.hwndFocus)));
    return 0;
}

std::string Hex(HWND wnd)
{
    char text[32];
    snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(wnd)));
    return text;
}

int Keyboard(HWND wnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info)) return 1;
    HWND menu = (info.flags & GUI_INMENUMODE) ? info.hwndMenuOwner : nullptr;
    std::string focus = info.hwndFocus ? Class(info.hwndFocus) + "\t" + Hex(GetAncestor(info.hwndFocus, GA_ROOT)) : "-\t0";
    Line(focus + "\t" + Hex(menu));
    return 0;
}

int Selection(HWND wnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(wnd, nullptr), &info) || !info.hwndFocus) return 1;
    DWORD sel = static_cast<DWORD>(SendMessageW(info.hwndFocus, EM_GETSEL, 0, 0));
    wchar_t text[1024] = {};
    SendMessageW(info.hwndFocus, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    printf("%u %u\t%s\n", LOWORD(sel), HIWORD(sel), Utf8(text).c_str());
    return 0;
}

HWND Window(const char* arg)
{
    HWND wnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(strtoull(arg, nullptr, 16)));
    return IsWindow(wnd) ? wnd : nullptr;
}

void Point(int x, int y) { printf("%d %d\n", x, y); }

// The middle of the run of points along the caption that hit the close button.
int CloseButton(HWND wnd)
{
    RECT r;
    GetWindowRect(wnd, &r);
    int border = GetSystemMetrics((GetWindowLongW(wnd, GWL_STYLE) & WS_THICKFRAME) ? SM_CYSIZEFRAME : SM_CYFIXEDFRAME);
    int y = r.top + border + GetSystemMetrics(SM_CYCAPTION) / 2;
    int last = -1, first = -1;
    for (int x = r.right - 1; x > r.left; --x) {
        bool hit = SendMessageW(wnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
        if (hit && last < 0) last = x;
        if (hit) first = x;
        if (!hit && last >= 0) break;
    }
    if (last < 0) return 1;
    Point((first + last) / 2, y);
    return 0;
}

// Puts the block on the clipboard as the format for a window of this process, which stays until
// the viewers have heard of the change; the block is freed when it could not be put there.
// Escape on a dialog the moment it is asked for, and the state of its button 2 right after.
int Escape(HWND dialog, bool whenGreyed)
{
    HWND button = dialog ? GetDlgItem(dialog, IDCANCEL) : nullptr;
    if (!button && dialog && IsWindow(dialog)) return 1;
    for (DWORD until = GetTickCount() + 60000; whenGreyed && button && IsWindow(dialog) && IsWindowEnabled(button);) {
        if (GetTickCount() > until) return 1;
        Sleep(1);
    }
    if (!button || !IsWindow(dialog)) {
        Line("gone");
        return 0;
    }
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    Line(!IsWindow(dialog) ? "gone" : IsWindowEnabled(button) ? "1" : "0");
    return 0;
}

// The block put on the clipboard for the owner, the clipboard tried up to tries times a pause
// apart (another program may hold it); no block: the format promised. True when it took it.
bool PutOnClipboard(HWND owner, UINT format, HGLOBAL block, int tries, DWORD pause)
{
    for (int i = 0; i < tries; ++i) {
        if (!OpenClipboard(owner)) {
            Sleep(pause);
            continue;
        }
        EmptyClipboard();
        const bool done = SetClipboardData(format, block) != nullptr || !block;
        CloseClipboard();
        if (done) return true;
    }
    return false;
}

// As a program that copied: its window answers what is asked of it for ms milliseconds.
void AnswerFor(DWORD ms, DWORD step)
{
    MSG msg;
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(step);
    }
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Puts the block on the clipboard for a window of this process, which stays 500 ms to answer;
// no block: the format is promised (delayed rendering) and never rendered, so that a program
// reading it within 3 s finds no bytes behind it.
int CopyBlock(UINT format, HGLOBAL block)
{
    HWND owner = CreateWindowExA(0, "STATIC", "VktWin", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const bool done = PutOnClipboard(owner, format, block, 10, 200);
    if (!done && block) GlobalFree(block);
    AnswerFor(block ? 500 : 3000, 10);
    DestroyWindow(owner);
    return done ? 0 : 1;
}

// The files of the folder, full paths in the order listed.
std::vector<std::string> FilesOf(const char* folder)
{
    std::vector<std::string> paths;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((std::string(folder) + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return paths;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) paths.push_back(std::string(folder) + "\\" + data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return paths;
}

// Puts each block on the clipboard in turn for a window of this process, each copy right after
// the one before (no pause between them): the blocks the clipboard did not take are freed.
int CopyFast(UINT format, const std::vector<HGLOBAL>& blocks, DWORD pause = 0)
{
    HWND owner = CreateWindowExA(0, "STATIC", "VktWin", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    int failed = 0;
    for (HGLOBAL block : blocks) {
        if (!PutOnClipboard(owner, format, block, 100, 5)) {
            GlobalFree(block);
            ++failed;
        }
        AnswerFor(pause, 1);
    }
    AnswerFor(500, 10);
    DestroyWindow(owner);
    return failed ? 1 : 0;
}

int CopyEach(const char* folder, DWORD pause)
{
    std::vector<HGLOBAL> blocks;
    for (const std::string& path : FilesOf(folder)) blocks.push_back(VktDropList(std::vector<std::string>{path}));
    return blocks.empty() ? 1 : CopyFast(CF_HDROP, blocks, pause);
}

// A packed 24-bit DIB width x height of one grey, its rows cut to keep bytes of them (-1: all).
HGLOBAL PackedDib(int width, int height, BYTE grey, int keep = -1)
{
    const int row = (width * 3 + 3) & ~3;
    const int rows = keep < 0 ? row * height : keep;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + rows);
    BYTE* p = static_cast<BYTE*>(GlobalLock(block));
    BITMAPINFOHEADER head = {sizeof(head), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    memcpy(p, &head, sizeof(head));
    memset(p + sizeof(head), grey, static_cast<size_t>(rows));
    GlobalUnlock(block);
    return block;
}

int CopyDibs(int count)
{
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < count; ++i) blocks.push_back(PackedDib(i + 1, 4, static_cast<BYTE>(i)));
    return count > 0 ? CopyFast(CF_DIB, blocks) : 1;
}

int CopyBad(const char* kind)
{
    if (strcmp(kind, "short") == 0) return CopyBlock(CF_DIB, PackedDib(100, 100, 0x80, 16));
    if (strcmp(kind, "empty") == 0) return CopyBlock(CF_DIB, nullptr);
    return 1;
}

// Puts every file of the folder on the clipboard as a dropped-file list, as the shell copies them.
int CopyFiles(const char* folder)
{
    std::vector<std::string> paths = FilesOf(folder);
    if (paths.empty()) return 1;
    return CopyBlock(CF_HDROP, VktDropList(paths));
}

// Puts a 16 x 16 red 24-bit DIB on the clipboard for a window of this process.
int CopyBitmap()
{
    const int side = 16, row = side * 3;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + row * side);
    BYTE* p = static_cast<BYTE*>(GlobalLock(block));
    BITMAPINFOHEADER head = {sizeof(head), side, side, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    memcpy(p, &head, sizeof(head));
    for (int i = 0; i < row * side; i += 3) {
        p[sizeof(head) + i] = 0;
        p[sizeof(head) + i + 1] = 0;
        p[sizeof(head) + i + 2] = 255;
    }
    GlobalUnlock(block);
    return CopyBlock(CF_DIB, block);
}

// Puts the text on the clipboard as the system holds text (CF_UNICODETEXT), for a window of this
// process: the argument is read wide, as the session hands it over.
int CopyText(int index)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || index >= argc) return 1;
    const size_t bytes = (wcslen(argv[index]) + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(block), argv[index], bytes);
    GlobalUnlock(block);
    LocalFree(argv);
    return CopyBlock(CF_UNICODETEXT, block);
}

// Writes the clipboard's CF_DIB as a bitmap file: a file header before the packed DIB.
int SaveBitmap(const char* path)
{
    if (!OpenClipboard(nullptr)) return 1;
    HGLOBAL block = GetClipboardData(CF_DIB);
    const BYTE* dib = block ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr;
    int rc = 1;
    if (dib) {
        const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
        DWORD entries = h->biBitCount <= 8 ? (h->biClrUsed ? h->biClrUsed : 1u << h->biBitCount) : 0;
        if (h->biCompression == BI_BITFIELDS) entries += 3;
        const DWORD size = static_cast<DWORD>(GlobalSize(block));
        const DWORD head = sizeof(BITMAPFILEHEADER);
        BITMAPFILEHEADER file = {0x4D42, head + size, 0, 0, head + h->biSize + entries * 4};
        FILE* f = fopen(path, "wb");
        if (f) {
            rc = fwrite(&file, sizeof(file), 1, f) == 1 && fwrite(dib, size, 1, f) == 1 ? 0 : 1;
            if (fclose(f) != 0) rc = 1;
        }
        GlobalUnlock(block);
    }
    CloseClipboard();
    return rc;
}

// Holds the file open with no sharing until the file `until` exists.
int Hold(const char* path, const char* until)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 1;
    Line("held");
    fflush(stdout);
    for (int i = 0; i < 3000 && GetFileAttributesA(until) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(100);
    CloseHandle(h);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "list") {
        EnumWindows(ListTop, 0);
        return 0;
    }
    if (verb == "copy-bitmap") return CopyBitmap();
    if (verb == "copy-files" && argc > 2) return CopyFiles(argv[2]);
    if (verb == "copy-each" && argc > 2) return CopyEach(argv[2], argc > 3 ? static_cast<DWORD>(atoi(argv[3])) : 0);
    if (verb == "copy-dibs" && argc > 2) return CopyDibs(atoi(argv[2]));
    if (verb == "copy-grey" && argc > 3) return CopyBlock(CF_DIB, PackedDib(atoi(argv[2]), atoi(argv[3]), 0x80));
    if (verb == "copy-bad" && argc > 2) return CopyBad(argv[2]);
    if (verb == "copy-text" && argc > 2) return CopyText(2);
    if (verb == "save-bitmap" && argc > 2) return SaveBitmap(argv[2]);
    if (verb == "hold" && argc > 3) return Hold(argv[2], argv[3]);
    if (verb == "foreground") {
        Line(Hex(GetForegroundWindow()));
        return 0;
    }
    HWND wnd = argc > 2 ? Window(argv[2]) : nullptr;
    if (verb == "escape" && argc > 3) return Escape(wnd, strcmp(argv[3], "greyed") == 0);
    if (!wnd) return 1;
    if (verb == "text") {
        EnumChildWindows(wnd, ListStatic, 0);
        return 0;
    }
    if (verb == "children") {
        EnumChildWindows(wnd, ListChild, 0);
        return 0;
    }
    if (verb == "button" && argc > 3) {
        HWND control = GetDlgItem(wnd, atoi(argv[3]));
        if (!control) return 1;
        RECT r;
        GetWindowRect(control, &r);
        Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return 0;
    }
    if (verb == "tabs" || verb == "tab-rects") {
        EnumChildWindows(wnd, ListTabs, verb == "tabs" ? 0 : 1);
        return 0;
    }
    if (verb == "current") {
        bool found = false;
        EnumChildWindows(wnd, CurrentTab, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "combos") {
        EnumChildWindows(wnd, ListCombos, 0);
        return 0;
    }
    if (verb == "tree") {
        bool found = false;
        EnumChildWindows(wnd, ListTree, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "tree-rows") {
        bool found = false;
        EnumChildWindows(wnd, ListTreeRows, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "items") {
        bool found = false;
        EnumChildWindows(wnd, ListItems, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "status") {
        bool found = false;
        EnumChildWindows(wnd, ListStatus, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "columns") {
        bool found = false;
        EnumChildWindows(wnd, ListColumns, reinterpret_cast<LPARAM>(&found));
        return found ? 0 : 1;
    }
    if (verb == "close") return CloseButton(wnd);
    if (verb == "focus") return Focus(wnd);
    if (verb == "keyboard") return Keyboard(wnd);
    if (verb == "selection") return Selection(wnd);
    if (verb == "idle") {
        DWORD pid = 0;
        GetWindowThreadProcessId(wnd, &pid);
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, pid);
        bool idle = process && WaitForInputIdle(process, 0) == 0 && !GetUpdateRect(wnd, nullptr, FALSE);
        if (process) CloseHandle(process);
        Line(idle ? "1" : "0");
        return 0;
    }
    if (verb == "command" && argc > 3)
        return PostMessageA(wnd, WM_COMMAND, static_cast<WPARAM>(strtoul(argv[3], nullptr, 0)), 0) ? 0 : 1;
    if (verb == "enabled" && argc > 3) {
        BarButton b = {atoi(argv[3]), nullptr};
        EnumChildWindows(wnd, FindBarButton, reinterpret_cast<LPARAM>(&b));
        if (!b.bar) return 1;
        Line(SendMessageA(b.bar, TB_ISBUTTONENABLED, b.id, 0) ? "1" : "0");
        return 0;
    }
    if (verb == "checked" && argc > 3) {
        ControlById c = {atoi(argv[3]), nullptr};
        EnumChildWindows(wnd, FindControl, reinterpret_cast<LPARAM>(&c));
        if (!c.control) return 1;
        Line(SendMessageA(c.control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0");
        return 0;
    }
    if (verb == "set-text" && argc > 4) {
        // The control's text (the argument in the session's code page), as a person types it.
        HWND control = GetDlgItem(wnd, atoi(argv[3]));
        if (!control || !IsWindowVisible(control)) return 1;
        return SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4])) ? 0 : 1;
    }
    if (verb == "show" && argc > 3) return ShowWindowAsync(wnd, atoi(argv[3])) ? 0 : 1;
    if (verb == "raise")
        return SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) ? 0 : 1;
    if (verb == "repaint") return RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN) ? 0 : 1;
    if (verb == "iconic") {
        Line(IsIconic(wnd) ? "1" : "0");
        return 0;
    }
    return 1;
}
