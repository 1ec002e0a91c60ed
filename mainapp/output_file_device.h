#pragma once
// A core::OutputFile as the device Qt's PDF writer draws into: every write is checked, and the
// first one that fails is kept for OutputFile::finish() to report.
#include "core/output_files.h"

#include <QIODevice>

#include <string_view>

namespace mainapp {

class OutputFileDevice : public QIODevice {
public:
    explicit OutputFileDevice(core::OutputFile& file) : file_(file) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        return file_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
    }

private:
    core::OutputFile& file_;
};

} // namespace mainapp
