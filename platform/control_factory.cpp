/*
 * Builds a page's controls from their design entries. ControlFactory::create fills a ControlSetup
 * from the design, has createAdapter make the widget of the design's kind under the given parent
 * along with the adapter that serves it, and hands both to a new Control whose QObject parent is
 * owner. The control is appended to the site before any property is applied. It then takes its
 * geometry, font, colours, limits, states, tool tip, text, selection and visibility from the
 * design, in that order. Small helpers read border and alignment and supply the kind's default
 * when the design leaves them out.
 */
#include "platform/control_factory.h"

#include "platform/button_adapter.h"
#include "platform/combo_box_accessible.h"
#include "platform/control.h"
#include "platform/control_site.h"
#include "platform/design_values.h"
#include "platform/distinct_scroll_thumb.h"
#include "platform/display_adapters.h"
#include "platform/line_text_widget.h"
#include "platform/list_adapters.h"
#include "platform/option_group_accessible.h"
#include "platform/option_button_widget.h"
#include "platform/panel_widget.h"
#include "platform/scroll_bar_adapter.h"
#include "platform/text_adapters.h"
#include "platform/unseen_adapters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

namespace platform {

namespace {

// An empty border property keeps the kind's default; any value other than "single" means no
// border, so border=none gives false even where the default is true.
bool bordered(const DesignControl& design, bool byDefault)
{
    const QString border = design.property(DesignProperty::Border);
    return border.isEmpty() ? byDefault : border == QLatin1String("single");
}

// An alignment the parser rejects, or none at all, falls back to left.
Qt::Alignment designAlignment(const DesignControl& design)
{
    return parseDesignAlignment(design.property(DesignProperty::Align)).value_or(Qt::AlignLeft);
}

// Plain text format keeps a caption from being read as rich text, the text sits at the top
// whatever its horizontal alignment, and it wraps only when the design says wrap.
QLabel* createLabel(const DesignControl& design, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(designAlignment(design) | Qt::AlignTop);
    label->setWordWrap(design.has(DesignProperty::Wrap));
    if (bordered(design, false))
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

std::unique_ptr<ControlAdapter> createTextBox(const DesignControl& design, QWidget* parent)
{
    // A multiline box is a plain-text editor whose Tab key moves the focus instead of typing a
    // tab; its vertical bar is always shown or never, by vscroll, and there is never a horizontal
    // bar.
    if (design.has(DesignProperty::Multiline)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(design.has(DesignProperty::VScroll) ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!bordered(design, true))
            edit->setFrameStyle(QFrame::NoFrame);
        distinguishScrollThumb(*edit->verticalScrollBar());
        return std::make_unique<PlainTextAdapter>(edit);
    }
    // A single-line box keeps the design's horizontal alignment, centred vertically, and is framed
    // unless the border names something other than single.
    auto* line = new LineTextWidget(parent);
    line->setAlignment(designAlignment(design) | Qt::AlignVCenter);
    line->setFrame(bordered(design, true));
    return std::make_unique<LineTextAdapter>(line);
}

QComboBox* createComboBox(const DesignControl& design, QWidget* parent)
{
    // Before the box exists: filling it tells an active reader of the change, and the interface
    // made for that stays with the box for its whole life.
    useComboBoxAccessible();
    auto* combo = new QComboBox(parent);
    // Only style=dropdownlist makes the box non-editable; any other style, or none, lets the user
    // type.
    combo->setEditable(design.property(DesignProperty::Style) != QLatin1String("dropdownlist"));
    if (design.has(DesignProperty::Items))
        combo->addItems(design.property(DesignProperty::Items).split(QLatin1Char('|')));
    // Qt selects the first item added to an empty box, so the selection is cleared to leave
    // listIndex at -1.
    combo->setCurrentIndex(-1);
    return combo;
}

QLabel* createPictureBox(const DesignControl& design, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A picture box is bordered by default, as a sunken styled panel.
    picture->setFrameStyle(bordered(design, true) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    return picture;
}

QListWidget* createListView(const DesignControl& design, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only view=icon changes the layout: fixed icons that wrap and reflow when the list is
    // resized; any other view keeps Qt's list mode.
    if (design.property(DesignProperty::View) == QLatin1String("icon")) {
        list->setViewMode(QListView::IconMode);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWrapping(true);
    }
    return list;
}

QScrollBar* createScrollBar(QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    // Range 0..32767 with steps of 1 until the page sets its own through setScrollRange and
    // setScrollSteps.
    bar->setRange(0, 32767);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The value changes when the thumb is released; dragging reports scrolled().
    bar->setTracking(false);
    return bar;
}

// The widget of the design's kind and the adapter that serves it.
std::unique_ptr<ControlAdapter> createAdapter(const DesignControl& design, QWidget* parent)
{
    switch (design.kind) {
    case ControlKind::Label:
        return std::make_unique<LabelAdapter>(createLabel(design, parent), design.has(DesignProperty::AutoSize));
    case ControlKind::TextBox: return createTextBox(design, parent);
    case ControlKind::OptionButton:
        return std::make_unique<ButtonAdapter>(new OptionButtonWidget(parent), design.kind);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        // With auto-default off, taking the focus does not make a button answer Enter; the
        // design's default property decides that instead.
        button->setAutoDefault(false);
        return std::make_unique<ButtonAdapter>(button, design.kind);
    }
    case ControlKind::CheckBox: return std::make_unique<ButtonAdapter>(new QCheckBox(parent), design.kind);
    case ControlKind::ComboBox: return std::make_unique<ComboAdapter>(createComboBox(design, parent));
    case ControlKind::Frame:
        // A bordered frame is a group box passed twice to the adapter; a borderless one is a plain
        // widget with nullptr in the group box's place.
        if (bordered(design, true)) {
            auto* group = new QGroupBox(parent);
            return std::make_unique<FrameAdapter>(group, group);
        }
        useFrameAccessible();
        return std::make_unique<FrameAdapter>(new QWidget(parent), nullptr);
    case ControlKind::PictureBox: return std::make_unique<PictureBoxAdapter>(createPictureBox(design, parent));
    case ControlKind::Panel:
        return std::make_unique<PanelAdapter>(new PanelWidget(parent, bordered(design, true)));
    case ControlKind::RichTextBox: {
        auto* browser = new QTextBrowser(parent);
        // Clicking a link does not navigate, so the browser's contents stay as set.
        browser->setOpenLinks(false);
        distinguishScrollThumb(*browser->verticalScrollBar());
        return std::make_unique<RichTextAdapter>(browser);
    }
    case ControlKind::ListView: return std::make_unique<ListViewAdapter>(createListView(design, parent));
    case ControlKind::HScrollBar: return std::make_unique<ScrollBarAdapter>(createScrollBar(parent));
    case ControlKind::ImageList: return std::make_unique<ImageListAdapter>();
    // FileDialog and MenuItem leave the switch and get the UnseenAdapter below, which has no
    // widget.
    case ControlKind::FileDialog:
    case ControlKind::MenuItem:
        break;
    }
    return std::make_unique<UnseenAdapter>();
}

} // namespace

Control* ControlFactory::create(const DesignControl& design, Control* container, QWidget* parent,
                                QObject* owner, ControlSite* site)
{
    ControlSetup setup;
    setup.kind = design.kind;
    setup.name = design.name;
    setup.index = design.index;
    setup.container = container;
    setup.site = site;
    setup.tag = design.property(DesignProperty::Tag);
    setup.isDefault = design.has(DesignProperty::Default);
    setup.isCancel = design.has(DesignProperty::Cancel);
    // Only picture boxes with scale=pixels place their children in pixels.
    setup.childrenInPixels = design.kind == ControlKind::PictureBox
        && design.property(DesignProperty::Scale) == QLatin1String("pixels");
    auto* control = new Control(std::move(setup), createAdapter(design, parent), owner);
    site->append(control);
    QWidget* widget = control->widget();
    if (widget)
        widget->setObjectName(design.index < 0 ? design.name : design.name + u'_' + QString::number(design.index));

    // Geometry is read in the container's unit. Children of a pixel-scaled picture box take it in
    // pixels and all others in twips, so a width of 1500 is 1500 pixels in the one case and 100
    // pixels in the other.
    if (design.geometry) {
        if (container && container->childrenInPixels())
            control->setPixels(*design.geometry);
        else
            control->setTwips(*design.geometry);
    }
    // The font is applied only when it parses and the control has a widget.
    if (auto font = parseDesignFont(design.property(DesignProperty::Font)); font && widget)
        widget->setFont(*font);
    if (auto fore = parseDesignColour(design.property(DesignProperty::Fore)))
        control->setForeColor(*fore);
    if (auto back = parseDesignColour(design.property(DesignProperty::Back)))
        control->setBackColor(*back);
    // A maxlength that is not a number gives toInt 0, which means no limit; a negative one is
    // clamped to 0 by setMaxLength.
    if (design.has(DesignProperty::MaxLength))
        control->setMaxLength(design.property(DesignProperty::MaxLength).toInt());
    if (design.has(DesignProperty::Locked))
        control->setLocked(true);
    if (design.has(DesignProperty::Disabled))
        control->setEnabled(false);
    if (design.has(DesignProperty::NoTabStop))
        control->setTabStop(false);
    if (design.has(DesignProperty::ToolTip))
        control->setToolTip(design.property(DesignProperty::ToolTip));
    if (!design.text.isEmpty())   // a new widget shows no text already
        control->setCaption(design.text);
    // Selecting here takes the same path as a program selection: an option button clears the other
    // options of its container and emits clicked().
    if (design.has(DesignProperty::Selected))
        control->setValue(true);
    // Hiding comes last, after every other design property has been applied.
    if (design.has(DesignProperty::Hidden))
        control->setVisible(false);
    return control;
}

} // namespace platform
