#pragma once
// The page designs compiled into the wizard: every page and the frame's menu bar are built
// from them (platform::Page::fromDesign, platform::MenuForm::fromDesign).
#include <optional>
#include <string_view>

namespace resources {

// A set of embedded designs: the bytes of a design by its path relative to the set's folder
// ("designs/frmQuestion1.design"), nothing when the set has no such design.
using DesignSet = std::optional<std::string_view> (*)(std::string_view path);

// The bytes of a design by its path ("designs/frmQuestion1.design"): the wizard's own designs
// first, then the sets added with addDesigns; nothing when none has it.
std::optional<std::string_view> findDesign(std::string_view path);

// Adds a set that findDesign searches after the wizard's own designs. The test programs add
// the designs that exercise the platform layer, which the wizard never shows; call it before
// the first page is built.
void addDesigns(DesignSet designs);

} // namespace resources
