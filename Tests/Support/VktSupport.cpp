#include "VktSupport.h"
#include <commctrl.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <algorithm>

VktTempDir::VktTempDir()
{
    char base[MAX_PATH] = {};
    GetTempPathA(sizeof(base), base);
    static LONG s_serial = 0;
    char name[MAX_PATH];
    snprintf(name, sizeof(name), "%svkt%lu_%ld", base, GetCurrentProcessId(), InterlockedIncrement(&s_serial));
    m_path = name;
    // Process ids come again: a folder a stopped run left behind goes first.
    if (GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES) VktRemoveTree(m_path);
    CreateDirectoryA(m_path.c_str(), nullptr);
}

VktTempDir::~VktTempDir() { VktRemoveTree(m_path); }

std::string VktBesideExe(const std::string& name)
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, sizeof(exe));
    std::string dir = exe;
    dir.resize(dir.find_last_of('\\'));
    return dir + "\\" + name;
}

void VktRemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            std::string full = path + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                VktRemoveTree(full);
            } else {
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

bool VktWriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    size_t n = fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return n == bytes.size();
}

std::wstring VktWide(const std::string& sjis)
{
    int n = MultiByteToWideChar(932, 0, sjis.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    if (n > 0) MultiByteToWideChar(932, 0, sjis.c_str(), -1, &wide[0], n);
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

std::string VktSjis(const std::wstring& wide)
{
    int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, "?", nullptr);
    std::string sjis(static_cast<size_t>(n > 0 ? n : 1), '\0');
    if (n > 0) WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, &sjis[0], n, "?", nullptr);
    sjis.resize(strlen(sjis.c_str()));
    return sjis;
}

bool VktWriteFile(const std::wstring& path, const std::string& bytes)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(f);
    return ok;
}

VktArgs::VktArgs(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) m_args.push_back(VktWide(arg));
    for (std::wstring& arg : m_args) m_ptrs.push_back(&arg[0]);
    m_ptrs.push_back(nullptr);
}

VktArgs::VktArgs(const std::vector<std::wstring>& args) : m_args(args)
{
    for (std::wstring& arg : m_args) m_ptrs.push_back(&arg[0]);
    m_ptrs.push_back(nullptr);
}

VktCommandLine::VktCommandLine(const std::vector<std::string>& args) : m_saved(GetCommandLineW())
{
    std::wstring line;
    for (const std::string& arg : args) line += (line.empty() ? L"\"" : L" \"") + VktWide(arg) + L"\"";
    m_fits = line.size() <= m_saved.size();
    if (m_fits) wcscpy(GetCommandLineW(), line.c_str());
}

VktCommandLine::~VktCommandLine()
{
    if (m_fits) wcscpy(GetCommandLineW(), m_saved.c_str());
}

std::string VktReadFile(const std::string& path)
{
    std::string out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

std::vector<std::string> VktListFiles(const std::string& folder)
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return files;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(std::string(fd.cFileName) + " " + std::to_string(fd.nFileSizeLow));
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    std::sort(files.begin(), files.end());
    return files;
}

std::string VktUnixName(const std::string& path)
{
    typedef char*(CDECL * UnixName)(LPCWSTR);
    auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(VktWide(path).c_str()) : nullptr;
    if (!name) return "";
    const std::string unix = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

bool VktRunUnix(const std::string& command)
{
    char marker[64];
    snprintf(marker, sizeof(marker), "/tmp/vkt_unix_%lu", GetCurrentProcessId());
    std::string line = "/bin/sh -c \"" + command + "; touch " + marker + "\"";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE none = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = none;
    PROCESS_INFORMATION pi = {};
    BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    if (none != INVALID_HANDLE_VALUE) CloseHandle(none);
    if (!started) return false;
    if (pi.hThread) CloseHandle(pi.hThread);
    if (pi.hProcess) CloseHandle(pi.hProcess);
    std::string windowsMarker = std::string("Z:") + marker;
    std::replace(windowsMarker.begin(), windowsMarker.end(), '/', '\\');
    for (DWORD start = GetTickCount(); GetFileAttributesA(windowsMarker.c_str()) == INVALID_FILE_ATTRIBUTES;) {
        if (GetTickCount() - start > 20000) return false;
        Sleep(10);
    }
    DeleteFileA(windowsMarker.c_str());
    return true;
}

bool VktPassesAlone(const std::string& test, const std::string& value, DWORD cap)
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, sizeof(exe));
    std::string line = std::string("\"") + exe + "\" --gtest_also_run_disabled_tests --gtest_filter=" + test;
    SetEnvironmentVariableA("VKT_CHILD", value.c_str());
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    BOOL started = CreateProcessA(exe, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA("VKT_CHILD", nullptr);
    if (!started) return false;
    CloseHandle(pi.hThread);
    DWORD start = GetTickCount(), code = 1;
    while (MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0) {
        VktPump();
        if (GetTickCount() - start > cap) {
            TerminateProcess(pi.hProcess, 99);
            WaitForSingleObject(pi.hProcess, 10000);
            break;
        }
    }
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    return code == 0;
}

