/*
 * Draws shapes into a grid of premultiplied float samples, finer than the pixels, and reduces the
 * result to a palette picture. Each shape method supplies a bounding box and an inside test to
 * fill, the one place where shapes are blended into samples_; arcs and letters get there by way of
 * stroke, digits by way of rect. Calls paint over what earlier calls left, so their order is the
 * stacking order. quantize reads the samples without changing them: it averages them into pixels,
 * builds a palette by median cut and gives each covered pixel its nearest entry.
 */
#include "tools/make_resources/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;

// Projects the point onto the line through a and b and clamps t to the segment, which gives
// strokes their round ends. From (0,0) to (10,0), the point (13,4) has t = 1.3, clamped to 1, and
// distance 5. If a equals b, t stays 0 and the result is the distance to that point.
float distanceToSegment(float px, float py, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Points along an ellipse arc, angles in degrees (0 right, 90 down).
std::vector<Point> arcPoints(float cx, float cy, float rx, float ry, float from, float to) {
    // About one step for each 5 degrees, but at least 6 so that short arcs still look curved: a
    // full circle gets 72 steps and 73 points, the last meeting the first. The sweep may run
    // backwards, with from greater than to.
    const int steps = std::max(6, static_cast<int>(std::fabs(to - from) / 5));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

// The stroke font: each capital as polylines in a unit box (x right, y down).
std::vector<std::vector<Point>> glyph(char letter) {
    switch (letter) {
        // No polylines, so a space only advances the position in text.
        case ' ': return {};
        case 'E': return {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}};
        case 'F': return {{{1, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}};
        case 'I': return {{{0.5f, 0}, {0.5f, 1}}};
        case 'L': return {{{0, 0}, {0, 1}, {1, 1}}};
        case 'N': return {{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};
        case 'O': return {arcPoints(0.5f, 0.5f, 0.5f, 0.5f, 0, 360)};
        case 'Q': return {arcPoints(0.5f, 0.5f, 0.5f, 0.5f, 0, 360), {{0.6f, 0.7f}, {1, 1}}};
        case 'U': {
            std::vector<Point> u = {{0, 0}};
            // Going from 180 down to 0 passes through 90, which is down, so the bowl runs left to
            // right and its lowest point is 0.55 + 0.45 = 1, the bottom of the box.
            for (const Point p : arcPoints(0.5f, 0.55f, 0.5f, 0.45f, 180, 0)) u.push_back(p);
            u.push_back({1, 0});
            return {u};
        }
        // Lower case ends here too. A picture that needs another letter needs a case for it above.
        default: throw std::invalid_argument(std::string("the stroke font has no letter '") + letter + "'");
    }
}

}  // namespace

// Extrapolates when t is outside 0 to 1; linear clamps t before calling.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Paint solid(Rgb colour) {
    return [colour](float, float) { return colour; };
}

Paint linear(Point a, Rgb from, Point b, Rgb to) {
    // Computed once here and captured by value, because the returned paint is called after this
    // function's parameters are gone. If a and b coincide, the paint is `from` everywhere.
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        const float t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
        return mix(from, to, std::clamp(t, 0.0f, 1.0f));
    };
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      samples_(static_cast<std::size_t>(width * height * kSamples * kSamples), Sample{0, 0, 0, 0}) {}

Canvas::Canvas(int width, int height, Rgb ground) : Canvas(width, height) {
    // With alpha 1 the premultiplied colour is the colour itself. Blending keeps that alpha at 1,
    // so every pixel of such a canvas ends up covered.
    for (Sample& s : samples_) s = {ground.r, ground.g, ground.b, 1};
}

void Canvas::fill(float x0, float y0, float x1, float y1, const Inside& inside, const Paint& paint, float alpha) {
    // The box is clipped to the canvas, so shapes may hang over its edges. It only limits the
    // search and has to enclose the whole shape, or the shape is cut off. For x from 4.5 to 11.5
    // the loop visits samples 18 to 46; the last has its centre at 11.625 and is left to the
    // inside test.
    const int sx0 = std::max(0, static_cast<int>(std::floor(x0 * kSamples)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(y0 * kSamples)));
    const int sx1 = std::min(width_ * kSamples, static_cast<int>(std::ceil(x1 * kSamples)) + 1);
    const int sy1 = std::min(height_ * kSamples, static_cast<int>(std::ceil(y1 * kSamples)) + 1);
    for (int sy = sy0; sy < sy1; ++sy) {
        for (int sx = sx0; sx < sx1; ++sx) {
            // Shapes and paints are evaluated at the sample's centre, in picture pixels: sample 18
            // lies at 18.5 / 4 = 4.625.
            const float x = (static_cast<float>(sx) + 0.5f) / kSamples, y = (static_cast<float>(sy) + 0.5f) / kSamples;
            if (!inside(x, y)) continue;
            const Rgb c = paint(x, y);
            Sample& s = samples_[static_cast<std::size_t>(sy * width_ * kSamples + sx)];
            // Source-over blending: the paint's colour is multiplied by alpha here, while the
            // stored sample is premultiplied already. Red 1 at alpha 0.5 on a transparent sample
            // stores r = 0.5 and a = 0.5.
            s = {c.r * alpha + s.r * (1 - alpha), c.g * alpha + s.g * (1 - alpha), c.b * alpha + s.b * (1 - alpha),
                 alpha + s.a * (1 - alpha)};
        }
    }
}

void Canvas::rect(float x0, float y0, float x1, float y1, const Paint& paint, float alpha) {
    // Left and top edges belong to the rectangle, right and bottom ones do not, so two rectangles
    // sharing an edge never blend into the same sample twice.
    fill(
        x0, y0, x1, y1, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, paint, alpha);
}

void Canvas::roundedRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint, float alpha) {
    fill(
        x0, y0, x1, y1,
        [&](float x, float y) {
            if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
            // Offset from the nearest point of the rectangle inset by radius: zero along the
            // straight sides, non-zero on both axes only in the corners. The radius may be at most
            // half the shorter side, since clamp needs its bounds in order.
            const float dx = x - std::clamp(x, x0 + radius, x1 - radius);
            const float dy = y - std::clamp(y, y0 + radius, y1 - radius);
            return dx * dx + dy * dy <= radius * radius;
        },
        paint, alpha);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, const Paint& paint, float alpha) {
    fill(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float x, float y) {
            // Scales the ellipse to a unit circle, so both radii must be above zero.
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1;
        },
        paint, alpha);
}

