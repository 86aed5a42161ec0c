// The one answer to whether a command or an event from outside may run now, and what was put
// off meanwhile.
#define CMN_MODULE "Src\\AplMfc\\Common\\CmnBusy"
#include "CmnBusy.h"
#include "CmnApp.h"
#include "CmnImg.h"

namespace {

// The main frame while its window exists, else null.
CWnd* MainFrame()
{
    CmnApp* app = CmnGetApp();
    CWnd* frame = app ? app->GetMainFrame() : nullptr;
    return frame && frame->m_hWnd ? frame : nullptr;
}

} // namespace

int CmnBusy::Why(bool drawing) const
{
    CmnApp* app = CmnGetApp();
    if (app && app->IsOpeningFiles()) return CmnBusyOpening;
    CWnd* frame = MainFrame();
    if (frame && !frame->IsWindowEnabled()) return CmnBusyModal;
    CFrameWnd* main = DYNAMIC_DOWNCAST(CFrameWnd, frame);
    if (main && main->m_lpfnCloseProc) return CmnBusyPreview;
    if (drawing || CmnImg::IsAnswering() || (app && app->IsPumpingWait())) return CmnBusyWaiting;
    return CmnBusyFree;
}

bool CmnBusy::PutOffCommand(UINT id, bool drawing) { return PutOff(Item{WM_COMMAND, id, nullptr}, drawing); }

bool CmnBusy::PutOffClose() { return PutOff(Item{WM_CLOSE, 0, nullptr}, false); }

bool CmnBusy::PutOffMenu(WPARAM wParam, LPARAM lParam)
{
    // Only a batch and a wait go on under a menu; otherwise the menu is the window's own matter
    // (a disabled frame opens none, a preview has none).
    const UINT kind = static_cast<UINT>(wParam & 0xFFF0);
    const int why = Why();
    if ((kind != SC_KEYMENU && kind != SC_MOUSEMENU) || (why != CmnBusyOpening && why != CmnBusyWaiting)) return false;
    if (kind == SC_MOUSEMENU) return true;
    Item item{WM_SYSCOMMAND, wParam, nullptr};
    item.lParam = lParam;
    return PutOff(std::move(item), false);
}

bool CmnBusy::IsMenuStep(UINT vk)
{
    if (::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0) return false;
    const bool arrow = vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN;
    const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    return arrow || letter || vk == VK_HOME || vk == VK_END || vk == VK_RETURN;
}

void CmnBusy::PutOffKey(WPARAM vk, LPARAM lParam)
{
    // Behind its menu also while that runs (the program free again): each key is its own step.
    Item key{WM_KEYDOWN, vk, nullptr};
    key.lParam = lParam;
    if (!m_items.empty()) {
        m_items.push_back(std::move(key));
        return;
    }
    if (PutOff(key, false)) return;
    CWnd* frame = MainFrame();
    if (frame) frame->PostMessage(WM_KEYDOWN, vk, lParam);
}

bool CmnBusy::PutOffWork(std::function<void()> work)
{
    return work && PutOff(Item{0, 0, std::move(work)}, false);
}

bool CmnBusy::PutOff(Item item, bool drawing)
{
    const int why = Why(drawing);
    if (why == CmnBusyFree || !MainFrame()) return false;
    // Inside a wait a message comes again as soon as the wait is over, unless others wait
    // before it.
    if (why == CmnBusyWaiting && item.message && m_items.empty()) {
        PostAfterWait(item.message, item.wParam, item.lParam);
        return true;
    }
    for (const Item& kept : m_items)
        if (item.message && kept.message == item.message && kept.wParam == item.wParam) return true;
    // A command put off again while it runs keeps its place before the rest.
    const bool again = item.message == WM_COMMAND && item.wParam == m_uAgain;
    if (again) m_uAgain = 0;
    if (again) m_items.push_front(std::move(item));
    else m_items.push_back(std::move(item));
    if (why == CmnBusyWaiting) PostAfterWait(CmnWmBusyFree, 0);
    return true;
}

void CmnBusy::PostAfterWait(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* frame = MainFrame();
    if (!frame) return;
    frame->PostMessage(CmnWmBusyClose);
    frame->PostMessage(message, wParam, lParam);
}

void CmnBusy::Wake()
{
    CWnd* frame = MainFrame();
    if (frame && !m_items.empty()) frame->PostMessage(CmnWmBusyFree);
}

void CmnBusy::PostKept(CWnd* frame, const Item& item)
{
    // The close may end the frame, a menu holds the thread in its own loop: each comes through
    // the queue, the rest after it. The keys kept behind a menu wait until it is open.
    if (item.message == WM_SYSCOMMAND) m_bMenuComing = true;
    frame->PostMessage(item.message, item.wParam, item.lParam);
    frame->PostMessage(CmnWmBusyFree);
}

void CmnBusy::MenuIdle()
{
    CWnd* frame = MainFrame();
    if (!m_bMenuComing || !frame) return;
    m_bMenuComing = false;
    while (!m_items.empty() && m_items.front().message == WM_KEYDOWN) {
        frame->PostMessage(WM_KEYDOWN, m_items.front().wParam, m_items.front().lParam);
        m_items.pop_front();
    }
    Wake();
}

void CmnBusy::MenuOver()
{
    if (!m_bMenuComing) return;
    m_bMenuComing = false;
    Wake();
}

void CmnBusy::RunPutOff()
{
    // A work that runs a batch or a dialog handles messages: a notice inside it leaves the rest
    // to this loop.
    if (m_bRunning) return;
    m_bRunning = true;
    while (!m_items.empty()) {
        const int why = Why();
        if (why != CmnBusyFree) {
            if (why == CmnBusyWaiting) PostAfterWait(CmnWmBusyFree, 0);
            break;
        }
        // A menu posted takes the keys behind it once it is open (MenuIdle).
        if (m_bMenuComing && m_items.front().message == WM_KEYDOWN) break;
        Item item = std::move(m_items.front());
        m_items.pop_front();
        CWnd* frame = MainFrame();
        if (!item.message) {
            item.work();
        } else if (item.message == WM_COMMAND) {
            // As it first came: through the frame's route, which asks here again.
            m_uAgain = static_cast<UINT>(item.wParam);
            if (frame) frame->SendMessage(WM_COMMAND, item.wParam);
            m_uAgain = 0;
        } else {
            if (frame) PostKept(frame, item);
            break;
        }
    }
    m_bRunning = false;
}

CmnModal::CmnModal()
{
    CWnd* frame = MainFrame();
    if (!frame || !frame->IsWindowEnabled()) return;
    m_hFrame = frame->m_hWnd;
    ::EnableWindow(m_hFrame, FALSE);
}

CmnModal::~CmnModal()
{
    if (m_hFrame && ::IsWindow(m_hFrame)) ::EnableWindow(m_hFrame, TRUE);
}
