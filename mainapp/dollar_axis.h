#pragma once
// A value axis labelled in dollars the way the plan's statements write amounts ("$12,000",
// "-$4,000"), at round steps.
#include <QCategoryAxis>

#include <memory>

namespace mainapp {

// An axis from at most `low` to at least `high`, widened to round steps of about five
// intervals. Its range always holds zero, so bars are measured from nothing and a negative
// figure lies visibly below the zero mark.
std::unique_ptr<QCategoryAxis> dollarAxis(double low, double high);

} // namespace mainapp
