#include "platform/distinct_scroll_thumb.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace platform {

namespace {

// The application's style, with the thumb of a scroll bar filled in the palette's dark shade
// inside the frame the style draws round it.
class DistinctThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) || bar->minimum == bar->maximum)
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->fillRect(thumb.adjusted(2, 2, -2, -2), bar->palette.color(QPalette::Dark));
    }
};

} // namespace

void distinguishScrollThumb(QScrollBar& bar)
{
    // One style serves every such bar, for as long as the application runs.
    static QProxyStyle* const style = [] {
        auto* shared = new DistinctThumbStyle;
        shared->setParent(qApp);
        return shared;
    }();
    bar.setStyle(style);
}

} // namespace platform
