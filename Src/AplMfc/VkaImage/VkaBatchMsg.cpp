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
    const size_t shown = kind.paths.size() > kMaxNames ? kMaxNames : kind.paths.size();
    for (size_t i = 0; i < shown; ++i) {
        if (i) names += "\n";
        names += kind.paths[i];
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
    if (kind.rc < 0) text += "\n\n" + theCmnSub.GetMsgStr(kind.rc);
    return text;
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
