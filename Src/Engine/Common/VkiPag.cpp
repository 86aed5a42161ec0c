// The print page layout shared by the draw object and the drawing area.
#include "VkiPag.h"
#include "VkiDrw.h"
#include "VkiGdi.h"
#include "VkiSub.h"
#include "VkiSys.h"
#include "VkiTxt.h"
#include <limits.h>
#include <math.h>
#include <utility>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

long long Width(const RECT& r) { return static_cast<long long>(r.right) - r.left; }
long long Height(const RECT& r) { return static_cast<long long>(r.bottom) - r.top; }
bool Filled(const RECT& r) { return Width(r) >= 1 && Height(r) >= 1; }
bool IsZero(const RECT& r) { return !r.left && !r.top && !r.right && !r.bottom; }
bool IsFlag(int v) { return v == 0 || v == 1; }
int Clamp(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }
int AtLeastOne(long long v) { return v < 1 ? 1 : Clamp(v); }
long long CeilDiv(long long a, long long b) { return (a + b - 1) / b; }

bool ScaleModeOk(int mode) { return mode >= VKE_PRT_SCALE_BASE && mode <= VKE_PRT_SCALE_FIT_HEIGHT; }
bool AlignHOk(int a) { return a == VKE_PRT_ALIGN_LEFT || a == VKE_PRT_ALIGN_RIGHT || a == VKE_PRT_ALIGN_HCENTRE; }
bool AlignVOk(int a) { return a == VKE_PRT_ALIGN_TOP || a == VKE_PRT_ALIGN_BOTTOM || a == VKE_PRT_ALIGN_VCENTRE; }

bool FontOk(const LOGFONTA& lf)
{
    VkiGdiObj<HFONT> font(CreateFontIndirectA(&lf));
    return font.Get() != nullptr;
}

// A line that is printed needs a rectangle and a font.
bool LineOk(int flag, const RECT& r, const LOGFONTA& lf) { return flag != 1 || (Filled(r) && FontOk(lf)); }

// An image side narrowed to out within [*low, *high) by the alignment (low, high or centre).
void Narrow(LONG* low, LONG* high, int out, int align, int lowAlign, int highAlign)
{
    long long room = static_cast<long long>(*high) - *low;
    if (out >= room) return;
    if (align == highAlign) {
        *low = Clamp(static_cast<long long>(*high) - out);
        return;
    }
    if (align != lowAlign) *low = Clamp(*low + (room - out) / 2);
    *high = Clamp(static_cast<long long>(*low) + out);
}

// ---- The font a header or page-number line is printed in ----

// "OS/2", the table of a TrueType file that gives its face's weight, as GetFontData names it.
const DWORD kOs2Table = 0x322F534F;
const DWORD kOs2WeightAt = 4;

// What the DC makes of a font: its metrics, and the weight the chosen face's own file gives it
// (0 when the file does not say). False when the font cannot be selected.
bool Chosen(HDC dc, const LOGFONTA& lf, TEXTMETRICA* tm, int* faceWeight)
{
    VkiGdiObj<HFONT> font(CreateFontIndirectA(&lf));
    VkiSelect selected(dc, font);
    if (!selected.Ok() || !GetTextMetricsA(dc, tm)) return false;
    BYTE weight[2] = {};
    *faceWeight = GetFontData(dc, kOs2Table, kOs2WeightAt, weight, sizeof(weight)) == sizeof(weight)
                      ? weight[0] << 8 | weight[1]
                      : 0;
    return true;
}

