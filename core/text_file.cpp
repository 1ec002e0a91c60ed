/*
 * Reads and writes the wizard's text files. readFileBytes uses fstat to check that the path is a
 * regular file within kLargestReadableFile, then reads it in chunks. readTextFile converts those
 * bytes from Windows-1252, and readTextLines splits the result into lines. textFileBytes converts
 * each line back and ends it with CR LF for writeFileAtomically. System failures become
 * RuntimeErrors whose description names the path.
 */
#include "core/text_file.h"

#include "core/atomic_file.h"
#include "core/code_page.h"
#include "core/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace core {

bool fileExists(const std::string& path)
{
    struct stat st {};
    // A folder counts as absent, and a failed stat gives false whatever its reason.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

// The error of a failed system call on `path`, naming it.
RuntimeError fileError(int err, const std::string& path)
{
    const RuntimeError error = errorFromErrno(err);
    return RuntimeError(error.number(), error.description() + ": " + path);
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw fileError(errno, path);
    // refuse closes the descriptor and only builds the error; each caller throws what it returns.
    const auto refuse = [&](const std::string& reason) {
        ::close(fd);
        return RuntimeError(ErrorNumber::PathFileAccessError,
                            std::string(errorText(ErrorNumber::PathFileAccessError)) + ": " + path + " (" + reason + ")");
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw fileError(err, path);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw fileError(EISDIR, path);
    }
    // Because the open used O_NONBLOCK, a pipe or device reaches this refusal without any call
    // having waited on it.
    if (!S_ISREG(st.st_mode))
        throw refuse("it is not an ordinary file but a pipe, a device or the like");
    const std::string tooLarge = "it is larger than any file the wizard writes";
    if (static_cast<std::uintmax_t>(st.st_size) > kLargestReadableFile)
        throw refuse(tooLarge);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        // One byte more than the limit tells a file that grew past it since fstat.
        const std::size_t room = kLargestReadableFile + 1 - bytes.size();
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            throw fileError(err, path);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kLargestReadableFile)
            throw refuse(tooLarge);
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF ends only one line, so "a\r\nb" gives "a" and "b" with no
        // empty line between them.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<std::string_view> linesEndedByLf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        // A last line with no LF also loses a trailing CR, so "a\r" gives "a".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

std::string readTextFile(const std::string& path)
{
    return cp1252ToUtf8(readFileBytes(path));
}

std::vector<std::string> readTextLines(const std::string& path)
{
    return splitLines(readTextFile(path));
}

std::string textFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        // Each line is converted on its own and every line, the last included, gets CR LF; no
        // lines give no bytes.
        bytes += utf8ToCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    writeFileAtomically(path, textFileBytes(lines));
}

} // namespace core
