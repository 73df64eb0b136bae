/*
 * Replaces every lock element in an SVG text by a group of filled paths. ExpandLocks finds the
 * elements outside comments, ReadElement parses one, and Expand turns its spine into samples along
 * a smooth curve. The lock's outline, its ribbons and its strands are all bands laid over those
 * same samples, which AddBand thins and writes as path data. The variation comes from one Dice per
 * lock, started from its seed, so the order of the draws is part of the result. Bad input throws
 * an error with file and line.
 */
#include "bake/Locks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Bake {

namespace {

/// Spine samples lie about this many SVG units apart; the outlines are thinned again to this tolerance.
constexpr double SampleSpacing = 4;
constexpr double Tolerance = 0.2;

struct Point {
    double X = 0;
    double Y = 0;
};

// A control point as the spine attribute gives it. The curve passes through it, and Width is the
// full breadth there, not half of it.
struct SpinePoint {
    double X = 0;
    double Y = 0;
    double Width = 0;
};

/// A point of the sampled spine: its place, the unit normal to its left, its width and the fraction of the
/// spine's length up to it.
struct Sample {
    Point At;
    Point Normal;
    double Width = 0;
    // Never falls from one sample to the next, which SampleAt's binary search relies on.
    double T = 0;
};

/// A band along the spine from `T0` to `T1`: its middle sits `Offset0` … `Offset1` half-widths off the spine and
/// it is `Width` of the lock's width at the most. Strands taper to nothing at both ends, by `Taper`'s power of a
/// sine; the lock itself (`Taper` 0) keeps the spine's widths.
struct Band {
    double T0 = 0;
    double T1 = 1;
    // Where the lock is 40 wide, an offset of 0.5 puts the band's middle 10 units off the spine,
    // and a Width of 0.2 makes it 8 units across at its fullest. A band stays inside the lock as
    // long as offset and Width together do not exceed 1 in size.
    double Offset0 = 0;
    double Offset1 = 0;
    double Width = 1;
    double Taper = 0;
};

/// splitmix64: small, and the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    // Each call takes one number from the sequence. Adding, dropping or reordering calls therefore
    // changes every later band of the lock, and with it the drawings that exist.
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    double Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The top 53 bits are what a double holds exactly, so the result runs from 0 up to, but
        // not including, 1.
        return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
    }

    std::uint64_t _state;
};

int LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes at those two points.
double CatmullRom(double p0, double p1, double p2, double p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// Works in three steps: it places the samples, adds up the length along them, then sets the
// normals and turns the lengths into fractions. It needs at least two points, which ReadSpine
// ensures.
std::vector<Sample> SampleSpine(const std::vector<SpinePoint>& spine) {
    const auto count = static_cast<std::ptrdiff_t>(spine.size());
    // The curve runs on past its ends in a straight line, so that it leaves its first and last points smoothly.
    const auto at = [&](std::ptrdiff_t i) -> SpinePoint {
        // For a spine that starts (0, 0), (10, 0), the point before the start is (-10, 0).
        if (i < 0) return {2 * spine[0].X - spine[1].X, 2 * spine[0].Y - spine[1].Y, spine[0].Width};
        if (i >= count) {
            const SpinePoint& last = spine[count - 1];
            const SpinePoint& before = spine[count - 2];
            return {2 * last.X - before.X, 2 * last.Y - before.Y, last.Width};
        }
        return spine[static_cast<std::size_t>(i)];
    };
    std::vector<Sample> samples;
    for (std::ptrdiff_t i = 0; i + 1 < count; ++i) {
        const SpinePoint p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // A stretch of 50 units gets ceil(12.5) = 13 steps; one of 6 units would get 2 and is
        // raised to 4, so that short bends stay round.
        const int steps =
            std::max(4, static_cast<int>(std::ceil(std::hypot(p2.X - p1.X, p2.Y - p1.Y) / SampleSpacing)));
        // Each stretch gives its start but not its end, which the next one supplies. Points are
        // thus not doubled at the joints, and the very last one is added after the loop.
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // Widths ease between points without overshooting, so a lock never pinches or swells past them.
            const double ease = t * t * (3 - 2 * t);
            samples.push_back({.At = {CatmullRom(p0.X, p1.X, p2.X, p3.X, t), CatmullRom(p0.Y, p1.Y, p2.Y, p3.Y, t)},
                               .Width = p1.Width + (p2.Width - p1.Width) * ease});
        }
    }
    samples.push_back({.At = {spine.back().X, spine.back().Y}, .Width = spine.back().Width});

    double length = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        length += std::hypot(samples[i].At.X - samples[i - 1].At.X, samples[i].At.Y - samples[i - 1].At.Y);
        // For now this is the length so far in SVG units; the loop below divides it by the whole.
        samples[i].T = length;
    }
    Point normal{0, -1};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The direction is taken from the neighbours on both sides, or from the one there is at
        // either end.
        const Point& ahead = samples[std::min(i + 1, samples.size() - 1)].At;
        const Point& behind = samples[i == 0 ? 0 : i - 1].At;
        const double dx = ahead.X - behind.X, dy = ahead.Y - behind.Y;
        const double size = std::hypot(dx, dy);
        // A spine running towards +x gets the normal (0, 1), which is down the page in SVG. Where
        // the neighbours coincide there is no direction, so the last normal is kept rather than
        // dividing by zero.
        if (size > 1e-9) normal = {-dy / size, dx / size};
        samples[i].Normal = normal;
        // A spine whose points all coincide has no length, and its fractions stay 0.
        if (length > 0) samples[i].T /= length;
    }
    return samples;
}

