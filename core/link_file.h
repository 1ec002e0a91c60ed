#pragma once
// Link files: one line per input field of a page, giving the field's answer key (its tag), its
// maximum length and its field rule. A page reads its file at load, maps the definitions to
// its fields in line order, gives each field its tag, its maximum length and its place in the
// tab order (the field's index), and stores the rules in gaFieldRule.
//
// A line holds seven tab-separated columns, the seventh running to the end of the line:
// free text, key for the Custom business type, key for the other types, format, maximum
// length, minimum, maximum. Bytes are Windows-1252; lines end with CR LF (a bare LF is
// accepted too). Every line counts: an empty line is a malformed line.
#include "core/session_state.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct FieldDefinition {
    // Column 2 when the business type is Custom; otherwise column 3 with the tab that ends it
    // (answer files write it as the key, so the tab stands between key and "=").
    std::string tag;
    // Column 5 read as a number (blanks ignored, up to the first character that is not part
    // of a number, rounded ties to even); 0 means no limit.
    Long maxLength = 0;
    FieldRule rule;  // columns 4, 6 and 7
    // Column 1: free text naming the field ("Year 1, Cash - Checking"). The wizard does not
    // read it; the main planning application names the plan's rows by it.
    std::string label;
};

constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

// The link file of a page for a wording: program folder +
// "/Template/Link/e-" + ("n" for a new business, else "e") + "l" + file stem + ".txt", the
// file stem as the page catalogue gives it ("q10" gives "e-nlq10.txt" or "e-elq10.txt"),
// resolved without regard to case.
std::string linkFilePath(std::string_view fileStem, bool newBusiness);

// The definitions of the lines of a link file's bytes, in line order, reading at most
// `lineLimit` lines (grid pages stop at their number of fields; lines after the limit are
// not looked at). `sourceName` names the file in failures. Throws core::RuntimeError:
// Input past end of file (62) for a line with fewer than six tabs, Overflow (6) for a maximum
// length that is negative or beyond the 32-bit range; the description names the file and the
// line number.
std::vector<FieldDefinition> parseLinkFile(std::string_view bytes, bool customType,
                                           std::string_view sourceName,
                                           std::size_t lineLimit = kAllLines);

// Reads a link file (see linkFilePath), taking the keys of the Custom business type or of the
// others. Never creates a file. A missing file throws core::RuntimeError File not found (53), another failure to read
// it the matching runtime error, with a description naming the file; malformed lines as
// parseLinkFile.
std::vector<FieldDefinition> readLinkFile(const std::string& path, bool customType,
                                          std::size_t lineLimit = kAllLines);

// Stores the rule of one field: gaFieldRule is resized to hold exactly the entries 0 to
// `fieldIndex`, keeping the entries it has, and entry `fieldIndex` becomes `rule`. Throws
// core::RuntimeError Subscript out of range (9) for a negative index.
void storeFieldRule(int fieldIndex, const FieldRule& rule);

// The rule stored for field `fieldIndex`, as a copy (a message box shown for the field may let
// another page replace the table). A field without an entry, negative indexes included, holds
// free text: its rule has the format "?".
FieldRule storedFieldRule(int fieldIndex);

// Stores the rule of definitions[k] for field fieldIndexes[k], in order (pages that skip
// fields, such as Question 12 with its locked cells, pass their own indexes). Throws
// Subscript out of range (9) when there are more definitions than indexes.
void applyFieldRules(std::span<const FieldDefinition> definitions, std::span<const int> fieldIndexes);

} // namespace core
