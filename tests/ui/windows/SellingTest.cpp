// The selling windows: the realtor, the sale window, the offer window and the
// main screen's offers indicator, from listing a home to its sale.

#include <QListWidget>
#include <QScrollBar>
#include <tuple>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "market/MarketFixture.h"
#include "selling/Offers.h"
#include "state/NewGame.h"
#include "ui/windows/BorrowingWindow.h"
#include "ui/windows/ConstructionManagerWindow.h"
#include "ui/windows/ExtraPaymentWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MoveInWindow.h"
#include "ui/windows/OfferWindow.h"
#include "ui/windows/PortfolioWindow.h"
#include "ui/windows/RealtorWindow.h"
#include "ui/windows/SaleWindow.h"

namespace deedwell::testing {
namespace {

using ui::MainScreen;
using ui::RealtorWindow;
using ui::SaleWindow;
using ui::OfferWindow;

// A life under way on the shipped market, the main screen open, the player
// housed so that "NEXT MONTH" runs a whole month.
struct SaleGame : UiGame {
    // Builds the state first and opens the main screen last, so the screen's first drawing already
    // sees a started life with a home; screen stays null until then.
    SaleGame() {
        game.state.YearsPlayed = 1;
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        // StartYourLife returns an optional, and an empty one is taken as a start without error.
        EXPECT_FALSE(StartYourLife(game, choices).has_value());
        game.state.HasHome = "YES";
        // Dialogs raised while the life starts are dropped, so tests that count shown dialogs,
        // such as the one-dialog check after a sale, count only those their own clicks raise.
        shell.dialogs.shown.clear();
        screen = registry.ShowUnlessShowing<MainScreen>();
    }

    // A home bought from shipped listing `listing`: 30 years at 8 %, rent 650,
    // average condition, one vacant unit unless given.
    OwnedHome& Own(const std::string& listing, double value, double principal,
                   std::vector<UnitState> units = {UnitState::Unrented}) {
        // Apart from listing, value, principal and units, and the category and stage read from the
        // listing, every figure set here is the same for each home bought, so the payment stays
        // 724.71 whatever principal is given; the step-through test sets rate, term, payment and
        // condition on the returned row for its second home. The sale window shows these as
        // "$725", "8% / 30 Years" and "Average", and the offer window shows the neighbourhood as
        // "$250,000".
        OwnedHome home;
        home.listing = listing;
        home.payment = 724.71;
        home.principal = principal;
        home.rate = 8;
        home.term = 30;
        home.purchaseValue = value;
        home.value = value;
        // Category and stage are read as numbers from the shipped listing's own records, so the
        // owned home agrees with the listing it was bought from.
        home.category = NumberOf(shell.records.ReadListingValue("HOUSEcAT", listing));
        home.stage = NumberOf(shell.records.ReadListingValue("HOUSESTAGE", listing));
        home.neighbourhood = 250000;
        home.condition = 2;
        // Rent is per unit: three units with one rented make the sale window show "$650 of out
        // $1,950", 650 collected out of 3 × 650, while one unit lived in shows "$0 of out $650".
        home.rent = 650;
        home.units = std::move(units);
        // The row is returned by reference so a test can change it in place; each test here makes
        // those changes before owning another home.
        return game.ledger.Append(std::move(home));
    }

    // The listing's whole file as one string, so a test can compare it exactly before and after a
    // sale.
    std::string ListingFile(const std::string& listing) {
        std::string content;
        ReadWholeFile(shell.records.ListingPath(listing), content);
        return content;
    }
    std::string Address(const std::string& listing) {
        return shell.records.ReadListingValue("ADDRESS", listing);
    }
    // Whether one of the main screen's indicator pictures is visible; the tests name Offers_None,
    // Offers_NO and Offers_YES.
    bool Shows(const char* label) { return Control<QLabel>(screen, label)->isVisible(); }
    // A click on the main screen's "offer waiting" picture.
    void ClickOfferWaiting() {
        // Sends a real mouse click to the picture rather than calling the screen's handler, so the
        // picture must be there to be clicked.
        QTest::mouseClick(Control<QLabel>(screen, "Offers_YES"), Qt::LeftButton);
    }
    // The draws of the new house a sale hands to the market, ending with the
    // one-in-eight draw that keeps the sold home's listing as it was.
    void ScriptSaleKeepingTheListing() {
        // The draws go onto the scripted random source in this order; the first selling test
        // checks that none remain afterwards, showing the sale took every one.
        std::vector<std::int64_t> draws = HouseScript(1, 1, 1);
        draws.push_back(1);
        shell.random.Push(draws);
    }

