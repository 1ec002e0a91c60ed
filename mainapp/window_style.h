#pragma once
// The text styles the main planning application's windows share.
#include <QString>

namespace windowstyle {

inline QString titleStyle() { return QStringLiteral("font-size: 20pt; font-weight: bold; color: #1f3a5f;"); }

inline QString sectionStyle()
{
    return QStringLiteral("font-size: 13pt; font-weight: bold; color: #1f3a5f;"
                          " border: none; border-bottom: 1px solid #c5d0de; padding: 0 0 3px 0;");
}

inline QString quietTextStyle() { return QStringLiteral("color: #555555;"); }

// Answer tables keep a reading width, so a figure stays near its label on a wide screen.
constexpr int kTableWidth = 640;

// An answer table: a frame of labels whose "row" property ("header", "even", "odd") gives the
// shading and whose "kind" property ("key", "answer", "negative") the text colour. Answers
// have the wizard's answer colour (dark blue), negative figures its red.
inline QString tableStyle()
{
    return QStringLiteral(
        "QFrame#answerTable { background: white; border: 1px solid #c5d0de; }"
        "QLabel { padding: 4px 10px; }"
        "QLabel[row=\"header\"] { background: #e4eaf2; color: #1f3a5f; font-weight: bold;"
        " border-bottom: 1px solid #c5d0de; }"
        "QLabel[row=\"odd\"] { background: #f3f6fa; }"
        "QLabel[kind=\"key\"] { color: #333333; }"
        "QLabel[kind=\"answer\"] { color: #0000c0; }"
        "QLabel[kind=\"negative\"] { color: #c00000; }");
}

} // namespace windowstyle
