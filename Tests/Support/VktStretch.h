// The pixels a HALFTONE stretch is to make, computed apart from the engine, and two pictures whose
// every pixel is known, for the engine's stretch and the page's size conversion.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

// A picture of width x height: pixel (x, y) as 0x00RRGGBB at [y * width + x].
struct VktPicture {
    int width = 0, height = 0;
    std::vector<DWORD> px;
    VktPicture(int w, int h, const std::function<DWORD(int, int)>& colour);
    DWORD At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// White with a red border one pixel wide.
DWORD VktRedBorder(int x, int y, int width, int height);
// Row y green y, red x (to 255), blue 0.
DWORD VktGreenRows(int x, int y);

// The picture stretched to width x height: along an axis that shrinks (or keeps its size), each
// pixel the area mean of the source pixels it covers; along one that grows, the two source pixels
// around its centre interpolated (pixel centres on pixel centres, the edge pixels held beyond).
// Each channel rounded.
VktPicture VktHalftone(const VktPicture& from, int width, int height);

// The pixels of got that differ from want by more than tolerance in a channel (sizes must
// match); the first few are described in *first.
int VktCountFar(const VktPicture& got, const VktPicture& want, int tolerance, std::string* first);