bool IsTrueType(const TEXTMETRICA& tm) { return (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0; }

// The line's font as the printer takes it, and how many times the line is drawn, one pixel
// further right each time. A PostScript printer driver downloads a TrueType face's outlines and
// may not take another face (Wine's dies on a CFF OpenType or Type 1 face): such a face gives
// way to the nearest TrueType one, asked for with OUT_TT_ONLY_PRECIS and, where the mapper
// ignores that (Wine), with the face name left to the mapper and the family and pitch kept. A
// bold asked of a face without a bold of its own is drawn at the face's weight and struck about
// a 24th of the em wide: the driver prints the face's outlines unemboldened, and the preview
// shows the same. -8 when no TrueType face comes.
int LineFont(HDC dc, const LOGFONTA& want, LOGFONTA* out, int* strikes)
{
    LOGFONTA lf = want;
    TEXTMETRICA tm = {};
    int faceWeight = 0;
    if (!Chosen(dc, lf, &tm, &faceWeight)) return VKE_ERR_MEMORY;
    if (!IsTrueType(tm)) {
        lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
        if (!Chosen(dc, lf, &tm, &faceWeight)) return VKE_ERR_MEMORY;
    }
    if (!IsTrueType(tm)) {
        // TMPF_FIXED_PITCH set means a variable pitch.
        const BYTE pitch = (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH;
        lf.lfPitchAndFamily = static_cast<BYTE>((tm.tmPitchAndFamily & 0xF0) | pitch);
        memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
        if (!Chosen(dc, lf, &tm, &faceWeight) || !IsTrueType(tm)) return VKE_ERR_MEMORY;
    }
    *strikes = 1;
    if (want.lfWeight >= FW_SEMIBOLD && faceWeight > 0 && faceWeight < FW_SEMIBOLD) {
        lf.lfWeight = faceWeight;
        const int em = tm.tmHeight - tm.tmInternalLeading;
        *strikes = 1 + (em + 12) / 24;
        if (*strikes < 2) *strikes = 2;
    }
    *out = lf;
    return VKE_OK;
}

// Text of Shift-JIS bytes beyond ASCII (double-byte characters, half-width kana).
bool IsJapanese(const char* text)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return true;
    return false;
}

// The character set Japanese text is drawn through: a Western (or any other) one would show its
// bytes as other characters; the Japanese set has the mapper take a face with its glyphs.
BYTE JapaneseCharSet(BYTE charSet) { return charSet == SHIFTJIS_CHARSET || charSet == DEFAULT_CHARSET ? charSet : SHIFTJIS_CHARSET; }

} // namespace

bool VkiIsDC(HDC dc)
{
    DWORD type = dc ? GetObjectType(dc) : 0;
    return type == OBJ_DC || type == OBJ_MEMDC || type == OBJ_METADC || type == OBJ_ENHMETADC;
}

int VkiInitPrintInfo(VkiSub* sub, VkiDrw* drw, PrintInfo* pi, bool area)
{
    if (!pi) return VKE_ERR_ARG;
    memset(pi, 0, sizeof(*pi));
    if (!sub || !drw) return VKE_ERR_NOT_INIT;
    char face[VKE_MSG_SIZE] = {}, size[VKE_MSG_SIZE] = {};
    int rc = sub->GetMsg(49, face);
    if (rc == VKE_OK) rc = sub->GetMsg(51, size);
    if (rc == VKE_OK) rc = drw->GetLogFont(nullptr, face, atoi(size), &pi->lfHeader);
    if (rc != VKE_OK) return rc;
    pi->lfPageNo = pi->lfHeader;
    pi->iHeader = pi->iPageNo = 1;
    pi->iScaleMode = area ? VKE_PRT_SCALE_FIT : VKE_PRT_SCALE_BASE;
    pi->iAlignH = area ? VKE_PRT_ALIGN_HCENTRE : VKE_PRT_ALIGN_LEFT;
    pi->iAlignV = area ? VKE_PRT_ALIGN_VCENTRE : VKE_PRT_ALIGN_TOP;
    pi->iPrintedWidth = pi->iSourceWidth = pi->iPrintedHeight = pi->iSourceHeight = 1;
    return VKE_OK;
}

int VkiSetPrintInfoRect(VkiDrw* drw, PrintInfo* pi, const RECT* page)
{
    if (!pi || !page || !Filled(*page) || !pi->hDC) return VKE_ERR_ARG;
    int num = 0, den = 1;
    int rc = drw->GetDCScale(pi->hDC, nullptr, &num, &den);
    LOGFONTA header, pageNo;
    if (rc == VKE_OK) rc = drw->GetLogFontSca(&header, &pi->lfHeader, num, den);
    if (rc == VKE_OK) rc = drw->GetLogFontSca(&pageNo, &pi->lfPageNo, num, den);
    if (rc != VKE_OK) return rc;
    const long long hh = labs(header.lfHeight), ph = labs(pageNo.lfHeight);
    pi->rctImage = *page;
    if (pi->iHeader == 1) {
        pi->rctHeader = RECT{page->left, page->top, page->right, Clamp(page->top + 2 * hh)};
        if (pi->rctHeader.bottom >= page->bottom) {
            pi->iHeader = 0;
            rc = VKE_ERR_CUT;
        } else {
            pi->rctImage.top = pi->rctHeader.bottom;
        }
    } else {
        pi->rctHeader = RECT{};
    }
    if (pi->iPageNo == 1) {
        pi->rctPageNo = RECT{page->left, Clamp(page->bottom - 2 * ph), page->right, page->bottom};
        if (pi->rctPageNo.top > pi->rctImage.top) {
            pi->rctImage.bottom = pi->rctPageNo.top;
        } else {
            pi->iPageNo = 0;
            rc = VKE_ERR_CUT;
        }
    } else {
        pi->rctPageNo = RECT{};
    }
    return rc;
}

