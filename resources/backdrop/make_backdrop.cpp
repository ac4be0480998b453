// Draws BGDash.png, the artwork behind the main window's controls: the dark
// instrument panel of a talking computer. Every control of the 1480 x 410
// window gets a recess, bezel or plate a little larger than itself, so that it
// looks seated in the panel; the controls bring the colour, the panel stays
// graphite and steel.
//
// Usage: make_backdrop <output.png>
//
// The picture is the same on every run: the brushed texture comes from a
// fixed-seed generator of our own.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kWidth = 1480;
constexpr int kHeight = 410;

// How a control is seated in the panel.
enum class Seat {
    Frame,    // raised steel frame around a large black panel
    Console,  // deep recess holding several small displays
    Channel,  // narrow slot inside a console
    Screen,   // display window: black recess edged with a thin steel line
    Keypad,   // steel-edged recess holding a group of keys
    Key,      // seat of one rounded key inside a keypad
    RoundKey, // steel ring around a circular key
    Box,      // shallow recess behind a read-out box
    Plate,    // dark plate behind a caption
    Groove,   // slot behind a slider's bar
};

struct Slot {
    const char* what;
    int x, y, w, h; // the control (or group of controls) in window pixels
    Seat seat;
};

// Where the controls sit. Rectangles are the controls' own; the seat decides
// how much larger the drawn recess or bezel is. Drawn in this order.
constexpr Slot kSlots[] = {
    // Voice box panel (x 0..296, the part left in compact mode).
    {"voice box lights, left", 2, 10, 80, 377, Seat::Frame},
    {"voice box lights, right", 214, 10, 80, 377, Seat::Frame},
    {"compact ticker and voice columns", 89, 2, 117, 219, Seat::Console},
    {"compact ticker", 89, 2, 117, 17, Seat::Channel},
    {"voice column, left", 108, 21, 15, 200, Seat::Channel},
    {"voice column, centre", 141, 21, 15, 200, Seat::Channel},
    {"voice column, right", 175, 21, 15, 200, Seat::Channel},
    {"play-mode lamps", 89, 233, 117, 128, Seat::Console},
    {"compact-mode key", 128, 368, 40, 40, Seat::RoundKey},

    // Instrument cluster (x 300..787).
    {"rpm read-out and KRPM caption", 561, 123, 200, 46, Seat::Console},
    {"rpm read-out box", 561, 123, 96, 44, Seat::Box},
    {"KRPM box", 665, 123, 96, 44, Seat::Box},
    {"left equalizer", 332, 180, 220, 110, Seat::Screen},
    {"right equalizer", 567, 179, 220, 110, Seat::Screen},
    {"LEFT CHANNEL caption", 453, 295, 100, 20, Seat::Plate},
    {"RIGHT CHANNEL caption", 685, 295, 100, 20, Seat::Plate},
    {"ticker", 439, 326, 277, 21, Seat::Box},
    {"odometer", 439, 371, 279, 28, Seat::Box},
    {"keypad: SYS, PREF, LOAD, MAKE", 325, 314, 96, 75, Seat::Keypad},
    {"keypad: LIST ALL", 743, 353, 44, 36, Seat::Keypad},
    {"SYS key", 325, 314, 44, 36, Seat::Key},
    {"PREF key", 377, 314, 44, 36, Seat::Key},
    {"LOAD key", 325, 353, 44, 36, Seat::Key},
    {"STEREO lamp", 300, 294, 64, 20, Seat::Plate},
    {"MAKE key", 377, 353, 44, 36, Seat::Key},
    {"LIST ALL key", 743, 353, 44, 36, Seat::Key},

    // Media list and transport keys (x 794..1126).
    {"media list", 794, 43, 332, 246, Seat::Screen},
    {"keypad: OPEN, PLAY, PREV, NEXT", 797, 314, 92, 75, Seat::Keypad},
    {"keypad: STOP, NORM, SELECT, RND", 914, 314, 92, 75, Seat::Keypad},
    {"keypad: DELETE SELECT, DELETE, PREV VISUAL, NEXT VISUAL", 1030, 314, 92, 75,
     Seat::Keypad},
    {"OPEN key", 797, 314, 44, 36, Seat::Key},
    {"PLAY key", 845, 314, 44, 36, Seat::Key},
    {"STOP key", 914, 314, 44, 36, Seat::Key},
    {"NORM key", 962, 314, 44, 36, Seat::Key},
    {"DELETE SELECT key", 1030, 314, 44, 36, Seat::Key},
    {"DELETE key", 1078, 314, 44, 36, Seat::Key},
    {"PREV key", 797, 353, 44, 36, Seat::Key},
    {"NEXT key", 845, 353, 44, 36, Seat::Key},
    {"SELECT key", 914, 353, 44, 36, Seat::Key},
    {"RND key", 962, 353, 44, 36, Seat::Key},
    {"PREV VISUAL key", 1030, 353, 44, 36, Seat::Key},
    {"NEXT VISUAL key", 1078, 353, 44, 36, Seat::Key},
    {"file count", 1032, 290, 91, 20, Seat::Plate},

    // Visualizer deck and sound controls (x 1134..1469).
    {"visualizer and movie players", 1134, 43, 335, 247, Seat::Screen},
    {"BASS caption and read-out", 1142, 295, 128, 20, Seat::Plate},
    {"bass read-out box", 1237, 296, 33, 18, Seat::Box},
    {"bass slider", 1135, 319, 143, 7, Seat::Groove},
    {"TREBLE caption and read-out", 1142, 350, 128, 20, Seat::Plate},
    {"treble read-out box", 1237, 350, 33, 18, Seat::Box},
    {"treble slider", 1135, 373, 143, 7, Seat::Groove},
    {"VOLUME caption and read-out", 1310, 350, 112, 21, Seat::Plate},
    {"volume read-out box", 1389, 350, 33, 18, Seat::Box},
    {"volume slider", 1303, 375, 127, 7, Seat::Groove},
    {"keypad: visualizer on/off", 1330, 296, 44, 36, Seat::Keypad},
    {"visualizer on/off key", 1330, 296, 44, 36, Seat::Key},
    {"play-time read-out", 1412, 297, 56, 22, Seat::Box},
};

