/*
 * Draws one recorded operation into the pixels of a picture, and writes a finished picture out as
 * PNG. Rasterise makes a fresh Painter for the operation, or one for each part when ExpandLook has
 * split it up; the painter first settles the area it may touch, then Paint picks the drawing
 * method by kind. Curves, filled polygons and wide lines go through a cairo surface laid over the
 * picture's own memory, while the rest writes pixels directly through At or, for plain copies, row
 * by row. Because both share that memory, pending cairo work is flushed before a pixel is touched,
 * and the destructor tidies up what cairo painted.
 */
#include "platform/win/detail/Rasteriser.h"

#include "platform/win/FileReplacement.h"
#include "platform/win/detail/GlyphCache.h"
#include "platform/win/detail/RectRegion.h"
#include "platform/win/detail/StandardLook.h"
#include "platform/win/detail/TextModel.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace Headless::detail {

namespace {

// The code point of the UTF-8 character starting at `at`, which moves past it; a malformed sequence counts as one
// byte shown as '?'.
char32_t NextCharacter(const std::string& text, std::size_t& at)
{
    // A lead byte below 0x80 stands alone; 0x80 to 0xBF can't start a character and gives -1.
    // Otherwise `length` is the number of continuation bytes to follow.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (length < 0) return U'?';
    // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes. C3 A9 gives 3 here, then (3 << 6) | 0x29 = 0xE9.
    char32_t character = length == 0 ? lead : lead & (0x3F >> length);
    for (int i = 0; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it starts the next character: E2
        // 41 gives '?' and then 'A'.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return U'?';
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

// Mixes the three colour channels separately; `coverage` runs from 0 (all `under`) to 255 (all
// `over`). The unused top byte of the result is zero whatever the inputs hold.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t blended = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned a = (under >> shift) & 0xFF;
        const unsigned b = (over >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value instead of down: 255 over 0 at coverage 128 is
        // (32640 + 127) / 255 = 128.
        blended |= ((b * coverage + a * (255 - coverage) + 127) / 255) << shift;
    }
    return blended;
}

// Lengths in pixels, alternately drawn and skipped, starting with drawn. An empty pattern means an
// unbroken line; PS_NULL ends up there too, so callers must rule it out first. The arrays are
// static because the span merely points at them.
std::span<const int> DashPattern(UINT style)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        return {};
    }
}

// Walks through the pattern to find the stretch that holds `step`; even positions are drawn. With
// {18, 6}, step 20 lies 2 into the second stretch and is off, and step 24 wraps round to 0 and is
// on.
bool IsOn(std::span<const int> pattern, int step)
{
    if (pattern.empty()) return true;
    int period = 0;
    for (int length : pattern)
        period += length;
    step %= period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (step < pattern[i]) return i % 2 == 0;
        step -= pattern[i];
    }
    return false;
}

// Works on whole pixels, so both inputs need a zero top byte for the result to have one. A code
// not listed here copies the source.
std::uint32_t Combine(DWORD rop, std::uint32_t destination, std::uint32_t source)
{
    switch (rop) {
    case SRCAND:
        return destination & source;
    case SRCPAINT:
        return destination | source;
    case SRCINVERT:
        return destination ^ source;
    case NOTSRCCOPY:
        // The complement would set the unused top byte, so it is masked off again.
        return ~source & 0xFFFFFF;
    case BLACKNESS:
        return 0;
    case WHITENESS:
        return 0xFFFFFF;
    default:
        return source;
    }
}

