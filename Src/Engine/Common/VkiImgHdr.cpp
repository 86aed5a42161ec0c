#include "VkiImgHdr.h"
#include "VkiScr.h"
#include <string.h>

namespace {

// Bytes of a file, or a part of them, read only through checked offsets.
struct Bytes {
    const BYTE* p;
    size_t n;
    // True when len bytes from at lie inside.
    bool Has(size_t at, size_t len) const { return at <= n && len <= n - at; }
    // The part of len bytes from at (which the caller checked with Has).
    Bytes Part(size_t at, size_t len) const { return {p + at, len}; }
    unsigned U16(size_t at) const { return p[at] | p[at + 1] << 8; }
    DWORD U32(size_t at) const { return U16(at) | static_cast<DWORD>(U16(at + 2)) << 16; }
    bool Is(size_t at, const char* tag) const { return Has(at, 4) && memcmp(p + at, tag, 4) == 0; }
};

// ---- Bitmap files ----

// After "BM": pixel data inside the file from the offset the file header gives: plain or bit-field
// rows, or run-length data of the size the header gives.
VkiImgHdr ReadBitmapHdr(Bytes f)
{
    if (!f.Has(0, 18)) return VKI_IMG_BITMAP_OTHER;
    unsigned long long offset = f.U32(10), headerSize = f.U32(14);
    long long width = 0, height = 0;
    int planes = 0, bits = 0;
    DWORD compression = BI_RGB, dataSize = 0;
    if (headerSize == 12 && f.Has(14, 12)) {
        width = f.U16(18);
        height = f.U16(20);
        planes = f.U16(22);
        bits = f.U16(24);
    } else if (headerSize >= 40 && f.Has(14, 40)) {
        width = static_cast<LONG>(f.U32(18));
        height = static_cast<LONG>(f.U32(22));
        planes = f.U16(26);
        bits = f.U16(28);
        compression = f.U32(30);
        dataSize = f.U32(34);
    } else {
        return VKI_IMG_BITMAP_OTHER;
    }
    if (height < 0) height = -height;
    if (width < 1 || height < 1 || planes != 1 || !VkiIsBitCnt(bits) || offset < 14 + headerSize)
        return VKI_IMG_BITMAP_OTHER;
    unsigned long long data = 0;
    if (compression == BI_RGB || (compression == BI_BITFIELDS && (bits == 16 || bits == 32)))
        data = static_cast<unsigned long long>(VkiStride(width, bits)) * height;
    else if ((compression == BI_RLE8 && bits == 8) || (compression == BI_RLE4 && bits == 4))
        data = dataSize;
    return data > 0 && offset <= f.n && data <= f.n - offset ? VKI_IMG_BITMAP : VKI_IMG_BITMAP_OTHER;
}

// ---- GIF ----

// Skips data sub-blocks from at up to their terminator; false at the end of the file.
bool SkipSubBlocks(Bytes f, size_t* at)
{
    for (;;) {
        if (!f.Has(*at, 1)) return false;
        const size_t n = f.p[(*at)++];
        if (n == 0) return true;
        if (!f.Has(*at, n)) return false;
        *at += n;
    }
}

// A GIF: true when some image has no colour table, or no image can be reached at all.
bool GifLacksColors(Bytes f)
{
    // The signature and version, then the logical screen descriptor.
    if (!f.Has(0, 13)) return true;
    if (f.p[10] & 0x80) return false; // a global table serves every image
    bool image = false;
    for (size_t at = 13;;) {
        if (!f.Has(at, 1)) return !image;
        const BYTE block = f.p[at++];
        if (block == 0x2C) {
            if (!f.Has(at, 9)) return !image;
            const BYTE flags = f.p[at + 8];
            if (!(flags & 0x80)) return true;
            image = true;
            // The local table, the code size and the image data.
            at += 9 + (size_t(3) << ((flags & 7) + 1));
            if (!f.Has(at, 1)) return false;
            ++at;
            if (!SkipSubBlocks(f, &at)) return false;
        } else if (block == 0x21) {
            if (!f.Has(at, 1)) return !image;
            ++at;
            if (!SkipSubBlocks(f, &at)) return !image;
        } else {
            return !image; // the trailer, or bytes no decoder goes past
        }
    }
}

// ---- Icons, cursors and animated cursors ----

const BYTE kPngSign[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// One image of an icon or cursor file: a PNG whose header chunk it holds, or a 40-byte bitmap
// header over the colour table, the colour rows and the mask rows, all inside it.
bool IconImageHolds(Bytes img)
{
    if (img.Has(0, 8) && memcmp(img.p, kPngSign, 8) == 0)
        return img.Has(8, 8 + 13 + 4) && img.U32(8) == 0x0D000000 && img.Is(12, "IHDR");
    if (!img.Has(0, 40) || img.U32(0) != 40) return false;
    const long long width = static_cast<LONG>(img.U32(4)), both = static_cast<LONG>(img.U32(8));
    const int planes = img.U16(12), bits = img.U16(14);
    const DWORD compression = img.U32(16), used = img.U32(32);
    if (width < 1 || both < 2 || both % 2 || planes != 1 || !VkiIsBitCnt(bits) || compression != BI_RGB)
        return false;
    const unsigned long long full = static_cast<unsigned long long>(VkiTableEntries(bits));
    if (used > full && full) return false;
    // The whole table is counted: a loader may read it whole.
    const unsigned long long height = static_cast<unsigned long long>(both / 2);
    const unsigned long long need = 40 + 4 * full + static_cast<unsigned long long>(VkiStride(width, bits)) * height +
                                    static_cast<unsigned long long>(VkiStride(width, 1)) * height;
    return need <= img.n;
}

// An icon or cursor file: the directory of at least one image, every image it names inside the
// file and well formed.
bool IconFileHolds(Bytes f)
{
    if (!f.Has(0, 6) || f.U16(0) != 0 || (f.U16(2) != 1 && f.U16(2) != 2)) return false;
    const size_t count = f.U16(4), first = 6 + 16 * count;
    if (count == 0 || !f.Has(6, 16 * count)) return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t e = 6 + 16 * i, size = f.U32(e + 8), at = f.U32(e + 12);
        if (size == 0 || at < first || !f.Has(at, size) || !IconImageHolds(f.Part(at, size))) return false;
    }
    return true;
}

// The chunks of a RIFF body from its start to its end, each inside it: (tag at, data part).
template <class F>
bool ForEachChunk(Bytes body, F each)
{
    size_t at = 0;
    while (body.Has(at, 8)) {
        const size_t size = body.U32(at + 4);
        if (!body.Has(at + 8, size) || !each(at, body.Part(at + 8, size))) return false;
        at += 8 + size + (size & 1);
    }
    // Nothing but a pad byte may follow the last chunk.
    return at >= body.n || body.n - at <= 1;
}

// What the chunks of an animated cursor hold.
struct AniParts {
    int headers = 0, frameLists = 0;
    Bytes header = {nullptr, 0}, rates = {nullptr, 0}, order = {nullptr, 0};
    bool hasRates = false, hasOrder = false;
    size_t frames = 0; // icon chunks of the frame list, each a well-formed icon or cursor file
};

bool ReadAniChunk(Bytes body, size_t at, Bytes data, AniParts* parts)
{
    if (body.Is(at, "anih")) {
        ++parts->headers;
        parts->header = data;
    } else if (body.Is(at, "rate")) {
        parts->hasRates = true;
        parts->rates = data;
    } else if (body.Is(at, "seq ")) {
        parts->hasOrder = true;
        parts->order = data;
    } else if (body.Is(at, "LIST") && data.Is(0, "fram")) {
        ++parts->frameLists;
        const Bytes list = data.Part(4, data.n - 4);
        return ForEachChunk(list, [&](size_t sub, Bytes frame) {
            if (!list.Is(sub, "icon")) return true;
            ++parts->frames;
            return IconFileHolds(frame);
        });
    }
    return true;
}

// A RIFF "ACON" file: its chunks inside it; one header (its own size 36, frames given as icon or
// cursor files) whose frame and step counts are at least 1 and held by the frame list, the rate
// and order chunks; every order entry names a frame.
bool AniFileHolds(Bytes f)
{
    if (!f.Has(0, 12)) return false;
    const size_t size = f.U32(4);
    if (size < 4 || !f.Has(8, size)) return false;
    const Bytes body = f.Part(12, size - 4);
    AniParts parts;
    if (!ForEachChunk(body, [&](size_t at, Bytes data) { return ReadAniChunk(body, at, data, &parts); }))
        return false;
    const Bytes& h = parts.header;
    if (parts.headers != 1 || parts.frameLists != 1 || !h.Has(0, 36) || h.U32(0) != 36) return false;
    const unsigned long long frames = h.U32(4), steps = h.U32(8);
    const DWORD flags = h.U32(32);
    const DWORD kIconFrames = 1, kOrdered = 2;
    if (frames < 1 || steps < 1 || !(flags & kIconFrames) || frames > parts.frames) return false;
    if (parts.hasRates && parts.rates.n / 4 < steps) return false;
    if ((flags & kOrdered) && !parts.hasOrder) return false;
    if (!parts.hasOrder) return steps <= frames;
    if (parts.order.n / 4 < steps) return false;
    for (size_t i = 0; i < steps; ++i)
        if (parts.order.U32(4 * i) >= frames) return false;
    return true;
}

// ---- TIFF ----

// Bytes of one value of a TIFF field type (0 for a type no reader knows: such a field is passed over).
unsigned long long TiffTypeSize(unsigned type)
{
    static const BYTE sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof(sizes) ? sizes[type] : 0;
}

// A TIFF ("II*\0" or "MM\0*"): false when a field of an image directory on the chain from the
// header counts more values than the file could hold, or its values lie beyond the file's end.
bool TiffCountsHold(Bytes f)
{
    const bool little = f.p[0] == 'I';
    auto u16 = [&](size_t at) { return little ? f.U16(at) : static_cast<unsigned>(f.p[at] << 8 | f.p[at + 1]); };
    auto u32 = [&](size_t at) {
        return little ? f.U32(at) : static_cast<DWORD>(u16(at)) << 16 | u16(at + 2);
    };
    if (!f.Has(0, 8)) return true;
    // A chain that runs out of the file ends the walk (the decoders stop there too); one that
    // loops ends it after a million fields.
    size_t ifd = u32(4), budget = 1 << 20;
    while (ifd && f.Has(ifd, 2)) {
        const size_t entries = u16(ifd);
        if (!f.Has(ifd + 2, 12 * entries + 4)) return false;
        if (entries >= budget) break;
        budget -= entries + 1;
        for (size_t i = 0; i < entries; ++i) {
            const size_t e = ifd + 2 + 12 * i;
            const unsigned long long bytes = TiffTypeSize(u16(e + 2)) * u32(e + 4);
            if (bytes > 4 && !f.Has(u32(e + 8), bytes)) return false;
        }
        ifd = u32(ifd + 2 + 12 * entries);
    }
    return true;
}

} // namespace

