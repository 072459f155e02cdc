/*
 * Value types for points, upright rectangles and affine transforms, with the arithmetic that
 * places things and finds what lies under a point. Transforms combine right to left, and a
 * transformed rectangle is widened to an upright one again.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuorimo {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

/// An upright rectangle.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge between two neighbours lies in one of them only. NaN fails the comparisons.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // Crossed edges give a size of 0, not a negative one: left 10 and right 4 give x 10 and width
    // 0. Rectangles that do not overlap therefore intersect to an empty one.
    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }
    Rect intersected(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
    Rect united(const Rect& other) const {
        // An empty rectangle covers nothing, yet its corner would stretch the result if it took
        // part.
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around a transformed one.
    Rect apply(const Rect& r) const {
        // After a turn or a mirroring another corner may be the outermost, so all four are
        // compared. A 10 by 20 rectangle at the origin, turned by 90 degrees, spans x from -20 to
        // 0 and y from 0 to 10.
        const Point p = apply(Point{r.x, r.y}), q = apply(Point{r.right(), r.y});
        const Point s = apply(Point{r.x, r.bottom()}), t = apply(Point{r.right(), r.bottom()});
        return Rect::between(std::min({p.x, q.x, s.x, t.x}), std::min({p.y, q.y, s.y, t.y}),
                             std::max({p.x, q.x, s.x, t.x}), std::max({p.y, q.y, s.y, t.y}));
    }

    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const {
        // The inner offset is transformed too: scale 2 with tx 5, times an inner tx of 3, gives 2
        // * 3 + 5 = 11.
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A collapsed matrix inverts to one that maps every point to NaN, which no rectangle contains.
    Matrix inverted() const {
        const double det = a * d - b * c;
        const double k = det == 0 ? NAN : 1 / det;
        // The offset is undone after the scale: scale 2 with tx 6 inverts to scale 0.5 with tx -3.
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    // Scales first, then turns, then moves to `origin`; positive degrees turn the x axis towards
    // the y axis.
    static Matrix placing(Point origin, double scaleX, double scaleY, double degrees) {
        const double angle = degrees * std::numbers::pi / 180, cos = std::cos(angle), sin = std::sin(angle);
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, origin.x, origin.y};
    }
};

}  // namespace kuorimo
