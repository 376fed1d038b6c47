/*
 * Tests the extra mortgage payment: how the payment window shows a home's note, and how an amount
 * typed into its box is applied to that home's principal and to the player's cash. Each test
 * builds on a fake game holding $200,000 of cash and one rented home that owes $94,321.77 at
 * $724.71 a month. Pay applies the typed text to a ledger row and passes whatever the outcome has
 * to tell to the fake dialogs, so tests can check both the changed figures and the messages in the
 * order they were shown.
 */
#include <gtest/gtest.h>

#include "finance/ExtraPayment.h"
#include "support/Fakes.h"

namespace deedwell {
namespace {

using testing::TestGame;

struct ExtraPaymentTest : ::testing::Test {
    TestGame t;
    Game& game = t.game;

    void SetUp() override {
        InitDefaults(game.state);
        game.state.Cash = 200000;
        AddHome(94321.77, 724.71);
    }

    OwnedHome& AddHome(double principal, double payment) {
        OwnedHome home;
        // The listing is named after the ledger's count before the append, so successive homes get
        // "0", "1" and so on.
        home.listing = std::to_string(game.ledger.Count());
        home.principal = principal;
        home.payment = payment;
        home.rate = 8;
        home.term = 30;
        home.units = {UnitState::Rented};
        return game.ledger.Append(std::move(home));
    }

    OwnedHome& Home(std::size_t row = 0) { return game.ledger.Row(row); }
    // Reads cash through CashOf rather than from game.state directly.
    double Cash() const { return CashOf(game.state); }

    // "Make Payment", with what it tells shown as the window shows it.
    PaymentOutcome Pay(std::size_t row, std::string_view text) {
        PaymentOutcome outcome = ApplyExtraPayment(game, row, text);
        // Without this step the outcome's messages would never reach t.dialogs, and the message
        // checks would see nothing.
        Tell(game.dialogs, outcome.told);
        return outcome;
    }
};

TEST_F(ExtraPaymentTest, WholePrincipalOfferedIsRefusedThenTheExactOnePaysItOff) {
    const PaymentWindowView view = ShowPaymentWindow(game, 0);
    ASSERT_TRUE(view.hasHome);
    EXPECT_EQ(view.caption, "Tarnwick Game");
    EXPECT_EQ(view.CashBar, "$200,000");
    EXPECT_EQ(view.Label2, "Mortgage Note: $94,322");
    // The box is prefilled with the note rounded to whole dollars, and 94,322 is more than the
    // 94,321.77 owed, so paying it as shown is refused.
    EXPECT_EQ(view.Text1, "94,322");

    PaymentOutcome outcome = Pay(0, view.Text1);
    EXPECT_FALSE(outcome.paid);
    // After the refusal the box holds the exact balance, so pressing again with that text
    // succeeds.
    EXPECT_EQ(outcome.Text1, "94321.77");
    EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{kPayingTooMuchMessage});
    EXPECT_DOUBLE_EQ(Home().principal, 94321.77);
    EXPECT_DOUBLE_EQ(Cash(), 200000);

    t.dialogs.shown.clear();
    outcome = Pay(0, *outcome.Text1);
    EXPECT_TRUE(outcome.paid);
    EXPECT_NEAR(Home().principal, 0.77, 1e-9);  // cents stay owed
    EXPECT_DOUBLE_EQ(Home().payment, 0);
    // Only whole dollars leave cash: 94321.77 typed costs 94321.
    EXPECT_DOUBLE_EQ(Cash(), 200000 - 94321);
    ASSERT_EQ(t.dialogs.shown.size(), 2u);
    EXPECT_EQ(t.dialogs.shown[0].kind, "message");
    EXPECT_EQ(t.dialogs.shown[0].text, kPaymentPostedMessage);
    EXPECT_EQ(t.dialogs.shown[1].kind, "plain");
    EXPECT_EQ(t.dialogs.shown[1].text, "One Of Your Homes is Paid Off!");
    EXPECT_EQ(t.screens.requests, (std::vector<std::string>{"Figures", "HomeFigures"}));
    // The remaining 0.77 still shows as a $1 note.
    EXPECT_EQ(ShowPaymentWindow(game, 0).Label2, "Mortgage Note: $1");
}

TEST_F(ExtraPaymentTest, CentsOfCashGoWithThePaymentAndThePaymentStays) {
    game.state.Cash = 5000.60;
    const PaymentOutcome outcome = Pay(0, "1000");
    EXPECT_TRUE(outcome.paid);
    EXPECT_FALSE(outcome.Text1.has_value());
    // Cash of 5000.60 less 1000 ends at 4000, so the cash's fractional cents go as well.
    EXPECT_DOUBLE_EQ(Cash(), 4000);
    EXPECT_NEAR(Home().principal, 93321.77, 1e-9);
    EXPECT_DOUBLE_EQ(Home().payment, 724.71);
    EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{kPaymentPostedMessage});
}

