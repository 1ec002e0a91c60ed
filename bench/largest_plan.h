#pragma once
// The largest plan the wizard can make, as an answers form for the benchmarks: the shipped
// example plan of an existing business (five projection years, six segments, six markets and
// six advertising media) with its products raised from eight to ten, the two new ones on a
// Question 4d page with the sales figures of Question 4c.
#include <string>

namespace bench {

// The answers form's bytes, read from the program folder's example pages: each page file
// whole and followed by CR LF, in name order, as Finish writes the form. Empty when the
// example pages cannot be read.
std::string largestPlanForm();

} // namespace bench
