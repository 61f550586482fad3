// A small drawing surface for the module's pictures: shapes filled in premultiplied RGBA at four by
// four samples a pixel, then averaged down and turned into an 8-bit picture with its own palette.
// Coordinates are picture pixels (floating point, y down); the pixel (x, y) covers [x, x+1) x [y, y+1).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct Rgb {
    float r, g, b;
};

// Colour from 0xRRGGBB.
constexpr Rgb hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}
Rgb mix(Rgb a, Rgb b, float t);  // a at t = 0, b at t = 1

struct Point {
    float x, y;
};

// A paint gives the colour at a point of the picture.
using Paint = std::function<Rgb(float x, float y)>;
Paint solid(Rgb colour);
// From `from` at point a to `to` at point b, constant across the line between them.
Paint linear(Point a, Rgb from, Point b, Rgb to);

// An 8-bit picture: 256 palette entries (unused ones black), rows top to bottom, and for each
// pixel whether it is covered (a picture drawn on a transparent ground has uncovered pixels).
struct IndexedPicture {
    int width = 0, height = 0;
    std::array<std::uint32_t, 256> palette{};  // 0x00RRGGBB
    std::vector<std::uint8_t> pixels;          // width * height, top row first
    std::vector<bool> covered;                 // width * height, top row first
};

class Canvas {
public:
    // A transparent ground, or one of `ground` colour.
    Canvas(int width, int height);
    Canvas(int width, int height, Rgb ground);

    // Shapes, filled with `paint` at opacity `alpha`.
    void rect(float x0, float y0, float x1, float y1, const Paint& paint, float alpha = 1);
    void roundedRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint, float alpha = 1);
    void ellipse(float cx, float cy, float rx, float ry, const Paint& paint, float alpha = 1);
    void ring(float cx, float cy, float outer, float inner, const Paint& paint, float alpha = 1);
    void polygon(const std::vector<Point>& corners, const Paint& paint, float alpha = 1);
    // Lines of `width` with round ends, through the points in turn.
    void stroke(const std::vector<Point>& points, float width, const Paint& paint, float alpha = 1);
    // An arc of the circle around (cx, cy): angles in degrees, 0 to the right, 90 straight down.
    void arc(float cx, float cy, float radius, float fromDegrees, float toDegrees, float width, const Paint& paint,
             float alpha = 1);

    // Capital letters from a stroke font (A-Z and space that the pictures use: see canvas.cpp),
    // `height` tall, each letter `height * widthRatio` wide, `gap` between letters; the text's
    // top-left corner at (x, y), strokes `weight` thick; with a `halo`, every stroke is first
    // drawn that much wider on each side in `haloPaint`. Returns the text's width.
    float text(std::string_view letters, float x, float y, float height, float widthRatio, float gap, float weight,
               const Paint& paint, float halo = 0, const Paint& haloPaint = nullptr);
    static float textWidth(std::string_view letters, float height, float widthRatio, float gap);
    // One seven-segment digit (0-9) in a box of `width` x `height`, segments `weight` thick.
    void digit(int value, float x, float y, float width, float height, float weight, const Paint& paint);

    // Averages the samples into pixels and chooses a palette for them (index 0 is black); a pixel
    // less than half covered counts as not covered.
    IndexedPicture quantize() const;

private:
    static constexpr int kSamples = 4;  // samples a pixel along each axis

    struct Sample {
        float r, g, b, a;  // premultiplied
    };
    using Inside = std::function<bool(float x, float y)>;
    void fill(float x0, float y0, float x1, float y1, const Inside& inside, const Paint& paint, float alpha);

    int width_, height_;
    std::vector<Sample> samples_;
};