TEST_F(ExtraPaymentTest, TheAmountBoxTable) {
    struct Case {
        const char* text;
        double cash;
        bool paid;
        double principal;
        double cashAfter;
        std::vector<std::string> messages;
        std::optional<std::string> box;
    };
    const std::vector<Case> cases{
        {"abc", 200000, false, 94321.77, 200000, {kPaymentTooSmallMessage}, std::nullopt},
        {"0", 200000, false, 94321.77, 200000, {kPaymentTooSmallMessage}, std::nullopt},
        {"0.99", 200000, false, 94321.77, 200000, {kPaymentTooSmallMessage}, std::nullopt},
        {"-5", 200000, false, 94321.77, 200000, {kPaymentTooSmallMessage}, std::nullopt},
        {"-5000", 200000, false, 94321.77, 200000, {kPaymentTooSmallMessage}, std::nullopt},
        {"", 200000, false, 94321.77, 200000, {}, std::string("94321.77")},
        {"2,500.99", 200000, true, 91821.77, 197500, {kPaymentPostedMessage}, std::nullopt},
        {"$1,000", 5000, true, 93321.77, 4000, {kPaymentPostedMessage}, std::nullopt},
        {"3000", 3000, false, 94321.77, 3000, {}, std::nullopt},
        {"3000", 2999.99, false, 94321.77, 2999.99, {kNotEnoughCashMessage}, std::nullopt},
        {"3000.75", 3000.5, true, 91321.77, 0, {kPaymentPostedMessage}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" with cash ") + std::to_string(c.cash));
        // Paid cases lower the principal, so each case starts again from the full balance with its
        // own cash and no dialogs or screen requests left from the one before.
        Home().principal = 94321.77;
        game.state.Cash = c.cash;
        t.dialogs.shown.clear();
        t.screens.requests.clear();

        const PaymentOutcome outcome = Pay(0, c.text);
        EXPECT_EQ(outcome.paid, c.paid);
        EXPECT_EQ(outcome.Text1, c.box);
        EXPECT_NEAR(Home().principal, c.principal, 1e-9);
        EXPECT_DOUBLE_EQ(Cash(), c.cashAfter);
        EXPECT_EQ(t.dialogs.Texts(), c.messages);
        // A Figures redraw is requested only when a payment is made.
        EXPECT_EQ(t.screens.Count("Figures"), c.paid ? 1 : 0);
        // A partial payment never changes the monthly payment.
        EXPECT_DOUBLE_EQ(Home().payment, 724.71);
    }
}

TEST_F(ExtraPaymentTest, PayingOffTheHomeYouLiveInTellsBoth) {
    Home().principal = 500;
    Home().units = {UnitState::Rented, UnitState::Living};
    ASSERT_TRUE(Pay(0, "500").paid);
    EXPECT_DOUBLE_EQ(Home().principal, 0);
    EXPECT_DOUBLE_EQ(Home().payment, 0);
    EXPECT_EQ(t.dialogs.Texts(),
              (std::vector<std::string>{
                  kPaymentPostedMessage, "One Of Your Homes is Paid Off!",
                  "Now you are living here mortgage free and paying yourself rent!"}));
}

TEST_F(ExtraPaymentTest, ADollarLeftIsNotPaidOff) {
    Home().principal = 1001;
    ASSERT_TRUE(Pay(0, "1000").paid);
    // 1001 less 1000 leaves $1 owed. Compared with the 0.77 left in the first test, which counted
    // as paid off, a whole dollar left does not.
    EXPECT_DOUBLE_EQ(Home().principal, 1);
    EXPECT_DOUBLE_EQ(Home().payment, 724.71);
    EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{kPaymentPostedMessage});
}

// The window follows the home the portfolio shows: each redraw and each press
// names its row.
TEST_F(ExtraPaymentTest, FollowsTheRowItIsGiven) {
    // Adds a second home at row 1, so the test can show that a payment on that row leaves row 0
    // unchanged.
    AddHome(50000, 400);
    EXPECT_EQ(ShowPaymentWindow(game, 1).Label2, "Mortgage Note: $50,000");
    EXPECT_EQ(ShowPaymentWindow(game, 1).Text1, "50,000");
    ASSERT_TRUE(Pay(1, "50,000").paid);
    EXPECT_DOUBLE_EQ(Home(1).principal, 0);
    EXPECT_DOUBLE_EQ(Home(1).payment, 0);
    EXPECT_DOUBLE_EQ(Home(0).principal, 94321.77);
    EXPECT_DOUBLE_EQ(Home(0).payment, 724.71);
}

TEST_F(ExtraPaymentTest, RowNotInTheLedgerDoesNothing) {
    // With only row 0 in the ledger, row 1 shows no home, and paying it, even with an empty box,
    // moves no cash and shows no dialog.
    EXPECT_FALSE(ShowPaymentWindow(game, 1).hasHome);
    const PaymentOutcome outcome = Pay(1, "100");
    EXPECT_FALSE(outcome.paid);
    EXPECT_FALSE(outcome.Text1.has_value());
    EXPECT_FALSE(Pay(1, "").Text1.has_value());
    EXPECT_DOUBLE_EQ(Cash(), 200000);
    EXPECT_TRUE(t.dialogs.shown.empty());
}

}  // namespace
}  // namespace deedwell