// Top-left corners of the 33 lamps of the LED arc (15 x 15 each), left to right.
constexpr int kLedSize = 15;
constexpr int kLeds[][2] = {
    {314, 150}, {325, 140}, {337, 131}, {349, 122}, {361, 113}, {373, 105}, {386, 97},
    {399, 89},  {412, 81},  {425, 74},  {438, 67},  {452, 61},  {465, 55},  {479, 50},
    {493, 45},  {507, 42},  {522, 39},  {537, 37},  {552, 35},  {567, 34},  {582, 34},
    {597, 35},  {612, 36},  {627, 39},  {642, 43},  {656, 47},  {670, 51},  {684, 55},
    {698, 60},  {712, 65},  {726, 70},  {740, 76},  {754, 82},
};

// Indexes of the lamps that end a colour band get a longer scale tick.
constexpr bool isBandEnd(int i)
{
    return i == 0 || i == 10 || i == 11 || i == 21 || i == 22 || i == 32;
}

// The panel is built of three plates, joined by seams.
struct PanelPlate {
    int left, right; // inclusive pixel columns
};
constexpr PanelPlate kPanelPlates[] = {
    {0, 296},     // voice box: all that shows in compact mode
    {298, 1129},  // instrument cluster and media list
    {1131, 1479}, // visualizer deck
};

// Screw heads along the plates' edges.
constexpr int kScrews[][2] = {
    {42, 400}, {254, 400}, {309, 9}, {309, 401}, {780, 9}, {1118, 9},
    {1118, 401}, {1140, 9}, {1470, 9}, {1470, 401},
};

// Lettering engraved into the plates, each optionally followed by a thin
// engraved rule that runs on to ruleEnd (0: no rule).
struct Engraving {
    const char* text;
    int x, baseline, size;
    qreal spacing;
    int ruleEnd;
};
constexpr Engraving kEngravings[] = {
    {"V.O.R.N", 318, 38, 22, 3.0, 0},
    {"MEDIA LIBRARY", 800, 34, 10, 2.0, 1122},
    {"VISUAL DISPLAY", 1140, 34, 10, 2.0, 1466},
};