// Lives for a single operation and keeps references to the picture and the operation, so both must
// outlast it. Drawing methods take the operation's coordinates; the clip area and the covered box
// are in the target's.
class Painter
{
public:
    Painter(Picture& target, const DrawOp& op, POINT offset, const RECT& bounds);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Paint();

private:
    cairo_t* Cairo();
    // Fills or strokes cairo's current path, noting what it covers.
    void Fill();
    void Stroke();
    void Cover(double left, double top, double right, double bottom);
    void SetColour(COLORREF colour);
    // Pixel access in the operation's coordinates; null where clipped.
    std::uint32_t* At(int x, int y);
    void Fill(const RECT& rect, COLORREF colour);
    // A border of `width` pixels inside the rectangle.
    void Frame(const RECT& rect, LONG width, COLORREF colour);
    void FocusFrame(const RECT& rect);
    void Line(POINT from, POINT to, const LOGPEN& pen);
    void Polygon();
    void Rectangle();
    void Ellipse();
    void Text();
    void Blt();

    Picture& m_target;
    const DrawOp& m_op;
    // Added to a point of the operation, this gives the point in the target.
    POINT m_shift;
    RectRegion m_area; // in target coordinates
    // Shares the target's pixels and stays null, like the context, until Cairo() is first called.
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    RECT m_covered{}; // by cairo, in target coordinates
};

// The area starts as the picture's own rectangle cut down by `bounds`, so a pixel that passes the
// area test has a valid index whatever bounds the caller gives.
Painter::Painter(Picture& target, const DrawOp& op, POINT offset, const RECT& bounds)
    : m_target(target), m_op(op), m_shift{op.origin.x + offset.x, op.origin.y + offset.y},
      m_area(RectRegion({0, 0, target.width, target.height}).Intersect(RectRegion(bounds)))
{
    // The clip is in the operation's coordinates and has to be shifted before it meets the area. A
    // clip that is present but has no rectangles leaves nothing to paint, unlike a missing clip,
    // which limits nothing.
    if (op.clip) {
        RectRegion clip;
        for (const RECT& rect : *op.clip)
            clip = clip.Union(RectRegion(rect));
        clip.Offset(m_shift.x, m_shift.y);
        m_area = m_area.Intersect(clip);
    }
}

// cairo leaves the unused byte of the pixels it paints undefined; pictures keep it zero, so pixels compare as values.
Painter::~Painter()
{
    // Without a context nothing was painted by cairo, and direct writes already keep the byte
    // zero.
    if (!m_cairo) return;
    cairo_surface_flush(m_surface);
    // The noted box takes no account of clipping and can reach beyond the picture, so it is cut to
    // the picture before it is used for indexing.
    const RECT covered = {std::max<LONG>(m_covered.left, 0), std::max<LONG>(m_covered.top, 0),
                          std::min<LONG>(m_covered.right, m_target.width),
                          std::min<LONG>(m_covered.bottom, m_target.height)};
    for (LONG y = covered.top; y < covered.bottom; ++y) {
        for (LONG x = covered.left; x < covered.right; ++x)
            m_target.pixels[static_cast<std::size_t>(y) * m_target.width + x] &= 0xFFFFFF;
    }
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

// Creates the context at the first call, so operations that write pixels directly never pay for
// one. Drawing methods must call it before Fill() or Stroke(), which use m_cairo as it is.
cairo_t* Painter::Cairo()
{
    if (!m_cairo) {
        // RGB24 takes four bytes a pixel, which matches the picture's layout with rows of width *
        // 4 bytes, so cairo paints straight into the target.
        m_surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_target.pixels.data()),
                                                        CAIRO_FORMAT_RGB24, m_target.width, m_target.height,
                                                        m_target.width * 4);
        m_cairo = cairo_create(m_surface);
        // Without antialiasing a pixel is either painted or not, so shapes get hard edges.
        cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
        for (const RECT& rect : m_area.Rects())
            cairo_rectangle(m_cairo, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        // The clip is set before the translation because the area is in target coordinates; after
        // it, paths can use the operation's coordinates.
        cairo_clip(m_cairo);
        cairo_translate(m_cairo, m_shift.x, m_shift.y);
    }
    return m_cairo;
}

// The extents have to be taken first, as cairo_fill also clears the path.
void Painter::Fill()
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_fill_extents(m_cairo, &left, &top, &right, &bottom);
    Cover(left, top, right, bottom);
    cairo_fill(m_cairo);
}

