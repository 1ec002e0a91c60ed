#include "platform/control_factory.h"

#include "platform/control.h"
#include "platform/control_site.h"
#include "platform/design_values.h"
#include "platform/option_button_widget.h"
#include "platform/panel_widget.h"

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

QWidget* createLabel(const DesignControl& design, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(designAlignment(design) | Qt::AlignTop);
    label->setWordWrap(design.has(QStringLiteral("wrap")));
    if (bordered(design, false))
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget* createTextBox(const DesignControl& design, QWidget* parent)
{
    if (design.has(QStringLiteral("multiline"))) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(design.has(QStringLiteral("vscroll")) ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!bordered(design, true))
            edit->setFrameStyle(QFrame::NoFrame);
        return edit;
    }
    auto* line = new QLineEdit(parent);
    line->setAlignment(designAlignment(design) | Qt::AlignVCenter);
    line->setFrame(bordered(design, true));
    return line;
}

QWidget* createComboBox(const DesignControl& design, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(design.property(QStringLiteral("style")) != QLatin1String("dropdownlist"));
    if (design.has(QStringLiteral("items")))
        combo->addItems(design.property(QStringLiteral("items")).split(QLatin1Char('|')));
    combo->setCurrentIndex(-1);
    return combo;
}

QWidget* createPictureBox(const DesignControl& design, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameStyle(bordered(design, true) ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    return picture;
}

QWidget* createListView(const DesignControl& design, QWidget* parent)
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

QWidget* createScrollBar(QWidget* parent)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(0, 32767);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The value changes when the thumb is released; dragging reports scrolled().
    bar->setTracking(false);
    return bar;
}

QWidget* createWidget(const DesignControl& design, QWidget* parent)
{
    switch (design.kind) {
    case ControlKind::Label: return createLabel(design, parent);
    case ControlKind::TextBox: return createTextBox(design, parent);
    case ControlKind::OptionButton: return new OptionButtonWidget(parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(parent);
    case ControlKind::ComboBox: return createComboBox(design, parent);
    case ControlKind::Frame:
        if (bordered(design, true))
            return new QGroupBox(parent);
        return new QWidget(parent);
    case ControlKind::PictureBox: return createPictureBox(design, parent);
    case ControlKind::Panel: return new PanelWidget(parent, bordered(design, true));
    case ControlKind::RichTextBox: {
        auto* browser = new QTextBrowser(parent);
        browser->setOpenLinks(false);
        return browser;
    }
    case ControlKind::ListView: return createListView(design, parent);
    case ControlKind::HScrollBar: return createScrollBar(parent);
    case ControlKind::ImageList:
    case ControlKind::FileDialog:
    case ControlKind::MenuItem:
        return nullptr;
    }
    return nullptr;
}

} // namespace

Control* ControlFactory::create(const DesignControl& design, Control* container, QWidget* parent,
                                QObject* owner, ControlSite* site)
{
    QWidget* widget = createWidget(design, parent);
    auto* control = new Control(design.kind, design.name, design.index, container, widget, nullptr, owner);
    control->site_ = site;
    site->append(control);
    if (widget)
        widget->setObjectName(design.index < 0 ? design.name
                                               : QStringLiteral("%1_%2").arg(design.name).arg(design.index));

    control->childrenInPixels_ = design.kind == ControlKind::PictureBox
        && design.property(QStringLiteral("scale")) == QLatin1String("pixels");
    control->autoSize_ = design.has(QStringLiteral("autosize"));
    control->isDefault_ = design.has(QStringLiteral("default"));
    control->isCancel_ = design.has(QStringLiteral("cancel"));
    control->tag_ = design.property(QStringLiteral("tag"));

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

void ControlFactory::describe(Control* control, Control* label)
{
    control->describeWith(label);
}

void ControlFactory::useImages(Control* listView, Control* imageList)
{
    listView->imageList_ = imageList;
}

void ControlFactory::copyState(const Control* original, Control* copy)
{
    copy->autoSize_ = original->autoSize_;
    copy->childrenInPixels_ = original->childrenInPixels_;
    copy->imageList_ = original->imageList_;
    if (original->widget_ && copy->widget_) {
        QWidget* from = original->widget_;
        QWidget* to = copy->widget_;
        to->setGeometry(from->geometry());
        to->setFont(from->font());
        to->setPalette(from->palette());
        to->setAutoFillBackground(from->autoFillBackground());
        to->setToolTip(from->toolTip());
        if (auto* label = qobject_cast<QLabel*>(from))
            static_cast<QLabel*>(to)->setAlignment(label->alignment());
        if (auto* line = qobject_cast<QLineEdit*>(from))
            static_cast<QLineEdit*>(to)->setAlignment(line->alignment());
        if (auto* combo = qobject_cast<QComboBox*>(from)) {
            auto* copyCombo = static_cast<QComboBox*>(to);
            copyCombo->clear();
            for (int i = 0; i < combo->count(); ++i)
                copyCombo->addItem(combo->itemText(i));
            copyCombo->setCurrentIndex(-1);
        }
    }
    if (original->accessibleLabel_)
        copy->describeWith(original->accessibleLabel_);
    copy->setMaxLength(original->maxLength());
    copy->setLocked(original->locked());
    copy->setEnabled(original->enabled());
    copy->setTabStop(original->tabStop());
    copy->setCaption(original->caption());
    copy->setPicture(original->picture());
}

} // namespace platform