VkiImgHdr VkiReadImgHdr(const BYTE* bytes, size_t size)
{
    const Bytes f = {bytes, bytes ? size : 0};
    if (f.Has(0, 2) && f.p[0] == 'B' && f.p[1] == 'M') return ReadBitmapHdr(f);
    if (f.Has(0, 3) && memcmp(f.p, "GIF", 3) == 0) return GifLacksColors(f) ? VKI_IMG_GIF_NO_COLORS : VKI_IMG_OTHER;
    if (f.Has(0, 4) && f.U16(0) == 0 && (f.U16(2) == 1 || f.U16(2) == 2))
        return IconFileHolds(f) ? VKI_IMG_CURSOR : VKI_IMG_CURSOR_BAD;
    if (f.Is(0, "RIFF") && f.Is(8, "ACON")) return AniFileHolds(f) ? VKI_IMG_CURSOR : VKI_IMG_CURSOR_BAD;
    if (f.Has(0, 4) && (memcmp(f.p, "II*\0", 4) == 0 || memcmp(f.p, "MM\0*", 4) == 0))
        return TiffCountsHold(f) ? VKI_IMG_OTHER : VKI_IMG_TIFF_BAD;
    return VKI_IMG_OTHER;
}

// ---- A file's bytes in memory ----

VkiImgFile::~VkiImgFile()
{
    if (m_stream) m_stream->Release();
    if (!m_block) return;
    GlobalUnlock(m_block);
    GlobalFree(m_block);
}

