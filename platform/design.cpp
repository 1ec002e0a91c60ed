/*
 * Parses the tab-separated design text into a Design: a form line comes first, then one record per
 * control line. LineParser checks each column and throws a RuntimeError that names the design and
 * the 1-based line. Properties are matched against a table of names and value rules. A container
 * must appear on an earlier line, and names are compared in lower case to reject duplicates and a
 * name used both singly and as an array. loadDesign finds the embedded text, parses it once and
 * caches the result by form name.
 */
#include "platform/design.h"

#include "core/runtime_error.h"
#include "platform/design_values.h"
#include "resources/page_designs.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace platform {

namespace {

// The kinds a design line may name; kind() searches them in this order, comparing each one's
// kindName.
constexpr std::array allKinds = {
    ControlKind::Label,      ControlKind::TextBox,     ControlKind::OptionButton,
    ControlKind::CommandButton, ControlKind::CheckBox, ControlKind::ComboBox,
    ControlKind::Frame,      ControlKind::PictureBox,  ControlKind::Panel,
    ControlKind::RichTextBox, ControlKind::ListView,   ControlKind::ImageList,
    ControlKind::HScrollBar, ControlKind::FileDialog,  ControlKind::MenuItem,
};

enum class ValueRule { Flag, Text, Count, Colour, Font, Alignment, Border, Style, Scale, View };

struct PropertyRule {
    const char* name;
    DesignProperty property;
    ValueRule rule;
};

// One entry per DesignProperty. properties() matches keys here by exact, case-sensitive name, and
// the rule decides whether a value is required and which values pass.
constexpr PropertyRule propertyRules[] = {
    {"tag", DesignProperty::Tag, ValueRule::Text},
    {"maxlength", DesignProperty::MaxLength, ValueRule::Count},
    {"disabled", DesignProperty::Disabled, ValueRule::Flag},
    {"locked", DesignProperty::Locked, ValueRule::Flag},
    {"hidden", DesignProperty::Hidden, ValueRule::Flag},
    {"selected", DesignProperty::Selected, ValueRule::Flag},
    {"checked", DesignProperty::Checked, ValueRule::Flag},
    {"multiline", DesignProperty::Multiline, ValueRule::Flag},
    {"vscroll", DesignProperty::VScroll, ValueRule::Flag},
    {"align", DesignProperty::Align, ValueRule::Alignment},
    {"tooltip", DesignProperty::ToolTip, ValueRule::Text},
    {"font", DesignProperty::Font, ValueRule::Font},
    {"fore", DesignProperty::Fore, ValueRule::Colour},
    {"back", DesignProperty::Back, ValueRule::Colour},
    {"border", DesignProperty::Border, ValueRule::Border},
    {"autosize", DesignProperty::AutoSize, ValueRule::Flag},
    {"wrap", DesignProperty::Wrap, ValueRule::Flag},
    {"notabstop", DesignProperty::NoTabStop, ValueRule::Flag},
    {"default", DesignProperty::Default, ValueRule::Flag},
    {"cancel", DesignProperty::Cancel, ValueRule::Flag},
    {"style", DesignProperty::Style, ValueRule::Style},
    {"items", DesignProperty::Items, ValueRule::Text},
    {"scale", DesignProperty::Scale, ValueRule::Scale},
    {"accessible", DesignProperty::Accessible, ValueRule::Text},
    {"view", DesignProperty::View, ValueRule::View},
    {"images", DesignProperty::Images, ValueRule::Text},
};
// This checks only that the table and the enum have the same length, not that the entries follow
// enum order.
static_assert(std::size(propertyRules) == kDesignPropertyCount, "every property has its rule");

bool valueFits(ValueRule rule, const QString& value)
{
    switch (rule) {
    case ValueRule::Flag: return false;   // flags take no value
    case ValueRule::Text: return true;
    // A count must parse as an int and be zero or more: "12" passes, while "-1" and "12x" fail.
    case ValueRule::Count: {
        bool ok = false;
        return value.toInt(&ok) >= 0 && ok;
    }
    case ValueRule::Colour: return parseDesignColour(value).has_value();
    case ValueRule::Font: return parseDesignFont(value).has_value();
    case ValueRule::Alignment: return parseDesignAlignment(value).has_value();
    // The keyword rules compare whole lower-case words, so "Single" or "List" fails.
    case ValueRule::Border: return value == QLatin1String("none") || value == QLatin1String("single");
    case ValueRule::Style:
        return value == QLatin1String("dropdownlist") || value == QLatin1String("dropdown");
    case ValueRule::Scale: return value == QLatin1String("pixels") || value == QLatin1String("twips");
    case ValueRule::View: return value == QLatin1String("icon") || value == QLatin1String("list");
    }
    return false;
}

class LineParser {
public:
    LineParser(const QString& designName, int line) : designName_(designName), line_(line) {}

