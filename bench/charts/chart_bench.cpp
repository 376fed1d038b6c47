// One paint of the line chart with a hundred-year life: 1,200 months of net
// worth, inflation-adjusted net worth and debt as lines, and the monthly cash
// flow as bars, at a size a history window gives it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "ui/widgets/LineChart.h"

namespace {

using deedwell::ui::LineChart;

void BM_LineChartPaint1200Months(benchmark::State& state) {
    std::vector<QString> labels;
    std::vector<double> worth, real, debt, flow;
    for (int i = 0; i < 1200; ++i) {
        labels.push_back(QStringLiteral("Month %1").arg(i + 1));
        worth.push_back(2001 + 900.0 * i + 40000 * std::sin(i / 30.0));
        real.push_back(worth.back() / std::pow(1.029, i / 12.0));
        debt.push_back(std::max(0.0, 400000 - 300.0 * i));
        flow.push_back(1500 * std::cos(i / 7.0));
    }
    LineChart chart;
    chart.SetTitle("Net worth");
    chart.SetValueFormat("$#,##0");
    chart.SetData(labels, {{"Net worth", QColor(0x2f, 0x7d, 0x6d), LineChart::Style::Line, worth},
                           {"In first-year money", QColor(0x8a, 0x9a, 0x3c), LineChart::Style::Line, real},
                           {"Debt", QColor(0xb5, 0x4a, 0x3c), LineChart::Style::Line, debt},
                           {"Cash flow", QColor(0x6b, 0x7f, 0x79), LineChart::Style::Bars, flow}});
    chart.resize(1000, 420);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_LineChartPaint1200Months)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
