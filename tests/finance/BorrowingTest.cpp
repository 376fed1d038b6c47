/*
 * Exercises borrowing against a home's equity, its value less its principal. OpenBorrowing fills
 * the list, OfferedLoan proposes an amount, ShowFigures parses the typed text into
 * state.NewLoanAmount, and SignThePapers books the loan on the chosen ledger row. The fixture
 * holds 1000 cash and one home, listing "12", worth 150000 with 105000 owed and paying 700 at 8 %
 * over 30 years. Rows are ledger indices, and an index with no home gets no figures and no loan.
 * Signing adds the amount to the principal and its payment to the home's payment, pays the amount
 * less a 2 % fee into cash, and sets the wait to 6.
 */
#include <gtest/gtest.h>

#include "finance/Borrowing.h"
#include "support/Fakes.h"

namespace deedwell {
namespace {

using testing::TestGame;

struct BorrowingTest : ::testing::Test {
    TestGame t;
    Game& game = t.game;

    void SetUp() override {
        InitDefaults(game.state);
        game.state.Cash = 1000;
        // Appraised at 150000 with 105000 owed: $45,000 of equity.
        AddHome("12", "12 Lake Drive", "2", 150000, 105000);
    }

    OwnedHome& AddHome(const std::string& listing, const std::string& address,
                       const std::string& units, double value, double principal) {
        // The listing file holds only the ADDRESS and UNITS lines that appear in the list text.
        t.records.WriteListingFile(listing,
                                   "|||ADDRESS|||" + address + "\r\n|||UNITS|||" + units + "\r\n");
        OwnedHome home;
        home.listing = listing;
        home.payment = 700;
        home.principal = principal;
        home.rate = 8;
        home.term = 30;
        home.value = value;
        home.category = 2;
        home.stage = 3;
        home.waitPeriod = 6;
        home.units.assign(2, UnitState::Unrented);
        return game.ledger.Append(std::move(home));
    }

