#pragma once
// The plan document laid out on pages: a heading is never left alone at a page's foot, and the
// page of contents gives the page each part of the plan starts on.
#include <vector>

class QTextDocument;

namespace mainapp {

// Lays `paper`, a plan document for paper (PlanMedium::Paper) with its page size set, out on
// its pages: a part's heading whose next line would fall on the next page starts that page, and
// the page of each part is written into the contents. The pages are worked out again after the
// numbers are written, until they stay where they are. Returns the page (from 1) each part
// starts on, by part number (see partAnchor).
std::vector<int> paginatePlanDocument(QTextDocument& paper);

} // namespace mainapp
