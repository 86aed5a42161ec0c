// Helpers shared by the test programs.
#pragma once
#include "VkeEng.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

// A fresh folder under the temporary folder, removed with everything in it at the end.
class VktTempDir {
public:
    VktTempDir();
    ~VktTempDir();
    const std::string& Path() const { return m_path; }
    // Path of a name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// The GDI objects this process holds: GetGuiResources where the platform answers it (Windows),
// else a count of the live handles in the GDI handle table (Wine answers 0 whatever is held).
DWORD VktGdiObjects();

// Handles the thread's messages for ms milliseconds (0: those queued now).
void VktPump(DWORD ms = 0);

// Handles the thread's messages until done() holds; false when it still does not after cap
// milliseconds (a cap only a hang reaches: a loaded machine delays the display's answers).
bool VktPumpUntil(const std::function<bool()>& done, DWORD cap = 30000);

// Closes every popup menu that opens on this thread while it lives, and counts them.
class VktMenuCloser {
public:
    VktMenuCloser();
    ~VktMenuCloser();
    VktMenuCloser(const VktMenuCloser&) = delete;
    VktMenuCloser& operator=(const VktMenuCloser&) = delete;
    int Count() const { return m_count; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    int m_count = 0;
    UINT_PTR m_timer = 0;
};

// A 32-bit top-down DIB section selected into a memory DC: what is drawn into Dc() is read back
// pixel by pixel.
class VktDib {
public:
    VktDib(int width, int height);
    ~VktDib();
    VktDib(const VktDib&) = delete;
    VktDib& operator=(const VktDib&) = delete;
    HDC Dc() const { return m_dc; }
    COLORREF At(int x, int y) const;

private:
    int m_width;
    DWORD* m_bits = nullptr;
    HBITMAP m_dib;
    HDC m_dc;
    HGDIOBJ m_old;
};

// The focus to a dialog's item as the dialog moves it; the messages waiting are handled after.
void FocusItem(HWND dialog, HWND item);
// A click on a dialog's button as a person makes it; the messages waiting are handled after.
void VktClick(HWND dialog, int id);
// Types text into an edit as a person would: the focus to it, everything selected and deleted,
// the characters one by one (a byte a WM_CHAR).
void TypeInto(HWND edit, const char* text);

// The text of the folder browser's selected folder (empty while it selects none).
std::string VktSelectedFolder(HWND browser);

// Path of a name in the folder of the test program.
std::string VktBesideExe(const std::string& name);

// Removes a folder tree (without the recycle bin).
void VktRemoveTree(const std::string& path);

// Writes bytes to a file; true when all were written.
bool VktWriteFile(const std::string& path, const std::string& bytes);

// A 24-bit bitmap file: its left half one colour, its right half another.
void MakeBmpFile(const std::string& path, int width, int height, COLORREF left, COLORREF right);
// A 24-bit bitmap file whose pixel (x, y) is colour(x, y).
void MakeBmpFile(const std::string& path, int width, int height, const std::function<COLORREF(int, int)>& colour);

// A code-page-932 text as wide characters, and back (characters without a form as '?').
std::wstring VktWide(const std::string& sjis);
std::string VktSjis(const std::wstring& wide);
// Writes bytes to a file named wide (a name code page 932 cannot write); true when all were written.
bool VktWriteFile(const std::wstring& path, const std::string& bytes);
// A 24-bit bitmap file named wide: its left half one colour, its right half another.
void MakeBmpFile(const std::wstring& path, int width, int height, COLORREF left, COLORREF right);

// Command-line arguments (code page 932) as the system hands them over: wide.
class VktArgs {
public:
    explicit VktArgs(const std::vector<std::string>& args);
    explicit VktArgs(const std::vector<std::wstring>& args);
    VktArgs(const VktArgs&) = delete;
    VktArgs& operator=(const VktArgs&) = delete;
    int Count() const { return static_cast<int>(m_args.size()); }
    wchar_t** Get() { return m_ptrs.data(); }

private:
    std::vector<std::wstring> m_args;
    std::vector<wchar_t*> m_ptrs;
};

// The process's own command line (GetCommandLineW) reads the arguments, each quoted, for the
// scope, as a program started with them reads it: written over the process's own line, so it must
// not be longer (Fits).
class VktCommandLine {
public:
    explicit VktCommandLine(const std::vector<std::string>& args);
    ~VktCommandLine();
    VktCommandLine(const VktCommandLine&) = delete;
    VktCommandLine& operator=(const VktCommandLine&) = delete;
    bool Fits() const { return m_fits; }

private:
    std::wstring m_saved;
    bool m_fits = false;
};

// Reads a whole file; empty when it cannot be read.
std::string VktReadFile(const std::string& path);

// The folder's files (not its folders), "name size" each, in name order.
std::vector<std::string> VktListFiles(const std::string& folder);

// The volume's (Unix) name of a Windows path, through Wine's own export; "" where there is none
// (not under Wine).
std::string VktUnixName(const std::string& path);

// A Unix shell command run to its end (Wine starts Unix programs), on the null device so that its
// end does not take this program's output along; false when it did not start or end in 20 s.
bool VktRunUnix(const std::string& command);

// Runs one test of this program (its full name; a disabled one too) in a process of its own, with
// VKT_CHILD set to value there; true when it passed within cap milliseconds. Damaged input is
// read so, that a death or a hang of the reader fails the caller's test instead of ending it.
bool VktPassesAlone(const std::string& test, const std::string& value, DWORD cap = 60000);
// The value VKT_CHILD has in such a process ("" in any other).
std::string VktChildValue();

// A symbolic link of the volume at path (a Windows path) to a place that is not there, as another
// program may leave one: the system opens nothing by its name. False where it cannot be made (not
// under Wine).
bool VktMakeDanglingLink(const std::string& path);

// A fresh folder on the session's small volume (scripts/wine-alone --small-disk), "" without
// one; removed at the end.
class VktSmallDisk {
public:
    VktSmallDisk();
    ~VktSmallDisk();
    VktSmallDisk(const VktSmallDisk&) = delete;
    VktSmallDisk& operator=(const VktSmallDisk&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }
    // Fills the volume to its last byte (a file of its own beside the others); Empty takes it
    // away again. False when the volume still takes a byte.
    bool Fill();
    void Empty();

private:
    std::string m_path;
};

// The platform's own full form of a path: made absolute, then long where it exists, else its
// folder long and the name as written (the engine's path functions answer the same).
std::string VktLongFullPath(const std::string& path);

// Spellings of one existing path a user may give: as it is, its short (8.3) form, in capitals and
// in small letters (single-byte letters only; a trail byte may be a letter).
std::vector<std::string> VktPathSpellings(const std::string& path);

// A settings key written as text, the field it is read into and the value the field must hold
// after the reading: each row is written with put, then read is called once and every field checked.
struct VktIniRow {
    const char* key;
    const char* text;
    int* field;
    int expected;
};
template <size_t N, class Put, class Read>
void VktCheckIniRows(const VktIniRow (&rows)[N], Put put, Read read)
{
    for (const VktIniRow& r : rows) put(r.key, r.text);
    read();
    for (const VktIniRow& r : rows) EXPECT_EQ(*r.field, r.expected) << r.key << "=" << r.text;
}

// A utility object allocated and initialised with the default parameters, tracing every
// failure into a trace file that the test reads back.
class VktSubFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Trace records written so far, and the export named by the last one ("" when none).
    int Traced() const;
    std::string LastTraced() const;

    VkiSub* sub = nullptr;

private:
    VktTempDir m_traceDir;
};
