// The image page's edit slots and edit commands: undo and redo over its history, cut and copy of
// its image or of the shown frame's part (at its own size or as shown), paste as new pages, the
// path onto the clipboard and the present state kept as an undo step.
#define CMN_MODULE "Src\\AplMfc\\VkaImage\\Dialog\\DlgImgEdt"
#include "DlgImg.h"
#include "CmnImg.h"
#include "CmnRes.h"
#include "Halcor.h"
#include "HalcorRes.h"
#include "HalcorViw.h"
#include <algorithm>

namespace {

VkiSub* Sub() { return theCmnAppInf.pSub; }

} // namespace

// ---- Availability ----

int DlgImg::PageEditFlag(EditFlag* flags, bool paste)
{
    if (!flags) return Fail("GetEditFlag", VKE_ERR_ARG);
    VkeSubInitEditFlag(Sub(), flags);
    if (!m_bInitImg) return VKE_OK;
    int rc = VkeSubGetEditFlag(Sub(), m_pEui, flags);
    flags->iCut = flags->iCpy = IsExistDIBHandle();
    int image = 0;
    if (paste && ::IsClipboardFormatAvailable(CF_HDROP)) image = 1;
    else if (paste) theCmnImg.IsExistClbDIB(&image);
    flags->iPst = image == 1 ? 1 : 0;
    return rc == VKE_OK ? rc : Fail("GetEditFlag", rc);
}

int DlgImg::EditWord(int EditFlag::*word, int* out, const char* name)
{
    if (!out) return Fail(name, VKE_ERR_ARG);
    EditFlag flags;
    // Only paste asks the clipboard: undo, redo, cut and copy are answered without it (the tool
    // bar asks them at every idle moment, and an undo asks its own first).
    int rc = PageEditFlag(&flags, word == &EditFlag::iPst);
    *out = flags.*word;
    return rc;
}

int DlgImg::GetEditFlag(EditFlag* flags) { return EditsImage() ? PageEditFlag(flags) : CmnDlg::GetEditFlag(flags); }

int DlgImg::GetEditUndFlag(int* out)
{
    return EditsImage() ? EditWord(&EditFlag::iUnd, out, "GetEditUndFlag") : CmnDlg::GetEditUndFlag(out);
}

int DlgImg::GetEditRdoFlag(int* out)
{
    return EditsImage() ? EditWord(&EditFlag::iRdo, out, "GetEditRdoFlag") : CmnDlg::GetEditRdoFlag(out);
}

int DlgImg::GetEditCutFlag(int* out)
{
    return EditsImage() ? EditWord(&EditFlag::iCut, out, "GetEditCutFlag") : CmnDlg::GetEditCutFlag(out);
}

int DlgImg::GetEditCpyFlag(int* out)
{
    return EditsImage() ? EditWord(&EditFlag::iCpy, out, "GetEditCpyFlag") : CmnDlg::GetEditCpyFlag(out);
}

int DlgImg::GetEditPstFlag(int* out)
{
    return EditsImage() ? EditWord(&EditFlag::iPst, out, "GetEditPstFlag") : CmnDlg::GetEditPstFlag(out);
}

// ---- Undo and redo ----

int DlgImg::EditUnd()
{
    if (!EditsImage()) return CmnDlg::EditUnd();
    if (DeferWhileBusy(ID_EDIT_UNDO)) return VKE_OK;
    int flag = 0;
    GetEditUndFlag(&flag);
    if (flag != 1) return VKE_NOT_DONE;
    EndTracking();
    // The panel's values belong to the present state that redo returns to.
    if (IsCurPage()) GetPoi();
    int rc = VkeSubEditUnd(Sub(), m_hWnd, m_pEui, StepChange, VkaCodIci, m_pIci, 0);
    if (rc == VKE_OK || rc == VKE_ERR_NOT_FOUND) return rc;
    SayOutcome(Why(IDS_DLGIMG_UNDO_FAIL, rc), false);
    return Fail("EditUnd", rc);
}

