#include <QApplication>
#include <QGraphicsView>

/// What the game's start-up time and memory are compared with.
int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(480, 800);
    view.show();
    return QApplication::exec();
}
