#pragma once
// A page design as written in resources/designs/<form>.design, parsed into plain records: the
// form line and one record per control, in design order. Building widgets from it is the
// design loader's job.
#include "platform/control.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The properties a control line may carry (its last column, "name=value" or a bare flag).
enum class DesignProperty {
    Tag, MaxLength, Disabled, Locked, Hidden, Selected, Checked, Multiline, VScroll, Align,
    ToolTip, Font, Fore, Back, Border, AutoSize, Wrap, NoTabStop, Default, Cancel, Style,
    Items, Scale, Accessible, View, Images,
};
inline constexpr int kDesignPropertyCount = int(DesignProperty::Images) + 1;

// The properties of one control line, looked up by kind: pages are built from these at every
// opening, so a lookup is an array index, not a search by name. A flag has an empty value.
class DesignProperties {
public:
    bool has(DesignProperty property) const { return present_ & bit(property); }
    // The value, or an empty text when the property is absent.
    const QString& value(DesignProperty property) const { return values_[std::size_t(property)]; }
    void set(DesignProperty property, const QString& value)
    {
        present_ |= bit(property);
        values_[std::size_t(property)] = value;
    }
    void remove(DesignProperty property)
    {
        present_ &= ~bit(property);
        values_[std::size_t(property)].clear();
    }

private:
    static constexpr std::uint32_t bit(DesignProperty property) { return std::uint32_t(1) << int(property); }
    static_assert(kDesignPropertyCount <= 32, "one presence bit per property");

    std::uint32_t present_ = 0;
    std::array<QString, kDesignPropertyCount> values_;
};

struct DesignControl {
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1;                  // -1: not an array element
    QString containerName;           // empty: the form itself (or the menu bar)
    int containerIndex = -1;
    std::optional<QRect> geometry;   // in the container's scale (twips, or pixels)
    QString text;                    // escapes already resolved
    DesignProperties properties;
    int line = 0;                    // 1-based line in the design file

    bool has(DesignProperty property) const { return properties.has(property); }
    const QString& property(DesignProperty property) const { return properties.value(property); }
};

struct Design {
    QString formName;
    QString caption;
    std::optional<QSize> size;       // twips; absent for the frame's menu bar
    QList<DesignControl> controls;
};

// Parses a design text. Throws core::RuntimeError naming the design and line of the first
// malformed line (unknown kind, bad geometry, unknown container, a name given twice...).
Design parseDesign(std::string_view text, const QString& designName);

// The embedded design "designs/<formName>.design", parsed once a run. Throws
// core::RuntimeError when it is missing (file not found) or malformed.
Design loadDesign(const QString& formName);

// Resolves the escapes of a design text column: \n (CR LF), \t, \\.
QString unescapeDesignText(const QString& text);

} // namespace platform
