/*
 * Converts colours between all fourteen spaces by way of CIE XYZ relative to D65. toXyzD65 takes
 * any colour there, reading missing components as zero. fromXyzD65 leaves XYZ for the target space
 * and turns every NaN it produces, which is how a powerless hue shows up, into a component of 0
 * marked missing. convert uses that route, or a direct one between sRGB and hsl or hwb, then
 * copies alpha and its missing bit from the source; the source's missing components are not
 * carried. Lab, lch and ProPhoto work relative to D50, so their paths add Bradford adaptation, and
 * deltaEOK measures the distance between two colours after converting both to Oklab.
 */
#include "stylesheet-editor/css/colour/Conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ostinel::css::colour {

namespace {

using Matrix = std::array<Vec3, 3>;

// Each output is the dot product of one matrix row with the vector.
Vec3 multiply(const Matrix& m, const Vec3& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Linear-light rgb to XYZ and back, for each rgb space, as the colour standard gives
// them (rational forms where it gives those). ProPhoto's primaries are relative to D50.
constexpr Matrix kSrgbToXyz = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
// srgb and srgb-linear share both sRGB matrices (see toXyzMatrix and fromXyzMatrix); they differ
// only in the transfer function, which toLinear and fromLinear leave as identity for srgb-linear.
constexpr Matrix kXyzToSrgb = {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};

constexpr Matrix kP3ToXyz = {{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
                              {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
                              {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix kXyzToP3 = {{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
                              {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
                              {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};

constexpr Matrix kA98ToXyz = {{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
                               {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
                               {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
constexpr Matrix kXyzToA98 = {{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
                               {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                               {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};

constexpr Matrix kRec2020ToXyz = {
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
     {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
     {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix kXyzToRec2020 = {
    {{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
     {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
     {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};

// This pair maps to and from XYZ D50, so ProPhoto has cases of its own in toXyzD65 and fromXyzD65
// that wrap it in adaptation, rather than going through toXyzMatrix.
constexpr Matrix kProphotoToXyzD50 = {
    {{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
     {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
     {0.0, 0.0, 0.82510460251046020}}};
constexpr Matrix kXyzD50ToProphoto = {
    {{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
     {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
     {0.0, 0.0, 1.21196754563894520}}};

// Bradford chromatic adaptation between the D65 and D50 white points.
constexpr Matrix kD65ToD50 = {{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                               {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                               {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix kD50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                               {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                               {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};

// The D50 white in XYZ from its chromaticity x 0.3457, y 0.3585, computed as X = x/y, Y = 1, Z =
// (1 − x − y)/y. Lab is therefore relative to a white whose Y is 1, matching the xyz range in
// Colour.h.
constexpr Vec3 kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// OKLab: XYZ (D65) to cone responses, their cube roots to Lab, and back.
constexpr Matrix kXyzToLms = {{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                               {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                               {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix kLmsToOklab = {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                                 {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                                 {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix kOklabToLms = {{{1.0, 0.3963377773761749, 0.2158037573099136},
                                 {1.0, -0.1055613458156586, -0.0638541728258133},
                                 {1.0, -0.0894841775298119, -1.2914855480194092}}};
constexpr Matrix kLmsToXyz = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                               {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                               {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};

// CIE Lab's constants.
constexpr double kKappa = 24389.0 / 27.0;
// Kappa times epsilon is exactly 8 (24389/27 × 216/24389 = 216/27); this is the lightness below
// which labToXyzD50 takes Y from the straight segment.
constexpr double kEpsilon = 216.0 / 24389.0;

// Below these chromas a hue says nothing, and converting marks it missing.
constexpr double kLchAchromatic = 0.0015;
// The thresholds differ in size because lab's components are on a scale about a hundred times
// oklab's (L 0..100 against 0..1).
constexpr double kOklchAchromatic = 0.000004;

double signedPow(double v, double exponent)
{
    // A negative base raised to a fractional exponent gives NaN, so the magnitude is raised and
    // the sign put back; negative out-of-gamut channels stay negative and finite.
    return std::copysign(std::pow(std::fabs(v), exponent), v);
}

Vec3 xyzD50ToLab(const Vec3& xyz)
{
    Vec3 f{};
    for (int i = 0; i < 3; ++i) {
        const double v = xyz[i] / kD50White[i];
        // Below epsilon a straight line replaces the cube root; at 0 it gives f = 16/116, so L
        // comes out as exactly 0.
        f[i] = v > kEpsilon ? std::cbrt(v) : (kKappa * v + 16.0) / 116.0;
    }
    // L depends only on Y, a compares X with Y and b compares Y with Z, so a grey whose X, Y and Z
    // have the white's proportions gives a = b = 0.
    return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

Vec3 labToXyzD50(const Vec3& lab)
{
    const double f1 = (lab[0] + 16.0) / 116.0;
    const double f0 = lab[1] / 500.0 + f1;
    const double f2 = f1 - lab[2] / 200.0;
    const double x = f0 * f0 * f0 > kEpsilon ? f0 * f0 * f0 : (116.0 * f0 - 16.0) / kKappa;
    // Y is chosen by L rather than by f cubed: above 8 the cube is used, otherwise L / kappa, so
    // an L of 4 gives a Y of about 0.0044.
    const double y = lab[0] > kKappa * kEpsilon ? f1 * f1 * f1 : lab[0] / kKappa;
    const double z = f2 * f2 * f2 > kEpsilon ? f2 * f2 * f2 : (116.0 * f2 - 16.0) / kKappa;
    return {x * kD50White[0], y * kD50White[1], z * kD50White[2]};
}

Vec3 xyzToOklab(const Vec3& xyz)
{
    Vec3 lms = multiply(kXyzToLms, xyz);
    for (double& v : lms) {
        // std::cbrt accepts negatives, so out-of-gamut cone responses keep their sign instead of
        // becoming NaN.
        v = std::cbrt(v);
    }
    return multiply(kLmsToOklab, lms);
}

Vec3 oklabToXyz(const Vec3& lab)
{
    Vec3 lms = multiply(kOklabToLms, lab);
    for (double& v : lms) {
        v = v * v * v;
    }
    return multiply(kLmsToXyz, lms);
}

// Rectangular (L, a, b) to polar (L, C, H); the hue is NaN when it is powerless.
Vec3 toPolar(const Vec3& lab, double achromatic)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    // atan2 gives −180..180 degrees, which is shifted into 0..360.
    double hue = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    if (hue < 0) {
        hue += 360.0;
    }
    // A grey converted to lch has a and b near zero and a chroma at or below the threshold, so its
    // hue becomes NaN, which fromXyzD65 stores as missing.
    if (chroma <= achromatic) {
        hue = std::numeric_limits<double>::quiet_NaN();
    }
    return {lab[0], chroma, hue};
}

Vec3 fromPolar(const Vec3& lch)
{
    const double h = lch[2] * std::numbers::pi / 180.0;
    // A missing hue arrives here as 0 because values reads it as zero; this matters little, since
    // such hues come with near-zero chroma.
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}

double normalHue(double h)
{
    h = std::fmod(h, 360.0);
    return h < 0 ? h + 360.0 : h;
}

// HSL with S and L from 0 to 1 to sRGB.
Vec3 hslToSrgb(double h, double s, double l)
{
    h = normalHue(h);
    auto f = [&](double n) {
        // Because h was normalised, n + h/30 is never negative and k lies in 0..12. With h 120, s
        // 1 and l 0.5, k is 4, 0 and 8 for n 0, 8 and 4, which gives red 0, green 1 and blue 0.
        const double k = std::fmod(n + h / 30.0, 12.0);
        const double a = s * std::min(l, 1.0 - l);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// sRGB to HSL (S and L 0 to 100); the hue is NaN for greys. A negative saturation (an
// out-of-gamut colour) turns into the opposite hue.
Vec3 srgbToHsl(const Vec3& rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    double hue = std::numeric_limits<double>::quiet_NaN();
    double sat = 0;
    const double light = (min + max) / 2.0;
    const double d = max - min;
    if (d != 0) {
        // At light 0 or 1 saturation is set to 0, which avoids dividing by zero. Otherwise max −
        // light is half the range and never negative, so saturation turns negative only when light
        // lies outside 0..1.
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1.0 - light);
        if (max == rgb[0]) {
            // The largest channel picks the sector. Adding 6 when green is below blue keeps
            // red-sector hues non-negative, so (1, 0, 0.5) gives −0.5 + 6 = 5.5, which becomes 330
            // degrees.
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
        } else if (max == rgb[1]) {
            hue = (rgb[2] - rgb[0]) / d + 2;
        } else {
            hue = (rgb[0] - rgb[1]) / d + 4;
        }
        hue *= 60;
    }
    if (sat < 0) {
        // A negative saturation is shown as a positive one at the opposite hue. The check below
        // brings any result of 360 or more back into range.
        hue += 180;
        sat = std::fabs(sat);
    }
    if (hue >= 360) {
        hue -= 360;
    }
    return {hue, sat * 100.0, light * 100.0};
}

Vec3 hwbToSrgb(double h, double w, double b)
{
    if (w + b >= 1) {
        // When whiteness and blackness together reach 1 the result is a grey of w / (w + b), so
        // 0.6 and 0.6 give 0.5.
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    Vec3 rgb = hslToSrgb(h, 1.0, 0.5);
    for (double& v : rgb) {
        // The pure hue, taken from hsl at full saturation and half lightness, is squeezed into the
        // range w..1 − b.
        v = v * (1.0 - w - b) + w;
    }
    return rgb;
}

Vec3 srgbToHwb(const Vec3& rgb)
{
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1.0 - std::max({rgb[0], rgb[1], rgb[2]});
    double hue = srgbToHsl(rgb)[0];
    // The small tolerance treats a white + black that falls short of 1 only by rounding as a grey,
    // so its hue becomes NaN and later missing.
    if (white + black >= 1.0 - 1e-12) {
        hue = std::numeric_limits<double>::quiet_NaN();
    }
    return {hue, white * 100.0, black * 100.0};
}

// Only spaces reached by a transfer function followed by one matrix appear here. ProPhoto, xyz,
// the lab family and the cylinders get null, so they must have cases of their own before any
// dereference.
const Matrix* toXyzMatrix(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Srgb:
    case ColourSpace::SrgbLinear:
        return &kSrgbToXyz;
    case ColourSpace::DisplayP3:
        return &kP3ToXyz;
    case ColourSpace::A98Rgb:
        return &kA98ToXyz;
    case ColourSpace::Rec2020:
        return &kRec2020ToXyz;
    default:
        return nullptr;
    }
}

const Matrix* fromXyzMatrix(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Srgb:
    case ColourSpace::SrgbLinear:
        return &kXyzToSrgb;
    case ColourSpace::DisplayP3:
        return &kXyzToP3;
    case ColourSpace::A98Rgb:
        return &kXyzToA98;
    case ColourSpace::Rec2020:
        return &kXyzToRec2020;
    default:
        return nullptr;
    }
}

// Missing components read as zero, which is how every conversion here treats `none`.
Vec3 values(const Colour& colour)
{
    return {colour.value(0), colour.value(1), colour.value(2)};
}

} // namespace

double toLinear(ColourSpace rgbSpace, double v)
{
    const double a = std::fabs(v);
    switch (rgbSpace) {
    case ColourSpace::Srgb:
    case ColourSpace::DisplayP3:
        // sRGB and Display P3 share this curve. Magnitudes up to 0.04045 take the straight
        // segment; above that the sign is applied after raising a positive base, so 0.5 becomes
        // about 0.214.
        return a <= 0.04045 ? v / 12.92 : signedPow((a + 0.055) / 1.055, 2.4) * (v < 0 ? -1 : 1);
    case ColourSpace::A98Rgb:
        return signedPow(v, 563.0 / 256.0);
    case ColourSpace::ProphotoRgb:
        // The encoded threshold 16/512 = 1/32, divided by 16, is 1/512, the linear threshold that
        // fromLinear tests, so the two pieces meet.
        return a <= 16.0 / 512.0 ? v / 16.0 : signedPow(v, 1.8);
    case ColourSpace::Rec2020: {
        constexpr double alpha = 1.09929682680944;
        constexpr double beta = 0.018053968510807;
        // The encoded threshold beta × 4.5 is the straight segment's image of beta, the linear
        // threshold that fromLinear tests.
        return a < beta * 4.5 ? v / 4.5
                              : signedPow((a + alpha - 1.0) / alpha, 1.0 / 0.45) * (v < 0 ? -1 : 1);
    }
    default:
        // srgb-linear, the xyz spaces and everything else pass through unchanged.
        return v;
    }
}

double fromLinear(ColourSpace rgbSpace, double v)
{
    const double a = std::fabs(v);
    switch (rgbSpace) {
    case ColourSpace::Srgb:
    case ColourSpace::DisplayP3:
        // Inverse of the sRGB piece above: the magnitude is raised and its sign copied back, with
        // the straight segment up to 0.0031308.
        return a > 0.0031308 ? std::copysign(1.055 * std::pow(a, 1.0 / 2.4) - 0.055, v) : 12.92 * v;
    case ColourSpace::A98Rgb:
        return signedPow(v, 256.0 / 563.0);
    case ColourSpace::ProphotoRgb:
        // The threshold 1/512 here matches the encoded 1/32 that toLinear tests.
        return a >= 1.0 / 512.0 ? signedPow(v, 1.0 / 1.8) : 16.0 * v;
    case ColourSpace::Rec2020: {
        constexpr double alpha = 1.09929682680944;
        constexpr double beta = 0.018053968510807;
        // Below beta the straight segment multiplies by 4.5, the inverse of toLinear's division.
        return a > beta ? std::copysign(alpha * std::pow(a, 0.45) - (alpha - 1.0), v) : 4.5 * v;
    }
    default:
        return v;
    }
}

Vec3 toXyzD65(const Colour& colour)
{
    const Vec3 v = values(colour);
    switch (colour.space) {
    case ColourSpace::XyzD65:
        return v;
    case ColourSpace::XyzD50:
        return multiply(kD50ToD65, v);
    case ColourSpace::Lab:
        return multiply(kD50ToD65, labToXyzD50(v));
    case ColourSpace::Lch:
        return multiply(kD50ToD65, labToXyzD50(fromPolar(v)));
    case ColourSpace::Oklab:
        return oklabToXyz(v);
    case ColourSpace::Oklch:
        return oklabToXyz(fromPolar(v));
    case ColourSpace::Hsl: {
        // A default Colour has space Srgb, so the recursion takes the default branch with sRGB's
        // transfer and matrix. S and L are first scaled from 0..100 to 0..1.
        Colour rgb;
        rgb.c = hslToSrgb(v[0], v[1] / 100.0, v[2] / 100.0);
        return toXyzD65(rgb);
    }
    case ColourSpace::Hwb: {
        Colour rgb;
        rgb.c = hwbToSrgb(v[0], v[1] / 100.0, v[2] / 100.0);
        return toXyzD65(rgb);
    }
    case ColourSpace::ProphotoRgb: {
        Vec3 linear{};
        for (int i = 0; i < 3; ++i) {
            linear[i] = toLinear(colour.space, v[i]);
        }
        // ProPhoto's matrix lands in XYZ D50, so D50 to D65 adaptation follows.
        return multiply(kD50ToD65, multiply(kProphotoToXyzD50, linear));
    }
    default: {
        Vec3 linear{};
        for (int i = 0; i < 3; ++i) {
            linear[i] = toLinear(colour.space, v[i]);
        }
        // Only srgb, srgb-linear, display-p3, a98-rgb and rec2020 may reach this branch, since
        // toXyzMatrix returns null for every other space; a space added to the enum needs its own
        // case first.
        return multiply(*toXyzMatrix(colour.space), linear);
    }
    }
}

Colour fromXyzD65(const Vec3& xyz, ColourSpace to, double alpha)
{
    Colour out;
    out.space = to;
    out.alpha = alpha;
    Vec3 v{};
    switch (to) {
    case ColourSpace::XyzD65:
        v = xyz;
        break;
    case ColourSpace::XyzD50:
        v = multiply(kD65ToD50, xyz);
        break;
    case ColourSpace::Lab:
        v = xyzD50ToLab(multiply(kD65ToD50, xyz));
        break;
    case ColourSpace::Lch:
        v = toPolar(xyzD50ToLab(multiply(kD65ToD50, xyz)), kLchAchromatic);
        break;
    case ColourSpace::Oklab:
        v = xyzToOklab(xyz);
        break;
    case ColourSpace::Oklch:
        v = toPolar(xyzToOklab(xyz), kOklchAchromatic);
        break;
    case ColourSpace::Hsl:
        // Hsl and hwb make a full trip to sRGB first; only the components of that result are kept.
        v = srgbToHsl(fromXyzD65(xyz, ColourSpace::Srgb).c);
        break;
    case ColourSpace::Hwb:
        v = srgbToHwb(fromXyzD65(xyz, ColourSpace::Srgb).c);
        break;
    case ColourSpace::ProphotoRgb: {
        const Vec3 linear = multiply(kXyzD50ToProphoto, multiply(kD65ToD50, xyz));
        for (int i = 0; i < 3; ++i) {
            v[i] = fromLinear(to, linear[i]);
        }
        break;
    }
    default: {
        const Vec3 linear = multiply(*fromXyzMatrix(to), xyz);
        for (int i = 0; i < 3; ++i) {
            v[i] = fromLinear(to, linear[i]);
        }
        break;
    }
    }
    // A powerless hue arrives as NaN. Every NaN is stored as 0 and marked missing, so later
    // arithmetic never reads a NaN component.
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(v[i])) {
            v[i] = 0;
            out.setMissing(i);
        }
    }
    out.c = v;
    return out;
}

Colour convert(const Colour& colour, ColourSpace to)
{
    if (colour.space == to) {
        // In the same space the colour comes back untouched, including its component missing bits,
        // unlike on every other path.
        return colour;
    }
    Colour out;
    // The two sRGB-based cylinders convert through sRGB directly, which keeps the hue.
    if ((colour.space == ColourSpace::Hsl || colour.space == ColourSpace::Hwb) &&
        to == ColourSpace::Srgb) {
        // Direct conversion from hsl or hwb to sRGB skips XYZ; a missing hue counts as 0 through
        // values.
        const Vec3 v = values(colour);
        out.c = colour.space == ColourSpace::Hsl ? hslToSrgb(v[0], v[1] / 100.0, v[2] / 100.0)
                                                 : hwbToSrgb(v[0], v[1] / 100.0, v[2] / 100.0);
    } else if (colour.space == ColourSpace::Srgb &&
               (to == ColourSpace::Hsl || to == ColourSpace::Hwb)) {
        out.c = to == ColourSpace::Hsl ? srgbToHsl(values(colour)) : srgbToHwb(values(colour));
        // A grey gives a NaN hue here, stored as 0 and marked missing, just as fromXyzD65 does on
        // its route.
        for (int i = 0; i < 3; ++i) {
            if (std::isnan(out.c[i])) {
                out.c[i] = 0;
                out.setMissing(i);
            }
        }
    } else {
        out = fromXyzD65(toXyzD65(colour), to);
    }
    // The space is set again because the direct branches fill only the components. Alpha and its
    // missing bit come from the source, but the component missing bits are only those this
    // conversion produced.
    out.space = to;
    out.alpha = colour.alpha;
    out.missing = static_cast<std::uint8_t>(out.missing | (colour.missing & Colour::kAlphaMissing));
    return out;
}

double deltaEOK(const Colour& a, const Colour& b)
{
    const Colour x = convert(a, ColourSpace::Oklab);
    const Colour y = convert(b, ColourSpace::Oklab);
    // Euclidean distance in Oklab; a missing component counts as zero in either colour, and alpha
    // plays no part.
    return std::sqrt(std::pow(x.value(0) - y.value(0), 2) + std::pow(x.value(1) - y.value(1), 2) +
                     std::pow(x.value(2) - y.value(2), 2));
}

} // namespace ostinel::css::colour
