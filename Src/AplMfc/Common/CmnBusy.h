// Whether a command or an event from outside may run now: the one answer that every road asks
// (the pages' commands, the tab commands, print, drops, clipboard notices, the frame's close).
//
// The program is busy while a batch of openings runs, while a modal dialog or message box of
// the program stands (the main frame is disabled then: it takes no input, and nothing may change
// the pages under the dialog), while a print preview stands in the main frame (it shows the
// pages as they were when it began), and while a wait of its thread answers other threads or pumps
// messages (what came would run inside another operation). What comes then is put off and runs
// once the program is free, in the order it came; the same command, or the close, waiting already
// is not kept twice. Inside a wait it comes again as soon as the wait is over: it is posted behind
// CmnWmBusyClose, at which the pumping waits stop pumping. Otherwise the end of the busy time
// wakes it: the main frame enabled again, the end of a batch or of a print preview.
//
// The frame's menus are no commands, but a menu's own loop would hold a batch or a wait until
// it closes: a menu asked for by a key waits as a command does, one asked for by the mouse is
// refused (the pointer has moved on by the time the program is free). The keys a menu acts on
// that were pressed after its key (while a box of another thread had the keyboard) belong to
// it: they wait behind it, each one, and reach its loop in order once it has opened.
//
//   if (theCmnBusy.PutOffCommand(ID_VKA_IMG_ROT_90, drawing)) return;  // comes again later
//   if (theCmnBusy.PutOffWork([names] { OpenNames(names); })) return;  // a drop kept
//
// The main frame hands CmnWmBusyFree to RunPutOff. Main thread only.
#pragma once
#include "Mfc.h"
#include <deque>
#include <functional>

enum CmnBusyWhy {
    CmnBusyFree = 0,
    CmnBusyOpening = 1, // a batch of openings runs
    CmnBusyModal = 2,   // a modal dialog or box stands: the main frame is disabled
    CmnBusyWaiting = 3, // a wait answers other threads or pumps, or the target is drawing
    CmnBusyPreview = 4, // a print preview stands in the main frame
};

class CmnBusy {
public:
    // The first of the reasons above that holds; drawing: the road's target is inside its own
    // drawing pass.
    int Why(bool drawing = false) const;
    bool IsFree(bool drawing = false) const { return Why(drawing) == CmnBusyFree; }
    // A command to the main frame (WM_COMMAND with the id) that cannot run now: put off, true.
    bool PutOffCommand(UINT id, bool drawing = false);
    // The main frame's close: true when put off.
    bool PutOffClose();
    // The main frame's WM_SYSCOMMAND that opens a menu (SC_KEYMENU, SC_MOUSEMENU): true when it
    // may not open now (a key's kept, the mouse's refused).
    bool PutOffMenu(WPARAM wParam, LPARAM lParam);
    // Whether an open menu acts on the key pressed without Alt or Ctrl (an arrow, Home, End,
    // Return, a letter or a digit): pressed after a menu key it is that menu's. Any thread.
    static bool IsMenuStep(UINT vk);
    // The main frame's CmnWmBusyKey, a key of a menu asked for before it: kept behind what waits
    // (the menu first), never merged with the same key; with nothing waiting and the program
    // free (the menu opened already) it is posted at once.
    void PutOffKey(WPARAM vk, LPARAM lParam);
    // Work from outside (a drop, another program's copy) kept with what it needs: true when put off.
    bool PutOffWork(std::function<void()> work);
    // The program may be free again: what waits is run from the main frame's queue.
    void Wake();
    // The main frame's CmnWmBusyFree: while the program is free, what waits runs in order (a
    // command through the frame's route; the close, a menu or a key posted, the rest after it).
    void RunPutOff();
    // The main frame's menu loop is idle, its menu shown (WM_ENTERIDLE): the keys kept behind a
    // menu that came from here are posted for it to take, in order.
    void MenuIdle();
    // The main frame's menu loop of a key is over, or never began: keys still kept for it come
    // to the frame as they came.
    void MenuOver();
    // What waits is forgotten (the main frame goes).
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    struct Item {
        UINT message; // 0 for work
        WPARAM wParam;
        std::function<void()> work;
        LPARAM lParam = 0;
    };
    bool PutOff(Item item, bool drawing);
    // The close, a menu or a key, posted to the frame, then CmnWmBusyFree for the rest.
    void PostKept(CWnd* frame, const Item& item);
    // Posted to the main frame: the messages given, behind CmnWmBusyClose.
    static void PostAfterWait(UINT message, WPARAM wParam, LPARAM lParam = 0);

    std::deque<Item> m_items;
    bool m_bRunning = false;
    UINT m_uAgain = 0; // the command put off that runs: put off again, it stays first
    bool m_bMenuComing = false; // a kept menu was posted: the keys behind it wait for its loop
};

// A modal run of the program that the main frame does not own directly (a box or chooser over
// the options dialog or a floating panel): the frame is disabled while it stands, as a dialog
// it owns disables it, so the frame takes no input and what comes from outside waits.
class CmnModal {
public:
    CmnModal();
    ~CmnModal();
    CmnModal(const CmnModal&) = delete;
    CmnModal& operator=(const CmnModal&) = delete;

private:
    HWND m_hFrame = nullptr; // disabled here, enabled again at the end
};

extern CmnBusy theCmnBusy;
