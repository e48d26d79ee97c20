// SPDX-License-Identifier: MIT
// Writes the game's pictures (boards, stones, mask, mark, About picture, icon, skin images) and
// the desktop icon at the icon theme's sizes as PNGs.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

// Logical geometry shared with the board view: a stone's disc is centred 13.5 pixels into its
// square, and the ruling passes through those centres.
constexpr int BoardWidth = 446;
constexpr int BoardHeight = 443;
constexpr double LineFirst = 20.0;
constexpr double Pitch = 29.0;
constexpr double DiscCentre = 13.5;
// The mask's disc; the stone pictures are pure white wherever the mask is white.
constexpr double MaskRadius = 13.25;

// Deterministic lattice noise: the same picture on every machine and every run.
std::uint32_t Hash(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Lattice(int x, int y, std::uint32_t salt) {
    return (Hash(x, y, salt) & 0xFFFF) / 65535.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, std::uint32_t salt) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0);
    const double fy = Smooth(y - y0);
    const double a = Lattice(x0, y0, salt);
    const double b = Lattice(x0 + 1, y0, salt);
    const double c = Lattice(x0, y0 + 1, salt);
    const double d = Lattice(x0 + 1, y0 + 1, salt);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Fractal(double x, double y, std::uint32_t salt, int octaves) {
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, salt + i * 101);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

// Noise that repeats every `period` lattice cells, each octave twice as fine, so a tile's edges
// meet.
double TileNoise(double x, double y, int period, std::uint32_t salt) {
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int octave = 0; octave < 3; ++octave) {
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = Smooth(x - x0);
        const double fy = Smooth(y - y0);
        auto at = [&](int i, int j) {
            return Lattice(((i % period) + period) % period, ((j % period) + period) % period,
                           salt + octave * 101);
        };
        const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        sum += amplitude * (top + (bottom - top) * fy);
        total += amplitude;
        x *= 2;
        y *= 2;
        period *= 2;
        amplitude *= 0.5;
    }
    return sum / total;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Fills every device pixel from a shader that takes logical coordinates.
void Shade(QImage& image, int scale, const std::function<QColor(double, double)>& shader) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = shader((x + 0.5) / scale, (y + 0.5) / scale).rgb();
    }
}

QColor WoodShader(double x, double y) {
    // Quarter-sawn grain running down the board: growth rings gently bent by low-frequency
    // noise, thin dark late-wood lines, fine fibres and a little figure on top.
    const double warp = Fractal(x * 0.005, y * 0.0022, 11, 3) * 9.0;
    const double ring = std::sin(x * 0.075 + warp + Fractal(x * 0.03, y * 0.004, 23, 2) * 1.5);
    const double lateWood = std::pow(0.5 + 0.5 * ring, 6.0);
    const double fibre = Fractal(x * 1.1, y * 0.025, 37, 3);
    const double figure = Fractal(x * 0.012, y * 0.006, 53, 3);
    const QColor light(236, 196, 132);
    const QColor dark(184, 124, 62);
    return Mix(light, dark, 0.18 + lateWood * 0.6 + (fibre - 0.5) * 0.35 + (figure - 0.5) * 0.35);
}

QColor BlueShader(double x, double y) {
    const double cx = x - BoardWidth / 2.0;
    const double cy = y - BoardHeight / 2.0;
    const double vignette = std::sqrt(cx * cx + cy * cy) / 320.0;
    const double grain = Fractal(x * 0.08, y * 0.08, 71, 4) - 0.5;
    const double cloud = Fractal(x * 0.012, y * 0.012, 83, 3) - 0.5;
    QColor centre(70, 124, 186);
    QColor edge(34, 70, 126);
    QColor c = Mix(centre, edge, vignette + cloud * 0.35);
    return Mix(c, grain > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0), std::abs(grain) * 0.10);
}

