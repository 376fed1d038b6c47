#include <gtest/gtest.h>

#include <string>

#include "common/Numbers.h"
#include "finance/ExtraPayment.h"
#include "finance/LoanSchedule.h"
#include "finance/Loans.h"
#include "simulation/MonthFixture.h"
#include "turn/MonthAdvance.h"

namespace deedwell::testing {
namespace {

constexpr double kLoan = 88580;

double StandardPayment() {
    return NumberOf(LoanPayment(kLoan, 8, 30));
}

class LoanScheduleTest : public ::testing::TestWithParam<double> {
  protected:
    LoanScheduleTest() {
        StartRentingLife(t.game, 2026);
        t.game.state.CurrentMonth = 5;
    }
    TestGame t;
};

// Thirty years of months through the real month, row by row against the
// schedule made before the first of them.
TEST_P(LoanScheduleTest, MatchesThirtyYearsOfServicing) {
    const double rate = GetParam();
    AddLoanHome(t.game, kLoan + 0.37, rate, StandardPayment());
    const LoanSchedule schedule = ScheduleFor(t.game, 0);
    ASSERT_GE(schedule.rows.size(), schedule.payoffMonth ? 1u : 360u);

    double paid = 0;
    double interest = 0;
    for (int n = 1; n <= 360; ++n) {
        ASSERT_TRUE(NextMonth(t.game));
        const HistoryRow& month = t.game.history.back();
        const OwnedHome& home = t.game.ledger.Row(0);
        paid += month.tally.mortgagePayments;
        interest += month.tally.interestPaid;
        if (schedule.payoffMonth && n > *schedule.payoffMonth) {
            EXPECT_EQ(home.principal, 0);
            EXPECT_EQ(month.tally.mortgagePayments, 0) << "month " << n;
            continue;
        }
        const ScheduleRow& row = schedule.rows[static_cast<std::size_t>(n - 1)];
        ASSERT_EQ(row.number, n);
        EXPECT_EQ(row.month, t.game.state.CurrentMonth) << "month " << n;
        EXPECT_EQ(row.year, t.game.state.CurrentYear) << "month " << n;
        ASSERT_EQ(row.balance, home.principal) << "month " << n;
        EXPECT_EQ(RoundHalfAway(row.payment, 2), month.tally.mortgagePayments) << "month " << n;
        EXPECT_EQ(RoundHalfAway(row.interest, 2), month.tally.interestPaid) << "month " << n;
        EXPECT_EQ(home.payment == 0, schedule.payoffMonth == n) << "month " << n;
    }
    double scheduledPaid = 0;
    double scheduledInterest = 0;
    for (std::size_t n = 0; n < schedule.rows.size() && n < 360; ++n) {
        scheduledPaid += schedule.rows[n].payment;
        scheduledInterest += schedule.rows[n].interest;
    }
    EXPECT_NEAR(paid, scheduledPaid, 0.005);
    EXPECT_NEAR(interest, scheduledInterest, 0.01);
}

// 5 %: paid at 8 %, it ends early; 8 %: the payment is figured with interest
// compounded twice a year but a twelfth of the rate is charged each month, so
// it runs past its term; 10 %: the payment does not cover the interest and
// the loan grows for ever.
INSTANTIATE_TEST_SUITE_P(Rates, LoanScheduleTest, ::testing::Values(5.0, 8.0, 10.0));

TEST(LoanScheduleShape, PayoffAndTotals) {
    const double payment = StandardPayment();
    const LoanSchedule at5 = ScheduleLoan(kLoan, 5, payment, 12, 2026);
    ASSERT_TRUE(at5.payoffMonth);
    EXPECT_LT(*at5.payoffMonth, 240);
    EXPECT_EQ(at5.rows.front().month, 1);
    EXPECT_EQ(at5.rows.front().year, 2027);
    // The month that ends the loan charges nothing and clears the rest.
    const ScheduleRow& last = at5.rows.back();
    EXPECT_EQ(last.payment, 0);
    EXPECT_EQ(last.balance, 0);
    EXPECT_GT(last.forgiven, 0);
    EXPECT_LT(last.forgiven, payment);
    // Every dollar owed is repaid, or forgiven.
    double repaid = 0;
    for (const ScheduleRow& row : at5.rows) repaid += row.principal + row.forgiven;
    EXPECT_NEAR(repaid, kLoan, 1e-6);
    EXPECT_NEAR(
        at5.totalPaid - at5.totalInterest,
        repaid -
            [&] {
                double forgiven = 0;
                for (const ScheduleRow& row : at5.rows) forgiven += row.forgiven;
                return forgiven;
            }(),
        1e-6);

    const LoanSchedule at10 = ScheduleLoan(kLoan, 10, payment, 1, 2026);
    EXPECT_FALSE(at10.payoffMonth);
    EXPECT_EQ(at10.rows.size(), static_cast<std::size_t>(kScheduleHorizon));
    EXPECT_GT(at10.rows.back().balance, kLoan);

    const LoanSchedule done = ScheduleLoan(0, 8, 0, 1, 2026);
    EXPECT_EQ(done.payoffMonth, 0);
    EXPECT_TRUE(done.rows.empty());
}

struct PreviewCase {
    double rate;
    std::string typed;
    bool valid;
    std::string text;  // "" to skip
};

class ExtraPaymentPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ExtraPaymentPreviewTest, SaysWhatThePaymentDoes) {
    const PreviewCase c = GetParam();
    TestGame t;
    StartRentingLife(t.game, 2026);
    AddLoanHome(t.game, kLoan, c.rate, StandardPayment());
    const LoanSchedule before = ScheduleFor(t.game, 0);

    const ExtraPaymentPreview preview = PreviewExtraPayment(t.game, 0, c.typed);
    EXPECT_EQ(preview.valid, c.valid);
    if (!c.text.empty()) {
        EXPECT_EQ(preview.text, c.text);
    }
    if (!c.valid) return;

    // The same payment made for real, and the loan's new schedule.
    t.game.state.Cash = 1000000;
    ASSERT_TRUE(ApplyExtraPayment(t.game, 0, c.typed).ShowTo(t.game.dialogs));
    const LoanSchedule after = ScheduleFor(t.game, 0);
    EXPECT_NEAR(preview.interestSaved, before.totalInterest - after.totalInterest, 1e-6);
    if (before.payoffMonth && after.payoffMonth) {
        ASSERT_TRUE(preview.monthsSooner);
        EXPECT_EQ(*preview.monthsSooner, *before.payoffMonth - *after.payoffMonth);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payments, ExtraPaymentPreviewTest,
    ::testing::Values(
        PreviewCase{8, "10,000", true,
                    "This payment saves $70,857 of interest and ends the loan 126 months sooner."},
        PreviewCase{8, "2500.99", true, ""},
        // Paying everything ends the loan at once: all the interest is saved.
        PreviewCase{8, "88580", true,
                    "This payment saves $156,189 of interest and ends the loan 382 months "
                    "sooner."},
        PreviewCase{10, "30000", true, "This payment lets the loan end, in 173 months."},
        PreviewCase{10, "100", true, ""}, PreviewCase{8, "0", false, ""},
        PreviewCase{8, "abc", false, ""}, PreviewCase{8, "88581", false, ""}));

}  // namespace
}  // namespace deedwell::testing
