// The main window's document. It holds no data of its own: it gives the main window its title
// and the order of the exit (CanCloseFrame). Its path is never set, so the framework adds no
// document to the recent-file list.
#pragma once
#include "Mfc.h"

class ChildViw;

class ChildDoc : public CDocument {
    DECLARE_DYNCREATE(ChildDoc)

public:
    // The exit: put off while the program is busy (a pumping wait, an image operation's wait, a
    // batch of openings, a modal dialog: the close comes again once it has ended); the open pages written to the open-information file, every
    // modified page asked to be saved (a cancel keeps the program running with every page), every
    // page closed, then the frame's state saved.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    void SetPathName(LPCSTR, BOOL = TRUE) override {}

protected:
    ChildDoc() = default;

private:
    // The exit's open-information file; its backup is turned over by the run's first exit only,
    // so an exit cancelled at a save question leaves the list of the run before in the backup.
    // 0, or why the file could not be written (a Win32 error).
    DWORD WriteExitInfo(ChildViw& view, const char* path);
    bool m_bExitBackup = false; // an exit of this run wrote the file with its backup
};