QColor GreenShader(double x, double y) {
    const double cx = x - BoardWidth / 2.0;
    const double cy = y - BoardHeight / 2.0;
    const double vignette = std::sqrt(cx * cx + cy * cy) / 330.0;
    // Felt: a fine, even nap with a faint weave.
    const double nap = Fractal(x * 0.45, y * 0.45, 97, 3) - 0.5;
    const double weave = Fractal(x * 0.03, y * 0.03, 113, 2) - 0.5;
    QColor centre(70, 142, 86);
    QColor edge(36, 92, 52);
    QColor c = Mix(centre, edge, vignette + weave * 0.3);
    return Mix(c, nap > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0), std::abs(nap) * 0.16);
}

struct BoardStyle {
    std::function<QColor(double, double)> shader;
    QColor line;
    QColor frame;
};

QImage Board(const BoardStyle& style, int scale) {
    QImage image(BoardWidth * scale, BoardHeight * scale, QImage::Format_RGB32);
    Shade(image, scale, style.shader);
    QPainter p(&image);
    p.scale(scale, scale);
    // A bevel around the edge, lit from the top left.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 4; ++i) {
        const int alpha = 70 - i * 16;
        p.fillRect(QRectF(i, i, BoardWidth - 2 * i, 1), QColor(255, 255, 255, alpha));
        p.fillRect(QRectF(i, i, 1, BoardHeight - 2 * i), QColor(255, 255, 255, alpha));
        p.fillRect(QRectF(i, BoardHeight - 1 - i, BoardWidth - 2 * i, 1),
                   QColor(0, 0, 0, alpha + 20));
        p.fillRect(QRectF(BoardWidth - 1 - i, i, 1, BoardHeight - 2 * i),
                   QColor(0, 0, 0, alpha + 20));
    }
    // Lines one pixel wide (two on the double-size picture), through the stones' centres.
    const double last = LineFirst + Pitch * 14;
    for (int k = 0; k < 15; ++k) {
        const double at = LineFirst + Pitch * k;
        p.fillRect(QRectF(at, LineFirst, 1, last - LineFirst + 1), style.line);
        p.fillRect(QRectF(LineFirst, at, last - LineFirst + 1, 1), style.line);
    }
    // A heavier frame just outside the ruling.
    const double out = LineFirst - 3;
    const double span = last - LineFirst + 7;
    p.fillRect(QRectF(out, out, span, 1.5), style.frame);
    p.fillRect(QRectF(out, out + span - 1.5, span, 1.5), style.frame);
    p.fillRect(QRectF(out, out, 1.5, span), style.frame);
    p.fillRect(QRectF(out + span - 1.5, out, 1.5, span), style.frame);
    // Star points on the centre and the four 3-3 points.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(style.line);
    const int stars[5][2] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};
    for (const auto& s : stars)
        p.drawEllipse(QPointF(LineFirst + Pitch * s[0] + 0.5, LineFirst + Pitch * s[1] + 0.5), 3.2,
                      3.2);
    return image;
}

bool InMask(double x, double y) {
    const double dx = x - DiscCentre;
    const double dy = y - DiscCentre;
    return dx * dx + dy * dy <= MaskRadius * MaskRadius;
}

// A glossy disc drawn on white, then made pure white wherever the mask is white, so that the
// board's AND leaves the board untouched outside the disc.
QImage Disc(int width, int height, int scale, const std::function<void(QPainter&)>& paint) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        paint(p);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!InMask((x + 0.5) / scale, (y + 0.5) / scale)) image.setPixel(x, y, 0xFFFFFFFF);
    return image;
}

const QPointF Centre(DiscCentre, DiscCentre);

void PaintBlack(QPainter& p) {
    QRadialGradient body(Centre, 14.0, QPointF(9.0, 8.5));
    body.setColorAt(0.0, QColor(118, 118, 124));
    body.setColorAt(0.35, QColor(46, 46, 50));
    body.setColorAt(1.0, QColor(4, 4, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(Centre, 14.0, 14.0);
    QRadialGradient shine(QPointF(9.5, 8.0), 5.5);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(9.5, 8.0), 5.5, 4.5);
}

void PaintWhite(QPainter& p) {
    QRadialGradient body(Centre, 14.0, QPointF(9.5, 9.0));
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.55, QColor(236, 236, 232));
    body.setColorAt(0.9, QColor(196, 196, 192));
    body.setColorAt(1.0, QColor(150, 150, 148));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(Centre, 14.0, 14.0);
    // A thin grey rim keeps the white stone apart from a light board.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 126), 0.9));
    p.drawEllipse(Centre, MaskRadius - 0.45, MaskRadius - 0.45);
}