    // Throws a TypeMismatch error with "design NAME, line N: what"; being noreturn lets kind() end
    // without a return after it.
    [[noreturn]] void fail(const QString& what) const
    {
        throw core::RuntimeError(core::ErrorNumber::TypeMismatch,
                                 QStringLiteral("design %1, line %2: %3")
                                     .arg(designName_).arg(line_).arg(what).toStdString());
    }

    ControlKind kind(const QString& text) const
    {
        for (ControlKind kind : allKinds)
            if (kindName(kind) == text)
                return kind;
        fail(QStringLiteral("unknown control kind \"%1\"").arg(text));
    }

    // "name" or "name(index)".
    std::pair<QString, int> nameAndIndex(const QString& text) const
    {
        // Compiled once. The name must be an identifier and the index 1 to 5 digits, so "Opt(3)"
        // gives ("Opt", 3), "Opt" gives ("Opt", -1), and "Opt()" or "Opt(123456)" fails.
        static const QRegularExpression pattern(
            QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d{1,5})\\))?$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            fail(QStringLiteral("\"%1\" is not a name or name(index)").arg(text));
        return {match.captured(1), match.captured(2).isEmpty() ? -1 : match.captured(2).toInt()};
    }

    std::optional<QRect> geometry(const QString& text) const
    {
        // "-" stands for no geometry, which needsGeometry requires of menu items, image lists and
        // file dialogs.
        if (text == QLatin1String("-"))
            return std::nullopt;
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 4)
            fail(QStringLiteral("geometry \"%1\" is not left,top,width,height").arg(text));
        int values[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = parts[i].toInt(&ok);
            // Left and top may be negative but width and height may not: "-10,0,100,20" passes and
            // "0,0,-1,20" fails.
            if (!ok || (i >= 2 && values[i] < 0))
                fail(QStringLiteral("geometry \"%1\" is not left,top,width,height").arg(text));
        }
        return QRect(values[0], values[1], values[2], values[3]);
    }

    DesignProperties properties(const QString& text) const
    {
        DesignProperties result;
        // Without this early return, splitting an empty column would yield one empty key and fail
        // as an unknown property.
        if (text.isEmpty())
            return result;
        for (const QString& item : text.split(QLatin1Char(';'))) {
            // Only the first '=' splits, so "tooltip=a=b" has the value "a=b". The value is
            // unescaped before it is checked.
            const qsizetype equals = item.indexOf(QLatin1Char('='));
            const QString key = equals < 0 ? item : item.left(equals);
            const QString value = equals < 0 ? QString() : unescapeDesignText(item.mid(equals + 1));
            const PropertyRule* rule = nullptr;
            for (const PropertyRule& candidate : propertyRules)
                if (key == QLatin1String(candidate.name))
                    rule = &candidate;
            if (!rule)
                fail(QStringLiteral("unknown property \"%1\"").arg(key));
            // A flag must be bare, and any other property needs '=' and a value that valueFits
            // accepts. "hidden" passes; "hidden=1" and a bare "maxlength" fail; "tag=" passes
            // because text takes any value.
            if ((rule->rule == ValueRule::Flag) != (equals < 0) || (equals >= 0 && !valueFits(rule->rule, value)))
                fail(QStringLiteral("property \"%1\" has no valid value").arg(item));
            // A property given twice on one line keeps the later value.
            result.set(rule->property, value);
        }
        return result;
    }

private:
    // Held by reference, so a parser must not outlive the name it was given; parseDesign builds
    // one per line from its own argument.
    const QString& designName_;
    int line_;
};

bool isContainerKind(ControlKind kind)
{
    return kind == ControlKind::Frame || kind == ControlKind::Panel || kind == ControlKind::PictureBox;
}

// Menu items, image lists and file dialogs must write "-" for their geometry; every other kind
// must give one.
bool needsGeometry(ControlKind kind)
{
    return kind != ControlKind::MenuItem && kind != ControlKind::ImageList
        && kind != ControlKind::FileDialog;
}

// The lookup key for byFullName: ("Opt", 3) gives "opt(3)" and ("Opt", -1) gives "opt", so names
// that differ only in case collide.
QString fullName(const QString& name, int index)
{
    return index < 0 ? name.toLower() : QStringLiteral("%1(%2)").arg(name.toLower()).arg(index);
}

} // namespace

QString unescapeDesignText(const QString& text)
{
    // Text without a backslash is returned unchanged, with no copy loop.
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text[++i];
        // \n becomes CR LF rather than LF alone. An unknown escape keeps both characters: "a\qb"
        // stays "a\qb".
        if (next == QLatin1Char('n'))
            result += QLatin1String("\r\n");
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        else
            result += c, result += next;
    }
    return result;
}

