#!/usr/bin/env python3
"""Checks the PDFs of the image pages TestAplVka printed through the CUPS queue "PDF".

Usage: CheckPagePdf.py JOBS_FILE PDF_DIR. Each line of JOBS_FILE is "title paper probe...": the
job prints one page, landscape (L) or portrait (P); a probe "x,y,c" (fractions of the paper) is a
point of colour c (r red, g green, b blue, k black, w white), a probe "x0,y0,x1,y1,i" a rectangle
that holds ink. A job of a grid picture (white, with black lines one pixel wide where x or y is a
multiple of STEP) has a line per page instead: "title G STEP DPI PAGES PAGE ox oy sx sy x0 y0 x1
y1": read at the printer's DPI, the picture's point (x, y) lies at (ox + x sx, oy + y sy) on page
PAGE of PAGES, and the picture shows exactly in [x0, x1) x [y0, y1), white around it. cups-pdf
names a job's file after its title. Checked PDFs and the jobs file are removed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Support'))
import VktPdf  # noqa: E402

DPI = 50
COLOURS = {'r': (255, 0, 0), 'g': (0, 255, 0), 'b': (0, 0, 255), 'k': (0, 0, 0), 'w': (255, 255, 255)}


def pixel(page, x, y):
    width, height, rgb = page
    x, y = min(max(int(x * width), 0), width - 1), min(max(int(y * height), 0), height - 1)
    i = 3 * (y * width + x)
    return tuple(rgb[i:i + 3])


def nearest(colour):
    return min(COLOURS, key=lambda k: sum((a - b) ** 2 for a, b in zip(colour, COLOURS[k])))


def has_ink(page, x0, y0, x1, y1):
    width, height, _ = page
    for y in range(int(y0 * height), int(y1 * height) + 1):
        for x in range(int(x0 * width), int(x1 * width) + 1):
            if sum(pixel(page, (x + 0.5) / width, (y + 0.5) / height)) < 3 * 128:
                return True
    return False


def check_job(pdf_dir, title, paper, probes):
    pdf = VktPdf.wait_for_pdf(pdf_dir, title)
    if not pdf:
        return ['%s: no PDF in %s' % (title, pdf_dir)]
    pages, errors = VktPdf.rgb_pages(pdf, DPI), []
    if len(pages) != 1:
        return ['%s: %d pages, expected 1' % (title, len(pages))]
    page = pages[0]
    if (page[0] > page[1]) != (paper == 'L'):
        errors.append('%s: %d x %d, expected %s' % (title, page[0], page[1], paper))
    for probe in probes:
        *numbers, kind = probe.split(',')
        values = [float(v) for v in numbers]
        if kind == 'i':
            if not has_ink(page, *values):
                errors.append('%s: no ink in %s' % (title, probe))
        elif nearest(pixel(page, *values)) != kind:
            errors.append('%s: %s reads %s' % (title, probe, pixel(page, *values)))
    if not errors:
        os.remove(pdf)
    return errors


def grey(page, x, y):
    width, height, data = page
    return data[y * width + x] if 0 <= x < width and 0 <= y < height else 255


def check_grid_page(title, page, fields):
    """One page of a grid job: every line where the mapping puts it, the picture's rows of line
    running exactly across [x0, x1), and white just outside that rectangle."""
    step, _, _, n, ox, oy, sx, sy, x0, y0, x1, y1 = fields
    n, x0, y0, x1, y1 = (int(v) for v in (n, x0, y0, x1, y1))
    errors, width, height = [], page[0], page[1]

    def at(o, s, v):
        return int(round(o + v * s - 0.5))

    def dark(x, y, dx, dy):
        # Ink at the point or a dot beside it: the PDF's raster may lie a dot off the printer's.
        return any(grey(page, x + i * dx, y + i * dy) < 128 for i in (-1, 0, 1))

    def lines(o, s, low, high):
        # The lines of one direction whose middle lies well inside [low, high).
        k = 0
        while True:
            middle = o + (k + 0.5) * s
            if middle >= high - 2:
                return
            if middle > low + 2:
                yield k
            k += step
    rows = list(lines(oy, sy, y0, y1))
    columns = list(lines(ox, sx, x0, x1))
    if not rows or not columns:
        return ['%s page %d: no line falls in %s' % (title, n, fields[-4:])]
    gap_y = at(oy, sy, rows[0] + step / 2)
    for k in columns:
        if not dark(at(ox, sx, k + 0.5), gap_y, 1, 0):
            errors.append('%s page %d: the line x=%d is not at %d' % (title, n, k, at(ox, sx, k + 0.5)))
        if x0 + 2 < at(ox, sx, k + step / 2) < x1 - 2 and grey(page, at(ox, sx, k + step / 2), gap_y) < 128:
            errors.append('%s page %d: ink between the lines x=%d and x=%d' % (title, n, k, k + step))
    gap_x = at(ox, sx, columns[0] + step / 2)
    for k in rows:
        if not dark(gap_x, at(oy, sy, k + 0.5), 0, 1):
            errors.append('%s page %d: the line y=%d is not at %d' % (title, n, k, at(oy, sy, k + 0.5)))
    # A row of line runs from the rectangle's one side to the other, and no further; the same
    # for a column of line.
    y, x = at(oy, sy, rows[0] + 0.5), at(ox, sx, columns[0] + 0.5)
    ends = [(x0 + 1, y, 'in'), (x1 - 2, y, 'in'), (x0 - 2, y, 'out'), (x1 + 1, y, 'out'),
            (x, y0 + 1, 'in'), (x, y1 - 2, 'in'), (x, y0 - 2, 'out'), (x, y1 + 1, 'out')]
    for px, py, side in ends:
        if not (0 <= px < width and 0 <= py < height):
            continue
        if (grey(page, px, py) < 128) != (side == 'in'):
            errors.append('%s page %d: (%d, %d) %s the picture reads %d' % (title, n, px, py, side, grey(page, px, py)))
    return errors[:6]


def check_grid_job(pdf_dir, title, pages):
    """The pages of a grid job, each its line's fields (numbers)."""
    pdf = VktPdf.wait_for_pdf(pdf_dir, title)
    if not pdf:
        return ['%s: no PDF in %s' % (title, pdf_dir)]
    read = VktPdf.grey_pages(pdf, int(pages[0][1]))
    if len(read) != int(pages[0][2]):
        return ['%s: %d pages, expected %d' % (title, len(read), int(pages[0][2]))]
    errors = []
    for fields in pages:
        errors += check_grid_page(title, read[int(fields[3]) - 1], fields)
    if not errors:
        os.remove(pdf)
    return errors


def check_jobs(pdf_dir, jobs):
    errors, grids = [], {}
    for title, paper, *probes in jobs:
        if paper == 'G':
            grids.setdefault(title, []).append([int(probes[0])] + [float(v) for v in probes[1:]])
        else:
            errors += check_job(pdf_dir, title, paper, probes)
    for title, pages in grids.items():
        errors += check_grid_job(pdf_dir, title, pages)
    return errors


if __name__ == '__main__':
    sys.exit(VktPdf.run(VktPdf.job_lines, check_jobs))
