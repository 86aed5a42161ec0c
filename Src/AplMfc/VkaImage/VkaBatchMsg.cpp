// The gathered messages of a batch of openings.
#define CMN_MODULE "Src\\AplMfc\\VkaImage\\VkaBatchMsg"
#include "VkaBatchMsg.h"
#include "CmnRes.h"
#include "CmnSub.h"
#include "HalcorRes.h"
#include <algorithm>

namespace {

int GateMsgId(int why)
{
    switch (why) {
    case CmnNamNotSjis: return IDS_CMN_NAM_NOT_SJIS;
    case CmnNamLong: return IDS_CMN_NAM_LONG;
    default: return IDS_CMN_NAM_DEVICE;
    }
}

// The lines of names a box holds on this screen: the message font's line is about 16 pixels,
// and room stays for the headline, the reason and the button.
int MaxLines() { return std::max(8, (::GetSystemMetrics(SM_CYSCREEN) - 240) / 16); }

// The lines a text takes in a box (a long path broken as the box shows it).
int Lines(const CString& text)
{
    const CString shown = CmnSub::WrapMsgText(text);
    int lines = 1;
    for (const char* p = shown; *p; ++p) lines += *p == '\n';
    return lines;
}

} // namespace

void VkaBatchMsg::Put(int id, int rc, bool gate, const CString& path)
{
    for (Kind& kind : m_kinds) {
        if (kind.id != id || kind.rc != rc) continue;
        kind.paths.push_back(path);
        return;
    }
    m_kinds.push_back(Kind{id, rc, gate, {path}});
}

void VkaBatchMsg::Add(int id, const char* path, int rc) { Put(id, rc < 0 ? rc : VKE_OK, false, path ? path : ""); }

void VkaBatchMsg::Add(const CmnNamIn& refused)
{
    if (refused.iWhy != CmnNamHeld) Put(GateMsgId(refused.iWhy), VKE_OK, true, refused.strShown);
}


CString VkaBatchMsg::Names(const Kind& kind)
{
    CString names;
    size_t shown = 0;
    for (; shown < kind.paths.size() && shown < kMaxNames; ++shown) {
        const CString more = shown ? names + "\n" + kind.paths[shown] : kind.paths[shown];
        if (shown && Lines(more) > MaxLines()) break;
        names = more;
    }
    if (shown < kind.paths.size()) {
        CString more;
        more.Format(theCmnSub.GetMsgStr(IDS_VKA_MORE_NAMES), static_cast<int>(kind.paths.size() - shown));
        names += "\n" + more;
    }
    return names;
}

CString VkaBatchMsg::KindText(const Kind& kind)
{
    CString text;
    text.Format(theCmnSub.GetMsgStr(kind.id), static_cast<const char*>(Names(kind)));
    if (kind.rc < 0) text += "\n\n" + Why(kind.rc);
    return text;
}

CString VkaBatchMsg::Why(int rc)
{
    if (rc == VKE_ERR_CUT) return theCmnSub.GetMsgStr(IDS_VKA_OPEN_RANGE);
    return rc < 0 ? theCmnSub.GetMsgStr(rc) : CString();
}

std::vector<CString> VkaBatchMsg::Texts() const
{
    std::vector<CString> texts;
    std::vector<const Kind*> gate;
    size_t gateAt = 0;
    for (const Kind& kind : m_kinds) {
        if (kind.gate && gate.empty()) gateAt = texts.size();
        if (kind.gate) gate.push_back(&kind);
        else texts.push_back(KindText(kind));
    }
    if (gate.empty()) return texts;
    // The gate's reasons in one box, in its own order (as CmnNam::Text says them).
    std::sort(gate.begin(), gate.end(), [](const Kind* a, const Kind* b) { return a->id < b->id; });
    CString joined;
    for (const Kind* kind : gate) {
        if (!joined.IsEmpty()) joined += "\n\n";
        joined += KindText(*kind);
    }
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(gateAt), joined);
    return texts;
}

void VkaBatchMsg::Say()
{
    const std::vector<CString> texts = Texts();
    m_kinds.clear();
    for (const CString& text : texts) theCmnSub.MsgBox(text, MB_OK | MB_ICONEXCLAMATION);
}
