// The view's print architecture: preparing a job (the printer and the page range) and the job
// itself, which runs to its end inside the print command with the printing status shown, the
// main window disabled and Stop read between pages, on a DC of its own.
#include "CDC.h"
#include "CDocument.h"
#include "CFileDialog.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CPrintingDialog.h"
#include "CView.h"
#include "CWinApp.h"
#include "MfcFile.h"
#include "MfcText.h"
#include <algorithm>
#include <winspool.h>

namespace {
const char* const kNoPrinter = afxNoPrinterText;
const char kNotFinished[] = "印刷を最後まで実行できませんでした。";

// Why a job did not start: its printer (or the file it prints to) named in place of %s.
const char kUnreached[] = "印刷を開始できませんでした。\n\nプリンタ「%s」に接続できませんでした。プリンタの設定を確かめてから、もう一度実行して下さい。";
const char kRefused[] = "印刷を開始できませんでした。\n\nプリンタ「%s」が印刷を受け付けませんでした。プリンタの状態を確かめてから、もう一度実行して下さい。";
const char kNoFile[] = "印刷を開始できませんでした。\n\nファイル「%s」に出力できませんでした。";
// Why a whole job did not come out: the printer that did not take it, or the file it went to.
const char kNotTaken[] = "印刷できませんでした。\n\nプリンタ「%s」が印刷を受け付けませんでした。プリンタの状態を確かめてから、もう一度実行して下さい。";
const char kNoFileEnd[] = "印刷できませんでした。\n\nファイル「%s」に出力できませんでした。";

CString Named(LPCSTR text, const CString& name)
{
    CString named;
    named.Format(text, static_cast<LPCSTR>(name));
    return named;
}

// The status window of the job that runs (one at a time), whose Stop the abort procedure reads.
CPrintingDialog* s_pStatus = nullptr;

// Handles the waiting messages, the status window's among them, until Stop is pressed. A quit
// message stops the job and is posted again for the loop outside.
BOOL CALLBACK AbortProc(HDC, int)
{
    MSG msg;
    while (s_pStatus && !s_pStatus->m_bUserAbort && ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (AfxPumpMessage()) continue;
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        s_pStatus->m_bUserAbort = TRUE;
    }
    return !s_pStatus || !s_pStatus->m_bUserAbort;
}

// The job's status and the disabled main window, from the start of the job to its end: the main
// window works again before the status window goes, so that it is the one activated. A main
// window a dialog kept disabled before the job stays so.
class JobScope {
public:
    JobScope(CPrintingDialog& status, HWND hWndMain) : m_status(status), m_hWndMain(hWndMain)
    {
        m_bWasDisabled = m_hWndMain && ::EnableWindow(m_hWndMain, FALSE);
        s_pStatus = &status;
    }
    ~JobScope()
    {
        s_pStatus = nullptr;
        if (m_hWndMain && !m_bWasDisabled) ::EnableWindow(m_hWndMain, TRUE);
        if (m_status.m_hWnd) m_status.DestroyWindow();
    }
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

private:
    CPrintingDialog& m_status;
    HWND m_hWndMain;
    bool m_bWasDisabled = false;
};

// The job's name: the document's title (else the application's name) cut to 31 bytes on a
// character boundary.
CString JobName(const CView* pView)
{
    CDocument* pDoc = pView->GetDocument();
    CString name = pDoc ? pDoc->GetTitle() : CString();
    CWinApp* app = AfxGetApp();
    if (name.IsEmpty() && app && app->m_pszAppName) name = app->m_pszAppName;
    int len = name.GetLength();
    return len > 31 ? name.Left(AfxCharStart(name, len, 31)) : name;
}

// The file a job printed to a file goes to; FALSE when the user cancels.
BOOL AskOutputFile(CString& rPath)
{
    CFileDialog dlg(FALSE, "prn", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                    "印刷ファイル (*.prn)|*.prn|すべてのファイル (*.*)|*.*||", AfxGetMainWnd());
    dlg.m_ofn.lpstrTitle = "印刷先のファイル名";
    if (dlg.DoModal() != IDOK) return FALSE;
    rPath = dlg.GetPathName();
    return TRUE;
}

// The pages the job prints: the dialog's range when it gave one, else the document, inside the
// document's pages. FALSE when there is none.
BOOL PageRange(const CPrintInfo& info, UINT& rFrom, UINT& rTo)
{
    rFrom = info.GetMinPage();
    rTo = info.GetMaxPage();
    if (info.m_pPD->m_pd.Flags & PD_PAGENUMS) {
        rFrom = std::max(rFrom, info.GetFromPage());
        rTo = std::min(rTo, info.GetToPage());
    }
    return rFrom <= rTo;
}

// Whether this system's printers keep a stopped job open (refuse AbortDoc): Wine's do, and the
// job's spool file then stays on the disk, also after the program ends. Asked once, of a job into
// a file of its own on dc, which is closed and deleted at once.
bool KeepsStoppedJobs(CDC& dc)
{
    static int s_keeps = -1;
    if (s_keeps >= 0) return s_keeps == 1;
    char folder[MAX_PATH] = {}, path[MAX_PATH] = {};
    if (!::GetTempPathA(sizeof(folder), folder) || !::GetTempFileNameA(folder, "vkp", 0, path)) return false;
    DOCINFOA di = {};
    di.cbSize = sizeof(di);
    di.lpszDocName = "vkp";
    di.lpszOutput = path;
    if (dc.StartDoc(&di) > 0) {
        s_keeps = dc.AbortDoc() > 0 ? 0 : 1;
        if (s_keeps == 1) dc.EndDoc();
    }
    ::DeleteFileA(path);
    return s_keeps == 1;
}

// A spooler job of the program's own (AddJob) for a printer that keeps stopped jobs: the job is
// printed into its spool file, which the spooler prints once it is handed over whole
// (ScheduleJob); a job not handed over goes, file and all.
class OwnSpoolJob {
public:
    explicit OwnSpoolJob(const CString& device)
    {
        if (!::OpenPrinterA(const_cast<LPSTR>(static_cast<LPCSTR>(device)), &m_hPrinter, nullptr)) {
            m_hPrinter = nullptr;
            return;
        }
        union {
            ADDJOB_INFO_1A info;
            BYTE bytes[sizeof(ADDJOB_INFO_1A) + 2 * MAX_PATH];
        } job = {};
        DWORD needed = 0;
        if (!::AddJobA(m_hPrinter, 1, job.bytes, sizeof(job), &needed) || !job.info.Path) return;
        m_path = job.info.Path;
        m_id = job.info.JobId;
    }
    ~OwnSpoolJob()
    {
        if (m_id) {
            ::SetJobA(m_hPrinter, m_id, 0, nullptr, JOB_CONTROL_DELETE);
            ::DeleteFileA(m_path);
        }
        if (m_hPrinter) ::ClosePrinter(m_hPrinter);
    }
    OwnSpoolJob(const OwnSpoolJob&) = delete;
    OwnSpoolJob& operator=(const OwnSpoolJob&) = delete;
    // The file the job goes into; null when the printer takes no such job.
    LPCSTR Path() const { return m_id ? static_cast<LPCSTR>(m_path) : nullptr; }
    // The whole job to the printer; FALSE when it did not take it (the spooler drops it).
    BOOL HandOver()
    {
        BOOL taken = ::ScheduleJob(m_hPrinter, m_id);
        if (taken) m_id = 0;
        return taken;
    }

private:
    HANDLE m_hPrinter = nullptr;
    CString m_path;
    DWORD m_id = 0;
};

// One job on its DC from its start to its end, with the printing status shown: how it ended and
// the message to show. Until the job is handed over whole, Stop ends it and nothing of it is left:
// a job to a file is printed beside it and takes its place whole (AfxReplaceFile); on a printer
// that keeps stopped jobs, a job goes into a spooler job of the program's own. The hand-over
// itself (the printer's EndDoc, ScheduleJob, the file's move) cannot be stopped: Stop is greyed
// for it.
class Job {
public:
    Job(CView* pView, CDC& dc, CPrintInfo& info, LPCSTR lpszDocName, UINT from, UINT to)
        : m_pView(pView), m_dc(dc), m_info(info), m_lpszDocName(lpszDocName), m_from(from), m_to(to)
    {
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    AfxPrintEnd Run(const CString& output)
    {
        CWnd* pMain = AfxGetMainWnd();
        JobScope scope(m_status, pMain ? pMain->m_hWnd : nullptr);
        m_status.Open(pMain, m_lpszDocName, Device(), output.IsEmpty() ? m_info.m_pPD->GetPortName() : output);
        if (!output.IsEmpty()) return ToFile(output);
        if (KeepsStoppedJobs(m_dc)) {
            OwnSpoolJob spool(Device());
            if (spool.Path()) return ToOwnSpoolJob(spool);
        }
        return ToPrinter();
    }
    const CString& Message() const { return m_message; }

private:
    CString Device() const { return m_info.m_pPD->GetDeviceName(); }

    // The pages from StartDoc on, into output (a file of the job's road), else to the printer.
    // WHOLE leaves the job open for its road to end; a job stopped, failed or without a page is
    // aborted, and where the printer refuses that (Wine's keep the job open) and the job goes into
    // a file, closed into it for the road to throw away. A job that does not start says refused.
    AfxPrintEnd Pages(LPCSTR output, const CString& refused)
    {
        DOCINFOA di = {};
        di.cbSize = sizeof(di);
        di.lpszDocName = m_lpszDocName;
        di.lpszOutput = output;
        if (m_dc.SetAbortProc(&AbortProc) <= 0 || m_dc.StartDoc(&di) <= 0) {
            if (m_status.m_bUserAbort) return AFX_PRINT_STOPPED; // Stop pressed as the job started
            return Failed(refused);
        }
        UINT printed = 0;
        bool failed = false;
        for (UINT page = m_from; page <= m_to && !m_status.m_bUserAbort && !failed; ++page) {
            m_info.m_nCurPage = page;
            m_status.ShowPage(page);
            m_info.m_bContinuePrinting = TRUE;
            m_pView->OnPrepareDC(&m_dc, &m_info);
            if (!m_info.m_bContinuePrinting) break;
            m_info.m_rectDraw.SetRect(0, 0, m_dc.GetDeviceCaps(HORZRES), m_dc.GetDeviceCaps(VERTRES));
            m_dc.DPtoLP(&m_info.m_rectDraw);
            failed = m_dc.StartPage() <= 0;
            if (failed) break;
            m_pView->OnPrint(&m_dc, &m_info);
            ++printed;
            failed = m_dc.EndPage() <= 0;
            AbortProc(m_dc.m_hDC, 0); // Stop pressed during the page
        }
        if (!failed && !m_status.m_bUserAbort && printed > 0) return AFX_PRINT_WHOLE;
        if (m_dc.AbortDoc() <= 0 && output) m_dc.EndDoc();
        if (failed) return Failed(kNotFinished);
        return m_status.m_bUserAbort ? AFX_PRINT_STOPPED : AFX_PRINT_NONE;
    }

    // The pages into output, the job closed there (EndDoc); Stop pressed meanwhile still stops it
    // (the road throws the file away). WHOLE with Stop greyed.
    AfxPrintEnd PagesIntoFile(LPCSTR output, const CString& refused)
    {
        AfxPrintEnd end = Pages(output, refused);
        if (end != AFX_PRINT_WHOLE) return end;
        if (m_dc.EndDoc() <= 0) return Failed(kNotFinished);
        AbortProc(m_dc.m_hDC, 0);
        if (m_status.m_bUserAbort) return AFX_PRINT_STOPPED;
        m_status.DisableStop();
        return AFX_PRINT_WHOLE;
    }

    AfxPrintEnd ToFile(const CString& output)
    {
        AfxPrintEnd end = AFX_PRINT_NONE;
        bool began = false;
        const DWORD why = AfxReplaceFile(output, nullptr, [&](LPCSTR temp) {
            began = true;
            end = PagesIntoFile(temp, Named(kNoFile, output));
            return end == AFX_PRINT_WHOLE;
        });
        // The file could not take a job, or the whole job its place.
        if (why && (!began || end == AFX_PRINT_WHOLE)) return Failed(Named(began ? kNoFileEnd : kNoFile, output));
        return end;
    }

    AfxPrintEnd ToOwnSpoolJob(OwnSpoolJob& spool)
    {
        AfxPrintEnd end = PagesIntoFile(spool.Path(), Named(kRefused, Device()));
        if (end != AFX_PRINT_WHOLE || spool.HandOver()) return end;
        return Failed(Named(kNotTaken, Device()));
    }

    AfxPrintEnd ToPrinter()
    {
        AfxPrintEnd end = Pages(nullptr, Named(kRefused, Device()));
        if (end != AFX_PRINT_WHOLE) return end;
        m_status.DisableStop();
        return m_dc.EndDoc() > 0 ? end : Failed(Named(kNotTaken, Device()));
    }

    AfxPrintEnd Failed(const CString& message)
    {
        m_message = message;
        return AFX_PRINT_FAILED;
    }

    CView* m_pView;
    CDC& m_dc;
    CPrintInfo& m_info;
    LPCSTR m_lpszDocName;
    UINT m_from, m_to;
    CPrintingDialog m_status;
    CString m_message;
};

// The DC a job runs on, its own: the one made for this job (by the dialog or the layer), else a
// new one for the printer the job names, deleted with the job. A job stopped on a printer that
// will not abort it stays open on its DC until the DC goes, and the DC refuses every later job:
// a DC that outlives the job (the program's own, which its layout and preview use) holds none.
class JobDC {
public:
    JobDC(HDC given, HDC made, const CPrintDialog& pd)
        : m_hDC(given == made ? given : AfxCreatePrinterDC(pd.m_pd.hDevNames, pd.m_pd.hDevMode)),
          m_bOwn(given != made)
    {
    }
    ~JobDC()
    {
        if (m_bOwn && m_hDC) ::DeleteDC(m_hDC);
    }
    JobDC(const JobDC&) = delete;
    JobDC& operator=(const JobDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;
    bool m_bOwn;
};
} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* app = AfxGetApp();
    CPrintDialog* pPD = pInfo->m_pPD;
    PRINTDLGA& pd = pPD->m_pd;
    pd.nFromPage = pd.nMinPage;
    pd.nToPage = pd.nMaxPage;
    bool direct = pInfo->m_bPreview || pInfo->m_bDirect;
    if (direct && pd.hDC) {
        // The program's own DC, for its layout; the job names the application's printer.
        if (app && !pd.hDevNames) app->GetPrinterDeviceDefaults(&pd);
        return TRUE;
    }
    if (!app || !app->GetPrinterDeviceDefaults(&pd) || (direct && !pPD->CreatePrinterDC())) {
        AfxMessageBox(kNoPrinter, MB_OK | MB_ICONEXCLAMATION);
        pInfo->m_nJobEnd = AFX_PRINT_FAILED;
        return FALSE;
    }
    if (direct) {
        pInfo->m_hDCMade = pd.hDC;
        return TRUE;
    }
    HDC before = pd.hDC;
    if (app->DoPrintDialog(pPD) != IDOK) return FALSE;
    if (pd.hDC != before) pInfo->m_hDCMade = pd.hDC;
    return pd.hDC != nullptr;
}

void CView::OnFilePrint() { DoPrintJob(); }

AfxPrintEnd CView::DoPrintJob()
{
    if (s_pStatus) return AFX_PRINT_NONE; // one job at a time
    CPrintInfo info;
    const MSG* cur = GetCurrentMessage();
    info.m_bDirect = cur->message == WM_COMMAND && LOWORD(cur->wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info)) return info.m_nJobEnd;
    CPrintDialog& pd = *info.m_pPD;
    CString output;
    if (!pd.m_pd.hDC) {
        AfxMessageBox(kNoPrinter, MB_OK | MB_ICONEXCLAMATION);
        return AFX_PRINT_FAILED;
    }
    if ((pd.m_pd.Flags & PD_PRINTTOFILE) && !AskOutputFile(output)) return AFX_PRINT_NONE;
    JobDC job(pd.m_pd.hDC, info.m_hDCMade, pd);
    if (!job.Get()) {
        CString device = pd.GetDeviceName();
        AfxMessageBox(device.IsEmpty() ? CString(kNoPrinter) : Named(kUnreached, device), MB_OK | MB_ICONEXCLAMATION);
        return AFX_PRINT_FAILED;
    }
    CString docName = JobName(this);
    CDC dc;
    dc.Attach(job.Get());
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);

    UINT from = 0, to = 0;
    CString message;
    if (PageRange(info, from, to)) {
        Job run(this, dc, info, docName, from, to);
        info.m_nJobEnd = run.Run(output);
        message = run.Message();
    }
    OnEndPrinting(&dc, &info);
    dc.Detach();
    if (!message.IsEmpty()) AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return info.m_nJobEnd;
}
