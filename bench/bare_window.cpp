// The yardstick for the start-up figure: a bare window of the main window's
// size with a toolbar of eight commands and one picture, the main window's
// background, built with the same toolkit and the same picture resource.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(700, 512);
    auto* bar = new QToolBar(&window);
    bar->setGeometry(0, 0, 700, 51);
    for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"})
        bar->addAction(QString::fromLatin1(name));
    auto* picture = new QLabel(&window);
    picture->setGeometry(0, 51, 700, 461);
    picture->setPixmap(QPixmap(QStringLiteral(":/art/main_background.png")));
    window.show();
    return QApplication::exec();
}
