#include "platform/control_factory.h"

#include "platform/button_adapter.h"
#include "platform/control.h"
#include "platform/control_site.h"
#include "platform/design_values.h"
#include "platform/display_adapters.h"
#include "platform/list_adapters.h"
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

bool bordered(const DesignControl& design, bool byDefault)
{
    const QString border = design.property(QStringLiteral("border"));
    return border.isEmpty() ? byDefault : border == QLatin1String("single");
}

Qt::Alignment designAlignment(const DesignControl& design)
{
    return parseDesignAlignment(design.property(QStringLiteral("align"))).value_or(Qt::AlignLeft);
}

QLabel* createLabel(const DesignControl& design, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(designAlignment(design) | Qt::AlignTop);
    label->setWordWrap(design.has(QStringLiteral("wrap")));
    if (bordered(design, false))
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

std::unique_ptr<ControlAdapter> createTextBox(const DesignControl& design, QWidget* parent)
{
    if (design.has(QStringLiteral("multiline"))) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(design.has(QStringLiteral("vscroll")) ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!bordered(design, true))
            edit->setFrameStyle(QFrame::NoFrame);
        return std::make_unique<PlainTextAdapter>(edit);
    }
    auto* line = new QLineEdit(parent);
    line->setAlignment(designAlignment(design) | Qt::AlignVCenter);
    line->setFrame(bordered(design, true));
    return std::make_unique<LineTextAdapter>(line);
}

QComboBox* createComboBox(const DesignControl& design, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(design.property(QStringLiteral("style")) != QLatin1String("dropdownlist"));
    if (design.has(QStringLiteral("items")))
        combo->addItems(design.property(QStringLiteral("items")).split(QLatin1Char('|')));
    combo->setCurrentIndex(-1);
    return combo;
}

QLabel* createPictureBox(const DesignControl& design, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameStyle(bordered(design, true) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    return picture;
}

QListWidget* createListView(const DesignControl& design, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (design.property(QStringLiteral("view")) == QLatin1String("icon")) {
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
        return std::make_unique<LabelAdapter>(createLabel(design, parent), design.has(QStringLiteral("autosize")));
    case ControlKind::TextBox: return createTextBox(design, parent);
    case ControlKind::OptionButton:
        return std::make_unique<ButtonAdapter>(new OptionButtonWidget(parent), design.kind);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return std::make_unique<ButtonAdapter>(button, design.kind);
    }
    case ControlKind::CheckBox: return std::make_unique<ButtonAdapter>(new QCheckBox(parent), design.kind);
    case ControlKind::ComboBox: return std::make_unique<ComboAdapter>(createComboBox(design, parent));
    case ControlKind::Frame:
        if (bordered(design, true)) {
            auto* group = new QGroupBox(parent);
            return std::make_unique<FrameAdapter>(group, group);
        }
        return std::make_unique<FrameAdapter>(new QWidget(parent), nullptr);
    case ControlKind::PictureBox: return std::make_unique<PictureBoxAdapter>(createPictureBox(design, parent));
    case ControlKind::Panel:
        return std::make_unique<PanelAdapter>(new PanelWidget(parent, bordered(design, true)));
    case ControlKind::RichTextBox: {
        auto* browser = new QTextBrowser(parent);
        browser->setOpenLinks(false);
        return std::make_unique<RichTextAdapter>(browser);
    }
    case ControlKind::ListView: return std::make_unique<ListViewAdapter>(createListView(design, parent));
    case ControlKind::HScrollBar: return std::make_unique<ScrollBarAdapter>(createScrollBar(parent));
    case ControlKind::ImageList: return std::make_unique<ImageListAdapter>();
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
    setup.tag = design.property(QStringLiteral("tag"));
    setup.isDefault = design.has(QStringLiteral("default"));
    setup.isCancel = design.has(QStringLiteral("cancel"));
    setup.childrenInPixels = design.kind == ControlKind::PictureBox
        && design.property(QStringLiteral("scale")) == QLatin1String("pixels");
    auto* control = new Control(std::move(setup), createAdapter(design, parent), owner);
    site->append(control);
    QWidget* widget = control->widget();
    if (widget)
        widget->setObjectName(design.index < 0 ? design.name
                                               : QStringLiteral("%1_%2").arg(design.name).arg(design.index));

    if (design.geometry) {
        if (container && container->childrenInPixels())
            control->setPixels(*design.geometry);
        else
            control->setTwips(*design.geometry);
    }
    if (auto font = parseDesignFont(design.property(QStringLiteral("font"))); font && widget)
        widget->setFont(*font);
    if (auto fore = parseDesignColour(design.property(QStringLiteral("fore"))))
        control->setForeColor(*fore);
    if (auto back = parseDesignColour(design.property(QStringLiteral("back"))))
        control->setBackColor(*back);
    if (design.has(QStringLiteral("maxlength")))
        control->setMaxLength(design.property(QStringLiteral("maxlength")).toInt());
    if (design.has(QStringLiteral("locked")))
        control->setLocked(true);
    if (design.has(QStringLiteral("disabled")))
        control->setEnabled(false);
    if (design.has(QStringLiteral("notabstop")))
        control->setTabStop(false);
    if (design.has(QStringLiteral("tooltip")))
        control->setToolTip(design.property(QStringLiteral("tooltip")));
    control->setCaption(design.text);
    if (design.has(QStringLiteral("selected")))
        control->setValue(true);
    if (design.has(QStringLiteral("hidden")))
        control->setVisible(false);
    return control;
}

} // namespace platform
