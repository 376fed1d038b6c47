#pragma once
// Window objectName: "LifeReport".
//
// The life report, opened from either goal window: what the life came to
// (LifeReportLines: months, homes, rent, interest, taxes, repairs,
// improvements, gains, the best and the worst home) beside a chart of the
// net worth month by month. Kept above the other windows, as the goal
// windows it comes from are.

#include <QStringList>
#include <QWidget>
#include <memory>

#include "ui/shell/GameSignals.h"

namespace Ui {
class LifeReportWindow;
}

namespace deedwell::ui {

class WindowRegistry;
class LineChart;

class LifeReportWindow : public QWidget {
    Q_OBJECT

  public:
    // How it answers the game's signals. It reports on the old life.
    static constexpr GameTies kGameTies{OnReplaced::Close};
    explicit LifeReportWindow(WindowRegistry& registry);
    ~LifeReportWindow() override;

    // The report of the game as it stands.
    void Reload();

    // The report's lines as shown, caption and value joined again.
    QStringList Lines() const;
    const LineChart& NetWorthChart() const;

  private:
    WindowRegistry& registry_;
    std::unique_ptr<Ui::LifeReportWindow> ui_;
    QStringList lines_;
};

}  // namespace deedwell::ui