// The extents depend on the line width and cap, so these must be set before the call. As with
// filling, stroking clears the path.
void Painter::Stroke()
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_stroke_extents(m_cairo, &left, &top, &right, &bottom);
    Cover(left, top, right, bottom);
    cairo_stroke(m_cairo);
}

// Widens the box that the destructor cleans. The corners come in the operation's coordinates and
// are turned into target pixels, rounded outwards with one pixel to spare on the right and bottom;
// empty extents add nothing.
void Painter::Cover(double left, double top, double right, double bottom)
{
    if (right <= left || bottom <= top) return;
    double xs[] = {left, right, left, right};
    double ys[] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i)
        cairo_user_to_device(m_cairo, &xs[i], &ys[i]);
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    const RECT box = {static_cast<LONG>(std::floor(*minX)), static_cast<LONG>(std::floor(*minY)),
                      static_cast<LONG>(std::ceil(*maxX)) + 1, static_cast<LONG>(std::ceil(*maxY)) + 1};
    // An empty box means nothing was noted yet. Merging with it would stretch the result to the
    // picture's origin.
    if (m_covered.right <= m_covered.left)
        m_covered = box;
    else
        m_covered = {std::min(m_covered.left, box.left), std::min(m_covered.top, box.top),
                     std::max(m_covered.right, box.right), std::max(m_covered.bottom, box.bottom)};
}

// Going through Cairo() makes the context if need be. The 0 to 255 channels become cairo's 0 to 1.
void Painter::SetColour(COLORREF colour)
{
    cairo_set_source_rgb(Cairo(), GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

std::uint32_t* Painter::At(int x, int y)
{
    x += m_shift.x;
    y += m_shift.y;
    if (!m_area.Contains(x, y)) return nullptr;
    // Painting that cairo still holds back must reach memory before the caller reads or changes
    // the pixel.
    if (m_surface) cairo_surface_flush(m_surface);
    return &m_target.pixels[static_cast<std::size_t>(y) * m_target.width + x];
}

// The right and bottom edges are excluded, so an empty or reversed rectangle paints nothing.
void Painter::Fill(const RECT& rect, COLORREF colour)
{
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (std::uint32_t* pixel = At(x, y)) *pixel = PixelOf(colour);
        }
    }
}

void Painter::Frame(const RECT& r, LONG width, COLORREF colour)
{
    // The limits keep a border wider than the rectangle inside it: with a height of 4 and a width
    // of 10, the top strip stops at the bottom edge. The strips overlap at the corners, which does
    // no harm with a plain colour.
    Fill({r.left, r.top, r.right, std::min(r.bottom, r.top + width)}, colour);
    Fill({r.left, std::max(r.top, r.bottom - width), r.right, r.bottom}, colour);
    Fill({r.left, r.top, std::min(r.right, r.left + width), r.bottom}, colour);
    Fill({std::max(r.left, r.right - width), r.top, r.right, r.bottom}, colour);
}

// Every other pixel of the rectangle's edge inverted, in a checker pattern from the top left corner, so drawing the
// same frame twice takes it away again.
void Painter::FocusFrame(const RECT& r)
{
    const auto invert = [&](LONG x, LONG y) {
        if ((x - r.left + y - r.top) % 2 != 0) return;
        if (std::uint32_t* pixel = At(static_cast<int>(x), static_cast<int>(y))) *pixel ^= 0xFFFFFF;
    };
    if (r.right <= r.left || r.bottom <= r.top) return;
    for (LONG x = r.left; x < r.right; ++x) {
        invert(x, r.top);
        // In a rectangle one pixel high both edges are the same row, and inverting it twice would
        // undo it. The columns below have the same check.
        if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
    }
    // The corners belong to the rows already done, so the columns start one pixel below the top
    // and stop one above the bottom.
    for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left) invert(r.right - 1, y);
    }
}

