// A dropped-file list as the shell hands it over, for tests that drop or copy files.
#pragma once
#include <windows.h>
#include <shlobj.h>
#include <string.h>
#include <vector>

// A movable block of DROPFILES and the paths, each ended by a zero, the list by another: code
// page 932 text, or wide when the paths are std::wstring (as another program may give them).
template <class Text>
HGLOBAL VktDropList(const std::vector<Text>& paths)
{
    using Char = typename Text::value_type;
    Text names;
    for (const Text& p : paths) names += p + Char(0);
    names += Char(0);
    const size_t bytes = names.size() * sizeof(Char);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + bytes);
    if (!block) return nullptr;
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = sizeof(Char) > 1;
    memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), bytes);
    GlobalUnlock(block);
    return block;
}