int DlgImg::EditRdo()
{
    if (!EditsImage()) return CmnDlg::EditRdo();
    if (DeferWhileBusy(ID_EDIT_REDO)) return VKE_OK;
    int flag = 0;
    GetEditRdoFlag(&flag);
    if (flag != 1) return VKE_NOT_DONE;
    EndTracking();
    int rc = VkeSubEditRdo(Sub(), m_hWnd, m_pEui);
    if (rc == VKE_OK || rc == VKE_ERR_NOT_FOUND) return rc;
    SayOutcome(Why(IDS_DLGIMG_REDO_FAIL, rc), false);
    return Fail("EditRdo", rc);
}

// ---- Room for a change ----

int DlgImg::WithRoom(const std::function<int()>& op, bool* gaveUp)
{
    *gaveUp = false;
    int rc = op();
    if (rc != VKE_ERR_MEMORY) return rc;
    EditFlag flags;
    VkeSubInitEditFlag(Sub(), &flags);
    if (VkeSubGetEditFlag(Sub(), m_pEui, &flags) != VKE_OK || (flags.iUnd != 1 && flags.iRdo != 1)) return rc;
    // The present state stays the page's own: only the pictures the steps alone hold go, and
    // they are gone even when the fresh history cannot start.
    *gaveUp = true;
    rc = RestartHistory();
    return rc == VKE_OK ? op() : rc;
}

int DlgImg::RestartHistory()
{
    VkeSubTermEui(Sub(), m_hWnd, &m_pEui);
    return VkeSubInitEui(Sub(), m_hWnd, &m_pEui);
}

CString DlgImg::TooLarge(int width, int height)
{
    CString text;
    text.Format(theCmnSub.GetMsgStr(IDS_DLGIMG_TOO_LARGE), width, height);
    return text;
}

CString DlgImg::Why(int headline, int rc)
{
    CString text = headline ? theCmnSub.GetMsgStr(headline) : CString();
    if (rc < 0) text += theCmnSub.GetMsgStr(rc);
    return text;
}

void DlgImg::SayOutcome(const CString& text, bool gaveUp)
{
    // Alone the note says why the steps went; after a failure, which already says it, only that
    // they went.
    CString said = text;
    if (gaveUp && said.IsEmpty()) said = theCmnSub.GetMsgStr(IDS_DLGIMG_STEPS_GIVEN_UP);
    else if (gaveUp) said += "\n\n" + theCmnSub.GetMsgStr(IDS_DLGIMG_STEPS_GONE);
    if (!said.IsEmpty()) theCmnSub.MsgBox(said, MB_OK | MB_ICONEXCLAMATION);
}

// ---- Cut and copy ----

RECT DlgImg::EditSrc()
{
    const CmnVarPthImg& img = m_pIci->pthImg;
    return IsFrmShown() ? m_pIci->rctFrm : RECT{0, 0, img.iWidth, img.iHeight};
}

SIZE DlgImg::ShownSize(const RECT& src)
{
    const int w = src.right - src.left, h = src.bottom - src.top;
    int tw = 0, th = 0;
    if (IsFrmShown()) {
        const FrmScale s = Scale();
        tw = FrmMulDiv(w, s.num, s.den, FrmRoundHalf);
        th = FrmMulDiv(h, s.num, s.den, FrmRoundHalf);
    } else {
        RECT inner = {};
        VkeDraGetInrDraRectSca(GetDra(), &inner);
        m_pIci->iShwWidth = inner.right - inner.left;
        m_pIci->iShwHeight = inner.bottom - inner.top;
        tw = m_pIci->iShwWidth;
        th = m_pIci->iShwHeight;
    }
    // A part shown smaller than a pixel is still one.
    return SIZE{std::max(tw, 1), std::max(th, 1)};
}

int DlgImg::StretchShown(HBITMAP* out)
{
    const RECT src = EditSrc();
    const int w = src.right - src.left, h = src.bottom - src.top;
    const SIZE to = ShownSize(src);
    const int mode = to.cx == w && to.cy == h ? 0 : theCmnAppInf.iModeStretch;
    return theCmnImg.StretchDIB(out, to.cx, to.cy, m_pIci->pthImg.hImg, src.left, src.top, w, h, 0, nullptr, mode);
}

