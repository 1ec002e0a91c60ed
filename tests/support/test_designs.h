#pragma once
// The designs that exercise the platform layer (tests/designs), compiled into the test
// programs only: the bytes of a design by its path ("designs/testControls.design").
#include <optional>
#include <string_view>

std::optional<std::string_view> embeddedTestDesignData(std::string_view path);
