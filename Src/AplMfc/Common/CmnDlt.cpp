// The tab dialog: start and end, OK, sizing, focus, lock requests and the commands.
#define CMN_MODULE "Src\\AplMfc\\Common\\CmnDlt"
#include "CmnDlt.h"
#include "CmnRes.h"
#include "CmnSub.h"
#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CmnDlt, CmnDlg)

BEGIN_MESSAGE_MAP(CmnDlt, CmnDlg)
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_MESSAGE(VkeWmSetLocked, &ThisClass::OnVkeWmSetLocked)
    CMN_TBV_COMMAND_ENTRIES()
END_MESSAGE_MAP()

namespace {

const CmnDatKind kKinds[] = {{0x50001, sizeof(DltElm), CmnDatElm, 0},
                             {0x50002, sizeof(DltPag), CmnDatList, 0x50001}};

// The smallest side the tab control takes.
const int kMinSide = 50;

bool IsShownAndEnabled(HWND wnd) { return wnd && ::IsWindowVisible(wnd) && ::IsWindowEnabled(wnd); }

bool IsDown(int key) { return ::GetKeyState(key) < 0; }

LONG_PTR StyleOf(HWND wnd) { return ::GetWindowLongPtrA(wnd, GWL_STYLE); }

// The direct child of parent that holds wnd (wnd itself when it is one); null when none does.
HWND ChildOf(HWND parent, HWND wnd)
{
    while (wnd && ::GetParent(wnd) != parent) wnd = ::GetParent(wnd);
    return wnd;
}

bool IsRadio(HWND wnd)
{
    const LONG_PTR kind = StyleOf(wnd) & BS_TYPEMASK;
    return (::SendMessageA(wnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
           (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

// A radio group is entered at its ticked button: that one for the group's first, else the first.
HWND CheckedRadio(HWND dialog, HWND first)
{
    if (!IsRadio(first) || ::SendMessageA(first, BM_GETCHECK, 0, 0) == BST_CHECKED) return first;
    HWND w = first;
    for (int i = 0; i < 64; ++i) {
        w = ::GetNextDlgGroupItem(dialog, w, FALSE);
        if (!w || w == first) break;
        if (IsRadio(w) && ::SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED) return w;
    }
    return first;
}

// One place of Tab's ring: a window and whether Tab stops on it.
struct RingItem {
    HWND wnd;
    bool stop;
};

// The children of parent in their order, but skip; a stop is a visible, enabled tab stop.
void AddChildren(std::vector<RingItem>& ring, HWND parent, HWND skip)
{
    for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        if (c != skip) ring.push_back({c, (StyleOf(c) & WS_TABSTOP) && IsShownAndEnabled(c)});
}

} // namespace

CmnDlt::CmnDlt() : CmnTbvOpr(static_cast<CWnd&>(*this), CMN_MODULE, kKinds, 0, false), m_bDltInit(0) {}

CmnDlt::CmnDlt(UINT nIDTemplate, CWnd* pParentWnd)
    : CmnDlg(nIDTemplate, pParentWnd), CmnTbvOpr(static_cast<CWnd&>(*this), CMN_MODULE, kKinds, 0, false),
      m_bDltInit(0)
{
}

CmnDlt::~CmnDlt()
{
    if (m_hWnd && CWnd::FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

// ---- Start and end ----

int CmnDlt::InitPageList(int freeIdx, int lockOpt)
{
    if (freeIdx != 0 && freeIdx != 1) return Fail("Init", VKE_ERR_ARG);
    if (lockOpt != 0 && lockOpt != 1) return Fail("Init", VKE_ERR_ARG);
    if (m_bDltInit) return Fail("Init", VKE_ERR_EXISTS);
    int rc = InitPages(freeIdx, lockOpt);
    if (rc != VKE_OK) return Fail("Init", rc);
    m_bDltInit = 1;
    return VKE_OK;
}

int CmnDlt::Init(int ctlCnt, int draCnt, int extPrtCnt, int freeIdx, int lockOpt)
{
    if ((freeIdx != 0 && freeIdx != 1) || (lockOpt != 0 && lockOpt != 1)) return Fail("Init", VKE_ERR_ARG);
    if (m_bDltInit) return Fail("Init", VKE_ERR_EXISTS);
    int rc = CmnDlg::Init(ctlCnt, draCnt, extPrtCnt);
    if (rc != VKE_OK) return rc;
    rc = InitPageList(freeIdx, lockOpt);
    if (rc != VKE_OK) Term();
    return rc;
}

int CmnDlt::StartDialog(int ctlCnt, int draCnt, int extPrtCnt, int freeIdx, int lockOpt,
                        const std::function<int()>& initCtl)
{
    return CmnDlg::StartDialog(ctlCnt, draCnt, extPrtCnt, [=] {
        int rc = InitPageList(freeIdx, lockOpt);
        return rc == VKE_OK && initCtl ? initCtl() : rc;
    });
}

int CmnDlt::Term()
{
    // The pages go before their tab control, and both before the dialog's own objects.
    int rc = TermPages();
    m_bDltInit = 0;
    int base = CmnDlg::Term();
    return rc != VKE_OK ? rc : base;
}

BOOL CmnDlt::OnInitDialog()
{
    if (!m_bDltInit) {
        m_bError = m_bModified = 0;
        m_hFcsWnd = nullptr;
    }
    return CmnDlg::OnInitDialog();
}

void CmnDlt::OnOK()
{
    if (m_pag.bReady && GetDataAll() != VKE_OK) return;
    CmnDlg::OnOK();
}

int CmnDlt::SaveFocus()
{
    HWND focus = ::GetFocus();
    bool keep = focus && (focus == m_pag.hTabWnd || (::IsChild(m_hWnd, focus) && IsShownAndEnabled(focus)));
    if (keep) m_hFcsWnd = focus;
    return keep ? 1 : 0;
}

// ---- Window ----

LRESULT CmnDlt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    int notice = m_pag.bReady ? TabNotice(message, lParam) : 0;
    LRESULT result = CmnDlg::WindowProc(message, wParam, lParam);
    return notice ? RunTabNotice(notice) : result;
}

BOOL CmnDlt::PreTranslateMessage(MSG* pMsg)
{
    if (RunPageKey(pMsg)) return TRUE;
    if (m_pag.bReady && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && pMsg->hwnd == m_pag.hTabWnd) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        return TRUE;
    }
    return CmnDlg::PreTranslateMessage(pMsg);
}

// ---- Keys between the parts ----

bool CmnDlt::RunPageKey(const MSG* pMsg)
{
    if (!m_pag.bReady || pMsg->message != WM_KEYDOWN || IsDown(VK_MENU)) return false;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return false;
    const bool ctrl = IsDown(VK_CONTROL), shift = IsDown(VK_SHIFT);
    const HWND left = ::GetFocus();
    switch (pMsg->wParam) {
    case VK_TAB:
        // A control that takes Tab as text (a multi-line edit) keeps it.
        if (!ctrl && (::SendMessageA(pMsg->hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(pMsg)) & DLGC_WANTTAB))
            return false;
        if (ctrl) StepPage(shift);
        else StepFocus(shift);
        break;
    case VK_NEXT:
    case VK_PRIOR:
        if (!ctrl) return false;
        StepPage(pMsg->wParam == VK_PRIOR);
        break;
    default: return false;
    }
    GiveBackDefault(left);
    return true;
}

void CmnDlt::GiveBackDefault(HWND left)
{
    HWND now = ::GetFocus();
    if (!left || ::GetParent(left) != m_hWnd || !now || ::GetParent(now) == m_hWnd) return;
    const DWORD def = GetDefID();
    if (HIWORD(def) != DC_HASDEFID || ::GetDlgCtrlID(left) == LOWORD(def)) return;
    if (!(::SendMessageA(left, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) return;
    ::SendMessageA(left, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (HWND own = ::GetDlgItem(m_hWnd, LOWORD(def))) ::SendMessageA(own, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

bool CmnDlt::StepFocus(bool back)
{
    // The ring: the current page's controls, the tab strip, the dialog's own controls.
    void* page = nullptr;
    int type = 0;
    HWND pageWnd = GetCurPage(&page, &type) == 1 ? static_cast<CWnd*>(page)->m_hWnd : nullptr;
    std::vector<RingItem> ring;
    if (pageWnd && IsShownAndEnabled(pageWnd)) AddChildren(ring, pageWnd, nullptr);
    ring.push_back({m_pag.hTabWnd, IsShownAndEnabled(m_pag.hTabWnd)});
    AddChildren(ring, m_hWnd, m_pag.hTabWnd);
    // Where the focus stands: the tab strip, or the child of the page or the dialog that holds it.
    HWND focus = ::GetFocus();
    HWND at = focus == m_pag.hTabWnd ? focus : nullptr;
    if (pageWnd && ::IsChild(pageWnd, focus)) at = ChildOf(pageWnd, focus);
    else if (!at && ::IsChild(m_hWnd, focus) && !::IsChild(m_pag.hTabWnd, focus)) at = ChildOf(m_hWnd, focus);
    const int count = static_cast<int>(ring.size());
    int pos = back ? count : -1;
    for (int i = 0; i < count; ++i)
        if (ring[i].wnd == at) pos = i;
    // Back from a control that is no stop (a later radio button) starts at its group's first.
    if (back && pos < count && !ring[pos].stop)
        while (pos > 0 && !(StyleOf(ring[pos].wnd) & WS_GROUP) && ::GetParent(ring[pos - 1].wnd) == ::GetParent(at))
            --pos;
    for (int step = 1; step <= count; ++step) {
        const RingItem& item = ring[((pos + (back ? -step : step)) % count + count) % count];
        if (!item.stop) continue;
        // The dialog that holds the control moves the focus, as its own Tab would.
        HWND owner = ::GetParent(item.wnd);
        ::SendMessageA(owner, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(CheckedRadio(owner, item.wnd)), TRUE);
        return true;
    }
    return false;
}

void CmnDlt::StepPage(bool back)
{
    int index = -1;
    if (GetCurSel(&index) != VKE_OK || index < 0) return;
    int rc = back ? ShowPrevPage(index, 0) : ShowNextPage(index, 0);
    int now = index;
    GetCurSel(&now);
    // A page that could not be left put its wrong control in front already.
    if (rc == VKE_OK && now != index) SetFocusPage();
}

void CmnDlt::OnSize(UINT nType, int cx, int cy)
{
    if (!m_pag.bReady) {
        CmnDlg::OnSize(nType, cx, cy);
        return;
    }
    MoveTab(CRect(0, 0, std::max(cx, kMinSide), std::max(cy, kMinSide)));
}

void CmnDlt::OnActivate(UINT nState, CWnd*, BOOL)
{
    if (!m_pag.bReady) {
        Default();
        return;
    }
    if (nState == WA_INACTIVE) {
        SaveFocus();
        Default();
        return;
    }
    Default();
    HWND last = m_hFcsWnd;
    m_hFcsWnd = nullptr;
    if (last && ::IsChild(m_hWnd, last) && IsShownAndEnabled(last) && ::GetFocus() != last) theCmnSub.PostSetFocus(last);
}

LRESULT CmnDlt::OnVkeWmSetLocked(WPARAM, LPARAM lParam)
{
    VkeTabLockReq* req = reinterpret_cast<VkeTabLockReq*>(lParam);
    if (!m_pag.bReady || !req) return 0;
    void* page = nullptr;
    int type = 0;
    if (GetPage(req->iIndex, &page, &type) == 1) req->iHandled = 1;
    return 1;
}

// ---- Commands ----

BOOL CmnDlt::OnTargetCmd(UINT nID)
{
    RunTargetCmd(nID);
    return TRUE;
}

void CmnDlt::OnUpdateTargetCmd(CCmdUI* pCmdUI) { RunUpdateTargetCmd(pCmdUI); }

BOOL CmnDlt::OnTabCmd(UINT nID)
{
    RunTabCmd(nID);
    return TRUE;
}

void CmnDlt::OnUpdateTabCmd(CCmdUI* pCmdUI) { RunUpdateTabCmd(pCmdUI); }