// One-pixel lines step from pixel to pixel and leave out the end point, as Windows draws them.
void Painter::Line(POINT from, POINT to, const LOGPEN& pen)
{
    if (pen.lopnStyle == PS_NULL) return;
    // Wide lines are stroked by cairo with round ends and without a dash pattern; the half pixel
    // added to the points runs the line through pixel centres.
    if (pen.lopnWidth.x > 1) {
        cairo_t* cairo = Cairo();
        SetColour(pen.lopnColor);
        cairo_set_line_width(cairo, pen.lopnWidth.x);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cairo, from.x + 0.5, from.y + 0.5);
        cairo_line_to(cairo, to.x + 0.5, to.y + 0.5);
        Stroke();
        return;
    }
    const std::span<const int> pattern = DashPattern(pen.lopnStyle);
    const int dx = std::abs(to.x - from.x);
    // Kept negative so that one error term serves both axes, as in Bresenham's method, for any
    // direction and slope.
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // From (0,0) to (4,2) the error starts at 4 - 2 = 2, and the pixels drawn are (0,0), (1,1),
    // (2,1) and (3,2).
    int error = dx + dy;
    POINT at = from;
    // Steps count clipped pixels too, so a dash pattern stays in place whatever part is visible.
    // Equal end points draw nothing.
    for (int step = 0; at.x != to.x || at.y != to.y; ++step) {
        if (IsOn(pattern, step)) {
            if (std::uint32_t* pixel = At(at.x, at.y)) *pixel = PixelOf(pen.lopnColor);
        }
        // Both tests must use the value from before either correction; when both hold, the step is
        // diagonal.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

void Painter::Polygon()
{
    // One point has no side to draw. Two points still give a line, drawn there and back.
    if (m_op.points.size() < 2) return;
    if (m_op.brush.lbStyle == BS_SOLID) {
        // The first cairo_line_to on an empty path acts as a move, so no separate starting point
        // is needed.
        cairo_t* cairo = Cairo();
        SetColour(m_op.brush.lbColor);
        for (const POINT& point : m_op.points)
            cairo_line_to(cairo, point.x + 0.5, point.y + 0.5);
        cairo_close_path(cairo);
        // With the even-odd rule, parts that the outline goes round twice stay unfilled, such as
        // the middle of a five-pointed star.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        Fill();
    }
    // The outline goes on top of the fill. The modulo joins the last point to the first, and a
    // side's missing end pixel is drawn as the start of the next side.
    for (std::size_t i = 0; i < m_op.points.size(); ++i)
        Line(m_op.points[i], m_op.points[(i + 1) % m_op.points.size()], m_op.pen);
}

void Painter::Rectangle()
{
    const RECT& r = m_op.rect;
    // The fill leaves out the right and bottom edges, which the frame then covers.
    if (m_op.brush.lbStyle == BS_SOLID) Fill({r.left, r.top, r.right - 1, r.bottom - 1}, m_op.brush.lbColor);
    const LOGPEN& pen = m_op.pen;
    // Without a pen the last column and row keep what was there.
    if (pen.lopnStyle == PS_NULL) return;
    // Dashed edges are walked as four lines through the outermost pixels inside the rectangle,
    // hence the -1. The pattern starts afresh at each corner.
    if (!DashPattern(pen.lopnStyle).empty()) {
        const POINT corners[] = {
            {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        for (int i = 0; i < 4; ++i)
            Line(corners[i], corners[(i + 1) % 4], pen);
        return;
    }
    // A pen width of zero counts as one pixel.
    Frame(r, std::max<LONG>(1, pen.lopnWidth.x), pen.lopnColor);
}

void Painter::Ellipse()
{
    const RECT& r = m_op.rect;
    const double centreX = (r.left + r.right) / 2.0;
    const double centreY = (r.top + r.bottom) / 2.0;
    // Adds an ellipse, drawn as a scaled unit circle, to the path. Restoring the matrix before the
    // stroke keeps the line equally thick all round, while the path itself survives the restore.
    // The lower limit of 0.5 avoids a zero scale, which would put the context in an error state.
    const auto path = [&](double inset) {
        cairo_t* cairo = Cairo();
        cairo_save(cairo);
        cairo_translate(cairo, centreX, centreY);
        cairo_scale(cairo, std::max(0.5, (r.right - r.left) / 2.0 - inset),
                    std::max(0.5, (r.bottom - r.top) / 2.0 - inset));
        cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cairo);
    };
    if (m_op.brush.lbStyle == BS_SOLID) {
        path(0);
        SetColour(m_op.brush.lbColor);
        Fill();
    }
    if (m_op.pen.lopnStyle != PS_NULL) {
        const double width = std::max<LONG>(1, m_op.pen.lopnWidth.x);
        // Insetting by half the pen keeps the stroke within the rectangle: 20 pixels wide with a
        // pen of 4 gives a radius of 8, and the stroke covers 6 to 10 from the centre.
        path(width / 2);
        SetColour(m_op.pen.lopnColor);
        cairo_set_line_width(Cairo(), width);
        Stroke();
    }
}

// Each character's cell from the glyph cache, laid side by side into the line's ink; then every pixel of the line's
// box (turned by the escapement) takes its colour from the cell pixel under its centre, so text is exact and stays in
// its cells at any angle.
void Painter::Text()
{
    if (m_op.points.empty()) return;
    const LOGFONT& font = m_op.font;
    const FontMetrics metrics = FontMetrics::Of(font);
    const int width = metrics.Width(m_op.text);
    const int height = metrics.height;
    if (width <= 0) return;
    // One coverage byte for each pixel of the unturned line, 0 for none and 255 for full, starting
    // out blank.
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * height);
    const bool bold = font.lfWeight >= FW_SEMIBOLD;
    const std::string& text = m_op.text;
    // `at` counts bytes and `cell` counts characters, so a character of several bytes still takes
    // one cell. metrics.Width has to count the same way, since it sets the row length.
    for (std::size_t at = 0, cell = 0; at < text.size(); ++cell) {
        const GlyphCell& glyph = GlyphCache::Of(NextCharacter(text, at), metrics, bold, font.lfItalic != 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < glyph.width; ++x)
                ink[static_cast<std::size_t>(y) * width + cell * metrics.advance + x] = glyph.At(x, y);
        }
    }
    // A twelfth of the em, but at least one pixel: an em of 24 gives 2, an em of 10 gives 1.
    const int stroke = std::max(1, metrics.em / 12);
    // Fills whole rows of the ink and cuts off those outside the line's height. As the bars are
    // part of the ink, they turn with the text.
    const auto bar = [&](int top) {
        for (int y = std::max(0, top); y < std::min(height, top + stroke); ++y)
            std::fill_n(ink.begin() + static_cast<std::ptrdiff_t>(y) * width, width, std::uint8_t{255});
    };
    if (font.lfUnderline) bar(metrics.ascent + 1);
    if (font.lfStrikeOut) bar(metrics.ascent - metrics.em / 3);

    // Escapement is in tenths of a degree, counter-clockwise on the screen.
    const double angle = font.lfEscapement * std::numbers::pi / 1800.0;
    // Whole turns use exact values, so level text maps pixel to pixel without rounding errors.
    const double cosine = font.lfEscapement % 3600 == 0 ? 1 : std::cos(angle);
    const double sine = font.lfEscapement % 3600 == 0 ? 0 : std::sin(angle);
    const POINT origin = m_op.points.front();
    double left = 0, top = 0, right = 0, bottom = 0;
    // Turns the four corners to find the box that holds the text, relative to the origin. At 900
    // tenths the corner (width, 0) goes to (0, -width), so the text runs upwards.
    for (const auto& [u, v] : {std::pair{0, 0}, std::pair{width, 0}, std::pair{0, height}, std::pair{width, height}}) {
        const double x = u * cosine + v * sine;
        const double y = -u * sine + v * cosine;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const std::uint32_t textPixel = PixelOf(m_op.textColour);
    const std::uint32_t backPixel = PixelOf(m_op.bkColour);
    for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
        for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right)); ++x) {
            const double dx = x + 0.5;
            const double dy = y + 0.5;
            // The turn backwards, from a pixel's centre to its place in the ink. At 900 tenths,
            // pixel (0, -1) has its centre at (0.5, -0.5) and finds ink column 0, row 0.
            const auto u = static_cast<int>(std::floor(dx * cosine - dy * sine));
            const auto v = static_cast<int>(std::floor(dx * sine + dy * cosine));
            // The upright box also holds pixels beside the turned line; these get neither text nor
            // background.
            if (u < 0 || u >= width || v < 0 || v >= height) continue;
            std::uint32_t* pixel = At(origin.x + x, origin.y + y);
            if (pixel == nullptr) continue;
            // The background goes in before the blend, so partly covered pixels mix with it; in
            // other modes they mix with what is already there.
            if (m_op.bkMode == OPAQUE) *pixel = backPixel;
            *pixel = Blend(*pixel, textPixel, ink[static_cast<std::size_t>(v) * width + u]);
        }
    }
}

