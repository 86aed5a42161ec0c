// The gate of names coming in: code page 932 without look-alikes, the longest path, the device
// names.
#define CMN_MODULE "Src\\AplMfc\\Common\\CmnNam"
#include "CmnNam.h"
#include "CmnAppInf.h"
#include "CmnRes.h"
#include "CmnSub.h"
#include <wchar.h>

namespace {

const UINT kSjis = 932;

// The characters of a wide text one by one (a surrogate pair is one).
int CharLength(const wchar_t* p) { return IS_HIGH_SURROGATE(p[0]) && IS_LOW_SURROGATE(p[1]) ? 2 : 1; }

// The system's nearest look-alike of one character, or "?" where it has none.
CString LookAlike(const wchar_t* p, int length)
{
    char text[16] = {};
    BOOL used = FALSE;
    int n = ::WideCharToMultiByte(kSjis, 0, p, length, text, sizeof(text) - 1, "?", &used);
    if (n <= 0 || used) return "?";
    return CString(text, n);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool SameLetters(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

} // namespace

bool CmnNam::ToSjis(const wchar_t* wide, int length, CString* out)
{
    out->Empty();
    if (!wide) return true;
    if (length < 0) length = static_cast<int>(wcslen(wide));
    if (length == 0) return true;
    BOOL used = FALSE;
    int bytes = ::WideCharToMultiByte(kSjis, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &used);
    if (bytes <= 0 || used) return false;
    std::string text(static_cast<size_t>(bytes), '\0');
    if (::WideCharToMultiByte(kSjis, WC_NO_BEST_FIT_CHARS, wide, length, &text[0], bytes, nullptr, &used) != bytes ||
        used)
        return false;
    // The way back gives the same characters: a form two characters share belongs to one of them.
    if (::MultiByteToWideChar(kSjis, 0, text.data(), bytes, nullptr, 0) != length) return false;
    std::wstring back(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(kSjis, 0, text.data(), bytes, &back[0], length);
    if (wmemcmp(back.data(), wide, static_cast<size_t>(length)) != 0) return false;
    *out = CString(text.data(), bytes);
    return true;
}

std::wstring CmnNam::Wide(const char* sjis)
{
    if (!sjis || !*sjis) return std::wstring();
    int n = ::MultiByteToWideChar(kSjis, 0, sjis, -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(kSjis, 0, sjis, -1, &wide[0], n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

CString CmnNam::Marked(const wchar_t* wide)
{
    CString shown;
    bool open = false;
    for (const wchar_t* p = wide; p && *p;) {
        const int n = CharLength(p);
        CString one;
        const bool held = ToSjis(p, n, &one);
        if (held && open) shown += "］";
        if (!held && !open) shown += "［";
        open = !held;
        shown += held ? one : LookAlike(p, n);
        p += n;
    }
    if (open) shown += "］";
    return shown;
}

bool CmnNam::IsDeviceName(const char* path)
{
    if (!path) return false;
    // The last name: after the last separator (walked by characters: 0x5C is a trail byte too),
    // or after a drive's colon.
    const char* last = path[0] && path[1] == ':' ? path + 2 : path;
    for (const char* p = path; *p;) {
        const char* next = ::CharNextExA(kSjis, p, 0);
        if (next == p) break;
        if (next - p == 1 && IsSeparator(*p)) last = next;
        p = next;
    }
    // Its part before the first dot ('.' is never a trail byte), blanks and a colon after it left out.
    size_t n = strcspn(last, ".");
    while (n > 0 && (last[n - 1] == ' ' || last[n - 1] == ':')) --n;
    if (n == 3)
        return SameLetters(last, "CON", 3) || SameLetters(last, "PRN", 3) || SameLetters(last, "AUX", 3) ||
               SameLetters(last, "NUL", 3);
    return n == 4 && (SameLetters(last, "COM", 3) || SameLetters(last, "LPT", 3)) && last[3] >= '1' && last[3] <= '9';
}

CmnNamIn CmnNam::Pass(const char* name)
{
    CmnNamIn in;
    if (!name || !*name) return in;
    if (IsDeviceName(name)) {
        in.iWhy = CmnNamDevice;
        in.strShown = name;
        return in;
    }
    // The full path as the system makes it (no disk is asked; the wide call knows no MAX_PATH);
    // one it cannot make is left to the road, which fails on it as on any path that names nothing.
    const std::wstring wide = Wide(name);
    std::wstring full(CmnPathSize, L'\0');
    DWORD n = ::GetFullPathNameW(wide.c_str(), CmnPathSize, &full[0], nullptr);
    if (n >= CmnPathSize) {
        full.resize(n);
        n = ::GetFullPathNameW(wide.c_str(), n, &full[0], nullptr);
    }
    CString sjis;
    if (n == 0 || n >= full.size() || !ToSjis(full.c_str(), static_cast<int>(n), &sjis)) {
        in.strPath = name;
    } else if (sjis.GetLength() > VKE_PATH_MAX) {
        in.iWhy = CmnNamLong;
        in.strShown = sjis;
    } else {
        in.strPath = sjis;
    }
    return in;
}

CmnNamIn CmnNam::Pass(const wchar_t* name)
{
    CString sjis;
    if (ToSjis(name, -1, &sjis)) return Pass(static_cast<const char*>(sjis));
    CmnNamIn in;
    in.iWhy = CmnNamNotSjis;
    in.strShown = Marked(name);
    return in;
}

CmnNamIn CmnNam::Pass(LPCITEMIDLIST list)
{
    wchar_t path[CmnPathSize] = {};
    if (!list || !::SHGetPathFromIDListEx(list, path, CmnPathSize, GPFIDL_DEFAULT)) return CmnNamIn();
    // Wine's shell cuts the path of an item below MAX_PATH at MAX_PATH - 1 characters (checked): a
    // path of that length that names nothing stands for a longer one, refused as too long (the
    // folder browser's choice was browsed again without a word).
    if (wcslen(path) >= MAX_PATH - 1 && ::GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) {
        CmnNamIn in;
        in.iWhy = CmnNamLong;
        in.strShown = Marked(path) + "…";
        return in;
    }
    return Pass(path);
}

CString CmnNam::Text(const std::vector<CmnNamIn>& refused)
{
    static const int kIds[] = {0, IDS_CMN_NAM_NOT_SJIS, IDS_CMN_NAM_LONG, IDS_CMN_NAM_DEVICE};
    CString text;
    for (int why = CmnNamNotSjis; why <= CmnNamDevice; ++why) {
        CString names;
        for (const CmnNamIn& in : refused) {
            if (in.iWhy != why) continue;
            if (!names.IsEmpty()) names += "\n";
            names += in.strShown;
        }
        if (names.IsEmpty()) continue;
        CString part;
        part.Format(theCmnSub.GetMsgStr(kIds[why]), static_cast<const char*>(names));
        if (!text.IsEmpty()) text += "\n\n";
        text += part;
    }
    return text;
}

int CmnNam::Say(const CmnNamIn& refused)
{
    CString text = Text({refused});
    return text.IsEmpty() ? 0 : theCmnSub.MsgBox(text, MB_OK | MB_ICONEXCLAMATION);
}
