#include "mainapp/dollar_axis.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace mainapp {

namespace {

// Ranges smaller than this (a plan of zeros) still get a readable scale of whole dollars.
constexpr double kSmallestSpan = 100;

// 1, 2, 2.5 or 5 times a power of ten: the step that divides `span` into about five parts.
double roundStep(double span)
{
    const double rough = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (rough <= factor * magnitude)
            return factor * magnitude;
    return 10 * magnitude;
}

} // namespace

std::unique_ptr<QCategoryAxis> dollarAxis(double low, double high)
{
    low = std::min(low, 0.0);
    high = std::max({high, 0.0, low + kSmallestSpan});
    const double step = roundStep(high - low);
    const double first = std::floor(low / step) * step;
    const long steps = std::lround((std::ceil(high / step) * step - first) / step);

    auto axis = std::make_unique<QCategoryAxis>();
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(first);
    // Each label is placed by its value; a step is computed from its index so no rounding
    // error builds up along the axis.
    for (long index = 0; index <= steps; ++index) {
        const double value = first + static_cast<double>(index) * step;
        axis->append(QString::fromStdString(core::formatNumber(value, "$#,#0;-$#,#0")), value);
    }
    axis->setRange(first, first + static_cast<double>(steps) * step);
    return axis;
}

} // namespace mainapp