int VkiCheckPrintInfo(const PrintInfo* pi)
{
    if (!pi || !pi->hDC || !IsFlag(pi->iHeader) || !IsFlag(pi->iPageNo) || !Filled(pi->rctImage)) return VKE_ERR_ARG;
    if (!ScaleModeOk(pi->iScaleMode) || !AlignHOk(pi->iAlignH) || !AlignVOk(pi->iAlignV)) return VKE_ERR_ARG;
    if (pi->iCurPage < 1) return VKE_ERR_ARG;
    if (!LineOk(pi->iHeader, pi->rctHeader, pi->lfHeader) || !LineOk(pi->iPageNo, pi->rctPageNo, pi->lfPageNo))
        return VKE_ERR_ARG;
    if (pi->iPageInfo == 0) return VKE_ERR_EXISTS;
    if (pi->iPageInfo != 1) return VKE_ERR_ARG;
    if (!Filled(pi->rctSource) || !Filled(pi->rctPrinted)) return VKE_ERR_ARG;
    if (pi->iPagesAcross < 1 || pi->iPagesDown < 1 || pi->iPageCount < 1) return VKE_ERR_ARG;
    if (pi->iPrintedWidth < 1 || pi->iSourceWidth < 1 || pi->iPrintedHeight < 1 || pi->iSourceHeight < 1)
        return VKE_ERR_ARG;
    return VKE_OK;
}

int VkiCheckPageRecord(const PrintInfo* pi)
{
    if (!pi || !pi->hDC || !Filled(pi->rctImage) || !ScaleModeOk(pi->iScaleMode)) return VKE_ERR_ARG;
    if (!AlignHOk(pi->iAlignH) || !AlignVOk(pi->iAlignV)) return VKE_ERR_ARG;
    if (!IsZero(pi->rctSource) && !Filled(pi->rctSource)) return VKE_ERR_ARG;
    return VKE_OK;
}

int VkiLayOutPages(VkiSys* sys, PrintInfo* pi, const RECT& source, int srcW, int srcH, int devW, int devH)
{
    int imgW = AtLeastOne(Width(pi->rctImage)), imgH = AtLeastOne(Height(pi->rctImage));
    int outW = 0, outH = 0;
    int rc = sys->GetPrintScaleSize(pi->iScaleMode, imgW, imgH, devW, devH, &outW, &outH);
    if (rc == VKE_ERR_CUT) return VKE_NOT_DONE;
    if (rc != VKE_OK) return rc;

    int across = 1, down = 1;
    switch (pi->iScaleMode) {
    case VKE_PRT_SCALE_FIT_WIDTH: down = Clamp(CeilDiv(outH, imgH)); break;
    case VKE_PRT_SCALE_FIT_HEIGHT: across = Clamp(CeilDiv(outW, imgW)); break;
    case VKE_PRT_SCALE_BASE:
    case VKE_PRT_SCALE_SHOWN:
        across = Clamp(CeilDiv(outW, imgW));
        down = Clamp(CeilDiv(outH, imgH));
        break;
    default: break;
    }
    Narrow(&pi->rctImage.left, &pi->rctImage.right, outW, pi->iAlignH, VKE_PRT_ALIGN_LEFT, VKE_PRT_ALIGN_RIGHT);
    Narrow(&pi->rctImage.top, &pi->rctImage.bottom, outH, pi->iAlignV, VKE_PRT_ALIGN_TOP, VKE_PRT_ALIGN_BOTTOM);
    pi->iPrintedWidth = outW;
    pi->iSourceWidth = srcW;
    pi->iPrintedHeight = outH;
    pi->iSourceHeight = srcH;
    pi->iPagesAcross = across;
    pi->iPagesDown = down;
    pi->iPageCount = Clamp(static_cast<long long>(across) * down);
    if (outW < 1 || outH < 1) return VKE_NOT_DONE;
    if (IsZero(pi->rctSource)) pi->rctSource = source;
    pi->rctPrinted = RECT{pi->rctImage.left, pi->rctImage.top, Clamp(static_cast<long long>(pi->rctImage.left) + outW),
                          Clamp(static_cast<long long>(pi->rctImage.top) + outH)};
    pi->iPageInfo = 1;
    return VKE_OK;
}