// Stretching picks the nearest source pixel, so pictures are exact whatever the stretch mode.
void Painter::Blt()
{
    const RECT& r = m_op.rect;
    // Without an image this is a plain fill: white for WHITENESS, black for any other code.
    if (!m_op.image) {
        Fill(r, m_op.rop == WHITENESS ? RGB(255, 255, 255) : RGB(0, 0, 0));
        return;
    }
    const Picture& source = *m_op.image;
    const long long width = r.right - r.left;
    const long long height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    const std::uint32_t transparent = PixelOf(m_op.transparent);
    // Equal sizes need no scaling, and a single clip rectangle lets the clipping be done once
    // through the loop limits.
    if (width == source.width && height == source.height && m_area.Rects().size() == 1) {
        // Unstretched into one clip rectangle: whole runs of rows, without a lookup per pixel.
        const RECT& area = m_area.Rects().front();
        const long long left = r.left + m_shift.x;
        const long long top = r.top + m_shift.y;
        // Limits relative to the picture's corner: with `left` at -5 and the area starting at 0,
        // copying begins at column 5. If nothing is visible, a start passes its end and the loops
        // do nothing.
        const long long fromX = std::max<long long>(0, area.left - left);
        const long long toX = std::min<long long>(width, area.right - left);
        const long long fromY = std::max<long long>(0, area.top - top);
        const long long toY = std::min<long long>(height, area.bottom - top);
        if (m_surface) cairo_surface_flush(m_surface);
        for (long long y = fromY; y < toY; ++y) {
            const std::size_t in = static_cast<std::size_t>(y * source.width);
            // With a negative `left` this can wrap around in unsigned arithmetic; adding x, which
            // is at least fromX, brings it back to a valid index.
            const std::size_t out = static_cast<std::size_t>((top + y) * m_target.width + left);
            for (long long x = fromX; x < toX; ++x) {
                const std::uint32_t pixel = source.pixels[in + x];
                // CLR_INVALID means that no colour is transparent. The test is on the source
                // pixel, before it is combined with the target.
                if (m_op.transparent != CLR_INVALID && pixel == transparent) continue;
                std::uint32_t& destination = m_target.pixels[out + x];
                destination = Combine(m_op.rop, destination, pixel);
            }
        }
        return;
    }
    for (long long y = 0; y < height; ++y) {
        // Rounding down keeps the index below the source's size. Two source rows stretched to five
        // are picked as 0, 0, 0, 1, 1; long long leaves room for the product.
        const long long sourceY = y * source.height / height;
        for (long long x = 0; x < width; ++x) {
            const long long sourceX = x * source.width / width;
            const std::uint32_t pixel = source.pixels[sourceY * source.width + sourceX];
            if (m_op.transparent != CLR_INVALID && pixel == transparent) continue;
            if (std::uint32_t* destination = At(static_cast<int>(r.left + x), static_cast<int>(r.top + y)))
                *destination = Combine(m_op.rop, *destination, pixel);
        }
    }
}

