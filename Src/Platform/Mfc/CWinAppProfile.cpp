// The application's settings file (an ini file named by m_pszProfileName).
#include "CWinApp.h"
#include "MfcFile.h"
#include <stdio.h>
#include <string.h>
#include <algorithm>
#include <string>
#include <vector>

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (!m_pszProfileName || !lpszSection || !lpszEntry || m_bProfileKept) return static_cast<UINT>(nDefault);
    return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    char text[16];
    snprintf(text, sizeof(text), "%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, text);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    if (!lpszDefault) lpszDefault = "";
    if (!m_pszProfileName || !lpszSection || !lpszEntry || m_bProfileKept) return CString(lpszDefault);
    // The call reports size - 1 when the value was cut: grow until it fits.
    for (DWORD size = 256; size <= 1u << 20; size *= 4) {
        std::string buf(size, '\0');
        DWORD n = GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault, &buf[0], size, m_pszProfileName);
        if (n < size - 1) return CString(buf.c_str(), static_cast<int>(n));
    }
    return CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (!m_pszProfileName || !lpszSection) return FALSE;
    if (m_bProfileKept) return TRUE;
    if (m_bHoldProfileWrites) {
        HoldProfileWrite(lpszSection, lpszEntry, lpszValue);
        return TRUE;
    }
    return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

// ---- Writes held back ----

// The settings file as lines, each with its own line end; a section's lines follow its header.
struct AfxIniSection {
    std::string header; // "[name]" and its line end; empty for the lines before the first section
    std::string name;
    std::vector<std::string> lines;
};

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) return std::string();
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

// Whether the line ends with its line end (LF, CR LF, or a CR alone as old editors write).
bool HasLineEnd(const std::string& line) { return !line.empty() && (line.back() == '\n' || line.back() == '\r'); }

// Where the line starting at `at` ends, its line end included.
size_t LineEnd(const std::string& text, size_t at)
{
    const size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) return text.size();
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

std::vector<AfxIniSection> SplitSections(const std::string& text)
{
    std::vector<AfxIniSection> sections(1);
    for (size_t at = 0; at < text.size();) {
        const size_t end = LineEnd(text, at);
        std::string line = text.substr(at, end - at);
        at = end;
        const std::string trimmed = Trimmed(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            if (!HasLineEnd(line)) line += "\r\n";
            sections.push_back(AfxIniSection{line, trimmed.substr(1, trimmed.size() - 2), {}});
        } else {
            sections.back().lines.push_back(line);
        }
    }
    return sections;
}

// Whether the line holds the entry (letter case aside, as the profile compares names).
bool IsEntryLine(const std::string& line, const CString& entry)
{
    const std::string name = Trimmed(line.substr(0, line.find('=')));
    return !name.empty() && name[0] != ';' && _stricmp(name.c_str(), entry) == 0;
}

bool HasEntries(const AfxIniSection& section)
{
    for (const std::string& line : section.lines) {
        const std::string trimmed = Trimmed(line);
        if (!trimmed.empty() && trimmed[0] != ';') return true;
    }
    return false;
}

} // namespace

void CWinApp::HoldProfileWrite(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    ProfileSection* section = nullptr;
    for (ProfileSection& s : m_profileWrites)
        if (_stricmp(s.name, lpszSection) == 0) section = &s;
    if (!section) {
        m_profileWrites.push_back(ProfileSection{lpszSection, false, {}});
        section = &m_profileWrites.back();
    }
    if (!lpszEntry) {
        section->cleared = true;
        section->writes.clear();
        return;
    }
    section->writes.push_back(ProfileWrite{lpszEntry, lpszValue ? lpszValue : "", lpszValue == nullptr});
}

void CWinApp::ApplyProfileWrites(std::vector<AfxIniSection>* sections) const
{
    for (const ProfileSection& held : m_profileWrites) {
        auto section = std::find_if(sections->begin() + 1, sections->end(), [&held](const AfxIniSection& s) {
            return _stricmp(s.name.c_str(), held.name) == 0;
        });
        if (section == sections->end()) {
            if (held.writes.empty()) continue;
            std::string& last = sections->back().lines.empty() ? sections->back().header : sections->back().lines.back();
            if (!last.empty() && !HasLineEnd(last)) last += "\r\n";
            sections->push_back(AfxIniSection{"[" + std::string(held.name) + "]\r\n", std::string(held.name), {}});
            section = sections->end() - 1;
        }
        std::vector<std::string>& lines = section->lines;
        if (held.cleared) lines.clear();
        for (const ProfileWrite& w : held.writes) {
            auto at = std::find_if(lines.begin(), lines.end(),
                                   [&w](const std::string& line) { return IsEntryLine(line, w.entry); });
            if (w.erase) {
                if (at != lines.end()) lines.erase(at);
                continue;
            }
            const std::string line = std::string(w.entry) + "=" + static_cast<LPCSTR>(w.value) + "\r\n";
            if (at != lines.end()) {
                *at = line;
                continue;
            }
            // After the section's last entry: the empty lines that part it from the next stay after.
            auto end = lines.end();
            while (end != lines.begin() && Trimmed(*(end - 1)).empty()) --end;
            if (end != lines.begin() && !HasLineEnd(*(end - 1))) *(end - 1) += "\r\n";
            lines.insert(end, line);
        }
        // A section left without entries goes, as the profile deletes it.
        if (!HasEntries(*section)) sections->erase(section);
    }
}

BOOL CWinApp::EndProfileWrites()
{
    m_bHoldProfileWrites = false;
    if (m_profileWrites.empty() || !m_pszProfileName || m_bProfileKept) {
        m_profileWrites.clear();
        return TRUE;
    }
    std::string text;
    DWORD error = AfxReadWholeFile(m_pszProfileName, &text);
    std::string written;
    if (!error) {
        std::vector<AfxIniSection> sections = SplitSections(text);
        ApplyProfileWrites(&sections);
        for (const AfxIniSection& section : sections) {
            written += section.header;
            for (const std::string& line : section.lines) written += line;
        }
    }
    m_profileWrites.clear();
    // The whole file at once, or the file as it was.
    if (!error && written != text) error = AfxWriteWholeFile(m_pszProfileName, written.data(), written.size());
    if (!error) return TRUE;
    ::SetLastError(error);
    return FALSE;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (!ppData || !pBytes) return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
    int n = text.GetLength();
    if (n == 0 || n % 2 != 0) return FALSE;
    LPBYTE data = new BYTE[static_cast<size_t>(n / 2)];
    for (int i = 0; i < n; i += 2) {
        int lo = text[i] - 'A', hi = text[i + 1] - 'A';
        if (lo < 0 || lo > 15 || hi < 0 || hi > 15) {
            delete[] data;
            return FALSE;
        }
        data[i / 2] = static_cast<BYTE>(lo | (hi << 4));
    }
    *ppData = data;
    *pBytes = static_cast<UINT>(n / 2);
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (!pData && nBytes) return FALSE;
    std::string text(static_cast<size_t>(nBytes) * 2, 'A');
    for (UINT i = 0; i < nBytes; ++i) {
        text[i * 2] = static_cast<char>('A' + (pData[i] & 0x0F));
        text[i * 2 + 1] = static_cast<char>('A' + ((pData[i] >> 4) & 0x0F));
    }
    return WriteProfileString(lpszSection, lpszEntry, text.c_str());
}
