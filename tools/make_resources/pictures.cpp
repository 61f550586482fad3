#include "tools/make_resources/pictures.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kPi = 3.14159265358979f;

const Rgb kWhite = hex(0xFFFFFF);
const Rgb kInk = hex(0x1E3A52);    // the logo's dark blue
const Rgb kQuill = hex(0xE2822A);  // the quill's orange
const Rgb kQuillDark = hex(0x9A4E12);
const Rgb kMetalLight = hex(0xE4E8EC);
const Rgb kMetalDark = hex(0x7D8790);
const Rgb kHousingLight = hex(0x6E9CC8);
const Rgb kHousingDark = hex(0x2C557F);
const Rgb kDisplayLight = hex(0xC9DDB0);
const Rgb kDisplayDark = hex(0x9DB889);
const Rgb kSegment = hex(0x22301C);
const Rgb kSensorFace = hex(0x2A2D31);
const Rgb kWave = hex(0x3C8DD6);
const Rgb kRed = hex(0xD7141A);

// A quill feather along the line from `tip` (the nib) to `end`: a vane that swells and narrows
// again, and a bare nib at the tip.
std::vector<Point> featherOutline(Point tip, Point end, float width) {
    const float dx = end.x - tip.x, dy = end.y - tip.y, length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    std::vector<Point> left, right;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        // Nib: the first fifth tapers to a point; then the vane.
        const float half = t < 0.2f ? width * 0.18f * t / 0.2f
                                    : width * (0.18f + 0.32f * std::pow(std::sin(kPi * (t - 0.2f) / 0.8f), 0.7f));
        const float cx = tip.x + ux * length * t, cy = tip.y + uy * length * t;
        left.push_back({cx + nx * half, cy + ny * half});
        right.push_back({cx - nx * half, cy - ny * half});
    }
    for (auto p = right.rbegin(); p != right.rend(); ++p) left.push_back(*p);
    return left;
}

}  // namespace

IndexedPicture drawMakerLogo() {
    Canvas c(128, 147, kWhite);
    // The "Q": a ring, and a quill for its tail, laid across the ring's lower right.
    const float cx = 64, cy = 58;
    c.ring(cx, cy, 44, 31, linear({cx, cy - 44}, hex(0x2F6690), {cx, cy + 44}, kInk));
    const Point tip{112, 108}, end{42, 30};
    c.polygon(featherOutline({tip.x + 2, tip.y + 2}, {end.x + 2, end.y + 2}, 30), solid(kWhite));  // a gap to the ring
    c.polygon(featherOutline(tip, end, 26), linear(tip, kQuillDark, end, kQuill));
    // The shaft, a few splits in the vane (slanting away from the nib) and the dark nib with its slit.
    const float dx = end.x - tip.x, dy = end.y - tip.y, length = std::sqrt(dx * dx + dy * dy);
    const Point along{dx / length, dy / length}, across{-dy / length, dx / length};
    auto at = [&](float t, float side) {
        return Point{tip.x + dx * t + across.x * side, tip.y + dy * t + across.y * side};
    };
    c.stroke({at(0.2f, 0), at(0.93f, 0)}, 1.6f, solid(kQuillDark));
    for (const auto& [t, side] : {std::pair{0.45f, 1.0f}, {0.62f, 1.0f}, {0.54f, -1.0f}, {0.72f, -1.0f}}) {
        const Point from = at(t, side * 2);
        c.stroke(
            {from,
             {from.x + (along.x * 0.55f + across.x * side) * 12, from.y + (along.y * 0.55f + across.y * side) * 12}},
            1.4f, solid(kWhite));
    }
    c.polygon({tip, at(0.2f, 4.9f), at(0.23f, 0), at(0.2f, -4.9f)}, solid(kInk));
    c.stroke({tip, at(0.14f, 0)}, 0.9f, solid(kWhite));
    c.ellipse(at(0.15f, 0).x, at(0.15f, 0).y, 1.1f, 1.1f, solid(kWhite));
    // The maker's name under the mark, and a rule above it.
    const char* name = "QUILLFEN";
    const float height = 15, ratio = 0.62f, gap = 4;
    const float width = Canvas::textWidth(name, height, ratio, gap);
    c.text(name, (128 - width) / 2, 122, height, ratio, gap, 2.6f, solid(kInk));
    c.rect(18, 114, 110, 115.5f, solid(kQuill));
    return c.quantize();
}

