// What an image file's own bytes say, judged by the engine before a platform decoder or loader
// sees them. Under Wine the GIF decoder reads past its data on a GIF without any colour table,
// LoadImage on a bitmap file whose header promises more pixel data than the file holds, and the
// cursor loader on an icon, cursor or animated cursor whose directory or chunks promise more than
// they hold; each way the process dies (or, with an animated cursor of no frames, hangs). Such
// files never reach those decoders.
#pragma once
#include "VkeEng.h"
#include <objidl.h>

enum VkiImgHdr {
    VKI_IMG_OTHER,         // anything else: left to the decoders
    VKI_IMG_BITMAP,        // a bitmap file whose pixel data lies inside it: the system may read it
    VKI_IMG_BITMAP_OTHER,  // a bitmap file of any other kind: data beyond its end, or unknown
    VKI_IMG_GIF_NO_COLORS, // a GIF with an image that has neither a global nor a local colour table
    VKI_IMG_CURSOR,        // an icon, cursor or animated cursor whose every part lies inside it
    VKI_IMG_CURSOR_BAD,    // one of those kinds whose directory or chunks do not hold: no picture
    VKI_IMG_TIFF_BAD       // a TIFF with a field whose count the file cannot hold: a decoder would
                           // allocate for the count (gigabytes) before it finds the data missing
};

// The kind of the bytes of a whole file.
VkiImgHdr VkiReadImgHdr(const BYTE* bytes, size_t size);
// True for the kinds no platform decoder may see.
inline bool VkiImgHdrRefused(VkiImgHdr kind)
{
    return kind == VKI_IMG_GIF_NO_COLORS || kind == VKI_IMG_CURSOR_BAD || kind == VKI_IMG_TIFF_BAD;
}

// A file's bytes read once into a movable memory block, so that the check above and every
// decoder judge the same bytes, whatever another program does to the file meanwhile.
class VkiImgFile {
public:
    VkiImgFile() = default;
    ~VkiImgFile();
    VkiImgFile(const VkiImgFile&) = delete;
    VkiImgFile& operator=(const VkiImgFile&) = delete;
    // Reads the file at path (in the ANSI code page) whole; false when it cannot be read, is
    // empty, over 2 GB or shorter than its size said when it was opened.
    bool Read(const char* path);
    const BYTE* Bytes() const { return m_bytes; }
    size_t Size() const { return m_size; }
    VkiImgHdr Kind() const { return VkiReadImgHdr(m_bytes, m_size); }
    // A stream over the bytes, at their start, or null; it lives as long as this object, so every
    // object a decoder makes from it must go before.
    IStream* Stream();

private:
    HGLOBAL m_block = nullptr;
    IStream* m_stream = nullptr;
    BYTE* m_bytes = nullptr;
    size_t m_size = 0;
};
