// The yardstick for start-up figures: the least a Qt Widgets program with two line
// edits costs to bring its first window on the screen.
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QLineEdit);
  window.setWindowTitle("bare");
  window.show();
  return app.exec();
}