Design parseDesign(std::string_view text, const QString& designName)
{
    Design design;
    bool formSeen = false;
    // byFullName maps each full name to its position in design.controls; isArray records whether a
    // base name was used with an index.
    QHash<QString, qsizetype> byFullName;   // "name" or "name(3)", lower case -> position
    QHash<QString, bool> isArray;                      // lower-case name -> array or single
    // The text is split on LF only; the CR that ends each line is chopped below, so CR LF text
    // parses the same.
    const QStringList lines = QString::fromUtf8(text.data(), qsizetype(text.size())).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank and '#' lines are skipped but still counted, so the line numbers in errors match
        // the file.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const LineParser parse(designName, n + 1);
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (!formSeen) {
            // The first significant line must be "form" with exactly five columns.
            if (columns[0] != QLatin1String("form") || columns.size() != 5)
                parse.fail(QStringLiteral("the first line must be: form, name, caption, width, height"));
            design.formName = columns[1];
            design.caption = unescapeDesignText(columns[2]);
            // "- -" leaves the size absent. Any other pair must be two positive ints, so "- 300"
            // fails.
            if (columns[3] != QLatin1String("-") || columns[4] != QLatin1String("-")) {
                bool okWidth = false, okHeight = false;
                const int width = columns[3].toInt(&okWidth);
                const int height = columns[4].toInt(&okHeight);
                if (!okWidth || !okHeight || width <= 0 || height <= 0)
                    parse.fail(QStringLiteral("the form size must be two positive numbers or - -"));
                design.size = QSize(width, height);
            }
            formSeen = true;
            continue;
        }
        // Four to six columns are allowed: the text and property columns are optional.
        if (columns.size() < 4 || columns.size() > 6)
            parse.fail(QStringLiteral("a control line has kind, name, container, geometry, text and properties"));
        DesignControl control;
        control.line = n + 1;
        control.kind = parse.kind(columns[0]);
        std::tie(control.name, control.index) = parse.nameAndIndex(columns[1]);
        if (columns[2] != QLatin1String("-")) {
            std::tie(control.containerName, control.containerIndex) = parse.nameAndIndex(columns[2]);
            // Only earlier lines are in byFullName, so a container must precede what it holds.
            // Menu items may sit only in menu items; other kinds only in a Frame, Panel or
            // PictureBox.
            const qsizetype position = byFullName.value(fullName(control.containerName, control.containerIndex), -1);
            if (position < 0)
                parse.fail(QStringLiteral("container \"%1\" is not defined on an earlier line").arg(columns[2]));
            const ControlKind containerKind = design.controls[position].kind;
            const bool fits = control.kind == ControlKind::MenuItem
                ? containerKind == ControlKind::MenuItem
                : isContainerKind(containerKind);
            if (!fits)
                parse.fail(QStringLiteral("\"%1\" cannot hold a %2").arg(columns[2], columns[0]));
        }
        control.geometry = parse.geometry(columns[3]);
        if (control.geometry.has_value() != needsGeometry(control.kind))
            parse.fail(needsGeometry(control.kind) ? QStringLiteral("a %1 needs a geometry").arg(columns[0])
                                                   : QStringLiteral("a %1 has no geometry: write -").arg(columns[0]));
        control.text = columns.size() > 4 ? unescapeDesignText(columns[4]) : QString();
        control.properties = parse.properties(columns.size() > 5 ? columns[5] : QString());

        // The first use of a name decides whether it is single or an array: "Opt(0)" followed by
        // "Opt" fails, and so does a second "Opt(0)".
        const QString key = control.name.toLower();
        const auto known = isArray.constFind(key);
        if (known != isArray.constEnd() && *known != (control.index >= 0))
            parse.fail(QStringLiteral("\"%1\" is used both as a single control and as an array").arg(control.name));
        const QString full = fullName(control.name, control.index);
        if (byFullName.contains(full))
            parse.fail(QStringLiteral("\"%1\" is defined twice").arg(columns[1]));
        isArray.insert(key, control.index >= 0);
        byFullName.insert(full, design.controls.size());
        design.controls.append(control);
    }
    // Text with only blank or comment lines fails; the reported line is the count of LF-split
    // lines.
    if (!formSeen)
        LineParser(designName, lines.size()).fail(QStringLiteral("no form line"));
    return design;
}

Design loadDesign(const QString& formName)
{
    // The designs are built into the program and never change while it runs, so each is
    // parsed once; a page opened again takes the parsed copy (its lists are shared, not copied).
    static QHash<QString, Design> parsed;
    // The cache key is formName exactly as given, so names that differ in case are parsed and
    // cached separately.
    if (const auto found = parsed.constFind(formName); found != parsed.constEnd())
        return *found;
    const QString path = QStringLiteral("designs/%1.design").arg(formName);
    // The path, not the bare form name, becomes the design name, so errors read "design
    // designs/NAME.design, line N".
    const std::optional<std::string_view> bytes = resources::findDesign(path.toStdString());
    if (!bytes)
        throw core::RuntimeError(core::ErrorNumber::FileNotFound,
                                 QStringLiteral("File not found: %1").arg(path).toStdString());
    Design design = parseDesign(*bytes, path);
    // Only designs that parsed are cached; a malformed one throws again each time it is loaded.
    parsed.insert(formName, design);
    return design;
}

} // namespace platform