/// The sample at fraction `t` of the length, between the two samples around it.
Sample SampleAt(const std::vector<Sample>& samples, double t) {
    // Finds the first sample at or past `t`; a `t` outside the samples' range gets the nearest
    // end.
    const auto after = std::ranges::lower_bound(samples, t, {}, &Sample::T);
    if (after == samples.begin()) return samples.front();
    if (after == samples.end()) return samples.back();
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    // For t = 0.3 between samples at 0.2 and 0.4, f is 0.5, halfway.
    const double f = b.T > a.T ? (t - a.T) / (b.T - a.T) : 0;
    const auto mix = [f](double from, double to) { return from + (to - from) * f; };
    return {.At = {mix(a.At.X, b.At.X), mix(a.At.Y, b.At.Y)},
            .Normal = {mix(a.Normal.X, b.Normal.X), mix(a.Normal.Y, b.Normal.Y)},
            .Width = mix(a.Width, b.Width),
            .T = t};
}

/// Drops the points that lie within `Tolerance` of the line through their neighbours' survivors.
void Thin(const std::vector<Point>& points, std::size_t from, std::size_t to, std::vector<bool>& keep) {
    // This is the Ramer-Douglas-Peucker method: the point farthest from the line between the two
    // ends is kept if it is off by more than the tolerance, and both halves are then treated
    // alike. Only points between the ends get marked, so the caller marks the ends. With nothing
    // between them, the recursion stops.
    if (to <= from + 1) return;
    const Point& a = points[from];
    const Point& b = points[to];
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double size = std::hypot(dx, dy);
    double farthest = -1;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
        // When the ends coincide there is no line, and the distance to the shared point is used.
        // This is usual for tapered bands, whose outline starts and ends at the same tip.
        const double distance = size > 1e-9 ? std::abs(dy * (points[i].X - a.X) - dx * (points[i].Y - a.Y)) / size
                                            : std::hypot(points[i].X - a.X, points[i].Y - a.Y);
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (farthest <= Tolerance) return;
    keep[at] = true;
    Thin(points, from, at, keep);
    Thin(points, at, to, keep);
}

std::string Number(double value) {
    // One decimal keeps the paths short: 12.04 becomes "12", and -0.04 goes through "-0.0" and
    // "-0" to "0".
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    if (text == "-0") text = "0";
    return text;
}

