/*
 * Turns the text of design properties into Qt values: four lower-case system colour names read
 * from the application palette's active group, "#RRGGBB" colours, "FAMILY,POINTS[,bold]" fonts and
 * left/right/center alignment. Each parser returns nullopt when the text does not match.
 */
#include "platform/design_values.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace platform {

QColor systemColour(SystemColour colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour) {
    // Window maps to the Base role, the background of input fields, not QPalette::Window.
    case SystemColour::Window: return palette.color(QPalette::Active, QPalette::Base);
    case SystemColour::WindowText: return palette.color(QPalette::Active, QPalette::Text);
    case SystemColour::ButtonFace: return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonText: return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    // Reached only for a value outside the four enumerators, giving an invalid QColor.
    return {};
}

std::optional<QColor> parseDesignColour(const QString& value)
{
    if (value == QLatin1String("window")) return systemColour(SystemColour::Window);
    if (value == QLatin1String("windowtext")) return systemColour(SystemColour::WindowText);
    if (value == QLatin1String("buttonface")) return systemColour(SystemColour::ButtonFace);
    if (value == QLatin1String("buttontext")) return systemColour(SystemColour::ButtonText);
    // Exactly '#' and six characters read as hex: "#FF8000" gives red 255, green 128, blue 0.
    if (value.size() != 7 || !value.startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    const uint rgb = value.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

std::optional<QFont> parseDesignFont(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    // Two or three parts with a non-empty family: "Arial,8.25" is regular 8.25 pt, "Arial,10,bold"
    // is bold, and "Arial,10,italic" or "Arial,0" fails.
    if (parts.size() < 2 || parts.size() > 3 || parts[0].trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double points = parts[1].trimmed().toDouble(&ok);
    if (!ok || points <= 0)
        return std::nullopt;
    if (parts.size() == 3 && parts[2].trimmed() != QLatin1String("bold"))
        return std::nullopt;
    QFont font(parts[0].trimmed());
    // The designs name fonts of the platform they were drawn on; where the family is missing
    // the closest sans-serif face stands in.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(parts.size() == 3);
    return font;
}

std::optional<Qt::Alignment> parseDesignAlignment(const QString& value)
{
    // The names are lower case and compared exactly; "Left" fails.
    if (value == QLatin1String("left")) return Qt::AlignLeft;
    if (value == QLatin1String("right")) return Qt::AlignRight;
    if (value == QLatin1String("center")) return Qt::AlignHCenter;
    return std::nullopt;
}

} // namespace platform
