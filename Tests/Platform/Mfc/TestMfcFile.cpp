// Files written whole: what a refused write leaves (every file as it was, nothing beside them)
// and how it says which file refused and why.
#include "MfcFile.h"
#include "VktSupport.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

// A drive letter the system does not know; 0 when every letter is taken.
char MissingDrive()
{
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        const char root[] = {letter, ':', '\\', '\0'};
        if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) return letter;
    }
    return 0;
}

} // namespace

TEST(MfcFile, ARefusedWriteLeavesEveryFileAsItWasAndNamesWhatRefused)
{
    const char drive = MissingDrive();
    ASSERT_NE(drive, 0);
    HANDLE held = INVALID_HANDLE_VALUE;
    const struct {
        const char* what;
        std::function<std::string(const VktTempDir&)> make; // the target's path after the change
        DWORD why;
    } cases[] = {
        {"a read-only backup",
         [](const VktTempDir& d) {
             SetFileAttributesA((d / "a.bak").c_str(), FILE_ATTRIBUTE_READONLY);
             return d / "a.csv";
         },
         AfxBackupError(ERROR_FILE_READ_ONLY)},
        {"a folder as the backup",
         [](const VktTempDir& d) {
             DeleteFileA((d / "a.bak").c_str());
             CreateDirectoryA((d / "a.bak").c_str(), nullptr);
             return d / "a.csv";
         },
         AfxBackupError(ERROR_DIRECTORY)},
        {"a backup held by another program",
         [&](const VktTempDir& d) {
             held = CreateFileA((d / "a.bak").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
             return d / "a.csv";
         },
         AfxBackupError(ERROR_SHARING_VIOLATION)},
        {"a read-only target",
         [](const VktTempDir& d) {
             SetFileAttributesA((d / "a.csv").c_str(), FILE_ATTRIBUTE_READONLY);
             return d / "a.csv";
         },
         ERROR_FILE_READ_ONLY},
        {"a missing folder", [](const VktTempDir& d) { return d / "none\\a.csv"; }, ERROR_PATH_NOT_FOUND},
        {"a missing drive", [&](const VktTempDir&) { return std::string(1, drive) + ":\\a.csv"; }, ERROR_INVALID_DRIVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VktTempDir dir;
        ASSERT_TRUE(VktWriteFile(dir / "a.csv", "old"));
        ASSERT_TRUE(VktWriteFile(dir / "a.bak", "older"));
        const std::string target = c.make(dir);
        const std::vector<std::string> files = VktListFiles(dir.Path());
        EXPECT_EQ(AfxWriteWholeFile(target.c_str(), "new", 3, (dir / "a.bak").c_str()), c.why);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
        EXPECT_EQ(VktListFiles(dir.Path()), files) << "nothing is left beside them";
        EXPECT_EQ(VktReadFile(dir / "a.csv"), "old");
        if (GetFileAttributesA((dir / "a.bak").c_str()) != FILE_ATTRIBUTE_DIRECTORY) {
            EXPECT_EQ(VktReadFile(dir / "a.bak"), "older");
        }
        SetFileAttributesA((dir / "a.bak").c_str(), FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesA((dir / "a.csv").c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryA((dir / "a.bak").c_str());
    }

    // Removed by the writer: a file goes, a missing one is no failure, a folder is named.
    VktTempDir dir;
    ASSERT_TRUE(VktWriteFile(dir / "a.dvm", "x"));
    EXPECT_EQ(AfxRemoveFile((dir / "a.dvm").c_str()), 0u);
    EXPECT_EQ(GetFileAttributesA((dir / "a.dvm").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(AfxRemoveFile((dir / "a.dvm").c_str()), 0u);
    ASSERT_TRUE(CreateDirectoryA((dir / "a.dvm").c_str(), nullptr));
    EXPECT_EQ(AfxRemoveFile((dir / "a.dvm").c_str()), static_cast<DWORD>(ERROR_DIRECTORY));
    EXPECT_EQ(GetFileAttributesA((dir / "a.dvm").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}