/// One closed shape of the band, appended to a path's data.
void AddBand(const std::vector<Sample>& samples, const Band& band, std::string& data) {
    // The two ends are interpolated so that a band starts and stops exactly at T0 and T1. Only
    // samples strictly between them are added, so neither end appears twice.
    std::vector<Sample> along{SampleAt(samples, band.T0)};
    for (const Sample& sample : samples) {
        if (sample.T > band.T0 && sample.T < band.T1) along.push_back(sample);
    }
    along.push_back(SampleAt(samples, band.T1));

    std::vector<Point> left, right;
    for (const Sample& sample : along) {
        const double u = band.T1 > band.T0 ? (sample.T - band.T0) / (band.T1 - band.T0) : 0;
        // The sine swells from 0 at one end to 1 in the middle and back; a power below 1 makes the
        // band fill out sooner. The max keeps a rounding error below 0 away from pow, which would
        // give NaN for a fractional power.
        const double profile =
            band.Taper > 0 ? std::pow(std::max(0.0, std::sin(std::numbers::pi * u)), band.Taper) : 1.0;
        const double half = sample.Width / 2;
        const double offset = (band.Offset0 + (band.Offset1 - band.Offset0) * u) * half;
        const double spread = band.Width * profile * half;
        left.push_back(
            {sample.At.X + sample.Normal.X * (offset + spread), sample.At.Y + sample.Normal.Y * (offset + spread)});
        right.push_back(
            {sample.At.X + sample.Normal.X * (offset - spread), sample.At.Y + sample.Normal.Y * (offset - spread)});
    }
    std::vector<Point> outline = std::move(left);
    // The right edge is added backwards, so the outline runs along one side and returns along the
    // other instead of crossing itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    std::vector<bool> keep(outline.size(), false);
    keep.front() = keep.back() = true;
    Thin(outline, 0, outline.size() - 1, keep);

    int written = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (!keep[i]) continue;
        // SVG lets one L serve all the points that follow it, as in "M0 0L5 1 9 2Z".
        data += written == 0 ? "M" : written == 1 ? "L" : " ";
        data += Number(outline[i].X) + " " + Number(outline[i].Y);
        ++written;
    }
    data += "Z";
}

// The value is the raw text between the quotes; entities in it are not decoded.
struct Attribute {
    std::string Name;
    std::string Value;
};

struct LockElement {
    std::vector<Attribute> Attributes;
    /// Where the element ends, just past its "/>".
    std::size_t End = 0;
};

LockElement ReadElement(std::string_view svg, std::size_t start, const std::string& file) {
    // This always throws, and the code after each call relies on not being reached.
    const auto fail = [&](std::size_t at, std::string_view reason) {
        throw Engine::Error("{}:{}: {}", file, LineAt(svg, at), reason);
    };
    LockElement element;
    // Skips the five characters of "<lock".
    std::size_t at = start + 5;
    while (true) {
        while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
        // Reported at the start of the lock, as the end of the text would say little about which
        // one is open.
        if (at >= svg.size()) fail(start, "the lock is not closed");
        if (svg.substr(at, 2) == "/>") {
            element.End = at + 2;
            return element;
        }
        if (svg[at] == '>') fail(start, "a lock is one empty element: end it with />");
        const std::size_t name = at;
        while (at < svg.size() && svg[at] != '=' && svg[at] != '/' && svg[at] != '>' &&
               !std::isspace(static_cast<unsigned char>(svg[at]))) {
            ++at;
        }
        Attribute attribute{.Name = std::string(svg.substr(name, at - name))};
        while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
        if (at >= svg.size() || svg[at] != '=' || attribute.Name.empty()) fail(name, "a lock's attribute has no value");
        ++at;
        while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
        if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) fail(name, "a lock's attribute has no value");
        // Only the same kind of quote closes the value, so the other kind may occur inside it.
        const char quote = svg[at++];
        const std::size_t close = svg.find(quote, at);
        if (close == std::string_view::npos) fail(name, "a lock's attribute is not closed");
        attribute.Value = std::string(svg.substr(at, close - at));
        element.Attributes.push_back(std::move(attribute));
        at = close + 1;
    }
}