std::string VktChildValue()
{
    char value[1024] = {};
    DWORD n = GetEnvironmentVariableA("VKT_CHILD", value, sizeof(value));
    return n > 0 && n < sizeof(value) ? value : "";
}

bool VktMakeDanglingLink(const std::string& path)
{
    const std::string link = VktUnixName(path);
    if (link.empty() || !VktRunUnix("ln -s /nonexistent/vkt-nowhere '" + link + "'")) return false;
    // The name is taken, yet nothing opens by it.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

VktSmallDisk::VktSmallDisk()
{
    const char* unix = getenv("VKT_SMALL_DISK");
    if (!unix || !*unix) return;
    std::string path = std::string("Z:") + unix + "\\files";
    std::replace(path.begin(), path.end(), '/', '\\');
    VktRemoveTree(path);
    if (CreateDirectoryA(path.c_str(), nullptr)) m_path = path;
}

VktSmallDisk::~VktSmallDisk()
{
    Empty();
    if (!m_path.empty()) VktRemoveTree(m_path);
}

bool VktSmallDisk::Fill()
{
    if (m_path.empty()) return false;
    HANDLE h = CreateFileA((m_path + "\\..\\fill").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    SetFilePointer(h, 0, nullptr, FILE_END);
    // Large pieces, then single bytes for what is left of the last block.
    static const char zeros[65536] = {};
    for (DWORD piece = sizeof(zeros); piece > 0; piece /= 16) {
        DWORD written = 0;
        while (WriteFile(h, zeros, piece, &written, nullptr) && written == piece) {
        }
    }
    CloseHandle(h);
    ULARGE_INTEGER free = {};
    return GetDiskFreeSpaceExA((m_path + "\\").c_str(), &free, nullptr, nullptr) && free.QuadPart == 0;
}

void VktSmallDisk::Empty()
{
    if (!m_path.empty()) DeleteFileA((m_path + "\\..\\fill").c_str());
}

std::string VktLongFullPath(const std::string& path)
{
    char full[MAX_PATH] = {}, longer[MAX_PATH] = {};
    if (GetFullPathNameA(path.c_str(), sizeof(full), full, nullptr) == 0) return "";
    if (GetLongPathNameA(full, longer, sizeof(longer))) return longer;
    // Not there (yet): the folder's long form and the name as written.
    const char* last = nullptr;
    for (const char* p = full; *p; p = CharNextExA(932, p, 0))
        if (*p == '\\') last = p;
    if (!last) return full;
    std::string dir(full, static_cast<size_t>(last - full));
    return GetLongPathNameA(dir.c_str(), longer, sizeof(longer)) ? longer + std::string(last) : full;
}

namespace {

// The path with its single-byte letters in capitals (upper) or small letters.
std::string WithCase(const std::string& path, bool upper)
{
    std::string out = path;
    for (const char* p = path.c_str(); *p; p = CharNextExA(932, p, 0)) {
        char& c = out[p - path.c_str()];
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

} // namespace

std::vector<std::string> VktPathSpellings(const std::string& path)
{
    char shortPath[MAX_PATH] = {};
    GetShortPathNameA(path.c_str(), shortPath, sizeof(shortPath));
    return {path, shortPath, WithCase(path, true), WithCase(path, false)};
}

void VktSubFixture::SetUp()
{
    ASSERT_EQ(VkeSubAlloc(&sub), 0);
    VkeSubParam param;
    ASSERT_EQ(VkeSubInitParam(sub, &param), 0);
    int field = -1, messageNo = -1;
    ASSERT_EQ(VkeSubInit(sub, &param, &field, &messageNo), 0);
    TraceParam trace;
    ASSERT_EQ(VkeSubInitTraceParam(sub, &trace), 0);
    snprintf(trace.amPath, sizeof(trace.amPath), "%s", (m_traceDir / "trace.txt").c_str());
    trace.iOn = 1;
    ASSERT_EQ(VkeSubInitTrace(sub, &trace), 0);
}

namespace {
const char kRecordMark[] = "<< TRACE >>";
const char kNameMark[] = "Func (";
} // namespace

int VktSubFixture::Traced() const
{
    std::string text = VktReadFile(m_traceDir / "trace.txt");
    int count = 0;
    for (size_t at = text.find(kRecordMark); at != std::string::npos; at = text.find(kRecordMark, at + 1)) ++count;
    return count;
}

std::string VktSubFixture::LastTraced() const
{
    std::string text = VktReadFile(m_traceDir / "trace.txt");
    size_t at = text.rfind(kNameMark);
    if (at == std::string::npos) return "";
    at += sizeof(kNameMark) - 1;
    size_t end = text.find(") : Error (", at);
    return end == std::string::npos ? "" : text.substr(at, end - at);
}

void VktSubFixture::TearDown() { VkeSubFree(&sub); }

void VktPump(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (ms) Sleep(2);
    } while (GetTickCount() - start < ms);
}

bool VktPumpUntil(const std::function<bool()>& done, DWORD cap)
{
    const DWORD start = GetTickCount();
    for (;;) {
        VktPump();
        if (done()) return true;
        if (GetTickCount() - start >= cap) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {
DWORD GdiObjectsNow()
{
    DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (n) return n;
    // Each live object answers GetObjectType through the low 16 bits of its handle.
    DWORD live = 0;
    for (UINT_PTR v = 1; v <= 0xFFFF; ++v)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(v))) ++live;
    return live;
}
} // namespace

DWORD VktGdiObjects()
{
    // The same count four times in a row, 10 ms apart: objects another thread of the process is
    // still releasing (a window ended under load, which a loaded machine may pause between two
    // of them) are not counted half.
    DWORD last = GdiObjectsNow();
    for (int i = 0, same = 0; i < 50 && same < 3; ++i) {
        Sleep(10);
        const DWORD now = GdiObjectsNow();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

namespace {
VktMenuCloser* g_closer = nullptr;
} // namespace

VktMenuCloser::VktMenuCloser()
{
    g_closer = this;
    m_timer = SetTimer(nullptr, 0, 30, &VktMenuCloser::Tick);
}

VktMenuCloser::~VktMenuCloser()
{
    KillTimer(nullptr, m_timer);
    g_closer = nullptr;
}

void CALLBACK VktMenuCloser::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND open = FindWindowA("#32768", nullptr);
    if (!g_closer || !open || !IsWindowVisible(open)) return;
    ++g_closer->m_count;
    EndMenu();
}

VktDib::VktDib(int width, int height) : m_width(width)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<DWORD*>(bits);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_dib);
}

VktDib::~VktDib()
{
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_dib);
}

COLORREF VktDib::At(int x, int y) const
{
    GdiFlush();
    DWORD bgr = m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

namespace {

void PumpWaiting()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

} // namespace

void FocusItem(HWND dialog, HWND item)
{
    ::SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    PumpWaiting();
}

void VktClick(HWND dialog, int id)
{
    ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    PumpWaiting();
}

void TypeInto(HWND edit, const char* text)
{
    FocusItem(::GetParent(edit), edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, WM_CHAR, VK_BACK, 1);
    for (const char* p = text; *p; ++p) ::SendMessageA(edit, WM_CHAR, static_cast<BYTE>(*p), 1);
    PumpWaiting();
}

namespace {

BOOL CALLBACK FindTree(HWND wnd, LPARAM found)
{
    char cls[32] = {};
    GetClassNameA(wnd, cls, sizeof(cls));
    if (lstrcmpiA(cls, WC_TREEVIEWA) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = wnd;
    return FALSE;
}

} // namespace

std::string VktSelectedFolder(HWND browser)
{
    HWND tree = nullptr;
    EnumChildWindows(browser, FindTree, reinterpret_cast<LPARAM>(&tree));
    char text[MAX_PATH] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = tree ? TreeView_GetSelection(tree) : nullptr;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    if (item.hItem) SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

void MakeBmpFile(const std::string& path, int width, int height, COLORREF left, COLORREF right)
{
    MakeBmpFile(path, width, height, [=](int x, int) { return x < width / 2 ? left : right; });
}

void MakeBmpFile(const std::wstring& path, int width, int height, COLORREF left, COLORREF right)
{
    // Written under a name of code page 932 beside it, then given its own.
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
    const std::string made = VktSjis(folder) + "vkt-wide-" + std::to_string(GetCurrentThreadId()) + ".bmp";
    MakeBmpFile(made, width, height, left, right);
    ASSERT_TRUE(MoveFileExW(VktWide(made).c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
}

void MakeBmpFile(const std::string& path, int width, int height, const std::function<COLORREF(int, int)>& colour)
{
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    // Rows bottom-up.
    for (int y = height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            row[static_cast<size_t>(x) * 3] = static_cast<char>(GetBValue(c));
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>(GetGValue(c));
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(GetRValue(c));
        }
        bytes += row;
    }
    ASSERT_TRUE(VktWriteFile(path, bytes));
}
