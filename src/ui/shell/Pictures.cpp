#include "ui/shell/Pictures.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <cctype>
#include <string>

#include "records/FileAccess.h"
#include "ui/text/Text.h"

namespace deedwell::ui {

namespace {

// Far above any picture of the game (the largest is some 300 KB).
constexpr std::uintmax_t kMaxPictureBytes = 32u << 20;

// The number at `at` in a picture's header, after blanks and comments; -1
// when there is none or it is out of reason.
long HeaderNumber(const std::string& bytes, std::size_t& at) {
    while (at < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
        if (bytes[at] == '#') {
            at = bytes.find('\n', at);
            if (at == std::string::npos) return -1;
        }
        ++at;
    }
    long value = 0;
    const std::size_t first = at;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - first < 6) {
        value = value * 10 + (bytes[at++] - '0');
    }
    return at > first ? value : -1;
}

// A binary PPM of 8-bit samples ("P6 <width> <height> 255", one blank, then
// the rows) taken as it lies, with no conversion but the copy: Qt's own reader
// handles every sample one by one and made the splash the slowest thing
// before the first paint. Null for anything else.
QImage BinaryPpm(const std::string& bytes) {
    if (bytes.compare(0, 2, "P6") != 0) return {};
    std::size_t at = 2;
    const long width = HeaderNumber(bytes, at);
    const long height = HeaderNumber(bytes, at);
    const long samples = HeaderNumber(bytes, at);
    if (width < 1 || height < 1 || samples != 255 || at >= bytes.size() ||
        !std::isspace(static_cast<unsigned char>(bytes[at]))) {
        return {};
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    if (bytes.size() - (at + 1) != rowBytes * static_cast<std::size_t>(height)) return {};
    return QImage(reinterpret_cast<const uchar*>(bytes.data() + at + 1), static_cast<int>(width),
                  static_cast<int>(height), static_cast<qsizetype>(rowBytes), QImage::Format_RGB888)
        .copy();
}

// An uncompressed picture (the splash, which should show at once) is read as
// its name says: guessing the format from the contents would first load
// every image plugin there is.
QPixmap DecodeUncompressed(const std::string& bytes) {
    const QImage image = BinaryPpm(bytes);
    if (!image.isNull()) return QPixmap::fromImage(image);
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

// A picture is kept in Qt's cache of pixmaps under its file's identity,
// size and change times: a window redrawn after a click (the listing
// browser after a purchase) shows the same few pictures again, and decoding
// them was most of its redraw. A file written since reads anew.
QPixmap RecentPicture(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return LoadPicture(path);
    const QString key = QStringLiteral("deedwell:%1:%2:%3:%4:%5.%6:%7.%8")
                            .arg(QString::fromStdString(path.string()))
                            .arg(info.st_dev)
                            .arg(info.st_ino)
                            .arg(info.st_size)
                            .arg(info.st_mtim.tv_sec)
                            .arg(info.st_mtim.tv_nsec)
                            .arg(info.st_ctim.tv_sec)
                            .arg(info.st_ctim.tv_nsec);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    picture = LoadPicture(path);
    if (!picture.isNull()) QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

void ShowPicture(QLabel* label, const std::filesystem::path& path) {
    const QPixmap picture = path.empty() ? QPixmap() : RecentPicture(path);
    if (picture.isNull()) {
        label->clear();
    } else if (label->pixmap().cacheKey() != picture.cacheKey()) {
        label->setPixmap(picture);
    }
}

QPixmap DecorPicture(const std::filesystem::path& root, std::string_view name) {
    for (const char* extension : {".ppm", ".jpg", ".png"}) {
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