bool VkiImgFile::Read(const char* path)
{
    if (m_block || !path) return false;
    // Other programs may go on reading, writing, renaming or deleting the file meanwhile.
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= 0x7FFFFFFF;
    if (ok) {
        m_block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(size.QuadPart));
        m_bytes = m_block ? static_cast<BYTE*>(GlobalLock(m_block)) : nullptr;
        ok = m_bytes != nullptr;
    }
    while (ok && m_size < static_cast<size_t>(size.QuadPart)) {
        DWORD got = 0;
        ok = ReadFile(file, m_bytes + m_size, static_cast<DWORD>(size.QuadPart - m_size), &got, nullptr) != FALSE;
        if (got == 0) break;
        m_size += got;
    }
    CloseHandle(file);
    // A file cut short while it was read is being written: no picture now.
    return ok && m_size == static_cast<size_t>(size.QuadPart);
}

IStream* VkiImgFile::Stream()
{
    if (!m_stream) {
        if (!m_block || CreateStreamOnHGlobal(m_block, FALSE, &m_stream) != S_OK) return m_stream = nullptr;
        // A block larger than the file would show its decoders bytes the file never held.
        ULARGE_INTEGER size;
        size.QuadPart = m_size;
        if (GlobalSize(m_block) != m_size && m_stream->SetSize(size) != S_OK) {
            m_stream->Release();
            return m_stream = nullptr;
        }
    }
    LARGE_INTEGER start = {};
    return m_stream->Seek(start, STREAM_SEEK_SET, nullptr) == S_OK ? m_stream : nullptr;
}
