/*
 * Inverts a 4x4 matrix by factoring it once, then solving for the inverse one column at a time.
 * InvertMatrix4 turns away elements that are not finite, Decompose yields triangular factors and
 * row swaps, and Solve applies both in place to each unit column. A zero row, a zero pivot and an
 * overflowing result all end in the same error.
 */
#include "geometry/Matrix4.h"

#include "geometry/GeometryError.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Geo {

namespace {

constexpr size_t N = 4;
[[noreturn]] void RefuseSingular()
{
    throw detail::GeometryError("InvertMatrix4", "The matrix is singular and has no inverse.");
}

// Both factors share lu: U on and above the diagonal, L below it, its diagonal of ones left out.
// permutation[j] is the row swapped with row j at step j, so the swaps must be replayed in order.
struct Decomposition
{
    double lu[N][N];
    size_t permutation[N];
};

Decomposition Decompose(const Matrix4& matrix)
{
    Decomposition d{};
    auto& a = d.lu;
    double scale[N];
    for (size_t i = 0; i < N; ++i) {
        double largest = 0.0;
        for (size_t j = 0; j < N; ++j) {
            a[i][j] = matrix[i * N + j];
            largest = std::max(largest, std::fabs(a[i][j]));
        }
        // A row of zeros has no scale, and the matrix no inverse.
        if (largest == 0.0) RefuseSingular();
        scale[i] = 1.0 / largest;
    }
    for (size_t j = 0; j < N; ++j) {
        for (size_t i = 0; i < j; ++i) {
            double sum = a[i][j];
            for (size_t k = 0; k < i; ++k)
                sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
        }
        double best = 0.0;
        size_t pivot = j;
        for (size_t i = j; i < N; ++i) {
            double sum = a[i][j];
            for (size_t k = 0; k < j; ++k)
                sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
            // Weighed against the row's original largest element: a 1 in a row that peaks at 1000
            // scores 0.001 and loses to a 0.5 in a row that peaks at 0.5, which scores 1.
            const double merit = scale[i] * std::fabs(sum);
            if (merit >= best) {
                best = merit;
                pivot = i;
            }
        }
        if (pivot != j) {
            for (size_t k = 0; k < N; ++k)
                std::swap(a[pivot][k], a[j][k]);
            // Row j is settled now, so only the scale of the row that moved down is still needed.
            scale[pivot] = scale[j];
        }
        d.permutation[j] = pivot;
        // A zero pivot would be replaced by a tiny one and give a meaningless inverse.
        if (a[j][j] == 0.0) RefuseSingular();
        if (j + 1 < N) {
            const double inverse = 1.0 / a[j][j];
            for (size_t i = j + 1; i < N; ++i)
                a[i][j] *= inverse;
        }
    }
    return d;
}

void Solve(const Decomposition& d, double b[N])
{
    const auto& a = d.lu;
    // Zeros at the front of b add nothing to the sums: for unit column 2 without swaps,
    // elimination starts at row 3.
    size_t firstNonZero = N;
    for (size_t i = 0; i < N; ++i) {
        const size_t p = d.permutation[i];
        double sum = b[p];
        b[p] = b[i];
        if (firstNonZero != N) {
            for (size_t j = firstNonZero; j < i; ++j)
                sum -= a[i][j] * b[j];
        } else if (sum != 0.0) {
            firstNonZero = i;
        }
        b[i] = sum;
    }
    for (size_t i = N; i-- > 0;) {
        double sum = b[i];
        for (size_t j = i + 1; j < N; ++j)
            sum -= a[i][j] * b[j];
        b[i] = sum / a[i][i];
    }
}

} // namespace

Matrix4 InvertMatrix4(const Matrix4& matrix)
{
    if (!std::all_of(matrix.begin(), matrix.end(), [](double x) { return std::isfinite(x); }))
        throw detail::GeometryError("InvertMatrix4", "The matrix has an element that is not a finite number.");
    const Decomposition d = Decompose(matrix);
    Matrix4 inverse{};
    for (size_t j = 0; j < N; ++j) {
        double column[N] = {};
        column[j] = 1.0;
        Solve(d, column);
        for (size_t i = 0; i < N; ++i)
            inverse[i * N + j] = column[i];
    }
    // Nearly singular matrices can overflow without meeting a zero pivot.
    if (!std::all_of(inverse.begin(), inverse.end(), [](double x) { return std::isfinite(x); })) RefuseSingular();
    return inverse;
}

} // namespace Geo
