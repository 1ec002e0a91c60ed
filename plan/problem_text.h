#pragma once
// What the owner is told about a part of the answers form that the plan could not read.
#include "plan/model.h"

#include <cstddef>
#include <string>
#include <vector>

namespace plan {

// Keys and values are quoted up to this many characters (core::shortenedText).
inline constexpr std::size_t kLongestQuotedText = 60;

// One sentence without its final full stop, naming the page, the key and the value:
// "Question 15 of 16: [FIELD15.7] "lots" is not an amount and counts as 0".
std::string describePlanProblem(const PlanProblem& problem);

// The sentences of a plan's problems, as many as a reader can take in whatever the damage:
// the first `shownOfEachKind` problems of each kind in the order they were met, then one
// sentence per kind with more (those kept and not shown, and those only counted),
// "and 108,990 more unknown keys".
std::vector<std::string> describePlanProblems(const Plan& plan, std::size_t shownOfEachKind);

} // namespace plan
