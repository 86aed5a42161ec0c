#define CMN_MODULE "Src\\AplMfc\\VkaImage\\ChildDoc"
#include "ChildDoc.h"
#include "ChildFrm.h"
#include "ChildViw.h"
#include "CmnBusy.h"
#include "Halcor.h"
#include "VkaSubOpi.h"

IMPLEMENT_DYNCREATE(ChildDoc, CDocument)

BOOL ChildDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    if (!CDocument::CanCloseFrame(pFrame)) return FALSE;
    HalcorApp* app = HalcorGetApp();
    ChildFrm* frame = DYNAMIC_DOWNCAST(ChildFrm, pFrame);
    if (!app || !frame) {
        CMN_TRACE("CanCloseFrame", VKE_ERR_SYSTEM);
        return TRUE;
    }
    // The frame must outlive a wait that pumps its messages (opening files, the file list's wait
    // for its workers) or answers what other threads send (an image operation's, a page's drawing
    // pass's), a batch of openings and a modal dialog acting on its pages: the close comes again
    // after them.
    if (theCmnBusy.PutOffClose()) return FALSE;
    ChildViw* view = DYNAMIC_DOWNCAST(ChildViw, frame->GetActiveView());
    if (!view) {
        CMN_TRACE("CanCloseFrame", VKE_ERR_SYSTEM);
        frame->SaveState();
        return TRUE;
    }
    CString path = VkaSubOpi::GetExitPath();
    // With the clear-log option the file is written after the pages are gone: only its header.
    bool clear = theAppInf.sopBsi.bCleLog == 1;
    // A list the start could not read stays as it is (said at the start).
    const bool kept = app->IsExitListKept();
    DWORD why = clear || kept ? 0 : WriteExitInfo(*view, path);
    app->SetFlgClsFrm(1);
    // Every question first: a cancel leaves every page open.
    int rc = view->SaveModifiedAll(1);
    if (rc == VKE_OK) rc = view->ClosePageAll(1, 1, 0);
    app->SetFlgClsFrm(0);
    if (rc == VKE_STOPPED) return FALSE;
    if (clear && !kept) why = WriteExitInfo(*view, path);
    // Said with the end's other files, once the run ends.
    app->NoteEndWrite(path, why);
    frame->SaveState();
    return TRUE;
}

DWORD ChildDoc::WriteExitInfo(ChildViw& view, const char* path)
{
    int rc = view.WriteOpenInfo(path, 0, 0, 0, 0, m_bExitBackup ? 0 : 1);
    if (rc != VKE_OK) return ::GetLastError();
    m_bExitBackup = true;
    return 0;
}
