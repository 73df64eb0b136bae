/*
 * Evaluates a curve through its points and finds places on it by distance travelled. `Measure`
 * walks the curve in short chords and stores the running length, and `PointAtDistance` searches
 * that table to turn a distance into a segment and parameter for `Evaluate`. Tangents and samples
 * are built on `PointAtDistance`. The table must match the points and the closed flag, so whatever
 * changes either has to measure again.
 */
#include "engine/graphics/Spline.h"

namespace Engine {

namespace {

/// Steps of arc length measured along each segment.
constexpr std::size_t stepsPerSegment = 32;

}  // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> points, bool closed)
    : _points(std::move(points)), _isClosed(closed) {
    Measure();
}

void CatmullRomSpline::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    Measure();
}

void CatmullRomSpline::SetClosed(bool closed) {
    _isClosed = closed;
    Measure();
}

// A closed path has one more segment, from the last point back to the first: 4 points make 3
// segments open and 4 closed.
std::size_t CatmullRomSpline::SegmentCount() const {
    if (_points.size() < 2) return 0;
    return _isClosed ? _points.size() : _points.size() - 1;
}

// Needs at least two points, which callers ensure by checking first. The curve runs from p1 at t =
// 0 to p2 at t = 1; p0 and p3 only shape it.
Vec3 CatmullRomSpline::Evaluate(std::size_t segment, float t) const {
    const std::size_t n = _points.size();
    const auto at = [&](std::ptrdiff_t i) -> Vec3 {
        // Adding n before the second remainder brings negative indices into range: with 4 points,
        // -1 becomes 3.
        if (_isClosed) return _points[static_cast<std::size_t>((i % static_cast<std::ptrdiff_t>(n) + n) % n)];
        // The open ends continue straight on, mirrored.
        if (i < 0) return 2.0f * _points[0] - _points[1];
        if (i >= static_cast<std::ptrdiff_t>(n)) return 2.0f * _points[n - 1] - _points[n - 2];
        return _points[static_cast<std::size_t>(i)];
    };
    const auto s = static_cast<std::ptrdiff_t>(segment);
    const Vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);

    // Centripetal parameterisation (Barry and Goldman's pyramidal form), with knots spaced by the square root of
    // the distance; repeated points get a tiny spacing so that nothing divides by zero.
    const auto knot = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); };
    const float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // Maps t from [0, 1] to the knot interval between p1 and p2. At t = 0, u equals t1, and the
    // blends below reduce to p1.
    const float u = t1 + (t2 - t1) * t;
    const Vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    const Vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    const Vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    const Vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    const Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

// Entry i is the length after i steps, so segment s starts at entry s × 32; three open points give
// 65 entries. With fewer than two points the table stays empty and `Length` returns 0.
void CatmullRomSpline::Measure() {
    _lengths.clear();
    const std::size_t segments = SegmentCount();
    if (segments == 0) return;
    _lengths.reserve(segments * stepsPerSegment + 1);
    _lengths.push_back(0);
    Vec3 previous = _points[0];
    for (std::size_t segment = 0; segment < segments; ++segment) {
        for (std::size_t step = 1; step <= stepsPerSegment; ++step) {
            const Vec3 point = Evaluate(segment, static_cast<float>(step) / stepsPerSegment);
            _lengths.push_back(_lengths.back() + glm::length(point - previous));
            previous = point;
        }
    }
}

Vec3 CatmullRomSpline::PointAtDistance(float distance) const {
    if (_points.empty()) return Vec3(0);
    if (_lengths.size() < 2) return _points[0];
    const float length = Length();
    if (_isClosed && length > 0) {
        // `fmod` keeps the sign of the distance: on a loop of length 10, -1 stays -1 and then
        // becomes 9.
        distance = std::fmod(distance, length);
        if (distance < 0) distance += length;
    }
    distance = Clamp(distance, 0.0f, length);
    const auto found = std::ranges::upper_bound(_lengths, distance);
    // The search finds the first entry beyond `distance`, the end of the step that holds it. At
    // the full length there is none, and the clamp picks the last step.
    const std::size_t step =
        std::clamp<std::size_t>(static_cast<std::size_t>(found - _lengths.begin()), 1, _lengths.size() - 1);
    const float from = _lengths[step - 1], to = _lengths[step];
    const float within = to > from ? (distance - from) / (to - from) : 0;
    // Counts in segments: halfway through the 40th step is 39.5 / 32 = 1.234, so segment 1 at t =
    // 0.234. At the very end the position equals the segment count, and the minimum below turns
    // that into the last segment at t = 1.
    const float position = (static_cast<float>(step - 1) + within) / stepsPerSegment;
    const std::size_t segment = std::min(static_cast<std::size_t>(position), SegmentCount() - 1);
    return Evaluate(segment, position - static_cast<float>(segment));
}

Vec3 CatmullRomSpline::TangentAtDistance(float distance) const {
    const float step = std::max(Length() * 1e-3f, 1e-5f);
    // Near an open end the step is taken backwards, because a point past the end would be clamped
    // and the difference would shrink to nothing.
    const bool atEnd = !_isClosed && distance + step > Length();
    const Vec3 a = PointAtDistance(atEnd ? distance - step : distance);
    const Vec3 b = PointAtDistance(atEnd ? distance : distance + step);
    const Vec3 direction = b - a;
    const float length = glm::length(direction);
    return length > 0 ? direction / length : Vec3(1, 0, 0);
}

void CatmullRomSpline::SampleEvenly(int count, std::vector<Vec3>& into) const {
    into.clear();
    if (_points.size() < 2) {
        into = _points;
        return;
    }
    count = std::max(count, 2);
    const float length = Length();
    // A closed path ends where it starts; the last sample lies at its full length, not wrapped to 0.
    for (int i = 0; i < count; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(count - 1);
        into.push_back(i == count - 1 && _isClosed ? _points[0] : PointAtDistance(distance));
    }
}

std::vector<Vec3> CatmullRomSpline::SampleEvenly(int count) const {
    std::vector<Vec3> samples;
    SampleEvenly(count, samples);
    return samples;
}

std::vector<Vec3> CatmullRomSpline::SampleBySpacing(float spacing) const {
    const float length = Length();
    // The spacing is adjusted to fit a whole number of gaps: length 10 at spacing 3 gives 3 gaps
    // and 4 points, about 3.33 apart. A spacing of zero or less gives just the two ends.
    const int count = spacing > 0 ? std::max(2, static_cast<int>(std::lround(length / spacing)) + 1) : 2;
    return SampleEvenly(count);
}

}  // namespace Engine
