// Alt+letter opens the frame's menu whatever the order its key events arrive in. The
// accessibility bridge with a keystroke listener attached (screen readers always attach one)
// holds each key press and release the window system delivers until the listener answers, then
// posts a copy: the shortcut of Alt+V has by then opened the View menu, and the held Alt press
// reaches the open menu afterwards.
#include "question_pages_fixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

using core::PageId;

namespace {

// Stands in for the bridge: takes the key presses and releases the window system delivers and,
// when the listener "answers", posts copies to the same receivers, built as the bridge builds
// them (no timestamp, not spontaneous).
class HeldKeyEvents : public QObject {
public:
    HeldKeyEvents() { qApp->installEventFilter(this); }
    ~HeldKeyEvents() override { qApp->removeEventFilter(this); }

    void answer()
    {
        for (auto& [receiver, event] : held_)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        held_.clear();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(receiver, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                                 key->nativeScanCode(), key->nativeVirtualKey(),
                                                                 key->nativeModifiers(), key->text(),
                                                                 key->isAutoRepeat(), key->count()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

enum class Listener { None, AnswersAfterTheChord, AnswersEachKey };

struct FocusedCell {
    PageId page;
    const char* name;
    int index;
};

class MenuAccessKeys : public QuestionPagesTest {
protected:
    QMenu* viewMenu() { return wizard().menuItem(QStringLiteral("mnuView"))->menu(); }

    // A key going down or up as the window system delivers it to the frame: the modifiers held
    // with it (Alt going down counts itself), the text it types.
    void windowKey(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
    {
        QTest::simulateEvent(wizard().windowHandle(), press, key, modifiers, text, false);
    }

    // Alt+V: Alt down, V down, V up, Alt up, with the listener answering as `listener` says.
    void pressAltV(Listener listener)
    {
        std::unique_ptr<HeldKeyEvents> bridge(listener == Listener::None ? nullptr : new HeldKeyEvents);
        const auto step = [&](bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
            windowKey(press, key, modifiers, text);
            if (listener == Listener::AnswersEachKey) {
                bridge->answer();
                settle();
            }
        };
        step(true, Qt::Key_Alt, Qt::AltModifier, QString());
        step(true, Qt::Key_V, Qt::AltModifier, QStringLiteral("v"));
        step(false, Qt::Key_V, Qt::AltModifier, QStringLiteral("v"));
        step(false, Qt::Key_Alt, Qt::NoModifier, QString());
        if (bridge)
            bridge->answer();
        settle();
    }
};

class MenuAccessKeysInCells : public MenuAccessKeys,
                              public ::testing::WithParamInterface<std::tuple<FocusedCell, Listener>> {};

TEST_P(MenuAccessKeysInCells, AltVOpensTheViewMenuOnTheFirstPressAndEscapeGoesBackToTheCell)
{
    const auto& [where, listener] = GetParam();
    openPage(where.page);
    platform::Control* cell = control(where.name, where.index);
    cell->setFocus();
    settle();
    ASSERT_EQ(focused(), cell);
    const QString text = cell->text();

    pressAltV(listener);

    EXPECT_EQ(QApplication::activePopupWidget(), viewMenu()) << "the View menu is open";
    EXPECT_EQ(page().form().controlOf(page().form().focusWidget()), cell) << "the cell stays the page's own focus";

    // Esc closes the menu, a second Esc leaves the menu bar: the cell has the focus again.
    for (int i = 0; i < 2; ++i) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(focused(), cell);
    EXPECT_EQ(cell->text(), text);
    EXPECT_EQ(pageOnScreen(), where.page) << "the Escape keys left the page where it was";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<FocusedCell, Listener>>& info)
{
    const FocusedCell& cell = std::get<0>(info.param);
    static const char* const listeners[] = {"NoListener", "ListenerAnswersLate", "ListenerAnswersEachKey"};
    return "Page" + std::to_string(int(cell.page)) + "_" + cell.name + std::to_string(cell.index) + "_"
        + listeners[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Cells, MenuAccessKeysInCells,
    ::testing::Combine(::testing::Values(FocusedCell{PageId::Question4, "txtYear1", 0},
                                         FocusedCell{PageId::Question10, "Text1", 4}),
                       ::testing::Values(Listener::None, Listener::AnswersAfterTheChord, Listener::AnswersEachKey)),
    caseName);

// The held Alt press of the chord is no request to close the menu, but an Alt pressed while the
// menu is open still closes it, listener or not.
TEST_F(MenuAccessKeys, AnAltPressedWhileTheMenuIsOpenClosesIt)
{
    openPage(PageId::Question4);
    control("txtYear1", 0)->setFocus();
    settle();
    for (const bool held : {false, true}) {
        pressAltV(held ? Listener::AnswersAfterTheChord : Listener::None);
        ASSERT_EQ(QApplication::activePopupWidget(), viewMenu());
        {
            std::unique_ptr<HeldKeyEvents> bridge(held ? new HeldKeyEvents : nullptr);
            windowKey(true, Qt::Key_Alt, Qt::AltModifier);
            if (bridge)
                bridge->answer();
            settle();
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << (held ? "listener" : "no listener");
        windowKey(false, Qt::Key_Alt, Qt::NoModifier);
        settle();
        if (QApplication::focusWidget() != control("txtYear1", 0)->widget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
    }
}

} // namespace
