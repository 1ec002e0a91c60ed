#include "core/saved_session_form.h"

#include "core/numbers.h"
#include "core/runtime_error.h"

#include <algorithm>
#include <type_traits>

namespace core {

namespace {

enum class ValueKind { Flag, Figure, Dimension, Text };

// Visits every entry of the form in order: its key name, whether the key carries an index
// (and is therefore matched with its "="), the kind of value and the value in the state.
// Stops early when the visitor returns false; returns whether every entry was visited.
template <class State, class Visitor>
bool forEachEntry(State& s, Visitor&& visit)
{
    const auto n = [](int i) { return std::to_string(i); };
    for (int i = 1; i <= kQuestionCount; ++i)
        if (!visit("Question" + n(i), true, ValueKind::Flag, s.gabQuestionComplete[i]))
            return false;
    for (int i = 0; i < kProductPages; ++i)
        for (int j = 0; j < kMonthPositions; ++j)
            if (!visit("galngCashSales" + n(j) + "," + n(i), true, ValueKind::Figure, s.galngCashSales[j][i]))
                return false;
    for (int i = 0; i < kProductPages; ++i)
        for (int j = 0; j < kMonthPositions; ++j)
            if (!visit("galngSalesOnAccount" + n(j) + "," + n(i), true, ValueKind::Figure,
                       s.galngSalesOnAccount[j][i]))
                return false;
    for (int i = 0; i < kMonthPositions; ++i)
        if (!visit("galngAccountReceivable" + n(i), true, ValueKind::Figure, s.galngAccountReceivable[i]))
            return false;
    for (int i = 0; i < kMonthPositions; ++i)
        if (!visit("galngTotalAdvertising" + n(i), true, ValueKind::Figure, s.galngTotalAdvertising[i]))
            return false;
    for (int i = 0; i < kMonthPositions; ++i)
        if (!visit("gasEndofInventory" + n(i), true, ValueKind::Text, s.gasEndofInventory[i]))
            return false;
    if (!visit("gintYearProjection", false, ValueKind::Dimension, s.gintYearProjection)
        || !visit("gintNbProduct", false, ValueKind::Dimension, s.gintNbProduct)
        || !visit("gintDifAdvertising", false, ValueKind::Dimension, s.gintDifAdvertising)
        || !visit("gintNbSegment", false, ValueKind::Dimension, s.gintNbSegment)
        || !visit("gintNbDifMarket", false, ValueKind::Dimension, s.gintNbDifMarket)
        || !visit("gintStartMonth", false, ValueKind::Dimension, s.gintStartMonth))
        return false;
    for (int i = 0; i < kNamedRows; ++i)
        if (!visit("gasTargetMarket" + n(i), true, ValueKind::Text, s.gasTargetMarket[i]))
            return false;
    for (int i = 0; i < kNamedRows; ++i)
        if (!visit("gasStatistic" + n(i), true, ValueKind::Text, s.gasStatistic[i]))
            return false;
    return visit("gsTotalCost", false, ValueKind::Text, s.gsTotalCost)
        && visit("gsTotalAmount", false, ValueKind::Text, s.gsTotalAmount)
        && visit("gsInventory", false, ValueKind::Text, s.gsInventory);
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// What Questions 3 and 3a can set for a dimension key.
DimensionRange rangeOf(const std::string& name)
{
    if (name == "gintYearProjection")
        return kYearProjectionRange;
    if (name == "gintNbProduct")
        return kProductRange;
    if (name == "gintStartMonth")
        return kStartMonthRange;
    return kCountRange;   // gintDifAdvertising, gintNbSegment, gintNbDifMarket
}

// Stores a value read from the form; throws core::RuntimeError when it cannot be converted or
// is a dimension out of its range.
void store(const std::string& name, ValueKind kind, const std::string& value, std::int16_t& target)
{
    if (kind == ValueKind::Flag) {
        const auto flag = booleanFromText(value);
        if (!flag)
            throw RuntimeError(ErrorNumber::TypeMismatch);
        target = *flag;
        return;
    }
    const Integer dimension = integerFromText(value);
    const DimensionRange range = rangeOf(name);
    // A plan of 32767 years would build grids no page can show; treated as unconvertible.
    if (dimension < range.lowest || dimension > range.highest)
        throw RuntimeError(ErrorNumber::Overflow);
    target = dimension;
}

void store(const std::string&, ValueKind, const std::string& value, Long& target)
{
    target = toLong(leadingNumber(value));
}

void store(const std::string&, ValueKind, const std::string& value, std::string& target)
{
    target = value;
}

} // namespace

std::vector<std::string> savedSessionLines(const SessionState& s)
{
    std::vector<std::string> lines;
    lines.reserve(kSavedSessionLineCount);
    forEachEntry(s, [&](const std::string& name, bool, ValueKind kind, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>)
            lines.push_back(name + "=" + value);
        else if (kind == ValueKind::Flag)
            lines.push_back(name + "=" + booleanText(value));
        else
            lines.push_back(name + "=" + std::to_string(value));
        return true;
    });
    return lines;
}

SavedSessionReading readSavedSessionLines(const std::vector<std::string>& lines, SessionState& s)
{
    // The first key is an indexed one, matched with its "=": "question1=".
    if (lines.empty() || lowerCase(lines.front()).find("question1=") == std::string::npos)
        return SavedSessionReading::NotSavedSession;
    // Read into a copy: lines that miss their key keep the values on hand, and the copy is
    // taken only when every key had its line and every used value was sound.
    SessionState read = s;
    std::size_t next = 0;
    SavedSessionReading outcome = SavedSessionReading::Complete;
    forEachEntry(read, [&](const std::string& name, bool indexed, ValueKind kind, auto& value) {
        if (next == lines.size()) {
            outcome = SavedSessionReading::EndedEarly;
            return false;
        }
        const std::string& line = lines[next++];
        const std::string key = lowerCase(name) + (indexed ? "=" : "");
        if (lowerCase(line).find(key) == std::string::npos)
            return true;
        const auto equals = line.find('=');
        const std::string text = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        try {
            store(name, kind, text, value);
        } catch (const RuntimeError&) {
            outcome = SavedSessionReading::Unconvertible;
            return false;
        }
        return true;
    });
    if (outcome == SavedSessionReading::Complete)
        s = std::move(read);
    return outcome;
}

} // namespace core