bool DlgImg::ShownFits(int headline)
{
    const RECT src = EditSrc();
    const SIZE to = ShownSize(src);
    const bool resized = to.cx != src.right - src.left || to.cy != src.bottom - src.top;
    const int bits = CmnImg::StretchedBitCnt(m_pIci->pthImg.iBitCnt, theCmnAppInf.iModeStretch, resized);
    if (CmnImg::IsPictureSize(to.cx, to.cy, bits)) return true;
    SayOutcome(theCmnSub.GetMsgStr(headline) + TooLarge(to.cx, to.cy), false);
    return false;
}

int DlgImg::CopyToClb(const char* name)
{
    EndTracking();
    HBITMAP image = m_pIci->pthImg.hImg;
    if (!image) return VKE_NOT_DONE;
    CmnImgHold part;
    if (IsFrmShown()) {
        const RECT src = EditSrc();
        int rc = theCmnImg.CopyDIBRgn(part.Out(), image, src.left, src.top, src.right - src.left, src.bottom - src.top);
        if (rc != VKE_OK && rc != VKE_ERR_CUT) return rc == VKE_NOT_DONE ? rc : Fail(name, rc);
        image = part.Get();
    }
    int rc = theCmnImg.CopyDIBToClb(m_hWnd, image);
    return rc == VKE_OK ? rc : Fail(name, rc);
}

int DlgImg::CutWith(const char* name, const std::function<int(HBITMAP*)>& make)
{
    if (!m_bInitImg) return Fail(name, VKE_ERR_NOT_INIT);
    return ChangeImage(ImgChg{name, StepCut, 1, IDS_DLGIMG_CUT_FAIL, false}, make, nullptr,
                       [this, name] { CopyToClb(name); });
}

int DlgImg::EditCutDirect()
{
    if (!m_bInitImg) return Fail("EditCutDirect", VKE_ERR_NOT_INIT);
    // Without the frame the cut keeps the whole image: it is a copy, no change and no step.
    if (!IsFrmShown()) return CopyToClb("EditCutDirect");
    return CutWith("EditCutDirect", [this](HBITMAP* out) {
        const RECT src = EditSrc();
        return theCmnImg.CopyDIBRgn(out, m_pIci->pthImg.hImg, src.left, src.top, src.right - src.left,
                                    src.bottom - src.top);
    });
}

int DlgImg::EditCutShw()
{
    if (!m_bInitImg) return Fail("EditCutShw", VKE_ERR_NOT_INIT);
    if (m_pIci->pthImg.hImg && !ShownFits(IDS_DLGIMG_CUT_FAIL)) return VKE_NOT_DONE;
    return CutWith("EditCutShw", [this](HBITMAP* out) { return StretchShown(out); });
}

int DlgImg::EditCpyShw()
{
    if (!m_bInitImg) return Fail("EditCpyShw", VKE_ERR_NOT_INIT);
    EndTracking();
    if (!m_pIci->pthImg.hImg || !ShownFits(IDS_DLGIMG_COPY_FAIL)) return VKE_NOT_DONE;
    CmnImgHold shown;
    int rc = StretchShown(shown.Out());
    if (rc == VKE_ERR_CUT) rc = VKE_OK;
    if (rc == VKE_OK) rc = theCmnImg.CopyDIBToClb(m_hWnd, shown.Get());
    if (rc == VKE_OK || rc == VKE_NOT_DONE) return rc;
    SayOutcome(Why(IDS_DLGIMG_COPY_FAIL, rc), false);
    return Fail("EditCpyShw", rc);
}

int DlgImg::EditCut()
{
    if (!EditsImage()) return CmnDlg::EditCut();
    if (DeferWhileBusy(ID_EDIT_CUT)) return VKE_OK;
    int flag = 0;
    GetEditCutFlag(&flag);
    return flag == 1 ? EditCutDirect() : VKE_NOT_DONE;
}