// Palette: graphite plates, steel rims, black recesses.
const QColor kPlateTop(0x25, 0x27, 0x2b);
const QColor kPlateBottom(0x16, 0x17, 0x1a);
const QColor kGap(0x05, 0x05, 0x06);
const QColor kRecess(0x07, 0x07, 0x08);
const QColor kShadowEdge(0x02, 0x02, 0x03);
const QColor kLitEdge(0x4a, 0x4e, 0x55);
const QColor kSteelLight(0x6c, 0x71, 0x79);
const QColor kSteelDark(0x23, 0x25, 0x29);

// A small linear congruential generator with a fixed seed, so that the
// texture is identical on every run and every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int inRange(int low, int high) // both ends included
    {
        return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::uint32_t state_;
};

QRectF rectOf(const Slot& s)
{
    return QRectF(s.x, s.y, s.w, s.h);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A vertical gradient pen running from one colour along the top of an outline
// to another along its bottom: the light falls on the panel from above.
QPen edgePen(const QRectF& r, QColor top, QColor bottom, qreal width = 1.0)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    return QPen(QBrush(g), width);
}

// A hole in the panel: black floor, soft shadow under its upper edge, dark
// upper rim and a lit lower rim.
void drawRecess(QPainter& p, const QRectF& r, qreal radius, QColor floor = kRecess)
{
    const QPainterPath hole = rounded(r, radius);
    p.fillPath(hole, floor);

    p.save();
    p.setClipPath(hole);
    QLinearGradient shade(r.topLeft(), r.topLeft() + QPointF(0, 7));
    shade.setColorAt(0.0, withAlpha(Qt::black, 170));
    shade.setColorAt(1.0, withAlpha(Qt::black, 0));
    p.fillRect(r, shade);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(edgePen(r, kShadowEdge, kLitEdge));
    p.drawPath(rounded(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
}

// A raised steel ring of the given width around an inner rectangle.
void drawBezel(QPainter& p, const QRectF& inner, qreal ring, qreal radius)
{
    const QRectF outer = inner.adjusted(-ring, -ring, ring, ring);
    QLinearGradient steel(outer.topLeft(), outer.bottomLeft());
    steel.setColorAt(0.0, kSteelLight);
    steel.setColorAt(0.45, QColor(0x3a, 0x3d, 0x43));
    steel.setColorAt(1.0, kSteelDark);
    p.fillPath(rounded(outer, radius + ring), steel);

    // A dark line where the ring meets the plate.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::black, 200), 1.0));
    p.drawPath(rounded(outer.adjusted(-0.5, -0.5, 0.5, 0.5), radius + ring + 0.5));
    // A faint highlight along its upper edge.
    p.setPen(edgePen(outer, withAlpha(QColor(0xc8, 0xcc, 0xd2), 110), withAlpha(Qt::white, 0)));
    p.drawPath(rounded(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius + ring - 0.5));
}

// A thin steel line around a display window.
void drawSteelLine(QPainter& p, const QRectF& r, qreal radius)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(edgePen(r, QColor(0x8a, 0x8f, 0x98), QColor(0x3c, 0x3f, 0x45)));
    p.drawPath(rounded(r, radius));
}

void drawPlates(QPainter& p)
{
    p.fillRect(0, 0, kWidth, kHeight, kGap);
    for (const PanelPlate& plate : kPanelPlates) {
        const QRectF r(plate.left, 0, plate.right - plate.left + 1, kHeight);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, kPlateTop);
        g.setColorAt(1.0, kPlateBottom);
        p.fillRect(r, g);
        // Bevels: light on the left, dark on the right edge of each plate.
        p.fillRect(QRectF(r.left(), 0, 1, kHeight), withAlpha(QColor(0x5a, 0x5e, 0x66), 120));
        p.fillRect(QRectF(r.right(), 0, 1, kHeight), withAlpha(Qt::black, 160));
    }
}

