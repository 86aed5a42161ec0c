// The messages of one batch of openings, gathered by kind and said once the batch is over, so
// that a batch of many files (a command line, a folder walk) neither stops at each file nor
// buries its progress box under boxes. A kind is a message with its path in it (not found, could
// not be opened with its error's text) or a reason of the gate of names coming in; its box names
// every path of the kind, the first kMaxNames of them (fewer when their lines would not fit the
// screen) and then how many more.
//
//   VkaBatchMsg msg;
//   msg.Add(IDS_VKA_CANNOT_OPEN, "C:\\a.txt", VKE_OK);
//   msg.Add(IDS_VKA_CANNOT_OPEN, "C:\\b.txt", VKE_OK);
//   msg.Say();   // one box: "ファイルを開けませんでした。\n\nC:\\a.txt\nC:\\b.txt"
#pragma once
#include "CmnNam.h"
#include <vector>

class VkaBatchMsg {
public:
    static constexpr size_t kMaxNames = 30;

    // A message id whose text takes the path for its "%s"; rc below 0 adds the error's text.
    void Add(int id, const char* path, int rc);
    // A name the gate refused.
    void Add(const CmnNamIn& refused);
    bool IsEmpty() const { return m_kinds.empty(); }
    void Clear() { m_kinds.clear(); }
    // The boxes' texts, in the order their kinds first came: the gate's refusals in one box, each
    // other kind in its own.
    std::vector<CString> Texts() const;
    // The boxes, one after another; then nothing is left.
    void Say();
    // Why a file of a batch did not open, as said after its name: a value out of range at the
    // opening is the picture's size or the scale's (the name passed the gate before), any other
    // error its own text; empty for no error.
    static CString Why(int rc);

private:
    struct Kind {
        int id;
        int rc;
        bool gate;
        std::vector<CString> paths;
    };
    void Put(int id, int rc, bool gate, const CString& path);
    static CString Names(const Kind& kind);
    static CString KindText(const Kind& kind);

    std::vector<Kind> m_kinds;
};
