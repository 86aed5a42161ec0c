#include "MfcFile.h"
#include "MfcPath.h"
#include <stdio.h>
#include <string.h>

namespace {

// Writes of at most this many bytes at a time.
const DWORD kChunk = 1 << 20;

bool IsAbsent(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Errors that already say why a write failed; any other is checked against the volume's room.
bool SaysWhy(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_PATH_NOT_FOUND:
        return true;
    default:
        return false;
    }
}

// The folder of a path, found by characters ("." for a bare name); a root keeps its separator.
std::string FolderOf(LPCSTR path)
{
    const CString name = AfxFileNameOf(path);
    std::string folder(path, strlen(path) - static_cast<size_t>(name.GetLength()));
    if (folder.empty()) return ".";
    const size_t n = folder.size();
    const bool root = n == 1 || (n == 3 && folder[1] == ':');
    if (!root && (folder[n - 1] == '\\' || folder[n - 1] == '/')) folder.pop_back();
    return folder;
}

// A new empty file of the folder, made only if nobody made it meanwhile. 0 or the error.
DWORD MakeNewFile(const std::string& folder, std::string* path)
{
    static LONG counter;
    const char* sep = folder.back() == '\\' || folder.back() == '/' || folder.back() == ':' ? "" : "\\";
    for (int i = 0; i < 100; ++i) {
        char name[MAX_PATH * 2];
        unsigned n = static_cast<unsigned>(::InterlockedIncrement(&counter)) + ::GetTickCount();
        int length = snprintf(name, sizeof(name), "%s%svk%lx%04x.tmp", folder.c_str(), sep, ::GetCurrentProcessId(),
                              n & 0xFFFF);
        if (length < 0 || length >= static_cast<int>(sizeof(name))) return ERROR_FILENAME_EXCED_RANGE;
        HANDLE h = ::CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(h);
            *path = name;
            return 0;
        }
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return error;
    }
    return ERROR_FILE_EXISTS;
}

// Whether a new file may take the target's place: not a folder, not read-only, not held by
// another program. *exists tells whether there is a target.
DWORD CheckTarget(LPCSTR target, bool* exists)
{
    *exists = false;
    const DWORD attributes = ::GetFileAttributesA(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = ::GetLastError();
        return IsAbsent(error) ? 0 : error;
    }
    *exists = true;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_DIRECTORY;
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_FILE_READ_ONLY;
    // What the swap needs of it: it may be written and deleted (a program that holds it open
    // without letting it go is refused here).
    HANDLE h = ::CreateFileA(target, GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD error = ::GetLastError();
        return error == ERROR_ACCESS_DENIED ? ERROR_FILE_READ_ONLY : error;
    }
    ::CloseHandle(h);
    return 0;
}

// Why the writer failed: its own error, else a volume without room (checked while the new file
// still holds what it took), else a write fault.
DWORD WriteError(DWORD error, const std::string& folder)
{
    if (SaysWhy(error)) return error;
    ULARGE_INTEGER free = {};
    std::string root = folder + (folder.back() == '\\' ? "" : "\\");
    if (::GetDiskFreeSpaceExA(root.c_str(), &free, nullptr, nullptr) && free.QuadPart == 0) return ERROR_DISK_FULL;
    return error ? error : ERROR_WRITE_FAULT;
}

// Why the new file could not take the target's place: the folder took the new file, so a
// refusal is the target's.
DWORD TargetError(DWORD error) { return error == ERROR_ACCESS_DENIED ? ERROR_FILE_READ_ONLY : error; }

// The moves that put the new file in place, undone in turn when one fails. The old backup
// steps aside first, so that it can come back.
DWORD PutInPlace(LPCSTR temp, LPCSTR target, bool exists, LPCSTR backup)
{
    if (!backup) return ::MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING) ? 0 : TargetError(::GetLastError());
    std::string aside;
    const bool hadBackup = ::GetFileAttributesA(backup) != INVALID_FILE_ATTRIBUTES;
    DWORD error = hadBackup ? MakeNewFile(FolderOf(backup), &aside) : 0;
    if (error) return AfxBackupError(error);
    if (hadBackup && !::MoveFileExA(backup, aside.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Its folder took the file just made: the backup itself refuses.
        error = ::GetLastError();
        ::DeleteFileA(aside.c_str());
        return AfxBackupError(error == ERROR_ACCESS_DENIED ? ERROR_FILE_READ_ONLY : error);
    }
    bool moved = false;
    if (exists) {
        moved = ::MoveFileExA(target, backup, 0) != FALSE;
        if (!moved) error = ::GetLastError();
    }
    if (!error && !::MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING)) error = TargetError(::GetLastError());
    if (error) {
        if (moved) ::MoveFileExA(backup, target, 0);
        if (hadBackup) ::MoveFileExA(aside.c_str(), backup, MOVEFILE_REPLACE_EXISTING);
        return error;
    }
    if (hadBackup) ::DeleteFileA(aside.c_str());
    return 0;
}

} // namespace

