// How exchanges, comparisons and time grow with the list: the runs over several sizes and the fitted exponents.
#include "tools/sortbench/growth.h"

#include <algorithm>
#include <cmath>

using namespace sortdemo;

// Measures each procedure on one shared list per size and fits how its figures grow. MeasureGrowth
// gathers a row per size and procedure, then FitGrowth regroups the rows by procedure and passes
// each measure to GrowthExponent, while BelowUsefulResolution decides whether the times may be
// fitted. A failure returns at once, keeping the rows gathered so far but leaving Fits empty and
// UsefulResolutionMs at 0.
TGrowth MeasureGrowth(std::span<const std::size_t> sizes, std::span<const TAlgorithm* const> algorithms,
                      unsigned repeat, bool verify, const TListMaker& makeList, const TRunObserver& observer)
{
    TGrowth growth;
    for (const std::size_t size : sizes) {
        std::vector<std::uint16_t> list(size);
        makeList(list);
        // Counted once per size, since every procedure there gets the same list; stays empty
        // without `verify`.
        const std::optional<std::uint64_t> inversions = verify ? std::optional(InversionCount(list)) : std::nullopt;
        for (const TAlgorithm* algorithm : algorithms) {
            const TMeasurement measurement = MeasureSort(*algorithm, list, repeat, inversions, observer);
            const std::string where = " (" + std::to_string(size) + " values)";
            if (measurement.Failure) {
                growth.Failure = *measurement.Failure + where;
                return growth;
            }
            if (observer)
                observer({algorithm, size, 0, true});
            const TCount count = CountSort(*algorithm, list);
            // Equal exchanges tie the counting run to the timed ones, so its comparisons can share
            // a row with their times.
            if (verify && count.Exchanges != measurement.Result.Exchanges) {
                growth.Failure = std::string(algorithm->Name) + " made " + std::to_string(count.Exchanges) +
                                 " exchanges in its counting form, " + std::to_string(measurement.Result.Exchanges) +
                                 " when timed" + where;
                return growth;
            }
            growth.Rows.push_back({size, algorithm, measurement.Result.Exchanges, count.Comparisons,
                                   measurement.Result.MinMs, measurement.Result.MedianMs});
        }
    }
    // 0.0123 ms becomes 12.3, then 13, then 0.013 ms. Set before the fit, which takes it as its
    // threshold.
    growth.UsefulResolutionMs = std::ceil(UsefulClockResolutionMs() * 1000.0) / 1000.0;
    growth.Fits = FitGrowth(growth.Rows, growth.UsefulResolutionMs);
    return growth;
}

std::optional<double> GrowthExponent(std::span<const double> sizes, std::span<const double> values)
{
    if (sizes.size() != values.size() || sizes.empty())
        return std::nullopt;
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        // Written as negations so that NaN is refused along with zero and negative values.
        if (!(sizes[k] > 0) || !(values[k] > 0))
            return std::nullopt;
        x.push_back(std::log(sizes[k]));
        y.push_back(std::log(values[k]));
    }
    const auto count = static_cast<double>(x.size());
    double meanX = 0;
    double meanY = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        meanX += x[k] / count;
        meanY += y[k] / count;
    }
    // Sizes 10 and 100 with values 5 and 500 lie ln 10 apart in x and 2 ln 10 in y, so the slope
    // is 2.
    double sxy = 0;
    double sxx = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - meanX) * (y[k] - meanY);
        sxx += (x[k] - meanX) * (x[k] - meanX);
    }
    // A single size gives no spread in x, and the division would be 0/0.
    if (sxx == 0)
        return std::nullopt;
    return sxy / sxx;
}

bool BelowUsefulResolution(double medianMs, double usefulResolutionMs)
{
    // With a resolution of 0.013, a median of 0.0126 rounds to 13 and passes, while 0.0124 rounds
    // to 12 and is too short.
    return std::round(medianMs * 1000.0) < std::round(usefulResolutionMs * 1000.0);
}

std::vector<TGrowthFit> FitGrowth(std::span<const TGrowthRow> rows, double usefulResolutionMs)
{
    std::vector<TGrowthFit> fits;
    for (const TGrowthRow& row : rows) {
        // A procedure's first row collects all its rows, so later ones are skipped and the fits
        // keep the order of first appearance.
        if (std::ranges::find(fits, row.Algorithm, &TGrowthFit::Algorithm) != fits.end())
            continue;
        std::vector<double> sizes;
        std::vector<double> exchanges;
        std::vector<double> comparisons;
        std::vector<double> times;
        bool tooShort = false;
        for (const TGrowthRow& same : rows) {
            if (same.Algorithm != row.Algorithm)
                continue;
            sizes.push_back(static_cast<double>(same.Size));
            exchanges.push_back(same.Exchanges);
            comparisons.push_back(static_cast<double>(same.Comparisons));
            times.push_back(same.MedianMs);
            tooShort = tooShort || BelowUsefulResolution(same.MedianMs, usefulResolutionMs);
        }
        // The flag tells a time exponent withheld for short medians from one GrowthExponent could
        // not give.
        fits.push_back({row.Algorithm, GrowthExponent(sizes, exchanges), GrowthExponent(sizes, comparisons),
                        tooShort ? std::nullopt : GrowthExponent(sizes, times), tooShort});
    }
    return fits;
}
