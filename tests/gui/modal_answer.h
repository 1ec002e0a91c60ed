#pragma once
// Answers the next modal dialog the way a user does (keys typed into it), for the main
// planning application's windows, which use Qt's own file dialogs and message boxes.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

// Waits for the next modal dialog, then runs `answer` on it. A dialog that `answer` leaves
// open is rejected, so a wrong answer fails the test instead of hanging it.
inline void answerNextModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
        if (dialog->isVisible())
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->reject();
    });
    timer->start();
}