DWORD AfxReplaceFile(LPCSTR lpszTarget, LPCSTR lpszBackup, const AfxFileWriter& write)
{
    if (!lpszTarget || !*lpszTarget || !write) return ERROR_INVALID_PARAMETER;
    bool exists = false, backupExists = false;
    DWORD error = CheckTarget(lpszTarget, &exists);
    if (error) return error;
    // The backup is checked like the target before anything moves: one that cannot go aside
    // would stay half-moved.
    if (lpszBackup && (error = CheckTarget(lpszBackup, &backupExists)) != 0) return AfxBackupError(error);
    const std::string folder = FolderOf(lpszTarget);
    std::string temp;
    error = MakeNewFile(folder, &temp);
    if (error) return AfxPlaceError(lpszTarget, error);
    ::SetLastError(0);
    if (!write(temp.c_str())) error = WriteError(::GetLastError(), folder);
    if (!error) error = PutInPlace(temp.c_str(), lpszTarget, exists, lpszBackup);
    if (error) ::DeleteFileA(temp.c_str());
    return error;
}

DWORD AfxWriteWholeFile(LPCSTR lpszTarget, const void* pData, size_t nSize, LPCSTR lpszBackup)
{
    if (!pData && nSize) return ERROR_INVALID_PARAMETER;
    return AfxReplaceFile(lpszTarget, lpszBackup,
                          [pData, nSize](LPCSTR temp) { return AfxFillFile(temp, pData, nSize); });
}

BOOL AfxFillFile(LPCSTR lpszPath, const void* pData, size_t nSize)
{
    if (!lpszPath || (!pData && nSize)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HANDLE h = ::CreateFileA(lpszPath, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return FALSE;
    const BYTE* p = static_cast<const BYTE*>(pData);
    bool ok = true;
    for (size_t at = 0; ok && at < nSize;) {
        const DWORD part = nSize - at < kChunk ? static_cast<DWORD>(nSize - at) : kChunk;
        DWORD written = 0;
        ok = ::WriteFile(h, p + at, part, &written, nullptr) && written == part;
        at += written;
    }
    // On the disk, and as long as was meant: a write cut short by the system shows here.
    LARGE_INTEGER size = {};
    ok = ok && ::FlushFileBuffers(h) && ::GetFileSizeEx(h, &size) &&
         static_cast<ULONGLONG>(size.QuadPart) == static_cast<ULONGLONG>(nSize);
    const DWORD error = ok ? 0 : ::GetLastError();
    ok = ::CloseHandle(h) && ok;
    if (!ok) ::SetLastError(error ? error : ::GetLastError());
    return ok ? TRUE : FALSE;
}

DWORD AfxRemoveFile(LPCSTR lpszPath)
{
    if (!lpszPath || !*lpszPath) return ERROR_INVALID_PARAMETER;
    bool exists = false;
    DWORD error = CheckTarget(lpszPath, &exists);
    if (error || !exists) return error;
    if (::DeleteFileA(lpszPath)) return 0;
    error = ::GetLastError();
    return IsAbsent(error) ? 0 : error == ERROR_ACCESS_DENIED ? ERROR_FILE_READ_ONLY : error;
}

DWORD AfxPlaceError(LPCSTR lpszPath, DWORD error)
{
    if (!IsAbsent(error) || !lpszPath) return error;
    // A drive letter the system does not know (the system answers either "not found").
    const char letter = lpszPath[0];
    if (((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && lpszPath[1] == ':') {
        const char root[] = {letter, ':', '\\', '\0'};
        if (::GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) return ERROR_INVALID_DRIVE;
    }
    return ERROR_PATH_NOT_FOUND;
}

// Opens a file that is there to be read, sharing it with every other program: 0 with *pFile set,
// 0 with *pFile invalid when nothing is there, else why it cannot be read (a folder in its place,
// a file another program holds, no right to read).
static DWORD OpenToRead(LPCSTR lpszPath, HANDLE* pFile)
{
    *pFile = INVALID_HANDLE_VALUE;
    const DWORD attributes = ::GetFileAttributesA(lpszPath);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = ::GetLastError();
        return IsAbsent(error) ? 0 : error;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ERROR_DIRECTORY;
    *pFile = ::CreateFileA(lpszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return *pFile == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
}

DWORD AfxCheckRead(LPCSTR lpszPath)
{
    if (!lpszPath) return ERROR_INVALID_PARAMETER;
    HANDLE h = INVALID_HANDLE_VALUE;
    const DWORD error = OpenToRead(lpszPath, &h);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    return IsAbsent(error) ? 0 : error;
}

DWORD AfxReadWholeFile(LPCSTR lpszPath, std::string* pText)
{
    if (!lpszPath || !pText) return ERROR_INVALID_PARAMETER;
    pText->clear();
    HANDLE h = INVALID_HANDLE_VALUE;
    const DWORD opened = OpenToRead(lpszPath, &h);
    if (h == INVALID_HANDLE_VALUE) return opened;
    DWORD error = 0;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(h, buffer, sizeof(buffer), &got, nullptr)) {
            error = ::GetLastError();
            break;
        }
        if (got == 0) break;
        pText->append(buffer, got);
    }
    ::CloseHandle(h);
    if (error) pText->clear();
    return error;
}
