/*
 * Adapters that tie text controls to Qt widgets: a one-line box, a multi-line box and a rich-text
 * box. Each attach connects the widget's text change to the control. The multi-line kinds give
 * their caption with CR LF breaks.
 */
#pragma once
// Text boxes (one line, or several lines with CR LF breaks) and rich-text boxes.
#include "platform/widget_adapter.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class QTextBrowser;

namespace platform {

class LineTextAdapter : public WidgetAdapter {
public:
    explicit LineTextAdapter(QLineEdit* line);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override { return line_->text(); }
    void setCaption(const QString& caption) override;
    bool locked() const override { return line_->isReadOnly(); }
    void setLocked(bool locked) override { line_->setReadOnly(locked); }
    void setMaxLength(int length) override;
    void selectAll() override { line_->selectAll(); }
    void copyLookFrom(const ControlAdapter& original) override;

private:
    QLineEdit* line_;
};

class PlainTextAdapter : public WidgetAdapter {
public:
    explicit PlainTextAdapter(QPlainTextEdit* edit);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;
    bool locked() const override { return edit_->isReadOnly(); }
    void setLocked(bool locked) override;
    void selectAll() override { edit_->selectAll(); }

private:
    // Trims the end of what was just typed or pasted so the text stays within maxLength
    // characters. A maximum of zero or less sets no limit.
    void limitTypedText(int position, int added);

    QPlainTextEdit* edit_;
    // True while setCaption sets the text, so text the program sets is kept whole.
    bool settingText_ = false;
};

class RichTextAdapter : public WidgetAdapter {
public:
    explicit RichTextAdapter(QTextBrowser* browser);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;

private:
    QTextBrowser* browser_;
};

} // namespace platform
