// Files written whole. The new contents go into a file of their own beside the target, made
// exclusively, filled and checked; only then does that file take the target's place (and the
// target, when a backup is named, the backup's). A failure at any step leaves the target and the
// backup as they were and nothing else behind, and answers the Win32 error that tells why.
//
//   DWORD why = AfxWriteWholeFile("C:\\x\\a.csv", text, length, "C:\\x\\a.bak"); // 0: written
//   DWORD why = AfxReplaceFile(path, nullptr, [&](LPCSTR temp) { return Encode(temp); });
#pragma once
#include "MfcWin.h"
#include <functional>
#include <string>

// Fills the new file, which exists empty at the path given; FALSE, with the thread's last error
// set where there is one, when it could not.
typedef std::function<BOOL(LPCSTR lpszTemp)> AfxFileWriter;

// 0 when the target holds what the writer wrote; otherwise the target, the backup and the folder
// are as they were and the answer tells why:
//   ERROR_DIRECTORY       a folder stands in the target's place
//   ERROR_FILE_READ_ONLY  the target is read-only or refuses to be replaced
//   ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION  another program holds the target
//   ERROR_ACCESS_DENIED   the folder takes no new file
//   ERROR_PATH_NOT_FOUND  the folder does not exist
//   ERROR_INVALID_DRIVE   the drive does not exist
//   ERROR_DISK_FULL       the volume had no room for the new file
//   any other error the system gave (ERROR_WRITE_FAULT when it gave none).
// With lpszBackup the old target becomes the backup, and an old backup goes (also when there was
// no target). A backup that refuses (a folder, read-only, held, its folder takes no file) is
// checked before anything moves and answered as AfxBackupError(why).
DWORD AfxReplaceFile(LPCSTR lpszTarget, LPCSTR lpszBackup, const AfxFileWriter& write);
// The bytes as the whole file, flushed to the disk and their size checked before the swap.
DWORD AfxWriteWholeFile(LPCSTR lpszTarget, const void* pData, size_t nSize, LPCSTR lpszBackup = nullptr);
// The bytes into the existing file at lpszPath, flushed and their size checked: a writer's
// filling. FALSE with the thread's last error.
BOOL AfxFillFile(LPCSTR lpszPath, const void* pData, size_t nSize);
// The file removed: 0 when it is gone or was not there, else why as AfxReplaceFile says
// (ERROR_DIRECTORY for a folder, ERROR_FILE_READ_ONLY, ERROR_SHARING_VIOLATION, ...).
DWORD AfxRemoveFile(LPCSTR lpszPath);
// Why a file could not be made at lpszPath when the system answered "not found": the drive or
// the folder is not there. Any other error as it is.
DWORD AfxPlaceError(LPCSTR lpszPath, DWORD error);

// A refusal of the backup rather than of the target: an application's error (the customer bit)
// around the reason, so that the words can name the backup.
const DWORD AFX_ERROR_BACKUP = 0x20000000;
inline DWORD AfxBackupError(DWORD error) { return error | AFX_ERROR_BACKUP; }
inline bool AfxIsBackupError(DWORD error) { return (error & AFX_ERROR_BACKUP) != 0; }
inline DWORD AfxFileError(DWORD error) { return error & ~AFX_ERROR_BACKUP; }
// The whole file into *pText; a missing file reads as empty. 0, or the Win32 error
// (ERROR_DIRECTORY for a folder).
DWORD AfxReadWholeFile(LPCSTR lpszPath, std::string* pText);
// Whether the file can be opened for reading now: 0 when it can or is not there, else the Win32
// error (ERROR_SHARING_VIOLATION: another program holds it; ERROR_DIRECTORY for a folder).
DWORD AfxCheckRead(LPCSTR lpszPath);