void Painter::Paint()
{
    // An operation clipped away completely ends here, before a cairo context is made for it.
    if (m_area.IsEmpty()) return;
    switch (m_op.kind) {
    case DrawOpKind::Line:
        // Thin segments leave out their end pixel, which the next one draws as its start, so the
        // last point of the whole chain stays undrawn.
        for (std::size_t i = 1; i < m_op.points.size(); ++i)
            Line(m_op.points[i - 1], m_op.points[i], m_op.pen);
        break;
    case DrawOpKind::Polygon:
        Polygon();
        break;
    case DrawOpKind::Rectangle:
        Rectangle();
        break;
    case DrawOpKind::Ellipse:
        Ellipse();
        break;
    case DrawOpKind::Fill:
        // Brushes other than solid ones paint nothing, here and for frames.
        if (m_op.brush.lbStyle == BS_SOLID) Fill(m_op.rect, m_op.brush.lbColor);
        break;
    case DrawOpKind::Frame:
        if (m_op.brush.lbStyle == BS_SOLID) Frame(m_op.rect, 1, m_op.brush.lbColor);
        break;
    case DrawOpKind::Pixel:
        // A pixel is a fill of one by one, in the pen's colour.
        if (!m_op.points.empty())
            Fill({m_op.points[0].x, m_op.points[0].y, m_op.points[0].x + 1, m_op.points[0].y + 1}, m_op.pen.lopnColor);
        break;
    case DrawOpKind::Text:
        Text();
        break;
    case DrawOpKind::Blt:
        Blt();
        break;
    case DrawOpKind::FocusRect:
        FocusFrame(m_op.rect);
        break;
    case DrawOpKind::Edge:
    case DrawOpKind::FrameControl:
        break; // painted as their parts, by Rasterise
    }
}

} // namespace