// ---- The current page ----

namespace {

long long Floor(long double v) { return static_cast<long long>(floorl(v)); }
long long Ceil(long double v) { return static_cast<long long>(ceill(v)); }
long long Round(long double v) { return static_cast<long long>(floorl(v + 0.5L)); }

// One direction of the current page: the whole printed image, from the source's low side at
// device start and running up (or, for a y axis turned up, down) by printed over source, seen
// through the image rectangle [low, high).
struct PageAxis {
    long long low, high;        // the image rectangle, device units
    long double start;          // where the source's low side lies, device units
    int dir;                    // 1, or -1 where the source runs against the device
    long long printed;          // the printed size, device units
    long long srcLow, srcSize;  // the source, source units

    // The device range this page prints in: the image rectangle cut to the printed image.
    long long ClipLow() const
    {
        const long long from = dir > 0 ? static_cast<long long>(start) : static_cast<long long>(start) - printed;
        return low > from ? low : from;
    }
    long long ClipHigh() const
    {
        const long long to = dir > 0 ? static_cast<long long>(start) + printed : static_cast<long long>(start);
        return high < to ? high : to;
    }
    // The source point at a device position.
    long double Source(long double device) const
    {
        return srcLow + dir * (device - start) * srcSize / static_cast<long double>(printed);
    }
    // The device position of a source point.
    long double Device(long double source) const
    {
        return start + dir * (source - srcLow) * printed / static_cast<long double>(srcSize);
    }
    // The source range of device [from, to), rounded outward.
    void SourceOf(long long from, long long to, LONG* lowOut, LONG* highOut) const
    {
        long double a = Source(from), b = Source(to);
        if (a > b) std::swap(a, b);
        *lowOut = Clamp(Floor(a + 1e-9L));
        *highOut = Clamp(Ceil(b - 1e-9L));
    }
};

// The current page's axes: column and row of the grid shift the printed image by whole image
// rectangles, so the pages meet without a gap or an overlap.
void PageAxes(const PrintInfo& pi, bool flip, PageAxis* x, PageAxis* y)
{
    const long long n = pi.iCurPage - 1, across = pi.iPagesAcross > 0 ? pi.iPagesAcross : 1;
    const long long col = n % across, row = n / across;
    const RECT &img = pi.rctImage, &src = pi.rctSource;
    const long long pw = AtLeastOne(Width(pi.rctPrinted)), ph = AtLeastOne(Height(pi.rctPrinted));
    *x = PageAxis{img.left, img.right, static_cast<long double>(img.left - col * Width(img)), 1, pw, src.left,
                  AtLeastOne(Width(src))};
    const long double top = flip ? static_cast<long double>(img.bottom + row * Height(img))
                                 : static_cast<long double>(img.top - row * Height(img));
    *y = PageAxis{img.top, img.bottom, top, flip ? -1 : 1, ph, src.top, AtLeastOne(Height(src))};
}

long long Gcd(long long a, long long b)
{
    while (b) {
        long long t = a % b;
        a = b;
        b = t;
    }
    return a < 1 ? 1 : a;
}

// The extents of a mapping of ratio vp / win, kept where GDI transforms them exactly.
void Extents(long long vp, long long win, int* vpOut, int* winOut)
{
    const long long g = Gcd(vp, win);
    vp /= g;
    win /= g;
    const long long most = 1LL << 26;
    while (vp > most || win > most) {
        vp = (vp + 1) / 2;
        win = (win + 1) / 2;
    }
    *vpOut = static_cast<int>(vp < 1 ? 1 : vp);
    *winOut = static_cast<int>(win < 1 ? 1 : win);
}

} // namespace