int DlgImg::EditCpy()
{
    if (!EditsImage()) return CmnDlg::EditCpy();
    int flag = 0;
    GetEditCpyFlag(&flag);
    return flag == 1 ? CopyToClb("EditCpy") : VKE_NOT_DONE;
}

int DlgImg::EditCpyPth()
{
    if (!m_bInitImg) return Fail("EditCpyPth", VKE_ERR_NOT_INIT);
    if (!IsNamed()) return VKE_NOT_DONE;
    EndTracking();
    int rc = theCmnImg.CopyStrToClb(m_hWnd, m_strPathName);
    return rc == VKE_OK ? rc : Fail("EditCpyPth", rc);
}

// ---- Paste ----

int DlgImg::PasteToPages()
{
    EndTracking();
    HalcorApp* app = HalcorGetApp();
    if (!app) return Fail("EditPst", VKE_ERR_SYSTEM);
    if (app->IsOpeningBusy()) return VKE_NOT_DONE; // it said so
    int rc = VKE_OK;
    bool quiet = false;
    if (::IsClipboardFormatAvailable(CF_HDROP)) {
        int count = 0;
        rc = app->PasteDropFiles(m_hWnd, 1, 0, &count);
        quiet = rc == VKE_OK || rc == VKE_NOT_DONE || rc == VKE_STOPPED;
    } else {
        rc = app->PasteDIB(m_hWnd);
        quiet = rc == VKE_OK || rc == VKE_NOT_DONE || rc == VKE_ERR_NOT_FOUND || rc == VKE_ERR_CUT;
    }
    if (HalcorViw* view = View()) view->SetFocusCurPage();
    return quiet ? rc : Fail("EditPst", rc);
}

int DlgImg::EditPst()
{
    if (!EditsImage()) return CmnDlg::EditPst();
    int flag = 0;
    GetEditPstFlag(&flag);
    return flag == 1 ? PasteToPages() : VKE_NOT_DONE;
}

// ---- The present state ----

int DlgImg::SaveState()
{
    if (!m_bInitImg) return Fail("SaveState", VKE_ERR_NOT_INIT);
    if (!DraFocused() || !m_pIci->pthImg.hImg) return VKE_NOT_DONE;
    EndTracking();
    int rc = SetEud(StepChange);
    if (rc != VKE_OK) SayOutcome(theCmnSub.GetMsgStr(IDS_CMN_SYS_MEMORY), false);
    return rc;
}

// ---- The commands ----

BOOL DlgImg::OnPageEditCmd(UINT nID)
{
    if ((nID == ID_VKA_SAVE_STATE || nID == ID_VKA_CUT_SHOWN) && DeferWhileBusy(nID)) return TRUE;
    int flag = 0;
    switch (nID) {
    case ID_VKA_COPY_PATH: EditCpyPth(); break;
    case ID_VKA_SAVE_STATE: SaveState(); break;
    case ID_VKA_CUT_SHOWN:
        if (GetEditCutFlag(&flag) == VKE_OK && flag == 1) EditCutShw();
        break;
    case ID_VKA_COPY_SHOWN:
        if (GetEditCpyFlag(&flag) == VKE_OK && flag == 1) EditCpyShw();
        break;
    default: break;
    }
    return TRUE;
}

void DlgImg::OnUpdatePageEditCmd(CCmdUI* pCmdUI)
{
    int flag = 0;
    switch (pCmdUI->m_nID) {
    case ID_VKA_COPY_PATH: flag = m_bInitImg && IsNamed(); break;
    case ID_VKA_SAVE_STATE: flag = DraFocused() && m_pIci->pthImg.hImg; break;
    case ID_VKA_CUT_SHOWN: GetEditCutFlag(&flag); break;
    case ID_VKA_COPY_SHOWN: GetEditCpyFlag(&flag); break;
    default: break;
    }
    pCmdUI->Enable(flag == 1);
}
