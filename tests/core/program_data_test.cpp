// The text files the program folder ships in Template/Instructions: every page's instruction
// file in both wordings, Welcome.txt and Finish.txt. A missing one ends the wizard when its
// page opens; a stray line end, control byte or UTF-8 sequence shows as garbage in the box.
#include "core/instruction_text.h"
#include "core/page_catalogue.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kInstructionFolder = WIZARD_SOURCE_DIR "/program/Template/Instructions/";

std::vector<std::string> shippedTextFiles()
{
    std::vector<std::string> names;
    for (const core::CatalogueEntry& page : core::pageCatalogue()) {
        const std::string stem(page.fileStem);
        names.push_back(core::instructionFileName(stem, false));
        names.push_back(core::instructionFileName(stem, true));
    }
    names.emplace_back("Welcome.txt");
    names.emplace_back("Finish.txt");
    return names;
}

// Offset of the first CR not followed by LF or LF not preceded by CR, or of the end when the
// last line has no line end.
std::optional<std::size_t> firstBadLineEnd(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return i;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return i;
    }
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return bytes.size();
    return std::nullopt;
}

// Offset of the first byte that is no printable Windows-1252 character, tab or line end:
// control bytes, DEL and the five positions the code page leaves unassigned.
std::optional<std::size_t> firstNonTextByte(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool control = (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7f;
        const bool unassigned = b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d;
        if (control || unassigned)
            return i;
    }
    return std::nullopt;
}

// Offset of the first well-formed multi-byte UTF-8 sequence: a file saved as UTF-8 rather than
// Windows-1252 (each such sequence would show as two or three odd characters).
std::optional<std::size_t> firstUtf8Sequence(const std::string& bytes)
{
    auto continuation = [&](std::size_t i) {
        return i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xc0) == 0x80;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int extra = b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : b >= 0xf0 && b <= 0xf4 ? 3 : 0;
        bool sequence = extra > 0;
        for (int k = 1; sequence && k <= extra; ++k)
            sequence = continuation(i + static_cast<std::size_t>(k));
        if (sequence)
            return i;
    }
    return std::nullopt;
}

class ProgramDataText : public testing::TestWithParam<std::string> {};

TEST_P(ProgramDataText, IsNonEmptyWindows1252TextWithCrLfLineEnds)
{
    const std::string path = kInstructionFolder + GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is missing";
    const std::string bytes = testfiles::readBytes(path);
    ASSERT_FALSE(bytes.empty()) << path << " is empty";

    const auto badLineEnd = firstBadLineEnd(bytes);
    EXPECT_FALSE(badLineEnd) << "line end other than CR LF at byte " << *badLineEnd;
    const auto nonText = firstNonTextByte(bytes);
    EXPECT_FALSE(nonText) << "byte " << static_cast<int>(static_cast<unsigned char>(bytes[*nonText]))
                          << " at offset " << *nonText << " is not text";
    const auto utf8 = firstUtf8Sequence(bytes);
    EXPECT_FALSE(utf8) << "UTF-8 sequence at byte " << *utf8 << " (the file must be Windows-1252)";
}

std::string fileNameAsTestName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ProgramData, ProgramDataText, testing::ValuesIn(shippedTextFiles()),
                         fileNameAsTestName);

// The checks themselves, on bytes that a careless edit would leave behind.
TEST(ProgramDataChecks, FindTheFaultsTheyAreFor)
{
    EXPECT_FALSE(firstBadLineEnd("One\r\nTwo\r\n"));
    EXPECT_EQ(firstBadLineEnd("One\nTwo\r\n"), 3u);
    EXPECT_EQ(firstBadLineEnd("One\r\rTwo\r\n"), 3u);
    EXPECT_EQ(firstBadLineEnd("One\r\nTwo"), 8u);

    EXPECT_FALSE(firstNonTextByte("Caf\xe9 \x93quoted\x94\t$1,200\r\n"));
    EXPECT_EQ(firstNonTextByte(std::string("A\0B", 3)), 1u);
    EXPECT_EQ(firstNonTextByte("AB\x9d"), 2u);

    EXPECT_FALSE(firstUtf8Sequence("Caf\xe9 au lait, \x93quoted\x94"));
    EXPECT_EQ(firstUtf8Sequence("Caf\xc3\xa9"), 3u);
    EXPECT_EQ(firstUtf8Sequence("A \xe2\x80\x93 B"), 2u);
    EXPECT_EQ(firstUtf8Sequence("\xef\xbb\xbfText"), 0u);
}

} // namespace