// Parts are painted in the order ExpandLook gives them, as later ones lie on top. Each painter is
// destroyed before the next one starts, so cairo's work is flushed and cleaned between parts.
void Rasterise(Picture& target, const DrawOp& op, POINT offset, const RECT& bounds)
{
    if (op.kind == DrawOpKind::Edge || op.kind == DrawOpKind::FrameControl) {
        for (const DrawOp& part : ExpandLook(op))
            Painter(target, part, offset, bounds).Paint();
        return;
    }
    Painter(target, op, offset, bounds).Paint();
}

// Gives false when encoding or writing fails, or when the file handling throws std::system_error.
bool WritePng(const Picture& image, const std::string& path)
{
    // cairo only reads the pixels here, whatever the cast says.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())), CAIRO_FORMAT_RGB24,
        image.width, image.height, image.width * 4);
    // The picture replaces an old one only once it is complete.
    bool written = false;
    try {
        FileReplacement file(path);
        // The callback captures nothing, so it can be passed as a C function; the file reaches it
        // through the closure pointer.
        const cairo_status_t status = cairo_surface_write_to_png_stream(
            surface,
            [](void* closure, const unsigned char* data, unsigned int length) {
                const int fd = static_cast<FileReplacement*>(closure)->Descriptor();
                while (length > 0) {
                    // write may take fewer bytes than asked for, so the loop goes on with the
                    // rest, and a call interrupted by a signal is repeated. Zero bytes count as
                    // failure, or the loop might never end.
                    const ssize_t n = ::write(fd, data, length);
                    if (n < 0 && errno == EINTR) continue;
                    if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
                    data += n;
                    length -= static_cast<unsigned int>(n);
                }
                return CAIRO_STATUS_SUCCESS;
            },
            &file);
        if (status == CAIRO_STATUS_SUCCESS) {
            file.Commit();
            // Set after Commit has returned, so an exception from it still gives false.
            written = true;
        }
    } catch (const std::system_error&) {
        written = false;
    }
    cairo_surface_destroy(surface);
    return written;
}

} // namespace Headless::detail
