#pragma once
// A page design as written in resources/designs/<form>.design, parsed into plain records: the
// form line and one record per control, in design order. Building widgets from it is the
// design loader's job.
#include "platform/control.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

namespace platform {

struct DesignControl {
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1;                  // -1: not an array element
    QString containerName;           // empty: the form itself (or the menu bar)
    int containerIndex = -1;
    std::optional<QRect> geometry;   // in the container's scale (twips, or pixels)
    QString text;                    // escapes already resolved
    QHash<QString, QString> properties;   // flags map to an empty value
    int line = 0;                    // 1-based line in the design file

    bool has(const QString& property) const { return properties.contains(property); }
    QString property(const QString& property) const { return properties.value(property); }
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
