#pragma once
// The review of a business plan: what a lender checks first, whether the figures hold together
// from page to page. Each check says what it compared, with the figures, and where it fails
// what to look at in which question.
#include "plan/model.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plan {

struct CashFlowPeriod;
struct PlanStatements;

struct ReviewCheck {
    std::string name; // what is checked: "Sources Equal Uses of Capital"
    bool passed = false;
    std::string figures;      // the figures compared, amounts as the plan shows them
    std::string whatToLookAt; // where it fails, what to look at in which question; else empty

    bool operator==(const ReviewCheck&) const = default;
};

struct PlanReview {
    // In order: sources and uses of capital, the balance sheet balances, its cash equals the
    // cash flow's, no negative cash, the gross margin, sales on account collected, no page left
    // at zero.
    std::vector<ReviewCheck> checks;

    std::size_t failed() const;
    bool operator==(const PlanReview&) const = default;
};

// The period whose ending cash is lowest (the first of equals), and that cash.
struct LowestCash {
    std::size_t period = 0;
    double endingCash = 0;
};
std::optional<LowestCash> lowestCash(const std::vector<CashFlowPeriod>& cashFlow);

// The review of the plan's figures and of the statements worked out from them (the sales, the
// cash flow, the income statement and the balance sheet). `periods` and `years` name the
// cash-flow periods and the balance-sheet years in the figures.
PlanReview reviewPlan(const Plan& plan, const PlanStatements& statements,
                      const std::vector<std::string>& periods,
                      const std::vector<std::string>& years);

} // namespace plan
