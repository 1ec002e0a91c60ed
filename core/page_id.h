#pragma once
// Names every page the wizard can show: the 30 question pages by catalogue index (1 to 30) and
// the three pages outside the catalogue.
#include <cstdint>

namespace core {

enum class PageId : std::int16_t {
    None = 0,
    // Question pages: the value is the catalogue index.
    Question1 = 1, Question2, Question3, Question3a, Question4, Question4a, Question4b,
    Question4c, Question4d, Question5, Question6, Question7, Question8, Question8a, Question9,
    Question10, Question11, Question12, Question12a, Question12b, Question12c, Question13,
    Question14, Question15, Question15a, Question15b, Question15c, Question15d, Question15e,
    Question16 = 30,
    // Outside the catalogue.
    Introduction = 100,
    ListOfQuestions = 101,
    Conclusion = 102,
};

constexpr int kQuestionCount = 30;
constexpr int kProductPages = 5;      // product sales pages 0..4 (Questions 4 to 4d)

constexpr bool isQuestion(PageId page)
{
    return static_cast<int>(page) >= 1 && static_cast<int>(page) <= kQuestionCount;
}
constexpr int catalogueIndex(PageId page) { return isQuestion(page) ? static_cast<int>(page) : 0; }
constexpr PageId questionAt(int index) { return static_cast<PageId>(index); }

} // namespace core