IndexedPicture drawDevicePicture() {
    Canvas c(128, 189, kWhite);
    const Paint housing = linear({20, 0}, kHousingLight, {108, 0}, kHousingDark);
    const Paint metal = linear({30, 0}, kMetalLight, {98, 0}, kMetalDark);

    // Cable gland on the housing's left.
    c.rect(9, 54, 22, 68, metal);
    c.rect(5, 56, 10, 66, linear({5, 0}, kMetalLight, {10, 0}, kMetalDark));
    // Housing, its front cover and the display behind the window.
    c.roundedRect(20, 12, 108, 88, 14, housing);
    c.ellipse(64, 48, 34, 34, linear({30, 14}, kMetalLight, {98, 82}, kMetalDark));
    c.ellipse(64, 48, 29, 29, linear({35, 19}, hex(0x4B5560), {93, 77}, hex(0x1C2228)));
    c.rect(41, 35, 87, 61, linear({41, 35}, kDisplayLight, {87, 61}, kDisplayDark));
    // The level on the display: "2.75".
    c.digit(2, 46, 39, 10, 17, 2.2f, solid(kSegment));
    c.ellipse(59, 54.8f, 1.3f, 1.3f, solid(kSegment));
    c.digit(7, 62, 39, 10, 17, 2.2f, solid(kSegment));
    c.digit(5, 74, 39, 10, 17, 2.2f, solid(kSegment));
    // Keys below the window.
    for (const float x : {50.0f, 64.0f, 78.0f}) c.ellipse(x, 81, 3, 2.4f, solid(hex(0xDDE3EA)));
    // Neck, hex nut with three faces, threaded process connection.
    c.rect(52, 88, 76, 98, metal);
    c.rect(36, 98, 92, 113, metal);
    c.rect(36, 98, 50, 113, solid(kMetalLight), 0.6f);
    c.rect(78, 98, 92, 113, solid(kMetalDark), 0.6f);
    c.rect(36, 98, 92, 99.2f, solid(hex(0x5E6770)), 0.7f);
    c.rect(36, 111.8f, 92, 113, solid(hex(0x5E6770)), 0.7f);
    c.rect(42, 113, 86, 131, metal);
    for (float y = 114; y < 131; y += 3) c.stroke({{42, y + 1.5f}, {86, y}}, 1, solid(kMetalDark));
    // Horn widening to the sensor face.
    c.polygon({{46, 131}, {82, 131}, {96, 150}, {32, 150}}, linear({32, 0}, hex(0xD0D5DA), {96, 0}, hex(0x6C747C)));
    c.roundedRect(31, 149, 97, 156, 2.5f, solid(kSensorFace));
    // Sound waves going down to the surface.
    float alpha = 0.95f;
    for (const float r : {14.0f, 22.0f, 30.0f}) {
        c.arc(64, 152, r, 35, 145, 2.4f, solid(kWave), alpha);
        alpha -= 0.2f;
    }
    c.rect(14, 184, 114, 186, solid(kWave), 0.35f);

    // "INFO" in red across the nut and thread, outlined in white so that it reads on metal.
    const char* info = "INFO";
    const float height = 28, ratio = 0.58f, gap = 6;
    const float left = (128 - Canvas::textWidth(info, height, ratio, gap)) / 2;
    c.text(info, left, 97, height, ratio, gap, 5, solid(kRed), 2.5f, solid(kWhite));
    return c.quantize();
}

IndexedPicture drawDeviceIcon() {
    Canvas c(16, 16);
    // Housing with its display, a short neck and the horn, then one sound wave.
    c.roundedRect(2, 0.5f, 14, 7.5f, 2.2f, linear({2, 0}, kHousingLight, {14, 0}, kHousingDark));
    c.rect(4.5f, 2, 11.5f, 5, solid(kDisplayLight));
    c.rect(6.5f, 7.5f, 9.5f, 8.5f, solid(kMetalDark));
    c.polygon({{5.5f, 8.5f}, {10.5f, 8.5f}, {12.5f, 10.5f}, {3.5f, 10.5f}},
              linear({3, 0}, kMetalLight, {13, 0}, kMetalDark));
    c.rect(3.5f, 10.5f, 12.5f, 11.5f, solid(kSensorFace));
    c.arc(8, 9, 5.5f, 50, 130, 1.3f, solid(kWave));
    return c.quantize();
}
