/*
 * Fills a page's controls from an answer file line by line. Each line is offered to every control,
 * and only a control whose tag matches takes the value. Failures leave the loop and are reported
 * once as a fatal error.
 */
#include "platform/init_control.h"

#include "core/answer_file.h"
#include "core/fatal_error.h"
#include "core/numbers.h"
#include "core/runtime_error.h"
#include "platform/control.h"

#include <optional>

namespace platform {

namespace {

void fillControl(Control& control, const QString& key, const QString& value,
                 const std::optional<double>& number)
{
    // Tags are compared exactly, with case, so a key differing only in case matches nothing.
    if (control.tag() != key)
        return;
    switch (control.kind()) {
    case ControlKind::OptionButton:
        // When the value reads as a number it is never compared with the caption. For example, "3"
        // selects the button whose index is 2.
        if (number ? control.index() == *number - 1 : control.caption() == value)
            control.setValue(true);
        break;
    case ControlKind::TextBox:
        control.setText(value);
        break;
    case ControlKind::ComboBox:
        // A non-numeric value for a combo box throws, which ends the whole file at the catch
        // below.
        if (!number)
            throw core::RuntimeError(core::ErrorNumber::TypeMismatch);
        control.setListIndex(core::toInteger(*number - 1));
        break;
    default:
        break;
    }
}

} // namespace

void gInitControl(Form& page, const std::string& path)
{
    try {
        for (const core::AnswerLine& answer : core::readAnswerLines(path)) {
            const QString key = QString::fromStdString(answer.key);
            const QString value = QString::fromStdString(answer.value);
            const std::optional<double> number = core::parseNumber(answer.value);
            for (Control* control : page.controls())
                fillControl(*control, key, value, number);
        }
    } catch (const core::RuntimeError& error) {
        // Only RuntimeError is caught here. Controls filled before the failure keep their new
        // values.
        core::ReportFatalError("gInitControl", error);
    }
}

} // namespace platform
