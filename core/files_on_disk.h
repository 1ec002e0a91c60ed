#pragma once
// The files this process has made sure are on the disk, each as it was then: its device,
// inode, size and change times. A file that still matches has not been touched since (any
// write, truncation, rename over it or change of mode moves its change time), so its content
// needs no new flush. Leaving a page without a change then costs no wait for the disk. The
// times move by the file system's clock tick (a few milliseconds on some): a change that left
// them all as they were would have to come from another program within that tick and keep
// the file's size.
#include <string>

struct stat;

namespace core {

// Records that the file at `path`, as `state` describes it, is on the disk.
void rememberOnDisk(const std::string& path, const struct stat& state);

// Whether the file at `path`, as `state` describes it now, is still the one recorded on the
// disk. False for a file never recorded.
bool knownOnDisk(const std::string& path, const struct stat& state);

} // namespace core