int VkiSelectPage(PrintInfo* pi, bool flip)
{
    if (!pi->hDC || pi->iCurPage < 1 || pi->iPagesAcross < 1 || pi->iPagesDown < 1 || pi->iPageCount < 1)
        return VKE_ERR_ARG;
    PageAxis x, y;
    PageAxes(*pi, flip, &x, &y);
    RECT& cell = pi->rctImageSrc;
    x.SourceOf(x.low, x.high, &cell.left, &cell.right);
    y.SourceOf(y.low, y.high, &cell.top, &cell.bottom);
    RECT& part = pi->rctPagePart;
    const bool shows = x.ClipLow() < x.ClipHigh() && y.ClipLow() < y.ClipHigh();
    if (shows) {
        x.SourceOf(x.ClipLow(), x.ClipHigh(), &part.left, &part.right);
        y.SourceOf(y.ClipLow(), y.ClipHigh(), &part.top, &part.bottom);
    } else {
        part = RECT{};
    }
    pi->iEmpty = shows && VkiClampPagePart(pi) && pi->iCurPage <= pi->iPageCount ? 0 : 1;
    return VKE_OK;
}

int VkiPushPage(VkiDrw* drw, const PrintInfo& pi, bool flip, const RECT& units, const RECT& whole, RECT* drawn)
{
    if (!Filled(units) || !Filled(whole)) return VKE_ERR_ARG;
    PageAxis x, y;
    PageAxes(pi, flip, &x, &y);
    // The clip first, in device units under a one-to-one mapping: a clip given in the drawing's
    // units would round to whole units of the drawing, many printer dots each.
    DrawInfo clip = {};
    clip.hDC = pi.hDC;
    clip.iMapMode = MM_ANISOTROPIC;
    clip.iWindowExtCx = clip.iWindowExtCy = clip.iViewportExtCx = clip.iViewportExtCy = 1;
    clip.iClipLeft = Clamp(x.ClipLow());
    clip.iClipRight = Clamp(x.ClipHigh());
    clip.iClipTop = Clamp(y.ClipLow());
    clip.iClipBottom = Clamp(y.ClipHigh());
    if (clip.iClipLeft >= clip.iClipRight || clip.iClipTop >= clip.iClipBottom) return VKE_ERR_ARG;
    int rc = drw->SetDrawInfoLast(&clip);
    if (rc != VKE_OK) return rc;
    // A source point s lies at units.low + (s - whole.low) x (units' size / whole's size) in the
    // drawing's units: the page part there, and the mapping from its corner, whose device place
    // comes from the exact scale (printed over source over that ratio).
    const long double ux = static_cast<long double>(Width(units)) / Width(whole);
    const long double uy = static_cast<long double>(Height(units)) / Height(whole);
    const RECT& p = pi.rctPagePart;
    *drawn = RECT{Clamp(Floor(units.left + (p.left - whole.left) * ux + 1e-9L)),
                  Clamp(Floor(units.top + (p.top - whole.top) * uy + 1e-9L)),
                  Clamp(Ceil(units.left + (p.right - whole.left) * ux - 1e-9L)),
                  Clamp(Ceil(units.top + (p.bottom - whole.top) * uy - 1e-9L))};
    DrawInfo di = {};
    di.hDC = pi.hDC;
    di.iMapMode = MM_ANISOTROPIC;
    di.iWindowOrgX = drawn->left;
    di.iWindowOrgY = drawn->top;
    di.iViewportOrgX = Clamp(Round(x.Device(whole.left + (drawn->left - units.left) / ux)));
    di.iViewportOrgY = Clamp(Round(y.Device(whole.top + (drawn->top - units.top) / uy)));
    // Device per drawing unit: printed over source, times whole over units.
    Extents(x.printed * Width(whole), x.srcSize * Width(units), &di.iViewportExtCx, &di.iWindowExtCx);
    Extents(y.printed * Height(whole), y.srcSize * Height(units), &di.iViewportExtCy, &di.iWindowExtCy);
    if (flip) di.iViewportExtCy = -di.iViewportExtCy;
    return drw->SetDrawInfoLast(&di);
}

