#include "core/temporary_file_name.h"

#include <algorithm>
#include <charconv>

namespace core {

namespace {

// The most characters of the target's name a temporary file's name keeps, so that it stays
// within the length a file name may have whenever the target's name does.
constexpr std::size_t kTargetNameKept = 200;
constexpr std::size_t kProcessIdDigits = 7;
constexpr std::size_t kCounterDigits = 10;

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string temporaryNameStem(std::string_view targetName)
{
    return "." + std::string(targetName.substr(0, kTargetNameKept)) + ".";
}

std::size_t longestTemporaryName(std::size_t targetNameLength)
{
    return 1 + std::min(targetNameLength, kTargetNameKept) + 1 + kProcessIdDigits + 1 + kCounterDigits;
}

std::optional<pid_t> temporaryFileWriter(std::string_view entryName, std::string_view targetName)
{
    const std::string stem = temporaryNameStem(targetName);
    if (!entryName.starts_with(stem))
        return std::nullopt;
    const std::string_view rest = entryName.substr(stem.size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view processId = rest.substr(0, dot);
    const std::string_view counter = rest.substr(dot + 1);
    if (!allDigits(processId) || processId.size() > kProcessIdDigits || !allDigits(counter) || counter.size() > kCounterDigits)
        return std::nullopt;
    pid_t pid = 0;
    std::from_chars(processId.data(), processId.data() + processId.size(), pid);
    if (pid <= 0)
        return std::nullopt;
    return pid;
}

} // namespace core