void PaintMark(QPainter& p) {
    QRadialGradient body(Centre, 14.0, QPointF(9.5, 9.0));
    body.setColorAt(0.0, QColor(190, 255, 170));
    body.setColorAt(0.4, QColor(60, 200, 70));
    body.setColorAt(1.0, QColor(8, 96, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(Centre, 14.0, 14.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 255, 230, 200), 1.2));
    p.drawEllipse(Centre, 6.0, 6.0);
}

QImage Mask(int scale) {
    QImage image(27 * scale, 27 * scale, QImage::Format_Mono);
    image.setColor(0, QColor(Qt::white).rgb());
    image.setColor(1, QColor(Qt::black).rgb());
    // Clears the padding bits of each row too, so the file is the same on every run.
    image.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, InMask((x + 0.5) / scale, (y + 0.5) / scale) ? 1 : 0);
    return image;
}

// A stone drawn with its own shadow onto any painter, for the About picture and the icon.
void DrawLooseStone(QPainter& p, QPointF at, double radius, bool black) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(at + QPointF(radius * 0.12, radius * 0.16), radius, radius);
    p.translate(at - QPointF(radius, radius));
    p.scale(radius / DiscCentre, radius / DiscCentre);
    p.translate(0.0, 0.0);
    QPainterPath clip;
    clip.addEllipse(Centre, DiscCentre, DiscCentre);
    p.setClipPath(clip);
    if (black)
        PaintBlack(p);
    else
        PaintWhite(p);
    p.restore();
}

QImage About(int scale) {
    QImage image(120 * scale, 180 * scale, QImage::Format_RGB32);
    Shade(image, scale, [](double x, double y) { return WoodShader(x * 1.6 + 40, y * 1.6 + 90); });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    QColor line(60, 36, 14);
    for (int k = 0; k < 7; ++k) {
        const double at = 10.5 + 20 * k;
        p.fillRect(QRectF(at, 0, 1, 180), line);
        if (at < 180) p.fillRect(QRectF(0, at, 120, 1), line);
    }
    for (int k = 7; k < 9; ++k) p.fillRect(QRectF(0, 10.5 + 20 * k, 120, 1), line);
    // A winning diagonal of black, with white trying to stop it.
    const int blacks[5][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}};
    const int whites[4][2] = {{1, 2}, {2, 3}, {4, 5}, {3, 7}};
    for (const auto& w : whites)
        DrawLooseStone(p, QPointF(11 + 20 * w[0], 11 + 20 * w[1]), 9, false);
    for (const auto& b : blacks)
        DrawLooseStone(p, QPointF(11 + 20 * b[0], 11 + 20 * b[1]), 9, true);
    // Soft light from the top, darker toward the foot.
    QLinearGradient light(0, 0, 0, 180);
    light.setColorAt(0.0, QColor(255, 255, 255, 40));
    light.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, 120, 180), light);
    return image;
}

// The icon is drawn on a 32-pixel design grid and scaled to any size in pixels.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);
    QPainterPath board;
    board.addRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    QLinearGradient wood(0, 0, 32, 32);
    wood.setColorAt(0.0, QColor(232, 186, 112));
    wood.setColorAt(1.0, QColor(178, 118, 56));
    p.fillPath(board, wood);
    p.setPen(QPen(QColor(96, 58, 22), 1.0));
    p.drawPath(board);
    p.setClipPath(board);
    for (int k = 0; k < 4; ++k) {
        const double at = 6.5 + 6.5 * k;
        p.fillRect(QRectF(at - 0.4, 2, 0.8, 28), QColor(80, 48, 18));
        p.fillRect(QRectF(2, at - 0.4, 28, 0.8), QColor(80, 48, 18));
    }
    DrawLooseStone(p, QPointF(13, 13), 5.6, true);
    DrawLooseStone(p, QPointF(19.5, 19.5), 5.6, false);
    DrawLooseStone(p, QPointF(19.5, 6.5), 5.6, true);
    return image;
}

