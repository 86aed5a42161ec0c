// The one gate of names coming in. Every path that enters the program (the command line, the file
// list, the folder tree, the file dialogs, a drop, a pasted file list, an open-information file,
// the folder browser) passes it: it answers the full code-page-932 path the program uses, or why
// that path cannot be held:
// - a character code page 932 has no form for (the system's own conversion would put a look-alike
//   or '?' in its place, so "ü.jpg" would stand for "u.jpg"): only a wide name can show it, so
//   the roads that get names from the system ask for them wide;
// - a full path longer than VKE_PATH_MAX bytes (the engine's and the platform's limit);
// - a reserved device name as the last name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any
//   extension, in any letter case), which the system would take for the device.
// A refusal is said once, in one message that names the path (CmnNam::Say), or several in one
// message (CmnNam::Text); the name is never opened, saved, replaced or listed as another file.
//
//   CmnNamIn in = CmnNam::Pass(wideName);
//   if (in.iWhy != CmnNamHeld) CmnNam::Say(in);  // and the name goes no further
//   else Open(in.strPath);
//
// Cheap: string work and one GetFullPathNameA (which asks the disk nothing); a name the shell
// hands over wide is converted once, as it was before.
#pragma once
#include "Mfc.h"
#include <shlobj.h>
#include <string>
#include <vector>

enum CmnNamWhy {
    CmnNamHeld = 0,   // the path can be used
    CmnNamNotSjis = 1, // a character code page 932 cannot write
    CmnNamLong = 2,   // the full path is longer than VKE_PATH_MAX bytes
    CmnNamDevice = 3, // the last name is a reserved device name
};

// A name that came in, after the gate.
struct CmnNamIn {
    int iWhy = CmnNamHeld;
    CString strPath;  // held: the full code-page-932 path
    CString strShown; // refused: the name as the user knows it; characters without a code-page-932
                      // form are shown as their nearest look-alike (or "?") between ［ and ］
};

class CmnNam {
public:
    // A code-page-932 name (a path typed into an ANSI box, read from a file the program keeps).
    static CmnNamIn Pass(const char* name);
    // A wide name, as the system holds it.
    static CmnNamIn Pass(const wchar_t* name);
    // A shell item's file-system path (the folder browser's choice); empty strPath for an item
    // outside the file system.
    static CmnNamIn Pass(LPCITEMIDLIST list);

    // The code-page-932 form of a wide text (length characters, -1 up to its terminator): false
    // when a character has none (out then empty); no look-alike ever stands in.
    static bool ToSjis(const wchar_t* wide, int length, CString* out);
    // A code-page-932 text as the system's wide calls take it.
    static std::wstring Wide(const char* sjis);
    // A wide text as it can be shown: each run of characters without a code-page-932 form between
    // ［ and ］, each as its nearest look-alike or "?".
    static CString Marked(const wchar_t* wide);
    // The last name of path (up to its first dot, blanks and a colon after it left out) is a
    // reserved device name.
    static bool IsDeviceName(const char* path);

    // The message for refused names: one paragraph per reason, naming each of its paths.
    static CString Text(const std::vector<CmnNamIn>& refused);
    // The message for one refused name in a box; the button pressed (0 when nothing was said).
    static int Say(const CmnNamIn& refused);
};
