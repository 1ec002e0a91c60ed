#pragma once
// The failures that guarded procedures hand to the fatal error report: a description and one
// of the classic runtime error numbers.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

enum class ErrorNumber : std::int32_t {
    Overflow = 6,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The classic text of an error number ("File not found" for 53).
const char* errorText(ErrorNumber number);

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    explicit RuntimeError(ErrorNumber number) : RuntimeError(number, errorText(number)) {}

    ErrorNumber number() const { return number_; }
    std::int32_t code() const { return static_cast<std::int32_t>(number_); }
    std::string description() const { return what(); }

private:
    ErrorNumber number_;
};

// The runtime error that matches a failed system call's errno (53 for ENOENT, 70 for EACCES,
// 61 for ENOSPC, 76 for a missing folder, 75 otherwise).
RuntimeError errorFromErrno(int err);

} // namespace core
