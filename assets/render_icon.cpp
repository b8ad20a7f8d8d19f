// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the SVG icon into a PNG at build time: the program's window icon is then a picture Qt
// reads without its SVG plugin, which would cost the start-up milliseconds before the first frame.
//   render_icon IN.svg OUT.png SIZE

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon IN.svg OUT.png SIZE\n");
    return 2;
  }
  const int size = QString::fromLocal8Bit(argv[3]).toInt();
  QImageReader reader(QString::fromLocal8Bit(argv[1]));
  reader.setScaledSize(QSize(size, size));
  const QImage image = reader.read();
  if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "render_icon: %s\n", qPrintable(reader.errorString()));
    return 1;
  }
  return 0;
}