std::vector<SpinePoint> ReadSpine(const std::string& text, const std::string& where) {
    std::vector<SpinePoint> spine;
    std::size_t from = 0;
    // The comparison includes the end of the text, so an empty spine or a trailing comma yields
    // one more, empty point, which is then refused.
    while (from <= text.size()) {
        std::size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        const std::string point = text.substr(from, to - from);
        double values[3];
        const char* cursor = point.c_str();
        for (double& value : values) {
            char* end = nullptr;
            // strtod skips leading white space itself, so line breaks and runs of spaces may
            // separate the numbers.
            value = std::strtod(cursor, &end);
            if (end == cursor) throw Engine::Error("{}: a spine's point is \"x y width\", not \"{}\"", where, point);
            cursor = end;
        }
        while (*cursor && std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
        // Anything after the third number is an error: "0 0 10 5" is refused for the 5.
        if (*cursor) throw Engine::Error("{}: a spine's point is \"x y width\", not \"{}\"", where, point);
        if (values[2] < 0) throw Engine::Error("{}: a lock's width cannot be below 0", where);
        spine.push_back({values[0], values[1], values[2]});
        from = to + 1;
    }
    if (spine.size() < 2) throw Engine::Error("{}: a spine has two points at the least", where);
    return spine;
}

std::string Expand(const LockElement& element, const std::string& where) {
    std::optional<std::string> spineText;
    std::string base = "url(#hair)", sheen = "url(#sheen)", kept;
    std::uint64_t seed = 0;
    std::optional<int> strands;
    for (const Attribute& attribute : element.Attributes) {
        if (attribute.Name == "spine") {
            spineText = attribute.Value;
        } else if (attribute.Name == "seed") {
            // Text that is not a number gives 0, the same as no seed at all.
            seed = std::strtoull(attribute.Value.c_str(), nullptr, 10);
        } else if (attribute.Name == "strands") {
            // A count of 0 leaves the bare outline, without ribbons or strands.
            strands = std::max(0, std::atoi(attribute.Value.c_str()));
        } else if (attribute.Name == "base") {
            base = attribute.Value;
        } else if (attribute.Name == "sheen") {
            sheen = attribute.Value;
        } else {
            // Attributes that are not the lock's own move to the group in their order, so that a
            // class or transform still applies to the whole lock.
            kept += " " + attribute.Name + "=\"" + attribute.Value + "\"";
        }
    }
    if (!spineText) throw Engine::Error("{}: a lock needs a spine", where);
    const std::vector<SpinePoint> spine = ReadSpine(*spineText, where);
    const std::vector<Sample> samples = SampleSpine(spine);

    const double widest = std::ranges::max(spine, {}, &SpinePoint::Width).Width;
    // Without a count, the widest point decides: a width of 70 gives 5 dark strands, 5 light ones
    // and 1 ribbon, while 20 rounds to 1 and is raised to 2. From 9 strands on there are 3
    // ribbons.
    const int dark = strands.value_or(std::clamp(static_cast<int>(std::lround(widest / 14)), 2, 9));
    const int light = dark;
    const int ribbons = dark == 0 ? 0 : std::max(1, dark / 3);

    Dice dice(seed);
    std::string baseData, sheenData, darkData, lightData;
    // A band with the default values covers the full length and width without taper, which is the
    // lock's own outline.
    AddBand(samples, {}, baseData);
    for (int i = 0; i < ribbons; ++i) {
        Band band{
            .T0 = dice.Between(0, 0.12), .T1 = dice.Between(0.82, 1), .Width = dice.Between(0.18, 0.3), .Taper = 0.5};
        // Ribbons spread across the lock, one to each part of its breadth.
        const double lane = ribbons == 1 ? 0 : -0.45 + 0.9 * i / (ribbons - 1);
        // The limits leave room for the band's own width: at a Width of 0.3 the offset stays
        // within 0.6 either way, so the edge does not pass 0.9 of the half-width.
        band.Offset0 = std::clamp(lane + dice.Between(-0.1, 0.1), -0.9 + band.Width, 0.9 - band.Width);
        band.Offset1 = std::clamp(band.Offset0 + dice.Between(-0.15, 0.15), -0.9 + band.Width, 0.9 - band.Width);
        AddBand(samples, band, sheenData);
    }
    for (int i = 0; i < dark; ++i) {
        Band band{.T0 = dice.Between(0, 0.35), .Width = dice.Between(0.05, 0.1), .Taper = 0.6};
        band.T1 = std::min(1.0, band.T0 + dice.Between(0.45, 0.9));
        // The breadth from -0.8 to 0.8 is cut into as many lanes as there are strands, and each
        // strand falls in the middle part of its own. With four strands, the first starts between
        // -0.72 and -0.48. This keeps them from bunching up.
        const double lane = -0.8 + 1.6 * (i + dice.Between(0.2, 0.8)) / dark;
        band.Offset0 = std::clamp(lane, -0.92 + band.Width, 0.92 - band.Width);
        band.Offset1 = std::clamp(lane + dice.Between(-0.2, 0.2), -0.92 + band.Width, 0.92 - band.Width);
        AddBand(samples, band, darkData);
    }
    // Light strands are short and have no lanes, so they may overlap. Their highest start and
    // length add up to 0.62 + 0.3 = 0.92, so the cap of 0.98 takes hold only if those ranges grow.
    for (int i = 0; i < light; ++i) {
        Band band{.T0 = dice.Between(0.02, 0.62), .Width = dice.Between(0.03, 0.06), .Taper = 0.7};
        band.T1 = std::min(0.98, band.T0 + dice.Between(0.12, 0.3));
        band.Offset0 = dice.Between(-0.65, 0.65);
        band.Offset1 = std::clamp(band.Offset0 + dice.Between(-0.12, 0.12), -0.8, 0.8);
        AddBand(samples, band, lightData);
    }

    // SVG paints in document order, so the strands must come after the base and sheen to be seen.
    // The dark and light paths carry only a class, and their look has to come from the drawing's
    // styles.
    std::string out = "<g" + kept + ">";
    out += "<path class=\"lockBase\" fill=\"" + base + "\" d=\"" + baseData + "\"/>";
    if (!sheenData.empty()) out += "<path class=\"lockSheen\" fill=\"" + sheen + "\" d=\"" + sheenData + "\"/>";
    if (!darkData.empty()) out += "<path class=\"lockDark\" d=\"" + darkData + "\"/>";
    if (!lightData.empty()) out += "<path class=\"lockLight\" d=\"" + lightData + "\"/>";
    return out + "</g>";
}

}  // namespace

