// Starts the program on the data folder it is given, as a shop's second start would, and says
// on its output each message the program told and the code it ended with. With "close" it
// closes the window the program shows as soon as it runs; with "hold" it says "running" then
// and runs until it is killed.
#include "ui/kit/messages.h"
#include "ui/shell/program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LEKHA_HOME", argv[1]);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lekha"));
    const bool hold = qstrcmp(argv[2], "hold") == 0;
    lekha::ui::ScriptedMessagesScope messages;
    QTimer::singleShot(0, [hold] {
        if (!hold) {
            QApplication::closeAllWindows();
            return;
        }
        std::printf("running\n");
        std::fflush(stdout);
    });
    const int code = lekha::ui::runProgram();
    for (QString text : messages->texts())
        std::printf("told: %s\n", qPrintable(text.replace(u'\n', u' ')));
    std::printf("ended: %d\n", code);
    return 0;
}
