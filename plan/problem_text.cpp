/*
 * Turns the problems the reader met into sentences for the owner. describePlanProblem writes one
 * sentence per problem. describePlanProblems describes the first few problems of each kind in the
 * order they were met, then adds one "and N more" sentence for each kind that has more. That count
 * includes problems kept but not shown and those the reader only counted in problemsNotKept. Keys
 * and quoted values are cut to kLongestQuotedText.
 */
#include "plan/problem_text.h"

#include "core/shortened_text.h"

#include <array>

namespace plan {

namespace {

using Kind = PlanProblem::Kind;

// Sizes the per-kind counters indexed by kind, which holds only while CutShort is the last kind
// and the kinds run from 0 without gaps.
constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::CutShort) + 1;

std::string quoted(const std::string& text)
{
    return "\"" + core::shortenedText(text, kLongestQuotedText) + "\"";
}

std::string keyText(const std::string& key)
{
    return core::shortenedText(key, kLongestQuotedText);
}

// What a "more" sentence calls `count` problems of a kind.
std::string moreOf(Kind kind, std::size_t count)
{
    const bool one = count == 1;
    switch (kind) {
    case Kind::MissingBlock: return one ? "missing page" : "missing pages";
    case Kind::NotAnAmount: return one ? "figure that is not an amount" : "figures that are not amounts";
    case Kind::BeyondLimit: return one ? "figure larger than any page accepts" : "figures larger than any page accepts";
    case Kind::UnknownKey: return one ? "unknown key" : "unknown keys";
    case Kind::RepeatedKey: return one ? "key given again" : "keys given again";
    case Kind::RepeatedBlock: return one ? "page given again" : "pages given again";
    case Kind::OutsidePlan:
        return one ? "cell in a column the plan does not have" : "cells in columns the plan does not have";
    case Kind::CutShort: return one ? "line cut short" : "lines cut short";
    }
    // Reached only for a kind value outside the cases listed above.
    return "problems";
}

} // namespace

std::string describePlanProblem(const PlanProblem& problem)
{
    const std::string& block = problem.block;  // the reader cuts a long caption already
    switch (problem.kind) {
    case Kind::MissingBlock:
        return "the answers of " + block + " are missing";
    case Kind::NotAnAmount:
        return block + ": " + keyText(problem.key) + " " + quoted(problem.value)
            + " is not an amount and counts as 0";
    case Kind::BeyondLimit:
        return block + ": " + keyText(problem.key) + " " + quoted(problem.value)
            + " is larger than any page accepts and counts as 0";
    case Kind::UnknownKey:
        return block + ": " + keyText(problem.key) + " names no figure of the plan and is left out";
    case Kind::RepeatedKey:
        return block + ": " + keyText(problem.key) + " is given more than once; its last value "
            + quoted(problem.value) + " counts";
    case Kind::RepeatedBlock:
        return block + " is given more than once; where its blocks give the same key, the last value counts";
    case Kind::OutsidePlan:
        return block + ": " + keyText(problem.key) + " " + quoted(problem.value)
            + " lies in a column the plan does not have and is left out";
    case Kind::CutShort:
        // A form with no blocks gives a cut line with an empty block, so the sentence starts
        // without a caption and colon.
        return (block.empty() ? std::string() : block + ": ") + "the file ends in the middle of its last line "
            + quoted(problem.value) + ", which is left out";
    }
    return {};
}

std::vector<std::string> describePlanProblems(const Plan& plan, std::size_t shownOfEachKind)
{
    std::array<std::size_t, kKinds> met{};
    std::vector<std::string> sentences;
    for (const PlanProblem& problem : plan.problems)
        if (met[static_cast<std::size_t>(problem.kind)]++ < shownOfEachKind)
            sentences.push_back(describePlanProblem(problem));
    // Kinds the reader only counted are added here, so the five kept plus 100 counted, with 3
    // shown, give a "more" count of 102.
    for (const auto& [kind, count] : plan.problemsNotKept)
        met[static_cast<std::size_t>(kind)] += count;
    // The "more" sentences follow all described problems, ordered by kind rather than by when the
    // problems were met.
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        if (met[kind] > shownOfEachKind)
            sentences.push_back("and " + core::countText(met[kind] - shownOfEachKind) + " more "
                                + moreOf(static_cast<Kind>(kind), met[kind] - shownOfEachKind));
    return sentences;
}

} // namespace plan
