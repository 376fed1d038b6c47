// The game's pictures: a PPM file (the splash) read the quick way must give
// exactly what Qt's own reader gives, and anything the quick way does not
// take is left to that reader.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/RecordFiles.h"
#include "support/Fakes.h"
#include "ui/shell/Pictures.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;

// Qt's reader, forced to the PPM format and converted to RGB32, so that both readings can be
// compared whatever the format each decodes into; a failed read stays null.
QImage QtsOwnReading(const fs::path& file) {
    QImage image(QString::fromStdString(file.string()), "ppm");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(Pictures, APpmReadsAsQtReadsIt) {
    std::string rows;
    // 45 bytes make 5 wide × 3 high × 3 samples, each i*5, from 0 up to 220.
    for (int i = 0; i < 5 * 3 * 3; ++i) rows += static_cast<char>(i * 5);
    // The cases include rows cut to 20 of the 45 bytes, one byte too many, and 16-bit samples (5 ×
    // 1 × 3 × 2 = 30 bytes); an empty content stands for the shipped splash.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"plain", "P6\n5 3\n255\n" + rows},
        {"blanks and a comment in the header", "P6 # made by hand\n5\t3 255\n" + rows},
        {"rows cut short", "P6\n5 3\n255\n" + rows.substr(0, 20)},
        {"a byte too many", "P6\n5 3\n255\n" + rows + "x"},
        {"16-bit samples", "P6\n5 1\n65535\n" + rows.substr(0, 30)},
        {"no size", "P6\n255\n"},
        {"not a PPM", "GIF89a"},
        {"the splash", ""},
    };
    TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    const fs::path file = dir.Path() / "pictures" / "splash.ppm";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.content.empty()) {
            fs::copy_file(fs::path(DEEDWELL_SOURCE_DATA) / "pictures" / "splash.ppm", file,
                          fs::copy_options::overwrite_existing);
        } else {
            // Each case writes its own bytes over the whole file, so no tail of an earlier, longer
            // case remains.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        }
        const QImage ours = ui::DecorPicture(dir.Path(), "splash").toImage().convertToFormat(
            QImage::Format_RGB32);
        const QImage qts = QtsOwnReading(file);
        // Both readers must fail together, or give equal images.
        EXPECT_EQ(ours.isNull(), qts.isNull());
        EXPECT_TRUE(ours == qts) << "the pictures differ";
    }
}

// A picture shown again is the one decoded before; a file written since,
// or gone, is read anew.
TEST(Pictures, APictureShownAgainIsReadAgainOnlyWhenItsFileChanged) {
    TempDir dir;
    const fs::path file = dir.Path() / "house.ppm";
    // ASSERT inside the lambda returns only from the lambda, yet its failure still fails the test.
    const auto write = [&](char shade) {
        ASSERT_TRUE(ReplaceWholeFile(file, "P6\n2 1\n255\n" + std::string(6, shade)));
    };
    const auto shade = [](const QLabel& label) {
        // The shade is repeated over 6 bytes, 2 pixels × 3 samples, so the red of the first pixel
        // is the shade.
        return qRed(label.pixmap().toImage().pixel(0, 0));
    };
    QLabel label;
    QLabel other;
    write('\x20');
    ui::ShowPicture(&label, file);
    ui::ShowPicture(&other, file);
    EXPECT_EQ(shade(label), 0x20);
    // An equal cache key means both labels share one decoded pixmap.
    EXPECT_EQ(other.pixmap().cacheKey(), label.pixmap().cacheKey()) << "decoded twice";

    write('\x40');
    // The file was rewritten, so 0x40 is read anew and not taken from the cache.
    ui::ShowPicture(&label, file);
    EXPECT_EQ(shade(label), 0x40);
    fs::remove(file);
    // With the file gone, the cached picture is dropped and the label shows nothing.
    ui::ShowPicture(&label, file);
    EXPECT_TRUE(label.pixmap().isNull());
}

}  // namespace
}  // namespace deedwell::testing