// Skin images: the dialog ground and the indicators of check boxes and radio buttons.
QImage SkinGround(int scale) {
    QImage image(64 * scale, 64 * scale, QImage::Format_RGB32);
    Shade(image, scale, [](double x, double y) {
        const double n = TileNoise(x / 4.0, y / 4.0, 16, 131) - 0.5;
        return Mix(QColor(246, 236, 218), QColor(230, 216, 192), 0.5 + n * 0.8);
    });
    return image;
}

QImage Indicator(int scale, bool radio, bool checked) {
    QImage image(14 * scale, 14 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    QLinearGradient face(0, 0, 0, 14);
    face.setColorAt(0.0, QColor(255, 252, 244));
    face.setColorAt(1.0, QColor(228, 214, 190));
    p.setPen(QPen(QColor(122, 80, 40), 1.0));
    p.setBrush(face);
    if (radio)
        p.drawEllipse(QRectF(1, 1, 12, 12));
    else
        p.drawRoundedRect(QRectF(1, 1, 12, 12), 2.5, 2.5);
    if (checked) {
        if (radio) {
            QRadialGradient dot(QPointF(6, 6), 4);
            dot.setColorAt(0.0, QColor(110, 110, 116));
            dot.setColorAt(1.0, QColor(10, 10, 12));
            p.setPen(Qt::NoPen);
            p.setBrush(dot);
            p.drawEllipse(QPointF(7, 7), 3.4, 3.4);
        } else {
            p.setPen(QPen(QColor(40, 24, 10), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(3.6, 7.2), QPointF(6.0, 9.8), QPointF(10.6, 4.0)}));
        }
    }
    return image;
}

bool Save(const QImage& image, const QString& directory, const QString& name, int scale) {
    const QString file =
        directory + "/" + name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    if (!image.save(file, "PNG", 9)) {
        std::fprintf(stderr, "pelltar_pictures: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelltar_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const BoardStyle blue{BlueShader, QColor(214, 232, 250), QColor(232, 242, 255)};
    const BoardStyle wood{WoodShader, QColor(62, 36, 14), QColor(48, 26, 8)};
    const BoardStyle green{GreenShader, QColor(224, 240, 216), QColor(236, 248, 230)};
    bool ok = true;
    for (int scale : {1, 2}) {
        ok &= Save(Board(blue, scale), out, "board_blue", scale);
        ok &= Save(Board(wood, scale), out, "board_wood", scale);
        ok &= Save(Board(green, scale), out, "board_green", scale);
        ok &= Save(Disc(27, 28, scale, PaintBlack), out, "stone_black", scale);
        ok &= Save(Disc(27, 28, scale, PaintWhite), out, "stone_white", scale);
        ok &= Save(Mask(scale), out, "stone_mask", scale);
        ok &= Save(Disc(27, 27, scale, PaintMark), out, "win_mark", scale);
        ok &= Save(About(scale), out, "about", scale);
        ok &= Save(Icon(32 * scale), out, "icon", scale);
        ok &= Save(SkinGround(scale), out, "skin_ground", scale);
        ok &= Save(Indicator(scale, false, false), out, "skin_check_off", scale);
        ok &= Save(Indicator(scale, false, true), out, "skin_check_on", scale);
        ok &= Save(Indicator(scale, true, false), out, "skin_radio_off", scale);
        ok &= Save(Indicator(scale, true, true), out, "skin_radio_on", scale);
    }
    // The desktop icon for the hicolor theme, one file per size, installed under the program's id.
    QDir().mkpath(out + "/icons");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Save(Icon(size), out + "/icons", QStringLiteral("icon_%1").arg(size), 1);
    return ok ? 0 : 1;
}
