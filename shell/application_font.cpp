#include "shell/application_font.h"

#include <QApplication>
#include <QFont>

namespace shell {

// Keeps the application font's family and style and changes only its point size to 8.25.
void useDialogFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

} // namespace shell
