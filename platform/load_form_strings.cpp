/*
 * Replaces string numbers in a form's design texts with text from the string table. Captions of
 * labels, text boxes and option buttons are shifted by the session's wording offset. Captions of
 * command buttons and menu items, and panel tool tips, are looked up unshifted. Any text that is
 * not a number, or that the table lacks, stays untouched.
 */
#include "platform/load_form_strings.h"

#include "core/string_table.h"

#include <optional>

namespace platform {

namespace {

// The string number a design text stands for: digits only, surrounding spaces allowed.
std::optional<int> stringNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // More than five characters is rejected, which keeps the number within int. For example, " 120
    // " gives 120, while "12a" or "" stay as they are.
    if (trimmed.isEmpty() || trimmed.size() > 5)
        return std::nullopt;
    for (QChar c : trimmed)
        if (!c.isDigit())
            return std::nullopt;
    return trimmed.toInt();
}

// The text for a design text, or nothing when it stays as it is.
std::optional<QString> retitled(const QString& designText, int offset)
{
    const auto number = stringNumber(designText);
    if (!number)
        return std::nullopt;
    // The offset is added before the lookup. With an offset of 50, design text 120 looks up string
    // 170.
    const auto text = core::findString(*number + offset);
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

} // namespace

void LoadFormStrings(Form& form)
{
    // The offset is read once and applies to the form caption as well as the shifted control
    // kinds.
    const int offset = core::wordingOffset();
    if (auto caption = retitled(form.caption(), offset))
        form.setCaption(*caption);

    for (Control* control : form.controls()) {
        switch (control->kind()) {
        case ControlKind::Label:
        case ControlKind::TextBox:
        case ControlKind::OptionButton:
            if (auto text = retitled(control->caption(), offset))
                control->setCaption(*text);
            break;
        case ControlKind::CommandButton:
        case ControlKind::MenuItem:
            // These kinds ignore the wording offset.
            if (auto text = retitled(control->caption(), 0))
                control->setCaption(*text);
            break;
        case ControlKind::Panel:
            if (auto tip = retitled(control->toolTip(), 0))
                control->setToolTip(*tip);
            break;
        default:
            break;
        }
    }
}

} // namespace platform