    // Set by the constructor and used by Shows and ClickOfferWaiting.
    MainScreen* screen = nullptr;
};

// Ties references to each compared field so two homes compare with == field by field; the
// acceptance test compares rows after a sale against copies taken before it, so a moved row must
// match in all of these.
auto Fields(const OwnedHome& h) {
    return std::tie(h.listing, h.payment, h.principal, h.rate, h.term, h.purchaseValue, h.value,
                    h.kitchen, h.bathroom, h.category, h.stage, h.neighbourhood, h.needsRepair,
                    h.condition, h.rent, h.forSale, h.offerWaiting, h.waitPeriod, h.units);
}

// The list's item texts in display order, so a whole expected list can be checked in one
// comparison.
std::vector<std::string> Lines(QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

TEST(Realtor, OpensAboveTheOtherWindowsAndLeadsToTheSaleWindow) {
    SaleGame g;
    // Command7 on the main screen opens the realtor.
    Click(g.screen, "Command7");
    RealtorWindow* realtor = g.registry.Find<RealtorWindow>();
    ASSERT_NE(realtor, nullptr);
    EXPECT_TRUE(realtor->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(realtor->windowTitle().toStdString(), "Real Estate Office");
    EXPECT_EQ(TextOf(realtor, "Label1"), "Place your home on the market.");
    EXPECT_EQ(TextOf(realtor, "Label2"),
              "This allows you to place any of your homes on the market or take them off of "
              "the market.");
    EXPECT_EQ(TextOf(realtor, "Label3"), "View Offers On The Homes Your Selling");
    EXPECT_EQ(TextOf(realtor, "Label4"),
              "All offers made by potential buyers will appear below.  You can accept or deny "
              "any offer made.  Some offers will be higher then others depending on the market "
              "trends.");
    EXPECT_EQ(Control<QPushButton>(realtor, "Command1")->text().toStdString(), "Sell A House");
    auto* offers = Control<QPushButton>(realtor, "POffers");
    EXPECT_EQ(offers->text().toStdString(), "You have 0 purchase offers.  Click to view offers.");

    // A second Command7 finds the realtor already showing and keeps that same window rather than
    // opening another.
    Click(g.screen, "Command7");
    EXPECT_EQ(g.registry.Find<RealtorWindow>(), realtor);

    // No offer waiting: nothing opens, only the indicator is drawn again.
    g.game.screen.Offers = OffersIndicator::OfferWaiting;
    g.screen->DrawOffers();
    // The stored state says an offer waits, but the ledger is empty; after the click the indicator
    // shows Offers_None, so the stored state alone does not decide what it shows.
    Click(realtor, "POffers");
    EXPECT_FALSE(g.registry.IsShowing<OfferWindow>());
    EXPECT_TRUE(g.Shows("Offers_None"));
    EXPECT_FALSE(g.Shows("Offers_YES"));

    // Command1 hands over to the sale window and closes the realtor.
    Click(realtor, "Command1");
    EXPECT_TRUE(g.registry.IsShowing<SaleWindow>());
    EXPECT_FALSE(g.registry.IsShowing<RealtorWindow>());
}

TEST(Realtor, TheRealtorAndTheSaleWindowRunTheirHintsOnceOpenAMoment) {
    SaleGame g;
    GameState& s = g.game.state;
    s.HintImproveShown = true;
    Click(g.screen, "Command7");
    EXPECT_FALSE(s.HintHouseSellerShown);  // not before its timer
    // The flag flips only after a delay; qWaitFor runs the event loop until it does or five
    // seconds pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.HintHouseSellerShown; }, 5000));
    Click(g.registry.Find<RealtorWindow>(), "Command1");
    // The sale window's hint is likewise not set at the moment the window opens.
    EXPECT_FALSE(s.HintSellHouseShown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.HintSellHouseShown; }, 5000));
}

TEST(SaleWindow, WithNoHomeShowsNoneAndItsButtonsOnlyRedrawTheIndicator) {
    SaleGame g;
    g.game.screen.Offers = OffersIndicator::NoOffers;
    g.screen->DrawOffers();
    SaleWindow* sale = g.registry.ShowUnlessShowing<SaleWindow>();
    // With an empty ledger the step scrollbar is disabled, no sign shows and every figure reads
    // "0".
    EXPECT_TRUE(Control<QLabel>(sale, "NoneLabel")->isVisible());
    EXPECT_FALSE(Control<QScrollBar>(sale, "HOUSE")->isEnabled());
    EXPECT_FALSE(Control<QLabel>(sale, "SaleSign")->isVisible());
    EXPECT_EQ(TextOf(sale, "CashBar"), "$0.00");
    EXPECT_EQ(TextOf(sale, "Label2_0"), "Address");
    for (const char* figure : {"HomeValue", "mPAyment", "Label7", "Label8", "Label5"}) {
        EXPECT_EQ(TextOf(sale, figure), "0") << figure;
    }

    for (const char* button : {"Command1", "Command3"}) {
        // Neither button has a home to change: the ledger stays empty and the indicator is only
        // drawn again.
        Click(sale, button);
        EXPECT_TRUE(g.game.ledger.Empty());
        EXPECT_FALSE(Control<QLabel>(sale, "SaleSign")->isVisible());
        EXPECT_TRUE(g.Shows("Offers_None")) << button;
        // Restores the starting indicator so the second button is checked from the same state as
        // the first.
        g.game.screen.Offers = OffersIndicator::NoOffers;
        g.screen->DrawOffers();
    }
}

TEST(SaleWindow, StepsThroughTheOwnedHomesOneAtATime) {
    SaleGame g;
    // Three units with the first rented; the second home is lived in and already for sale, so
    // stepping to it brings up the sale sign.
    g.Own("0", 150000, 100000, {UnitState::Rented, UnitState::Unrented, UnitState::Unrented});
    OwnedHome& second = g.Own("1", 200000, 160000, {UnitState::Living});
    // These overrides make the second row differ from the first in each figure the window shows.
    second.rate = 5;
    second.term = 15;
    second.payment = 1265.3;
    second.condition = 3;
    second.forSale = true;

    SaleWindow* sale = g.registry.ShowUnlessShowing<SaleWindow>();
    EXPECT_EQ(sale->windowTitle().toStdString(), "Tarnwick Game");
    const std::pair<const char*, const char*> captions[] = {{"Label1", "My Real Estate Portfolio"},
                                                            {"HomeValuex", "Asking Price:"},
                                                            {"Label4", "Mortgage Payment"},
                                                            {"Label6", "Mortgage:"},
                                                            {"Label9", "Interest Rate:"},
                                                            {"Label3", "Rent Collected:"},
                                                            {"Label11", "Condtion:"},
                                                            {"cUnits", "Units:"}};
    for (auto [name, caption] : captions) EXPECT_EQ(TextOf(sale, name), caption);
    EXPECT_EQ(Control<QPushButton>(sale, "Command1")->text().toStdString(),
              "Put House Up For Sale");
    EXPECT_EQ(Control<QPushButton>(sale, "Command3")->text().toStdString(),
              "Take The House Off The Market");

    auto* house = Control<QScrollBar>(sale, "HOUSE");
    EXPECT_FALSE(Control<QLabel>(sale, "NoneLabel")->isVisible());
    // The scrollbar counts owned homes from 1: two homes give the range 1 to 2, and the window
    // opens on the first.
    EXPECT_EQ(house->minimum(), 1);
    EXPECT_EQ(house->maximum(), 2);
    EXPECT_EQ(house->value(), 1);
    EXPECT_EQ(TextOf(sale, "CashBar"), "$2,000");
    EXPECT_EQ(TextOf(sale, "Label2_0"), g.Address("0"));
    EXPECT_EQ(TextOf(sale, "HomeValue"), "$150,000");
    // The payment of 724.71 shows rounded to whole dollars; 1265.3 later shows as "$1,265".
    EXPECT_EQ(TextOf(sale, "mPAyment"), "$725");
    EXPECT_EQ(TextOf(sale, "Label7"), "$100,000");
    EXPECT_EQ(TextOf(sale, "Label8"), "8% / 30 Years");
    EXPECT_EQ(TextOf(sale, "Label5"), "$650 of out $1,950");
    EXPECT_EQ(TextOf(sale, "ConditionBar"), "Average");
    EXPECT_EQ(Lines(Control<QListWidget>(sale, "List1")),
              (std::vector<std::string>{"Unit 1:  RENTED For $650", "Unit 2:  UNRENTED",
                                        "Unit 3:  UNRENTED"}));
    EXPECT_FALSE(Control<QLabel>(sale, "SaleSign")->isVisible());

    // Moving the scrollbar alone redraws every figure for the second row; no button is pressed.
    house->setValue(2);
    EXPECT_EQ(TextOf(sale, "Label2_0"), g.Address("1"));
    EXPECT_EQ(TextOf(sale, "HomeValue"), "$200,000");
    EXPECT_EQ(TextOf(sale, "mPAyment"), "$1,265");
    EXPECT_EQ(TextOf(sale, "Label8"), "5% / 15 Years");
    EXPECT_EQ(TextOf(sale, "Label5"), "$0 of out $650");
    EXPECT_EQ(TextOf(sale, "ConditionBar"), "Excellent");
    EXPECT_EQ(Lines(Control<QListWidget>(sale, "List1")),
              std::vector<std::string>{"Unit 1:  LIVING"});
    EXPECT_TRUE(Control<QLabel>(sale, "SaleSign")->isVisible());
}

TEST(SaleWindow, PutsTheHomeShownOnTheMarketAndTakesItOff) {
    SaleGame g;
    g.Own("0", 150000, 100000);
    g.Own("1", 200000, 160000);
    SaleWindow* sale = g.registry.ShowUnlessShowing<SaleWindow>();
    auto* sign = Control<QLabel>(sale, "SaleSign");
    // Scrollbar value 2 is ledger row 1, as the bar counts from 1 and the ledger from 0, so
    // Command1 must mark row 1 and leave row 0.
    Control<QScrollBar>(sale, "HOUSE")->setValue(2);

    for (int press = 0; press < 2; ++press) {  // a second press changes nothing
        Click(sale, "Command1");
        EXPECT_TRUE(g.game.ledger.Row(1).forSale);
        EXPECT_FALSE(g.game.ledger.Row(0).forSale);
        EXPECT_TRUE(sign->isVisible());
        // A home for sale with no offer yet shows Offers_NO on the main screen.
        EXPECT_TRUE(g.Shows("Offers_NO"));
        EXPECT_FALSE(g.Shows("Offers_None"));
    }

    // An offer that has arrived outlives taking the home off the market: the
    // indicator no longer shows it, the realtor still counts it.
    g.game.ledger.Row(1).offerWaiting = true;
    // Command3 clears forSale on the shown row and leaves offerWaiting set.
    Click(sale, "Command3");
    EXPECT_FALSE(g.game.ledger.Row(1).forSale);
    EXPECT_TRUE(g.game.ledger.Row(1).offerWaiting);
    EXPECT_FALSE(sign->isVisible());
    EXPECT_TRUE(g.Shows("Offers_None"));
    EXPECT_FALSE(g.Shows("Offers_YES"));
    // The realtor counts the row's waiting offer even though the home is no longer for sale.
    Click(g.screen, "Command7");
    EXPECT_EQ(Control<QPushButton>(g.registry.Find<RealtorWindow>(), "POffers")->text().toStdString(),
              "You have 1 purchase offers.  Click to view offers.");
}

TEST(Selling, AMonthsOfferIsOpenedFromTheMainScreenAndAccepted) {
    SaleGame g;
    // One home bought from listing "5" at 150,000 with 100,000 owed; its address is read now,
    // while the row still exists.
    g.Own("5", 150000, 100000);
    const std::string address = g.Address("5");

    // Goes through the realtor to the sale window as the player would; the sale window opens on
    // the only home, so its Command1 puts that home on the market.
    Click(g.screen, "Command7");
    Click(g.registry.Find<RealtorWindow>(), "Command1");
    SaleWindow* sale = g.registry.Find<SaleWindow>();
    ASSERT_NE(sale, nullptr);
    Click(sale, "Command1");
    EXPECT_TRUE(g.Shows("Offers_NO"));
    sale->close();

    // The vacant unit stays vacant; then the buyer's draw comes up 7.
    g.shell.random.Push({2, 7});
    // Command1 on the main screen plays the month, which uses both scripted draws.
    Click(g.screen, "Command1");
    EXPECT_EQ(TextOf(g.screen, "CurrentDateDisplay"), "February 2026");
    EXPECT_TRUE(g.game.ledger.Row(0).offerWaiting);
    EXPECT_TRUE(g.Shows("Offers_YES"));
    EXPECT_FALSE(g.Shows("Offers_NO"));
    Click(g.screen, "Command7");
    // The realtor's button is kept so the test can watch its count change when the offer is
    // opened.
    auto* offers = Control<QPushButton>(g.registry.Find<RealtorWindow>(), "POffers");
    EXPECT_EQ(offers->text().toStdString(), "You have 1 purchase offers.  Click to view offers.");

    // No draw is left over from the month, so the one pushed next is the only one the offer window
    // can take.
    EXPECT_EQ(g.shell.random.Remaining(), 0u);
    g.shell.random.Push(10);  // 95 % of the appraised value
    g.ClickOfferWaiting();
    OfferWindow* offer = g.registry.Find<OfferWindow>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(offer->windowTitle().toStdString(), "Tarnwick Game");
    EXPECT_EQ(TextOf(offer, "cUnits"), "Offer Details");
    EXPECT_FALSE(Control<QLabel>(offer, "NoneLabel")->isVisible());
    EXPECT_EQ(TextOf(offer, "Label2_0"), address);
    EXPECT_EQ(TextOf(offer, "HomeValue"), "$150,000");
    // The month has serviced the loan.
    const double owed = g.game.ledger.Row(0).principal;
    EXPECT_LT(owed, 100000);
    EXPECT_EQ(TextOf(offer, "Label7"), Format(owed, "$###,###"));
    // Label3 shows the neighbourhood value of 250,000 set by Own.
    EXPECT_EQ(TextOf(offer, "Label3"), "$250,000");
    // 150,000 × 0.95 = 142,500; PotentialCash is that less the principal still owed after the
    // month's payment.
    EXPECT_EQ(TextOf(offer, "OfferLabel"), "$142,500");
    EXPECT_EQ(TextOf(offer, "PotentialCash"), Format(142500 - owed, "$#,000"));
    const double cash = CashOf(g.game.state);
    EXPECT_EQ(TextOf(offer, "CashBar"), Format(cash, "$#,##0"));
    EXPECT_EQ(TextOf(offer, "Label14"),
              "You must either accept or decline this offer at this time.  You may not return "
              "to this offer in the future.");
    // Opening used the offer up.
    EXPECT_FALSE(g.game.ledger.Row(0).offerWaiting);
    // The realtor's button, still open, drops to 0 at once, and the indicator goes back to
    // Offers_NO as the home is still for sale.
    EXPECT_EQ(offers->text().toStdString(), "You have 0 purchase offers.  Click to view offers.");
    EXPECT_TRUE(g.Shows("Offers_NO"));

    // Read before accepting so it can be compared once the sale has handed the home back to the
    // market.
    const std::string listingBefore = g.ListingFile("5");
    g.ScriptSaleKeepingTheListing();
    // Cleared so the sold-home message is the only dialog counted.
    g.shell.dialogs.shown.clear();
    Click(offer, "Command1");
    g.Settle();

    // The sale took every scripted draw of the new house.
    EXPECT_EQ(g.shell.random.Remaining(), 0u);
    EXPECT_TRUE(g.game.ledger.Empty());
    // Cash rises by the offer less the remaining loan: cash + (142,500 − owed).
    EXPECT_EQ(CashOf(g.game.state), cash + (142500 - owed));
    ASSERT_EQ(g.shell.dialogs.shown.size(), 1u);
    EXPECT_EQ(g.shell.dialogs.shown[0].kind, "plain");
    EXPECT_EQ(g.shell.dialogs.shown[0].text, "Your house on " + address + " has sold!");
    EXPECT_FALSE(g.registry.IsShowing<OfferWindow>());
    EXPECT_EQ(TextOf(g.screen, "CashBar"), Format(cash + (142500 - owed), "$###,###"));
    EXPECT_TRUE(g.Shows("Offers_None"));
    // The home is back in the market as it was listed.
    EXPECT_EQ(g.ListingFile("5"), listingBefore);
}

TEST(Selling, AnOfferDeclinedOrClosedIsLost) {
    SaleGame g;
    // Two homes, both for sale with an offer already waiting, set directly on the rows.
    for (const std::string listing : {"0", "1"}) {
        OwnedHome& home = g.Own(listing, 150000, 100000);
        home.forSale = true;
        home.offerWaiting = true;
    }
    Click(g.screen, "Command7");
    RealtorWindow* realtor = g.registry.Find<RealtorWindow>();
    auto* offers = Control<QPushButton>(realtor, "POffers");
    const double cash = CashOf(g.game.state);

    // The earlier row's offer opens first; then "Decline Offer". The later
    // row's offer opens next; then the window's own close box.
    const std::pair<std::size_t, const char*> ways[] = {{0, "declined"}, {1, "closed"}};
    for (auto [row, way] : ways) {
        // Opening an offer takes one draw, so a 10 is pushed before each opening.
        g.shell.random.Push(10);
        Click(realtor, "POffers");
        OfferWindow* offer = g.registry.Find<OfferWindow>();
        ASSERT_NE(offer, nullptr) << way;
        ASSERT_TRUE(offer->Offer().has_value());
        EXPECT_EQ(offer->Offer()->row, row) << way;
        EXPECT_EQ(TextOf(offer, "Label2_0"), g.Address(g.game.ledger.Row(row).listing));
        // The count is of offers not yet opened: 1 while row 0's offer is shown, 0 while row 1's
        // is.
        EXPECT_EQ(offers->text().toStdString(), "You have " + std::to_string(1 - row) +
                                                    " purchase offers.  Click to view offers.");
        if (row == 0) {
            // Command2 is "Decline Offer".
            Click(offer, "Command2");
        } else {
            offer->close();
        }
        g.Settle();
        EXPECT_FALSE(g.registry.IsShowing<OfferWindow>()) << way;
    }
    // Both ways leave both homes owned, both offers used up and cash unchanged, and the indicator
    // shows Offers_NO.
    EXPECT_EQ(g.game.ledger.Count(), 2u);
    EXPECT_FALSE(g.game.ledger.Row(0).offerWaiting);
    EXPECT_FALSE(g.game.ledger.Row(1).offerWaiting);
    EXPECT_EQ(CashOf(g.game.state), cash);
    EXPECT_TRUE(g.Shows("Offers_NO"));
}

// A sale moves every later row up, so every window holding a row by its
// number closes with it; the rest of the ledger stays as it was.
TEST(Selling, AcceptingAnOfferClosesEveryWindowThatHoldsARow) {
    SaleGame g;
    OwnedHome& first = g.Own("0", 150000, 100000);
    first.forSale = true;
    first.offerWaiting = true;
    g.Own("1", 200000, 150000, {UnitState::Rented, UnitState::Unrented});
    g.Own("2", 120000, 90000);
    // Copies of the later rows taken before the sale, since the ledger's rows themselves move when
    // it happens.
    const OwnedHome second = g.game.ledger.Row(1);
    const OwnedHome third = g.game.ledger.Row(2);
    // The offer was set on the row directly, so offers are checked here before the main screen's
    // picture is clicked.
    CheckForOffers(g.game);

    // One of each window that holds a ledger row; the move-in window is loaded with house 2.
    g.registry.ShowUnlessShowing<SaleWindow>();
    g.registry.ShowUnlessShowing<ui::HomeWindow>();
    g.registry.ShowUnlessShowing<ui::MoveInWindow>()->LoadHouse(2);
    g.registry.ShowUnlessShowing<ui::PortfolioWindow>();
    g.registry.ShowUnlessShowing<ui::ExtraPaymentWindow>();
    g.registry.ShowUnlessShowing<ui::ConstructionManagerWindow>();
    g.registry.ShowUnlessShowing<ui::BorrowingWindow>();

    g.shell.random.Push(10);
    g.ClickOfferWaiting();
    OfferWindow* offer = g.registry.Find<OfferWindow>();
    ASSERT_NE(offer, nullptr);
    // The sale's draws are queued only after the offer opens, since draws are taken in the order
    // pushed and opening takes the 10 pushed above.
    g.ScriptSaleKeepingTheListing();
    Click(offer, "Command1");
    g.Settle();

    EXPECT_FALSE(g.registry.IsShowing<SaleWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::HomeWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::MoveInWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::PortfolioWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::ExtraPaymentWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::ConstructionManagerWindow>());
    EXPECT_FALSE(g.registry.IsShowing<ui::BorrowingWindow>());
    EXPECT_FALSE(g.registry.IsShowing<OfferWindow>());
    // The main screen holds no row and stays.
    EXPECT_TRUE(g.registry.IsShowing<MainScreen>());
    ASSERT_EQ(g.game.ledger.Count(), 2u);
    // The second and third homes now sit at rows 0 and 1, equal in every tied field to the copies.
    EXPECT_EQ(Fields(g.game.ledger.Row(0)), Fields(second));
    EXPECT_EQ(Fields(g.game.ledger.Row(1)), Fields(third));
}

// The offer window keeps the row of the offer it shows: an offer for a home
// bought after the window opened is shown, and sold, for that home.
TEST(Selling, TheOfferWindowSellsTheHomeWhoseOfferItShows) {
    SaleGame g;
    OwnedHome& first = g.Own("0", 150000, 100000);
    first.forSale = true;
    first.offerWaiting = true;
    g.Own("1", 200000, 150000);
    g.Own("2", 120000, 90000);
    CheckForOffers(g.game);
    g.shell.random.Push(10);
    g.ClickOfferWaiting();
    OfferWindow* offer = g.registry.Find<OfferWindow>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer, "Label2_0"), g.Address("0"));
    EXPECT_FALSE(g.registry.IsShowing<RealtorWindow>());  // its count is not worth opening it

