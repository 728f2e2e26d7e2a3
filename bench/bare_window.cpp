// The floor that the app's start-up time and memory are measured against.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(
        "import QtQuick; Window { width: 1280; height: 720; visible: true; Text { text: 'Hello' } }");
    QObject::connect(
        qobject_cast<QQuickWindow*>(qml.rootObjects().value(0)), &QQuickWindow::frameSwapped, &app,
        [] { std::fputs("First frame\n", stderr); }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
