/*
 * Maps error numbers to their classic texts and the errno of a failed system call to a runtime
 * error.
 */
#include "core/runtime_error.h"

#include <cerrno>

namespace core {

const char* errorText(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::Overflow: return "Overflow";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::TypeMismatch: return "Type mismatch";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::InputPastEndOfFile: return "Input past end of file";
    case ErrorNumber::DiskFull: return "Disk full";
    case ErrorNumber::PermissionDenied: return "Permission denied";
    case ErrorNumber::PathFileAccessError: return "Path/File access error";
    case ErrorNumber::PathNotFound: return "Path not found";
    }
    // Reached only for a value outside the named enumerators, such as one cast from an int.
    return "Application-defined or object-defined error";
}

RuntimeError errorFromErrno(int err)
{
    switch (err) {
    case ENOENT: return RuntimeError(ErrorNumber::FileNotFound);
    case ENOTDIR: return RuntimeError(ErrorNumber::PathNotFound);
    // Every permission-style failure, a read-only file system included, becomes 70.
    case EACCES:
    case EPERM:
    case EROFS: return RuntimeError(ErrorNumber::PermissionDenied);
    case ENOSPC:
    case EDQUOT: return RuntimeError(ErrorNumber::DiskFull);
    // Any other errno, such as EIO or EISDIR, falls back to 75 with its generic text.
    default: return RuntimeError(ErrorNumber::PathFileAccessError);
    }
}

} // namespace core