void Canvas::ring(float cx, float cy, float outer, float inner, const Paint& paint, float alpha) {
    fill(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [&](float x, float y) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= outer * outer && d2 >= inner * inner;
        },
        paint, alpha);
}

void Canvas::polygon(const std::vector<Point>& corners, const Paint& paint, float alpha) {
    // Needs at least one corner, as the box starts from the first.
    float x0 = corners.front().x, x1 = x0, y0 = corners.front().y, y1 = y0;
    for (const Point p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fill(
        x0, y0, x1, y1,
        [&](float x, float y) {
            bool inside = false;
            // Even-odd rule: counts the edges crossed to the right of the point, with j trailing i
            // so that the last corner joins the first. For corners (46,131), (82,131), (96,150),
            // (32,150) at y = 140.5 the sides lie at x = 39 and 89: x = 64 has one crossing and is
            // inside, x = 30 has two and is outside.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i], b = corners[j];
                // The first test passes only when the edge's ends lie on different sides of y,
                // which also rules out dividing by zero on horizontal edges.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        },
        paint, alpha);
}

void Canvas::stroke(const std::vector<Point>& points, float width, const Paint& paint, float alpha) {
    float x0 = points.front().x, x1 = x0, y0 = points.front().y, y1 = y0;
    for (const Point p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const float half = width / 2;
    // All segments form one shape, so a sample near a joint is blended once and a translucent line
    // does not darken there. A single point gives a round dot.
    fill(
        x0 - half, y0 - half, x1 + half, y1 + half,
        [&](float x, float y) {
            if (points.size() == 1) return distanceToSegment(x, y, points[0], points[0]) <= half;
            for (std::size_t i = 1; i < points.size(); ++i)
                if (distanceToSegment(x, y, points[i - 1], points[i]) <= half) return true;
            return false;
        },
        paint, alpha);
}

void Canvas::arc(float cx, float cy, float radius, float fromDegrees, float toDegrees, float width, const Paint& paint,
                 float alpha) {
    // The radius is that of the line's middle: radius 14 with width 2.4 covers 12.8 to 15.2.
    stroke(arcPoints(cx, cy, radius, radius, fromDegrees, toDegrees), width, paint, alpha);
}

float Canvas::textWidth(std::string_view letters, float height, float widthRatio, float gap) {
    // Without this, size() - 1 would wrap around for an empty text.
    if (letters.empty()) return 0;
    return static_cast<float>(letters.size()) * height * widthRatio + static_cast<float>(letters.size() - 1) * gap;
}

float Canvas::text(std::string_view letters, float x, float y, float height, float widthRatio, float gap, float weight,
                   const Paint& paint, float halo, const Paint& haloPaint) {
    const float letterWidth = height * widthRatio;
    std::vector<std::vector<Point>> lines;
    float left = x;
    for (const char letter : letters) {
        for (const std::vector<Point>& line : glyph(letter)) {
            std::vector<Point> placed;
            // Insets the unit box by half the weight, so the stroke's outer edge, not its middle,
            // touches the letter's box. With a letter 9.3 wide and weight 2.6, the middles run
            // from 1.3 to 8 and the ink from 0 to 9.3.
            for (const Point p : line)
                placed.push_back(
                    {left + weight / 2 + p.x * (letterWidth - weight), y + weight / 2 + p.y * (height - weight)});
            lines.push_back(std::move(placed));
        }
        left += letterWidth + gap;
    }
    // All halos go down before any letter, so one letter's halo cannot cover its neighbour. The
    // halo reaches outside the text's box and is not part of the returned width. haloPaint may
    // stay null while halo is 0, as it is not called then.
    if (halo > 0)
        for (const std::vector<Point>& line : lines) stroke(line, weight + 2 * halo, haloPaint);
    for (const std::vector<Point>& line : lines) stroke(line, weight, paint);
    return textWidth(letters, height, widthRatio, gap);
}

void Canvas::digit(int value, float x, float y, float width, float height, float weight, const Paint& paint) {
    // Segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g (middle).
    static constexpr std::uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // g shortens the segments at their ends, which notches the digit's outer corners.
    const float g = weight * 0.6f, mid = y + height / 2;
    // right and bottom are the near edges of their segments, one weight inside the box.
    const float left = x, right = x + width - weight, top = y, bottom = y + height - weight;
    const std::uint8_t on = kSegments[value % 10];
    if (on & 0x01) rect(left + g, top, right + weight - g, top + weight, paint);
    if (on & 0x02) rect(right, top + g, right + weight, mid - g / 2, paint);
    if (on & 0x04) rect(right, mid + g / 2, right + weight, bottom + weight - g, paint);
    if (on & 0x08) rect(left + g, bottom, right + weight - g, bottom + weight, paint);
    if (on & 0x10) rect(left, mid + g / 2, left + weight, bottom + weight - g, paint);
    if (on & 0x20) rect(left, top + g, left + weight, mid - g / 2, paint);
    if (on & 0x40) rect(left + g, mid - weight / 2, right + weight - g, mid + weight / 2, paint);
}

IndexedPicture Canvas::quantize() const {
    IndexedPicture picture;
    picture.width = width_;
    picture.height = height_;
    const std::size_t count = static_cast<std::size_t>(width_ * height_);
    std::vector<std::uint32_t> colours(count, 0);
    picture.covered.assign(count, false);
    auto toByte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            Sample sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Sample& s = samples_[static_cast<std::size_t>((py * kSamples + sy) * width_ * kSamples +
                                                                        px * kSamples + sx)];
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            }
            const std::size_t at = static_cast<std::size_t>(py * width_ + px);
            // Of 16 samples, a summed alpha of exactly 8 still counts as covered. Skipping the
            // rest also keeps the division below away from zero.
            if (sum.a < kSamples * kSamples / 2.0f) continue;
            picture.covered[at] = true;
            // Dividing by the alpha sum, not by 16, undoes the premultiplication, so a partly
            // covered edge pixel keeps the shape's colour instead of darkening.
            colours[at] = toByte(sum.r / sum.a) << 16 | toByte(sum.g / sum.a) << 8 | toByte(sum.b / sum.a);
        }
    }

    // Median cut over the covered pixels' colours into at most 255 boxes; entry 0 stays black.
    std::map<std::uint32_t, std::uint32_t> histogram;
    for (std::size_t i = 0; i < count; ++i)
        if (picture.covered[i]) ++histogram[colours[i]];
    using Entry = std::pair<std::uint32_t, std::uint32_t>;  // colour, pixels
    std::vector<std::vector<Entry>> boxes;
    if (!histogram.empty()) boxes.emplace_back(histogram.begin(), histogram.end());
    auto channel = [](std::uint32_t colour, int c) { return static_cast<int>((colour >> (16 - 8 * c)) & 0xFF); };
    while (boxes.size() < 255) {
        int best = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].size() < 2) continue;
            for (int c = 0; c < 3; ++c) {
                int low = 255, high = 0;
                for (const Entry& e : boxes[b])
                    low = std::min(low, channel(e.first, c)), high = std::max(high, channel(e.first, c));
                // Strictly greater, so ties keep the earlier box and channel. Colours within a box
                // are distinct, so best stays -1 only when each box holds a single colour.
                if (high - low > bestRange) best = static_cast<int>(b), bestChannel = c, bestRange = high - low;
            }
        }
        if (best < 0) break;
        std::vector<Entry>& box = boxes[static_cast<std::size_t>(best)];
        std::sort(box.begin(), box.end(), [&](const Entry& a, const Entry& b) {
            const int ca = channel(a.first, bestChannel), cb = channel(b.first, bestChannel);
            // The whole colour breaks ties, because std::sort is not stable and the palette should
            // not depend on its order.
            return ca != cb ? ca < cb : a.first < b.first;
        });
        std::uint64_t total = 0, running = 0;
        for (const Entry& e : box) total += e.second;
        std::size_t split = 1;
        // Splits where half the pixels are reached, leaving at least one colour on each side.
        // Counts 5, 1, 1, 1 split after the first; 1, 1, 1, 5 split before the last.
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].second;
            if (running * 2 >= total) break;
        }
        boxes.emplace_back(box.begin() + static_cast<std::ptrdiff_t>(split), box.end());
        // Goes by index because emplace_back may have reallocated boxes and left the reference box
        // dangling.
        boxes[static_cast<std::size_t>(best)].resize(split);
    }
    std::size_t used = 1;
    for (const std::vector<Entry>& box : boxes) {
        std::uint64_t sums[3] = {0, 0, 0}, pixels = 0;
        for (const Entry& e : box) {
            for (int c = 0; c < 3; ++c) sums[c] += static_cast<std::uint64_t>(channel(e.first, c)) * e.second;
            pixels += e.second;
        }
        std::uint32_t colour = 0;
        // Pixel-weighted mean, rounded to nearest: one pixel of 10 and two of 20 give (50 + 1) / 3
        // = 17.
        for (int c = 0; c < 3; ++c)
            colour |= static_cast<std::uint32_t>((sums[c] + pixels / 2) / pixels) << (16 - 8 * c);
        picture.palette[used++] = colour;
    }

    picture.pixels.assign(count, 0);
    // Caches the answer for each distinct colour, so the palette is searched once per colour and
    // not once per pixel.
    std::map<std::uint32_t, std::uint8_t> nearest;
    for (std::size_t i = 0; i < count; ++i) {
        if (!picture.covered[i]) continue;
        auto found = nearest.find(colours[i]);
        if (found == nearest.end()) {
            std::uint8_t bestIndex = 0;
            int bestDistance = INT32_MAX;
            // Entry 0 competes too, and ties go to the lower index, so a covered black pixel gets
            // index 0. Only `covered` tells it from an uncovered one.
            for (std::size_t p = 0; p < used; ++p) {
                int distance = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = channel(colours[i], c) - channel(picture.palette[p], c);
                    distance += d * d;
                }
                if (distance < bestDistance) bestDistance = distance, bestIndex = static_cast<std::uint8_t>(p);
            }
            found = nearest.emplace(colours[i], bestIndex).first;
        }
        picture.pixels[i] = found->second;
    }
    return picture;
}
