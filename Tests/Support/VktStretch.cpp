#include "VktStretch.h"
#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <string>
#include <utility>

namespace {

// One axis of s pixels made d: the source pixels each destination pixel takes, with their shares.
std::vector<std::vector<std::pair<int, double>>> Axis(int s, int d)
{
    std::vector<std::vector<std::pair<int, double>>> out(static_cast<size_t>(d));
    for (int j = 0; j < d; ++j) {
        if (d <= s) {
            const double lo = static_cast<double>(j) * s / d, hi = static_cast<double>(j + 1) * s / d;
            for (int i = static_cast<int>(lo); i < s && i < hi; ++i) {
                const double w = std::min<double>(i + 1, hi) - std::max<double>(i, lo);
                if (w > 0) out[j].push_back({i, w / (hi - lo)});
            }
            continue;
        }
        const double centre = std::clamp((j + 0.5) * s / d - 0.5, 0.0, s - 1.0);
        const int i = static_cast<int>(centre);
        const double f = centre - i;
        out[j].push_back({i, 1 - f});
        if (f > 0) out[j].push_back({i + 1, f});
    }
    return out;
}

} // namespace

VktPicture::VktPicture(int w, int h, const std::function<DWORD(int, int)>& colour)
    : width(w), height(h), px(static_cast<size_t>(w) * h)
{
    if (!colour) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colour(x, y);
}

DWORD VktRedBorder(int x, int y, int width, int height)
{
    return x == 0 || y == 0 || x == width - 1 || y == height - 1 ? 0xFF0000 : 0xFFFFFF;
}

DWORD VktGreenRows(int x, int y) { return static_cast<DWORD>(std::min(x, 255)) << 16 | static_cast<DWORD>(y & 0xFF) << 8; }

VktPicture VktHalftone(const VktPicture& from, int width, int height)
{
    VktPicture out(width, height, nullptr);
    const auto cols = Axis(from.width, width), rows = Axis(from.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[3] = {};
            for (const auto& r : rows[y])
                for (const auto& c : cols[x])
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += r.second * c.second * ((from.At(c.first, r.first) >> (8 * ch)) & 0xFF);
            DWORD v = 0;
            for (int ch = 0; ch < 3; ++ch) v |= static_cast<DWORD>(sum[ch] + 0.5) << (8 * ch);
            out.px[static_cast<size_t>(y) * width + x] = v;
        }
    return out;
}

int VktCountFar(const VktPicture& got, const VktPicture& want, int tolerance, std::string* first)
{
    int count = 0;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) {
            const DWORD a = got.At(x, y), b = want.At(x, y);
            bool close = true;
            for (int ch = 0; ch < 3; ++ch) close = close && abs(static_cast<int>((a >> (8 * ch)) & 0xFF) - static_cast<int>((b >> (8 * ch)) & 0xFF)) <= tolerance;
            if (close || ++count > 3) continue;
            char line[96];
            snprintf(line, sizeof(line), "(%d, %d) is %06lx, not %06lx; ", x, y, static_cast<unsigned long>(a),
                     static_cast<unsigned long>(b));
            *first += line;
        }
    return count;
}
