// The progress dialog of a batch of openings (template 111): the folder and name of the file
// being opened, the files counted and the tab pages, and abort. It lives on the progress thread
// (HalcorThr), embedded in the application object; the main thread reaches it only by the three
// messages below, sent, and the abort command, posted when the batch ends.
//
// Each message answers 1 when handled and 0 when a pointer is missing:
//   OpnStsWmIsAbort  wParam int* the aborted flag, lParam int* status 0
//   OpnStsWmSetTop   lParam int* status (-6 before Init): topmost and shown, where it is
//   OpnStsWmSetPath  wParam const char* path, lParam int* SetPathName's status
#pragma once
#include "CmnDlg.h"

#define OpnStsWmIsAbort 0xA001
#define OpnStsWmSetTop  0xA002
#define OpnStsWmSetPath 0xA003
// Posted by the thread once the box shows: the box takes the keyboard (a focus given while it was
// still hidden may leave Wine's keyboard with the main frame, which is disabled: keys lost).
#define OpnStsWmTakeKeys 0xA004

class DlgOpnSts : public CmnDlg {
public:
    DlgOpnSts();

    // The base's start, the state cleared, then Init; a failed Init ends the dialog with 27576.
    BOOL OnInitDialog() override;
    using CmnDlg::Init;
    // Nine engine controls, placed at the bottom right of the main frame, the file count the
    // main thread set before the thread began (SetFirstCount; 1: the first file of the batch is
    // open already), topmost.
    int Init();
    int InitCtl();
    // The file's folder (compacted to its control's width) and name, the file count one up, the
    // view's tab pages. -6 before Init, -9 for an empty path, -1 without the view.
    int SetPathName(const char* path);
    int GetFileCount() const { return m_iFilCnt; }
    // The files counted before the dialog comes up (a walk shows it before its first file); set
    // by the main thread before the progress thread starts.
    void SetFirstCount(int count) { m_iFilCntBgn = count; }
    int IsAborted() const { return m_bAborted; }

protected:
    // The box has the keyboard while the batch runs (the main frame is disabled under it): the
    // frame's menu keys and accelerators go on to the frame, which keeps what they ask for until
    // the batch is over (CmnBusy), and so do the keys a menu acts on once a menu key went (they
    // act in that menu after it opens); the rest stays the box's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Enter does not end it (it may be meant for a box of the main thread); Escape stops the
    // batch as the abort button does.
    void OnOK() override {}
    void OnCancel() override { OnBtnAbort(); }
    // Closing it (Alt+F4) stops the batch as the abort button does.
    afx_msg void OnClose();
    afx_msg LRESULT OnIsAbort(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetPath(WPARAM wParam, LPARAM lParam);
    // The focus moved inside the shown box, which hands it the keyboard.
    afx_msg LRESULT OnTakeKeys(WPARAM wParam, LPARAM lParam);
    // The first press marks the batch aborted, then waits (handling this thread's messages) for
    // the main thread's stop, brings the main frame up and ends the thread with 3.
    afx_msg void OnBtnAbort();
    DECLARE_MESSAGE_MAP()

private:
    // Hands a key of the main frame's on to it; false leaves the key to the box.
    bool HandToFrame(const MSG* msg);
    void Place();
    int SetValue(int slot, const char* text);

    int m_bInitSts;
    int m_bAborted;
    int m_iFilCnt;
    int m_iFilCntBgn = 1;
    char m_amPath[CmnPathSize];
    int m_bPumping; // 1 while the abort's wait handles a message
    int m_bMenuKept; // 1 once a menu key went to the frame
};