std::string ExpandLocks(std::string_view svg, const std::string& file) {
    std::string out;
    // Everything in `svg` before this offset has been dealt with in `out`.
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        if (svg.substr(at, 4) == "<!--") {
            const std::size_t end = svg.find("-->", at);
            // A comment that is never closed ends the search, and the rest is copied as it stands.
            if (end == std::string_view::npos) break;
            at = end + 3;
            continue;
        }
        // The character after the name is checked too, so that a longer name such as "<locked" is
        // not taken for a lock.
        const bool isLock = svg.substr(at, 5) == "<lock" && at + 5 < svg.size() &&
                            (std::isspace(static_cast<unsigned char>(svg[at + 5])) || svg[at + 5] == '/');
        if (!isLock) {
            ++at;
            continue;
        }
        const LockElement element = ReadElement(svg, at, file);
        out.append(svg.substr(copied, at - copied));
        out += Expand(element, fmt::format("{}:{}", file, LineAt(svg, at)));
        // The search goes on after the element in the source, so the paths just written are not
        // scanned.
        copied = at = element.End;
    }
    // An element's end is never 0, so this means that no lock was found and the text goes back
    // unchanged.
    if (copied == 0) return std::string(svg);
    out.append(svg.substr(copied));
    return out;
}

}  // namespace Bake