// Fine horizontal streaks of varied length and brightness: brushed metal.
void drawBrushing(QPainter& p)
{
    Noise noise(0x564f524eu);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 9000; ++i) {
        const int y = noise.inRange(0, kHeight - 1);
        const int x = noise.inRange(-200, kWidth);
        const int length = noise.inRange(30, 420);
        const bool light = noise.inRange(0, 1) == 1;
        const int alpha = noise.inRange(2, light ? 7 : 11);
        p.setPen(QPen(withAlpha(light ? Qt::white : Qt::black, alpha), 1.0));
        p.drawLine(x, y, x + length, y);
    }
    p.restore();
    // Re-cut the seams the streaks ran across.
    for (std::size_t i = 0; i + 1 < std::size(kPanelPlates); ++i) {
        const int left = kPanelPlates[i].right + 1;
        const int width = kPanelPlates[i + 1].left - left;
        p.fillRect(left, 0, width, kHeight, kGap);
    }
}

// A thin rule cut into the plate, lit on its lower side.
void drawRule(QPainter& p, qreal x1, qreal x2, int y)
{
    p.setPen(QPen(withAlpha(Qt::black, 220), 1.0));
    p.drawLine(QPointF(x1, y + 0.5), QPointF(x2, y + 0.5));
    p.setPen(QPen(withAlpha(QColor(0x80, 0x85, 0x8e), 110), 1.0));
    p.drawLine(QPointF(x1, y + 1.5), QPointF(x2, y + 1.5));
}