    OwnedHome& Home(std::size_t row = 0) { return game.ledger.Row(row); }
    double Cash() const { return CashOf(game.state); }
};

TEST_F(BorrowingTest, ListShowsEquityAndTheWaitWhenThereIsOne) {
    // 90000.4 - 100000 = -9999.6 shows as -$10,000, and a wait of 0 leaves the months off the
    // line.
    AddHome("40", "3 Hill Road", "1", 90000.4, 100000).waitPeriod = 0;
    const BorrowingView view = OpenBorrowing(game);
    EXPECT_EQ(view.caption, "Tarnwick Game");
    EXPECT_EQ(view.CashBar, "$1,000");
    EXPECT_EQ(view.ListHomes,
              (std::vector<std::string>{"12 Lake Drive (2 Units with $45,000 Equity ) 6 Months",
                                        "3 Hill Road (1 Units with -$10,000 Equity ) "}));
    EXPECT_TRUE(view.listEnabled);
    EXPECT_TRUE(view.signEnabled);
}

TEST(BorrowingWindow, NoHomesDisablesTheListAndSigning) {
    TestGame t;
    InitDefaults(t.game.state);
    const BorrowingView view = OpenBorrowing(t.game);
    EXPECT_TRUE(view.ListHomes.empty());
    EXPECT_FALSE(view.listEnabled);
    EXPECT_FALSE(view.signEnabled);
    EXPECT_FALSE(SignThePapers(t.game, 0, "100").ShowTo(t.game.dialogs));
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST_F(BorrowingTest, OfferIsTheEquityLessAtLeastFiftyOneCents) {
    // The offer takes at least 51 cents off the equity and keeps whole dollars: 45000 gives 44999,
    // 20000 gives 19999 and 20000.60 gives 20000. Row 1 does not exist, so its offer is empty.
    EXPECT_EQ(OfferedLoan(game, 0), "44999");
    Home().principal = 130000;
    EXPECT_EQ(OfferedLoan(game, 0), "19999");
    Home().principal = 129999.40;  // equity 20000.60
    EXPECT_EQ(OfferedLoan(game, 0), "20000");
    EXPECT_EQ(OfferedLoan(game, 1), "");
}

TEST_F(BorrowingTest, FiguresOfTheAmountAsked) {
    struct Case {
        const char* text;
        const char* box;
        double note;
        std::array<std::string, 4> amounts;
    };
    // "$20,000" reads as 20000. The note keeps the parsed value, which is 0 for unparsable or
    // empty text, and an empty box shows 0. The fee column reads just $ when the amount is zero.
    const std::vector<Case> cases{
        {"20000", "20000", 20000, {"$45,000", "$20,000", "$145", "$400"}},
        {"$20,000", "$20,000", 20000, {"$45,000", "$20,000", "$145", "$400"}},
        {"45001", "45001", 45001, {"$45,000", "$45,001", "$326", "$900"}},
        {"abc", "abc", 0, {"$45,000", "$0", "$0", "$"}},
        {"", "0", 0, {"$45,000", "$0", "$0", "$"}},
        {"-5000", "-5000", -5000, {"$45,000", "-$5,000", "-$36", "-$100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LoanFigures figures = ShowFigures(game, 0, c.text);
        ASSERT_TRUE(figures.hasHome);
        EXPECT_EQ(figures.DesiredLoan, c.box);
        EXPECT_DOUBLE_EQ(game.state.NewLoanAmount, c.note);
        EXPECT_EQ(figures.LoanInfo,
                  (std::array<std::string, 4>{
                      "Home Equity: ", "Note Amount: ", "Monthly Payment: ", "Financing Fees: "}));
        EXPECT_EQ(figures.LoanAmount, c.amounts);
        // The picture path is realestate/<category>/<stage>.jpg under the data directory, so
        // category 2 and stage 3 give realestate/2/3.jpg.
        EXPECT_EQ(figures.picture, (t.dir.Path() / "realestate" / "2" / "3.jpg").string());
    }
    EXPECT_FALSE(ShowFigures(game, 1, "20000").hasHome);
}

// Equity 45000, cash 1000, payment 700: what signing does with each amount.
TEST_F(BorrowingTest, SigningTable) {
    struct Case {
        const char* text;
        bool accepted;
        double cash;
        double payment;    // FINDATA(0)
        double principal;  // FINDATA(1)
        std::string message;
    };
    const std::string thanks = "We thank you for your business.  You have paid financing fees of ";
    // Amounts under one whole dollar are refused as too small, including 0.75, negatives and text
    // that does not parse. 45001 is the largest amount accepted against 45000 of equity; its fee,
    // 2 % of 45001, is 900.02, leaving 1000 + 45001 - 900.02 = 45100.98.
    const std::vector<Case> cases{
        {"abc", false, 1000, 700, 105000, kLoanTooSmallMessage},
        {"", false, 1000, 700, 105000, kLoanTooSmallMessage},
        {"0", false, 1000, 700, 105000, kLoanTooSmallMessage},
        {"0.75", false, 1000, 700, 105000, kLoanTooSmallMessage},
        {"-5000", false, 1000, 700, 105000, kLoanTooSmallMessage},
        {"$20,000", true, 20600, 845, 125000, thanks + "400 for this transaction."},
        {"45001", true, 45100.98, 1026, 150001, thanks + "900.02 for this transaction."},
        {"45002", false, 1000, 700, 105000, kNotEnoughEquityMessage},
        // The fee told is the fee charged: on the whole dollars borrowed.
        {"20000.99", true, 20600, 845, 125000, thanks + "400 for this transaction."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from the same cash, payment and principal and a wait of 2, so an
        // accepted case shows the wait being reset to 6.
        game.state.Cash = 1000;
        Home().payment = 700;
        Home().principal = 105000;
        Home().waitPeriod = 2;
        t.dialogs.shown.clear();
        t.screens.requests.clear();

        EXPECT_EQ(SignThePapers(game, 0, c.text).ShowTo(game.dialogs), c.accepted);
        EXPECT_NEAR(Cash(), c.cash, 1e-9);
        EXPECT_DOUBLE_EQ(Home().payment, c.payment);
        EXPECT_DOUBLE_EQ(Home().principal, c.principal);
        EXPECT_EQ(t.dialogs.Texts(), std::vector<std::string>{c.message});
        EXPECT_DOUBLE_EQ(Home().waitPeriod, c.accepted ? 6 : 2);
        EXPECT_EQ(t.screens.Count("Figures"), c.accepted ? 1 : 0);
    }
}

TEST_F(BorrowingTest, CentsOfPrincipalAndPaymentAreDroppedWhenSigning) {
    // 80000.75 + 20000 books 100000, and 641.95 + 145 books 786, so the booked figures lose their
    // cents.
    Home().principal = 80000.75;
    Home().payment = 641.95;
    Home().value = 200000;
    ASSERT_TRUE(SignThePapers(game, 0, "20000").ShowTo(game.dialogs));
    EXPECT_DOUBLE_EQ(Home().principal, 100000);
    EXPECT_DOUBLE_EQ(Home().payment, 641 + 145);
    // Nothing else of the loan moves.
    EXPECT_DOUBLE_EQ(Home().rate, 8);
    EXPECT_DOUBLE_EQ(Home().term, 30);
    EXPECT_DOUBLE_EQ(Home().value, 200000);
    EXPECT_EQ(game.ledger.Count(), 1u);
}

TEST_F(BorrowingTest, NewLoanIsFiguredOverTheHomesOwnTerm) {
    // The new payment uses the home's 15-year term, not 30, and the shown $190 is exactly what
    // signing adds.
    Home().term = 15;
    const std::string shown = ShowFigures(game, 0, "20000").LoanAmount[2];
    EXPECT_EQ(shown, "$190");  // LoanPayment(20000, 8, 15) = 189.63
    ASSERT_TRUE(SignThePapers(game, 0, "20000").ShowTo(game.dialogs));
    EXPECT_DOUBLE_EQ(Home().payment, 700 + 190);
}

TEST_F(BorrowingTest, SigningRightAfterAPurchaseIsAllowedAndTheWaitStartsAgain) {
    ASSERT_DOUBLE_EQ(Home().waitPeriod, 6);
    EXPECT_TRUE(SignThePapers(game, 0, "100").ShowTo(game.dialogs));
    EXPECT_DOUBLE_EQ(Home().waitPeriod, 6);
}

TEST_F(BorrowingTest, OnlyTheSelectedRowBorrows) {
    AddHome("40", "3 Hill Road", "1", 90000, 50000);
    // Borrowing 40000 on row 1 raises only its principal, from 50000 to 90000. Row 2 is past the
    // end, so it is refused without adding a row.
    ASSERT_TRUE(SignThePapers(game, 1, "40000").ShowTo(game.dialogs));
    EXPECT_DOUBLE_EQ(Home(1).principal, 90000);
    EXPECT_DOUBLE_EQ(Home(0).principal, 105000);
    EXPECT_DOUBLE_EQ(Home(0).payment, 700);
    EXPECT_FALSE(SignThePapers(game, 2, "100").ShowTo(game.dialogs));
    EXPECT_EQ(game.ledger.Count(), 2u);
}

}  // namespace
}  // namespace deedwell
