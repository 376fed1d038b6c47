#include "ui/shell/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <string>

#include "records/FileAccess.h"
#include "ui/shell/Text.h"

namespace deedwell::ui {

namespace {

// Far above any picture of the game (the largest is some 300 KB).
constexpr std::uintmax_t kMaxPictureBytes = 32u << 20;

// An uncompressed picture (the splash, which should show at once) is read as
// its name says: guessing the format from the contents would first load
// every image plugin there is.
QPixmap DecodeUncompressed(const std::string& bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ppm");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Read by the game, not by Qt, so that only a regular file is opened: a pipe
// left where a picture should be would hold Qt's open() for ever.
QPixmap LoadPicture(const std::filesystem::path& path) {
    QPixmap picture;
    std::string bytes;
    if (!ReadRegularFile(path, kMaxPictureBytes, bytes)) return picture;
    if (path.extension() == ".ppm") return DecodeUncompressed(bytes);
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                         static_cast<uint>(bytes.size()));
    return picture;
}

}  // namespace

void ShowPicture(QLabel* label, const std::filesystem::path& path) {
    const QPixmap picture = LoadPicture(path);
    if (picture.isNull()) {
        label->clear();
    } else {
        label->setPixmap(picture);
    }
}

QPixmap DecorPicture(const std::filesystem::path& root, std::string_view name) {
    for (const char* extension : {".jpg", ".png", ".ppm"}) {
        QPixmap picture = LoadPicture(root / "pictures" / (std::string(name) + extension));
        if (!picture.isNull()) return picture;
    }
    return {};
}

void PaintCovering(QPainter& painter, const QRect& area, const QPixmap& picture) {
    if (picture.isNull() || area.isEmpty()) return;
    // The largest part of the picture with the area's proportions, centred.
    QRect source(QPoint(0, 0), area.size().scaled(picture.size(), Qt::KeepAspectRatio));
    source.moveCenter(picture.rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, picture, source);
}

}  // namespace deedwell::ui