// The LED arc sits in a curved channel milled through the panel, each lamp in
// a round cup of its own.
void drawLedChannel(QPainter& p)
{
    QPainterPath spine;
    const qreal half = kLedSize / 2.0;
    spine.moveTo(kLeds[0][0] + half, kLeds[0][1] + half);
    for (std::size_t i = 1; i < std::size(kLeds); ++i)
        spine.lineTo(kLeds[i][0] + half, kLeds[i][1] + half);

    auto stroke = [&](QColor colour, qreal width, QPointF offset) {
        QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(spine.translated(offset));
    };
    stroke(withAlpha(QColor(0x80, 0x85, 0x8e), 70), 25, QPointF(0, 1.0)); // lit lower lip
    stroke(kShadowEdge, 25, QPointF(0, -0.5));                             // shaded upper lip
    stroke(QColor(0x0c, 0x0c, 0x0e), 23, QPointF());                       // channel floor

    for (const auto& led : kLeds) {
        const QPointF c(led[0] + half, led[1] + half);
        QRadialGradient cup(c, half + 3);
        cup.setColorAt(0.0, QColor(0x02, 0x02, 0x02));
        cup.setColorAt(0.75, QColor(0x05, 0x05, 0x06));
        cup.setColorAt(1.0, QColor(0x1c, 0x1d, 0x20));
        p.setPen(Qt::NoPen);
        p.setBrush(cup);
        p.drawEllipse(c, half + 3, half + 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(edgePen(QRectF(c.x() - half - 3, c.y() - half - 3, kLedSize + 6, kLedSize + 6),
                         withAlpha(Qt::black, 220), withAlpha(kLitEdge, 200)));
        p.drawEllipse(c, half + 2.5, half + 2.5);
    }
}

// Scale ticks on the inner side of the arc, one under each lamp.
void drawLedScale(QPainter& p)
{
    const int count = static_cast<int>(std::size(kLeds));
    const qreal half = kLedSize / 2.0;
    auto centre = [&](int i) { return QPointF(kLeds[i][0] + half, kLeds[i][1] + half); };
    for (int i = 0; i < count; ++i) {
        const QPointF along = centre(i < count - 1 ? i + 1 : i) - centre(i > 0 ? i - 1 : i);
        const qreal length = std::hypot(along.x(), along.y());
        QPointF normal(-along.y() / length, along.x() / length);
        if (normal.y() < 0)
            normal = -normal; // towards the inside of the arc, below it
        const QPointF from = centre(i) + normal * 15.0;
        const QPointF to = centre(i) + normal * (isBandEnd(i) ? 23.0 : 19.0);
        p.setPen(QPen(withAlpha(Qt::black, 200), 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
        p.setPen(QPen(withAlpha(QColor(0x8a, 0x8f, 0x98), 90), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from + QPointF(0.8, 0.8), to + QPointF(0.8, 0.8));
    }
}

// Lettering cut into the plate: dark strokes with a lit lower edge.
void drawEngravings(QPainter& p)
{
    for (const Engraving& e : kEngravings) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(e.size);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, e.spacing);
        QPainterPath path;
        path.addText(QPointF(e.x, e.baseline), font, QString::fromLatin1(e.text));
        p.setPen(Qt::NoPen);
        p.fillPath(path.translated(0, 1), withAlpha(QColor(0x9a, 0x9f, 0xa8), 80));
        p.fillPath(path, QColor(0x08, 0x08, 0x09));
        if (e.ruleEnd > 0) {
            const int middle = e.baseline - e.size * 2 / 5;
            drawRule(p, path.boundingRect().right() + 8, e.ruleEnd, middle);
        }
    }
}

void drawSlot(QPainter& p, const Slot& s)
{
    const QRectF r = rectOf(s);
    switch (s.seat) {
    case Seat::Frame:
        drawBezel(p, r, 2, 8);
        drawRecess(p, r, 8);
        break;
    case Seat::Console:
        drawRecess(p, r.adjusted(-4, -4, 4, 4), 7, QColor(0x0d, 0x0e, 0x10));
        break;
    case Seat::Channel:
        drawRecess(p, r.adjusted(-1, -1, 1, 1), 2, QColor(0x03, 0x03, 0x04));
        break;
    case Seat::Screen:
        drawRecess(p, r.adjusted(-2, -2, 2, 2), 3);
        drawSteelLine(p, r.adjusted(-2.5, -2.5, 2.5, 2.5), 3.5);
        break;
    case Seat::Keypad:
        drawRecess(p, r.adjusted(-3, -3, 3, 3), 10, QColor(0x0e, 0x0f, 0x11));
        drawSteelLine(p, r.adjusted(-3.5, -3.5, 3.5, 3.5), 10.5);
        break;
    case Seat::Key:
        drawRecess(p, r.adjusted(-1.5, -1.5, 1.5, 1.5), 9.5, QColor(0x03, 0x03, 0x04));
        break;
    case Seat::RoundKey: {
        const QPointF c = r.center();
        const qreal radius = r.width() / 2.0;
        QLinearGradient steel(c - QPointF(0, radius + 4), c + QPointF(0, radius + 4));
        steel.setColorAt(0.0, kSteelLight);
        steel.setColorAt(1.0, kSteelDark);
        p.setPen(QPen(withAlpha(Qt::black, 200), 1.0));
        p.setBrush(steel);
        p.drawEllipse(c, radius + 4, radius + 4);
        p.setPen(edgePen(r, kShadowEdge, kLitEdge));
        p.setBrush(kRecess);
        p.drawEllipse(c, radius + 1.5, radius + 1.5);
        break;
    }
    case Seat::Box:
        drawRecess(p, r.adjusted(-2, -2, 2, 2), 3);
        break;
    case Seat::Plate:
        drawRecess(p, r.adjusted(-2, -1, 2, 1), 3, QColor(0x0b, 0x0b, 0x0d));
        break;
    case Seat::Groove:
        drawRecess(p, r.adjusted(-3, -4, 3, 4), 5);
        break;
    }
}

void drawScrew(QPainter& p, QPointF c, qreal slotAngle)
{
    const qreal r = 3.5;
    p.setPen(QPen(withAlpha(Qt::black, 210), 1.0));
    QRadialGradient head(c - QPointF(1.2, 1.2), r * 1.6);
    head.setColorAt(0.0, QColor(0x9a, 0x9f, 0xa8));
    head.setColorAt(1.0, QColor(0x2c, 0x2e, 0x33));
    p.setBrush(head);
    p.drawEllipse(c, r, r);
    // The slot, turned differently on each head.
    const QPointF half(2.6 * std::cos(slotAngle), 2.6 * std::sin(slotAngle));
    p.setPen(QPen(withAlpha(Qt::black, 190), 1.2));
    p.drawLine(c - half, c + half);
}

QImage drawBackdrop()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    drawPlates(p);
    drawBrushing(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawEngravings(p);
    drawLedScale(p);
    drawLedChannel(p);
    for (const Slot& s : kSlots)
        drawSlot(p, s);
    for (std::size_t i = 0; i < std::size(kScrews); ++i)
        drawScrew(p, QPointF(kScrews[i][0] + 0.5, kScrews[i][1] + 0.5), 0.4 + 0.9 * i);
    p.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    const QImage image = drawBackdrop();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_backdrop: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
