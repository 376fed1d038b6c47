// The label that keeps its size: room for its reserve text whatever it shows,
// a long text cut with "…" and shown whole in its tool tip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/shell/ElidedLabel.h"

namespace deedwell::testing {
namespace {

TEST(ElidedLabel, AsksForItsReserveWhateverItsText) {
    ui::ElidedLabel label;
    label.SetReserve(QStringLiteral("$999,999"));
    const QSize empty = label.sizeHint();
    EXPECT_GE(empty.width(), label.fontMetrics().horizontalAdvance(QStringLiteral("$999,999")));
    label.setText(QStringLiteral("1142  East Summit Ridge Parkway, Apartment 1205"));
    EXPECT_EQ(label.sizeHint(), empty);
    EXPECT_EQ(label.minimumSizeHint(), empty);
}

TEST(ElidedLabel, CutsWhatDoesNotFitAndKeepsTheWholeText) {
    const QString address = QStringLiteral("1142  East Summit Ridge Parkway, Apartment 1205");
    ui::ElidedLabel label;
    label.setText(address);
    label.resize(label.fontMetrics().horizontalAdvance(address) / 2, 30);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026)));
    EXPECT_TRUE(address.startsWith(label.ShownText().chopped(1)));
    EXPECT_EQ(label.text(), address);
    QTRY_COMPARE(label.toolTip(), address);

    // Room enough: the whole text, and the tip goes.
    label.resize(label.fontMetrics().horizontalAdvance(address) + 20, 30);
    EXPECT_EQ(label.ShownText(), address);
    QTRY_COMPARE(label.toolTip(), QString());
}

}  // namespace
}  // namespace deedwell::testing
