#pragma once
// The files the main planning application makes from a plan: the PDF, the CSV files, a plan
// printed to a file. Each is written under a hidden temporary name beside its target, made sure
// complete (every write and the close succeeded) and on the disk, and only then put in the
// target's place by a rename, so a failure anywhere leaves the previous file byte for byte.
// Whatever stands at the target's name is replaced, never written through: a symbolic link
// planted there gives way to the new file, and the file it leads to is not touched. A set of
// files (the CSV files of one plan) takes its targets' places all or none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Throws core::RuntimeError naming both files when `output` is the answers file itself: the
// same path, or the same file reached through a symbolic link, a hard link or another spelling
// of its path (the same device and inode). Nothing when either of them does not exist.
void refuseTheAnswersFile(const std::string& output, const std::string& answersFile);

// One output being written: its temporary file beside the target, removed again (with all that
// was written to it) unless putInPlace put it in the target's place.
class OutputFile {
public:
    // Creates the temporary file beside `target`, after removing the temporary files of the same
    // target that a killed writer left behind. Throws core::RuntimeError naming the target
    // and the reason when it cannot be made (a missing folder, a path through a file).
    explicit OutputFile(std::string target);
    OutputFile(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    const std::string& target() const { return target_; }

    // Appends `bytes`. False once any write has failed; finish() reports the first failure.
    bool write(std::string_view bytes);

    // The number of bytes written so far.
    std::uint64_t size() const { return size_; }

    // Makes sure all that was written is on the disk, and closes the file. Throws
    // core::RuntimeError naming the target and the reason when a write, the flush or the close
    // failed.
    void finish();

private:
    friend void putInPlace(std::vector<OutputFile>& files);

    std::string target_;
    std::string temporary_;                 // the temporary file; empty once it took the target's place
    int fd_ = -1;                           // open until finish()
    int firstError_ = 0;                    // errno of the first failed write, 0 while none failed
    std::uint64_t size_ = 0;                // bytes written
    std::optional<unsigned> keptMode_;      // the permissions of the regular file it replaces
};

// Puts every finished file (see OutputFile::finish) in its target's place, replacing whatever
// stands there but a folder. All or none: when one cannot be put in place, those already put
// are put back as they were, and core::RuntimeError names its target and the reason.
void putInPlace(std::vector<OutputFile>& files);

} // namespace core