    // A fourth home is bought and put on the market while the window is open.
    g.Own("3", 180000, 140000);
    SaleWindow* sale = g.registry.ShowUnlessShowing<SaleWindow>();
    // Value 4 is the fourth home, ledger row 3.
    Control<QScrollBar>(sale, "HOUSE")->setValue(4);
    Click(sale, "Command1");
    sale->close();
    ASSERT_TRUE(g.game.ledger.Row(3).forSale);

    // Four vacant units stay vacant; home 1 draws no buyer, home 4 does.
    g.shell.random.Push({2, 2, 2, 2, 1, 7});
    Click(g.screen, "Command1");
    ASSERT_TRUE(g.Shows("Offers_YES"));
    // The month takes all six draws.
    EXPECT_EQ(g.shell.random.Remaining(), 0u);
    g.shell.random.Push(10);
    g.ClickOfferWaiting();
    ASSERT_EQ(g.registry.Find<OfferWindow>(), offer);  // the same window, a new offer
    EXPECT_EQ(TextOf(offer, "Label2_0"), g.Address("3"));
    // 180,000 × 0.95 = 171,000, from the fourth home's value rather than the first's 150,000.
    EXPECT_EQ(TextOf(offer, "OfferLabel"), "$171,000");

    const double cash = CashOf(g.game.state);
    const double owed = g.game.ledger.Row(3).principal;
    g.ScriptSaleKeepingTheListing();
    Click(offer, "Command1");
    g.Settle();
    // Only the fourth home is gone and the first three keep their rows and order, so the window
    // sold the home of the offer it last showed, not the one it opened with.
    ASSERT_EQ(g.game.ledger.Count(), 3u);
    EXPECT_EQ(g.game.ledger.Row(0).listing, "0");
    EXPECT_EQ(g.game.ledger.Row(1).listing, "1");
    EXPECT_EQ(g.game.ledger.Row(2).listing, "2");
    // Cash rises by 171,000 less what the fourth home still owed.
    EXPECT_EQ(CashOf(g.game.state), cash + (171000 - owed));
    EXPECT_EQ(g.shell.dialogs.Last(), "Your house on " + g.Address("3") + " has sold!");
}

}  // namespace
}  // namespace deedwell::testing
