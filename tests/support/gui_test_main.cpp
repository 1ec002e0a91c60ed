// The GUI tests run in-process on Qt's offscreen platform unless another one is asked for.
// Any message box or file dialog that a test has not scripted fails that test instead of
// waiting for a click that never comes. The tests' own designs are found beside the wizard's.
#include "resources/page_designs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/test_designs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    resources::addDesigns(embeddedTestDesignData);
    const ScriptedDialogs unscripted; // nothing expected outside a test's own script
    return RUN_ALL_TESTS();
}