bool VkiClampPagePart(PrintInfo* pi)
{
    RECT& p = pi->rctPagePart;
    const RECT& s = pi->rctSource;
    auto into = [](LONG v, LONG low, LONG high) { return v < low ? low : v > high ? high : v; };
    p.left = into(p.left, s.left, s.right);
    p.right = into(p.right, s.left, s.right);
    p.top = into(p.top, s.top, s.bottom);
    p.bottom = into(p.bottom, s.top, s.bottom);
    return Filled(p);
}

int VkiPrintLine(VkiDrw* drw, VkiSys* sys, PrintInfo* pi, bool header)
{
    HDC dc = pi->hDC;
    if (!dc) return VKE_ERR_ARG;
    RECT r = header ? pi->rctHeader : pi->rctPageNo;
    const LOGFONTA& lf = header ? pi->lfHeader : pi->lfPageNo;
    const char* given = header ? pi->amHeader : pi->amPageNo;
    COLORREF color = header ? pi->uHeaderColor : pi->uPageNoColor;
    char text[sizeof(pi->amHeader)] = {};
    int rc = VKE_OK;
    if (given[0]) memcpy(text, given, VkiStrLen(given, sizeof(text) - 1));
    else if (header) rc = sys ? sys->GetModuleName(text, sizeof(text)) : VKE_ERR_NOT_INIT;
    else snprintf(text, sizeof(text), "%d / %d", pi->iCurPage, pi->iPageCount);
    if (rc != VKE_OK) return rc;

    // The line's font is half as high as its rectangle.
    LOGFONTA one, sized;
    rc = drw->GetLogFontSca(&one, &lf, 1, 1);
    if (rc == VKE_OK) rc = drw->GetLogFontSca(&sized, &lf, AtLeastOne(Height(r)), AtLeastOne(2 * labs(one.lfHeight)));
    if (rc != VKE_OK) return rc;
    if (IsJapanese(text)) sized.lfCharSet = JapaneseCharSet(sized.lfCharSet);
    rc = drw->SetColor(color);
    if (rc != VKE_OK && rc != VKE_ERR_CUT) return rc;

    VkiDrawInfoScope pushed(drw, dc);
    DrawInfo di = {};
    di.hDC = dc;
    di.iMapMode = MM_ANISOTROPIC;
    di.iWindowOrgX = di.iViewportOrgX = r.left;
    di.iWindowOrgY = di.iViewportOrgY = r.top;
    di.iWindowExtCx = di.iViewportExtCx = AtLeastOne(Width(r));
    di.iWindowExtCy = di.iViewportExtCy = AtLeastOne(Height(r));
    rc = drw->SetDrawInfoLast(&di);
    if (rc != VKE_OK) return rc;
    // The font is chosen in the line's own mapping, where its pixels are counted.
    LOGFONTA printed;
    int strikes = 1;
    rc = LineFont(dc, sized, &printed, &strikes);
    if (rc != VKE_OK) return rc;
    VkiGdiObj<HFONT> font(CreateFontIndirectA(&printed));
    if (!font) return VKE_ERR_MEMORY;
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, color);
    {
        VkiSelect selected(dc, font);
        // The strikes stay centred on the line.
        RECT at = r;
        OffsetRect(&at, -(strikes - 1) / 2, 0);
        for (int i = 0; i < strikes; ++i, OffsetRect(&at, 1, 0))
            DrawTextA(dc, text, -1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    return pushed.Restore();
}

VkiDrawInfoScope::VkiDrawInfoScope(VkiDrw* drw, HDC dc) : m_drw(drw), m_dc(dc)
{
    int depth = 0;
    if (drw && dc && drw->GetDrawInfoCnt(dc, &depth) == VKE_OK) m_depth = depth;
}

int VkiDrawInfoScope::Restore()
{
    if (m_depth < 0) return VKE_OK;
    int rc = VkiCutDrawInfo(m_drw, m_dc, m_depth);
    m_depth = -1;
    return rc;
}

int VkiCutDrawInfo(VkiDrw* drw, HDC dc, int depth)
{
    int now = 0;
    int rc = drw->GetDrawInfoCnt(dc, &now);
    if (rc != VKE_OK || now == depth) return rc;
    return now < depth ? VKE_ERR_ARG : drw->ResetDrawInfo(dc, now - depth);
}
