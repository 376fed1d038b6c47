// Buying a home through the windows: the listing browser, the banker, and the
// main screen's financial alerts; then a year in the bought home.

#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "UiFixture.h"
#include "common/Numbers.h"
#include "finance/BankerTexts.h"
#include "finance/ListingFiles.h"
#include "finance/Loans.h"
#include "hints/Hints.h"
#include "state/NewGame.h"
#include "ui/windows/BankerWindow.h"
#include "ui/windows/HintWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ListingBrowserWindow.h"
#include "ui/windows/MainScreen.h"
#include "ui/windows/MoveInWindow.h"

namespace deedwell::testing {
namespace {

namespace fs = std::filesystem;
using ui::BankerWindow;
using ui::MoveInWindow;
using ui::MainScreen;
using ui::HomeWindow;
using ui::ListingBrowserWindow;

// A 12-unit building, as unlike the sample house as a listing gets.
ListingLines Tower() {
    // Each With call returns the lines with one key replaced, so this chain changes the address,
    // price, appraisal, unit count, rent and HOUSEcAT of the sample house and keeps every other
    // field as SampleHouse has it.
    ListingLines lines = With(SampleHouse(), "ADDRESS", "400  Harbour Row");
    lines = With(lines, "PRICE", "250000");
    lines = With(lines, "APRAISE", "240000");
    lines = With(lines, "UNITS", "12");
    lines = With(lines, "ERENT", "450");
    return With(lines, "HOUSEcAT", "7");
}

// The shipped market with two listings of known figures: "5" the sample
// house (103000 appraised at 106090, two units at 700) and "6" the tower.
// Pictures are there too, so that the picture boxes have something to show.
struct Market : UiGame {
    // The shipped pictures, homecreation and realestate folders are copied into the game
    // directory, and skip_existing leaves any file already there as it is. Listings "5" and "6"
    // are written after the copy, so they replace the shipped files of those names.
    Market() {
        for (const char* folder : {"pictures", "homecreation", "realestate"}) {
            fs::copy(fs::path(DEEDWELL_SOURCE_DATA) / folder, shell.dir.Path() / folder,
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        }
        WriteListing(shell, "5", SampleHouse());
        WriteListing(shell, "6", Tower());
        // 30000 covers the 23690 that the sample house asks at the default option. The
        // refused-deal cases vary the cash, income and living cost set here.
        game.state.Cash = 30000;
        game.state.MonthlyIncome = "4800";
        game.state.LivingCost = 700;  // the bank allows 1008 a month
    }

    // The browser position of listing `name` (files in name order).
    int PositionOf(const std::string& name) const {
        // The index of `name` among the listing records is the scroll bar value that shows it,
        // because the browser pages through the files in the same name order. If the name is
        // missing, the EXPECT fails and the index returned is one past the end.
        const auto names = shell.records.ListRecords("realestate");
        const auto at = std::find(names.begin(), names.end(), name);
        EXPECT_NE(at, names.end()) << "no listing " << name;
        return static_cast<int>(at - names.begin());
    }

    ListingBrowserWindow* Browser() {
        // The window is created on the first call and cached, so every helper and every test step
        // drives the same browser.
        if (!browser) browser = registry.ShowUnlessShowing<ListingBrowserWindow>();
        return browser;
    }
    void ScrollTo(const std::string& name) {
        // Setting the scroll bar value moves the browser as a drag would, and the tests rely on
        // this to change CurrentHouseNo.
        Control<QScrollBar>(Browser(), "HouseSelect")->setValue(PositionOf(name));
    }
    // The browser on listing `name`, then "Talk With Your Banker".
    BankerWindow* BankerFor(const std::string& name) {
        // The banker opens for whichever listing the browser shows at the click. Find returns null
        // when the click opened no banker, as happens on an owned listing.
        ScrollTo(name);
        Click(Browser(), "Command1");
        return registry.Find<BankerWindow>();
    }

    // Null until Browser() runs or a test assigns it. BuyingLife stores here the window that the
    // agent button opened, so the helpers work on that window.
    ListingBrowserWindow* browser = nullptr;
};

bool HasPicture(QWidget* window, const char* name) {
    // A missing label and a label with a null pixmap both count as no picture.
    auto* label = Control<QLabel>(window, name);
    return label && !label->pixmap().isNull();
}

// The colour a label's text is painted in now.
QColor TextColour(QWidget* window, const char* name) {
    auto* label = Control<QLabel>(window, name);
    // The text colour is read from the palette entry for the label's foreground role. A missing
    // label gives an invalid QColor, which passes neither colour test.
    return label ? label->palette().color(label->foregroundRole()) : QColor();
}
// These check the hue loosely rather than for exact colours. Blue must be more than twice the red
// and above the green. Red must be more than twice both other channels.
bool IsBlue(const QColor& c) { return c.blue() > 2 * c.red() && c.blue() > c.green(); }
bool IsRed(const QColor& c) { return c.red() > 2 * c.blue() && c.red() > 2 * c.green(); }

void ClickRow(QAbstractItemView* list, int row) {
    // The click lands on the centre of the row's rectangle in the viewport, so the view's own
    // selection and click handling run as they would for a user.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

// A radio button answers a click on its circle or its text, not on the empty
// width a layout may give it.
void ClickOption(QWidget* window, const char* name) {
    auto* option = Control<QRadioButton>(window, name);
    // At x = 8, half way down, the click hits the indicator under usual style metrics. A click at
    // the widget's centre could fall on the empty width.
    if (option) QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// ------------------------------------------------------------- browser --

TEST(ListingBrowser, PagesThroughTheListingFilesInNameOrder) {
    Market g;
    ListingBrowserWindow* browser = g.Browser();
    EXPECT_EQ(browser->windowTitle().toStdString(), "Tarnwick Game");
    auto* select = Control<QScrollBar>(browser, "HouseSelect");
    EXPECT_EQ(select->minimum(), 0);
    // The 81 shipped listing files give positions 0 through 80, and the hidden File1 list holds
    // one entry for each file.
    EXPECT_EQ(select->maximum(), 80);
    EXPECT_EQ(Control<QListWidget>(browser, "File1")->count(), 81);
    EXPECT_FALSE(Control<QListWidget>(browser, "File1")->isVisible());

    // Position 0 is listing "0"; position 9 is "17", and 80 is "9".
    for (auto [position, name] : {std::pair{0, "0"}, {9, "17"}, {80, "9"}, {2, "10"}}) {
        // Names sort as strings, so "0", "1" and "10" to "19" come before "2". That puts "10" at
        // position 2 and "17" at 9, and because "80" sorts before "9", "9" is last at 80.
        select->setValue(position);
        EXPECT_EQ(g.game.state.CurrentHouseNo, name) << position;
        EXPECT_EQ(TextOf(browser, "HouseAddress"),
                  g.shell.records.ReadListingValue("ADDRESS", name));
        EXPECT_TRUE(Control<QPushButton>(browser, "Command1")->isEnabled());
    }
}

TEST(ListingBrowser, ShowsEveryFigureGrownToTheYear) {
    Market g;
    g.game.state.AppreciationYears = 1;  // two rises of 3%
    // At 3% twice, the price 100000 grows to 106090 (l1) and the appraisal 103000 grows to 109272
    // (apraise). Instant is their difference, 3182. The rent of 700 grows the same way to 742.
    WriteListing(g.shell, "5", With(With(SampleHouse(), "PRICE", "100000"), "APRAISE", "103000"));
    g.ScrollTo("5");
    ListingBrowserWindow* browser = g.Browser();

    const std::pair<const char*, const char*> shown[] = {
        {"CashBar", "$30,000"},          {"HouseAddress", "12  Elm Street"},
        {"l1", "$106,090"},              {"apraise", "$109,272"},
        {"Instant", "$3,182"},           {"RvalueLabel", "$130,974"},
        {"Label1", "1800 sf"},           {"Beds", "3"},
        {"Baths", "2"},                  {"Label14", ".35 Acre(s) Acres"},
        {"cType", "1"},                  {"cUnits", "2"},
        {"cRent", "742"},                {"Label2", "Average"},
        {"Info", "Unknown"},
    };
    // Each failed check names the control it was made on.
    for (auto [name, text] : shown) EXPECT_EQ(TextOf(browser, name), text) << name;
    EXPECT_TRUE(HasPicture(browser, "HousePicture"));
    EXPECT_TRUE(HasPicture(browser, "KS"));
    EXPECT_TRUE(HasPicture(browser, "BATH"));
    // Both sold signs stay hidden because the ledger owns nothing.
    EXPECT_FALSE(Control<QLabel>(browser, "SOLDIMAGE")->isVisible());
    EXPECT_FALSE(Control<QLabel>(browser, "SOLD")->isVisible());
}

TEST(ListingBrowser, InstantEquityIsBlueAboveZeroRedBelowAndKeepsItsColourAtZero) {
    Market g;
    g.game.state.AppreciationYears = 1;
    WriteListing(g.shell, "5", With(With(SampleHouse(), "PRICE", "100000"), "APRAISE", "103000"));
    // For listing "6", the appraisal 97522 grown by 6.09% is about 103461, which is 2629 below the
    // grown price of 106090, so the equity is negative. Listing "7" has an appraisal equal to its
    // price, so its equity is zero and the label shows only "$".
    WriteListing(g.shell, "6", With(With(SampleHouse(), "PRICE", "100000"), "APRAISE", "97522"));
    WriteListing(g.shell, "7", With(With(SampleHouse(), "PRICE", "100000"), "APRAISE", "100000"));
    const struct {
        const char* listing;
        const char* equity;
        bool blue;
    } steps[] = {
        {"5", "$3,182", true},
        {"6", "-$2,629", false},
        {"7", "$", false},  // nothing to colour: red stays
        {"5", "$3,182", true},
        {"7", "$", true},  // and so does blue
    };
    // The steps run in order and each checks the colour left by the step before it. A zero equity
    // keeps red after "6" and keeps blue after "5".
    for (const auto& step : steps) {
        g.ScrollTo(step.listing);
        EXPECT_EQ(TextOf(g.Browser(), "Instant"), step.equity) << step.listing;
        const QColor colour = TextColour(g.Browser(), "Instant");
        EXPECT_TRUE(step.blue ? IsBlue(colour) : IsRed(colour))
            << step.listing << " " << colour.name().toStdString();
    }
}

TEST(ListingBrowser, AnOwnedListingWearsTheSoldSignAndGoesNoFurther) {
    Market g;
    // One ledger row naming listing "5", with a single unrented unit, is enough for the browser to
    // show that listing as taken.
    OwnedHome home;
    home.listing = "5";
    home.units = {UnitState::Unrented};
    g.game.ledger.Append(home);

    g.ScrollTo("5");
    ListingBrowserWindow* browser = g.Browser();
    EXPECT_TRUE(Control<QLabel>(browser, "SOLDIMAGE")->isVisible());
    EXPECT_TRUE(HasPicture(browser, "SOLDIMAGE"));
    EXPECT_TRUE(Control<QLabel>(browser, "SOLDIMAGE2")->isVisible());
    EXPECT_FALSE(Control<QLabel>(browser, "SOLD")->isVisible());

    // On an owned listing, the banker button shows only the kOwned message and opens no banker.
    Click(browser, "Command1");
    EXPECT_EQ(g.shell.dialogs.Texts(), std::vector<std::string>{kOwned});
    EXPECT_FALSE(g.registry.IsShowing<BankerWindow>());

    // Moving to a listing that is not owned hides both sold signs again.
    g.ScrollTo("6");
    EXPECT_FALSE(Control<QLabel>(browser, "SOLDIMAGE")->isVisible());
    EXPECT_FALSE(Control<QLabel>(browser, "SOLDIMAGE2")->isVisible());
}

TEST(ListingBrowser, APositionWithoutAReadableListingSaysSoAndCannotBeBought) {
    const struct {
        const char* what;
        // Each case breaks one listing in its own Market and returns the browser position that
        // shows the broken listing.
        std::function<int(Market&)> prepare;  // returns the position to show
    } cases[] = {
        {"past the last file",
         [](Market& g) {
             // With 80.var gone, the scroll range still reaches 80, so position 80 has no file
             // behind it.
             fs::remove(g.shell.dir.Path() / "realestate" / "80.var");
             return 80;
         }},
        {"no units",
         [](Market& g) {
             WriteListing(g.shell, "5", With(SampleHouse(), "UNITS", "0"));
             return g.PositionOf("5");
         }},
        {"no price",
         [](Market& g) {
             WriteListing(g.shell, "5", Without(SampleHouse(), "PRICE"));
             return g.PositionOf("5");
         }},
    };
    // A fresh Market for each case keeps one broken listing away from the next case.
    for (const auto& c : cases) {
        Market g;
        const int position = c.prepare(g);
        ListingBrowserWindow* browser = g.Browser();
        Control<QScrollBar>(browser, "HouseSelect")->setValue(position);
        EXPECT_EQ(TextOf(browser, "HouseAddress"), "No listing") << c.what;
        EXPECT_EQ(TextOf(browser, "l1"), "") << c.what;
        EXPECT_EQ(TextOf(browser, "cUnits"), "") << c.what;
        EXPECT_FALSE(HasPicture(browser, "HousePicture")) << c.what;
        EXPECT_FALSE(Control<QPushButton>(browser, "Command1")->isEnabled()) << c.what;
        EXPECT_FALSE(Control<QLabel>(browser, "SOLDIMAGE")->isVisible()) << c.what;
        // The cash bar is still filled in, although the listing is not readable.
        EXPECT_EQ(TextOf(browser, "CashBar"), "$30,000") << c.what;
        // The browser moves on normally from there.
        g.ScrollTo("6");
        // Scrolling on from the unreadable position refills the fields and enables the banker
        // button again.
        EXPECT_EQ(TextOf(browser, "HouseAddress"), "400  Harbour Row") << c.what;
        EXPECT_TRUE(Control<QPushButton>(browser, "Command1")->isEnabled()) << c.what;
    }
}

TEST(ListingBrowser, ClosingItClosesTheBankerToo) {
    Market g;
    ASSERT_NE(g.BankerFor("5"), nullptr);
    // Command2 closes the browser, and the banker opened from it closes as well.
    Click(g.Browser(), "Command2");
    EXPECT_FALSE(g.registry.IsShowing<ListingBrowserWindow>());
    EXPECT_FALSE(g.registry.IsShowing<BankerWindow>());
}

TEST(ListingBrowser, TheBrowserAndTheBankerEachBringTheirHintAsTheyOpen) {
    Market g;
    g.game.state.HintSavedEnoughShown = true;  // the chain has reached the market
    g.Browser();
    // The hint shows up after a delay, so the test waits up to three seconds for its flag. Opening
    // the browser brings only the real estate hint and leaves the banker's hint unshown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.game.state.HintRealEstateShown; }, 3000));
    EXPECT_TRUE(g.registry.IsShowing<ui::HintWindow>());
    EXPECT_FALSE(g.game.state.HintBankerShown);

    ASSERT_NE(g.BankerFor("5"), nullptr);
    // Opening a banker sets the banker flag, and the chain stops there: the home hint is still
    // unshown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.game.state.HintBankerShown; }, 3000));
    EXPECT_FALSE(g.game.state.HintOurHomeShown);
}

// -------------------------------------------------------------- banker --

TEST(Banker, ShowsThePurchaseAgreementAndFollowsTheOptionAndTerm) {
    Market g;
    // 25000 is above the 23690 needed at 8% but below the 28840 needed at 5%, so the red colour
    // can be tested.
    g.game.state.Cash = 25000;
    BankerWindow* banker = g.BankerFor("5");
    ASSERT_NE(banker, nullptr);
    EXPECT_EQ(banker->windowTitle().toStdString(), "Banker");
    EXPECT_FALSE(banker->windowFlags() & Qt::WindowStaysOnTopHint);

    // For a price of 103000: 20% down is 20600, closing costs are 6180 (6%) and CEQUIP is 3090
    // (3%). The principal is 103000 + 6180 − 20600 = 88580, and the cash required is 20600 + 3090
    // = 23690. Unlike the browser, the banker shows these figures without thousands separators.
    const std::pair<const char*, const char*> shown[] = {
        {"HouseAddress", "12  Elm Street"}, {"l1", "$103000"},        {"apraise", "$106090"},
        {"Label1", "1800 sf"},              {"Beds", "3"},            {"Baths", "2"},
        {"Label14", ".35 Acre(s) Acres"},   {"cType", "1"},           {"cUnits", "2"},
        {"eRent", "700"},                   {"Label2", "Average"},    {"CashBar", "$25,000"},
        {"FIGURES_1", "$103000"},           {"NVALUEHERE", "$123,456"}, {"FIGURES_0", "$20600"},
        {"CloseCost", "$6180"},             {"CEQUIP", "$3090"},      {"MyCashNow", "$25,000"},
        {"FIGURES_3", "$88580"},            {"FIGURES_4", "8%"},      {"FIGURES_5", "641.95"},
        {"FIGURES_2", "$23690"},
    };
    for (auto [name, text] : shown) EXPECT_EQ(TextOf(banker, name), text) << name;
    EXPECT_TRUE(HasPicture(banker, "HousePicture"));
    EXPECT_TRUE(Control<QRadioButton>(banker, "InterestVar_1")->isChecked());
    auto* terms = Control<QListWidget>(banker, "List1");
    // The list has four loan terms, the first is selected at the start, and the last is "5 Year".
    ASSERT_EQ(terms->count(), 4);
    EXPECT_EQ(terms->item(3)->text().toStdString(), "5 Year");
    EXPECT_EQ(terms->currentRow(), 0);
    EXPECT_FALSE(IsRed(TextColour(banker, "FIGURES_2")));

    // 5% wants 25% down: more than the cash, so the figure turns red ...
    ClickOption(banker, "InterestVar_0");
    // The 5% option asks 25% down, so 25750 + 3090 = 28840, which is above the 25000 in cash.
    EXPECT_EQ(TextOf(banker, "FIGURES_2"), "$28840");
    EXPECT_EQ(TextOf(banker, "FIGURES_4"), "5%");
    EXPECT_EQ(TextOf(banker, "FIGURES_5"), "641.95");  // always figured at 8%, 20% down
    EXPECT_TRUE(IsRed(TextColour(banker, "FIGURES_2")));
    // ... and stays red while the window is open.
    ClickOption(banker, "InterestVar_2");
    // At 10% down the figure is 10300 + 3090 = 13390. That is now within the cash, yet the colour
    // set by the previous option stays red.
    EXPECT_EQ(TextOf(banker, "FIGURES_2"), "$13390");
    EXPECT_EQ(TextOf(banker, "FIGURES_4"), "10%");
    EXPECT_TRUE(IsRed(TextColour(banker, "FIGURES_2")));

    // The second term refigures the payment with LoanPayment at 8% over 15 years, and the
    // principal stays 88580.
    ClickRow(terms, 1);
    EXPECT_EQ(TextOf(banker, "FIGURES_5"), LoanPayment(88580, 8, 15));
    EXPECT_EQ(TextOf(banker, "FIGURES_3"), "$88580");
}

TEST(Banker, BuysTheListingItWasOpenedForWhereverTheBrowserHasMovedOn) {
    Market g;
    // Both windows are open so the test can see the purchase update the main screen and close the
    // home window.
    MainScreen* screen = g.registry.ShowUnlessShowing<MainScreen>();
    g.registry.ShowUnlessShowing<HomeWindow>();
    BankerWindow* banker = g.BankerFor("5");
    ASSERT_NE(banker, nullptr);

    // The browser moves to the tower; the banker stays on the house.
    g.ScrollTo("6");
    EXPECT_EQ(g.game.state.CurrentHouseNo, "6");
    // The 8% option is chosen explicitly before the deal.
    ClickOption(banker, "InterestVar_1");
    EXPECT_EQ(TextOf(banker, "FIGURES_1"), "$103000");
    EXPECT_EQ(TextOf(banker, "cUnits"), "2");
    // The deal uses the listing the banker was opened for, "5", not the browser's CurrentHouseNo,
    // which is now "6".
    Click(banker, "Command1");

    EXPECT_EQ(g.shell.dialogs.Texts(), std::vector<std::string>{kApproved});
    ASSERT_EQ(g.game.ledger.Count(), 1u);
    const OwnedHome& home = g.game.ledger.Row(0);
    EXPECT_EQ(home.listing, "5");
    EXPECT_EQ(home.units, std::vector<UnitState>(2, UnitState::Unrented));
    EXPECT_EQ(home.rent, 700);
    // The loan is recorded at the 8% figures, and the purchase value is the sample house's
    // appraisal of 106090, not its price.
    EXPECT_EQ(home.principal, 88580);
    EXPECT_EQ(home.payment, 641.95);
    EXPECT_EQ(home.purchaseValue, 106090);
    // Cash falls by the 23690 required, to 6310, and the main screen shows the new amount.
    EXPECT_EQ(g.game.state.Cash, 30000 - 23690);
    EXPECT_EQ(TextOf(screen, "CashBar"), "$6,310");
    EXPECT_EQ(TextOf(screen, "UnitCount"), "2");
    // The banker and the home window close; the browser stays where it was.
    EXPECT_FALSE(g.registry.IsShowing<BankerWindow>());
    EXPECT_FALSE(g.registry.IsShowing<HomeWindow>());
    // The browser stays on the tower, and only scrolling back to "5" shows that listing as sold.
    EXPECT_EQ(TextOf(g.Browser(), "HouseAddress"), "400  Harbour Row");
    EXPECT_FALSE(Control<QLabel>(g.Browser(), "SOLDIMAGE")->isVisible());
    g.ScrollTo("5");
    EXPECT_TRUE(Control<QLabel>(g.Browser(), "SOLDIMAGE")->isVisible());
}

TEST(Banker, TheBrowserShowsTheBoughtHomeAsTakenAtOnce) {
    Market g;
    Click(g.BankerFor("5"), "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(), kApproved);
    // The browser, open during the deal, marks the home as sold and updates its cash without any
    // scrolling.
    EXPECT_TRUE(Control<QLabel>(g.Browser(), "SOLDIMAGE")->isVisible());
    EXPECT_TRUE(Control<QLabel>(g.Browser(), "SOLDIMAGE2")->isVisible());
    EXPECT_EQ(TextOf(g.Browser(), "CashBar"), "$6,310");
    // Talking to the banker again gives only the browser's message.
    Click(g.Browser(), "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(), kOwned);
    EXPECT_FALSE(g.registry.IsShowing<BankerWindow>());
}

TEST(Banker, ARefusedDealChangesNothingAndTheBankerStays) {
    // 23689 is one dollar short of the 23690 required. The two lower incomes are refused with
    // Denied messages that carry different figures.
    const struct {
        const char* what;
        double cash;
        const char* income;
        double livingCost;
        std::string message;
    } cases[] = {
        {"short of the cash required", 23689, "4800", 700, kNoCash},
        {"payment above the allowance", 30000, "2500", 700, Denied("200")},
        {"debts above the bank's line", 30000, "900", 700, Denied("0")},
    };
    // Each case starts from a fresh Market with its own cash, income and living cost.
    for (const auto& c : cases) {
        Market g;
        g.game.state.Cash = c.cash;
        g.game.state.MonthlyIncome = c.income;
        g.game.state.LivingCost = c.livingCost;
        MainScreen* screen = g.registry.ShowUnlessShowing<MainScreen>();
        const std::string cashShown = TextOf(screen, "CashBar");
        BankerWindow* banker = g.BankerFor("5");
        ASSERT_NE(banker, nullptr);
        Click(banker, "Command1");
        EXPECT_EQ(g.shell.dialogs.Texts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(g.game.ledger.Empty()) << c.what;
        EXPECT_EQ(g.game.state.Cash, c.cash) << c.what;
        // The cash text on the main screen is compared with the text it showed before the click,
        // so a refused deal must leave it unchanged.
        EXPECT_EQ(TextOf(screen, "CashBar"), cashShown) << c.what;
        // The banker stays open after a refusal.
        EXPECT_TRUE(g.registry.IsShowing<BankerWindow>()) << c.what;
        EXPECT_FALSE(Control<QLabel>(g.Browser(), "SOLDIMAGE")->isVisible()) << c.what;
    }
}

TEST(Banker, CashExactlyTheRequiredAmountIsEnough) {
    Market g;
    // Cash exactly equal to the requirement passes and leaves 0.
    g.game.state.Cash = 23690;
    Click(g.BankerFor("5"), "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(), kApproved);
    EXPECT_EQ(g.game.state.Cash, 0);
}

TEST(Banker, AListingRewrittenMeanwhileIsShownAgainBeforeAnyDeal) {
    Market g;
    BankerWindow* banker = g.BankerFor("5");
    ASSERT_NE(banker, nullptr);
    // The listing file is rewritten after the banker opened, so the figures on screen no longer
    // match the file.
    WriteListing(g.shell, "5", With(SampleHouse(), "PRICE", "104000"));

    // The first click notices the change, shows kChanged, buys nothing and redraws the window with
    // the new price.
    Click(banker, "Command1");
    EXPECT_EQ(g.shell.dialogs.Texts(), std::vector<std::string>{kChanged});
    EXPECT_TRUE(g.game.ledger.Empty());
    EXPECT_EQ(g.game.state.Cash, 30000);
    ASSERT_TRUE(g.registry.IsShowing<BankerWindow>());
    EXPECT_EQ(TextOf(banker, "l1"), "$104000");
    EXPECT_EQ(TextOf(banker, "FIGURES_1"), "$104000");

    // The player has now seen the new figures and may buy at them.
    Click(banker, "Command1");
    EXPECT_EQ(g.shell.dialogs.Last(), kApproved);
    ASSERT_EQ(g.game.ledger.Count(), 1u);
    EXPECT_EQ(g.game.ledger.Row(0).principal, 89440);  // 104000 + 6% - 20%
}

// ---------------------------------------------------- main screen alerts --

struct AlertScreen : Market {
    // YearsPlayed is set before StartYourLife runs, and an empty optional from it means the new
    // game started. The dialogs it produced are then cleared, so each test sees only its own.
    AlertScreen() {
        game.state.YearsPlayed = 1;
        NewGameChoices choices;
        choices.name = "Robin";
        choices.age = "30";
        EXPECT_FALSE(StartYourLife(game, choices).has_value());
        shell.dialogs.shown.clear();
        screen = registry.ShowUnlessShowing<MainScreen>();
        // The model behind this view is what Lines reads.
        alerts = Control<QListView>(screen, "Alerts");
    }
    // The whole alert list and the cash are replaced, and RefreshAll then redraws the screen from
    // the new state.
    void Show(std::vector<Alert> list, double cash) {
        game.alerts = std::move(list);
        game.state.Cash = cash;
        screen->RefreshAll();
    }
    // The display text of column 0 is read for each model row, from the top down.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const QAbstractItemModel* rows = alerts->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            lines.push_back(rows->index(i, 0).data().toString().toStdString());
        return lines;
    }
    MainScreen* screen = nullptr;
    QListView* alerts = nullptr;
};

// These alerts are shared across the tests, with each third field used as given. The 15.45 penalty
// lets the tests check that the cents of a bill are dropped.
const Alert kRepair{"Renter Demands Repairs!", 523, Alert::kRepair};
const Alert kTax{"(2026) Taxes are due for 12  Elm Street", 1500, 0};
const Alert kPenalty{"(2026) Back Taxes Penalty! ", 15.45, 1};
// An alert is described as its text, a full stop, the cost in whole dollars with separators, and a
// fixed warning.
const char* const kRepairText =
    "Renter Demands Repairs!. It will cost you $523.  Failing to pay may cause you trouble down "
    "the road.";
const char* const kTaxText =
    "(2026) Taxes are due for 12  Elm Street. It will cost you $1,500.  Failing to pay may cause "
    "you trouble down the road.";

TEST(MainScreenAlerts, RealEstateAgentOpensTheBrowserOnlyOnce) {
    AlertScreen g;
    // Command4 opens the browser. A second click must bring back the same window, still at
    // position 7.
    Click(g.screen, "Command4");
    ListingBrowserWindow* browser = g.registry.Find<ListingBrowserWindow>();
    ASSERT_NE(browser, nullptr);
    Control<QScrollBar>(browser, "HouseSelect")->setValue(7);
    Click(g.screen, "Command4");
    EXPECT_EQ(g.registry.Find<ListingBrowserWindow>(), browser);
    EXPECT_EQ(Control<QScrollBar>(browser, "HouseSelect")->value(), 7);
}

TEST(MainScreenAlerts, AClickDescribesTheAlert) {
    AlertScreen g;
    g.Show({kRepair, kTax, kPenalty}, 2000);
    EXPECT_EQ(g.Lines(), (std::vector<std::string>{kRepair.text, kTax.text, kPenalty.text}));
    // No alert is described until one is clicked.
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), "");
    ClickRow(g.alerts, 1);
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), kTaxText);
    ClickRow(g.alerts, 2);
    // The 15.45 penalty is described as $15.
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"),
              "(2026) Back Taxes Penalty! . It will cost you $15.  Failing to pay may cause you "
              "trouble down the road.");
}

TEST(MainScreenAlerts, PayNeedsStrictlyMoreWholeDollarsThanTheBill) {
    AlertScreen g;
    const Alert bill{"Renter Demands Repairs!", 700, Alert::kRepair};
    // The cash of 700.99 has 700 whole dollars, which is not more than the 700 bill, so the
    // payment is refused. At 701 the payment goes through and leaves 1.
    g.Show({bill, kTax}, 700.99);
    Click(g.screen, "Command6");  // nothing selected: nothing happens
    ClickRow(g.alerts, 0);
    const std::string described = TextOf(g.screen, "AlertMessage");
    // A refused payment changes nothing: both alerts, the cash and the description all stay.
    Click(g.screen, "Command6");
    EXPECT_EQ(g.Lines().size(), 2u);
    EXPECT_EQ(g.game.state.Cash, 700.99);
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), described);

    g.game.state.Cash = 701;
    Click(g.screen, "Command6");
    EXPECT_EQ(g.game.state.Cash, 1);
    EXPECT_EQ(TextOf(g.screen, "CashBar"), "$1");
    EXPECT_EQ(g.Lines(), std::vector<std::string>{kTax.text});
    // The first alert left is selected and described.
    EXPECT_EQ(g.alerts->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(g.alerts->currentIndex().row(), 0);
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), kTaxText);
    // Neither the refusal nor the payment opened a dialog.
    EXPECT_TRUE(g.shell.dialogs.shown.empty());
}

TEST(MainScreenAlerts, PayingTheLastAlertSaysSo) {
    AlertScreen g;
    g.Show({kPenalty}, 2000);
    ClickRow(g.alerts, 0);
    Click(g.screen, "Command6");
    EXPECT_EQ(g.game.state.Cash, 2000 - 15);  // the cents of the bill are dropped
    EXPECT_TRUE(g.Lines().empty());
    // Once the list is empty, the message confirms the payment instead of describing an alert.
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), "Payment has been made!");
    EXPECT_EQ(TextOf(g.screen, "CashBar"), "$1,985");
    EXPECT_EQ(TextOf(g.screen, "VarLabel_2"), "$1,986");
}

TEST(MainScreenAlerts, PayAllPaysFromTheTopUntilOneCannotBePaid) {
    const struct {
        const char* what;
        std::vector<Alert> alerts;
        double cash;
        double cashAfter;
        std::vector<std::string> left;
        std::string message;
    } cases[] = {
        {"all paid", {kRepair, kPenalty}, 2000, 2000 - 523 - 15, {}, "Payment has been made!"},
        {"the first too dear stops the run",
         {{"Renter Demands Repairs!", 3000, -1}, {"Renter Demands Repairs!", 100, -1}},
         2000,
         2000,
         {"Renter Demands Repairs!", "Renter Demands Repairs!"},
         "Renter Demands Repairs!. It will cost you $3,000.  Failing to pay may cause you "
         "trouble down the road."},
        {"paid down to the one too dear", {kRepair, kTax}, 2000, 2000 - 523, {kTax.text}, kTaxText},
    };
    // Command9 pays alerts from the top and stops at the first one the cash can't cover, which
    // stays described. With 2000, paying the 523 repair leaves 1477, and the 1500 tax then stops
    // the run. In the second case the 3000 request stops the run at once, so the 100 below it goes
    // unpaid too.
    for (const auto& c : cases) {
        AlertScreen g;
        g.Show(c.alerts, c.cash);
        Click(g.screen, "Command9");
        EXPECT_EQ(g.game.state.Cash, c.cashAfter) << c.what;
        EXPECT_EQ(g.Lines(), c.left) << c.what;
        EXPECT_EQ(TextOf(g.screen, "AlertMessage"), c.message) << c.what;
        // The cash bar uses the same format pattern that is applied to the expected cash.
        EXPECT_EQ(TextOf(g.screen, "CashBar"), Format(c.cashAfter, "$###,###")) << c.what;
    }
}

TEST(MainScreenAlerts, IgnoreDropsRepairRequestsButNeverTaxes) {
    AlertScreen g;
    g.Show({kTax, kRepair, kPenalty}, 2000);
    ClickRow(g.alerts, 0);
    // Ignoring a selected tax does nothing, and all three alerts remain.
    Click(g.screen, "Command8");
    EXPECT_EQ(g.Lines().size(), 3u);
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), kTaxText);

    ClickRow(g.alerts, 1);
    // Ignoring the repair request removes it, and the first remaining alert is then selected and
    // described.
    Click(g.screen, "Command8");
    EXPECT_EQ(g.Lines(), (std::vector<std::string>{kTax.text, kPenalty.text}));
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), kTaxText);  // the first is described
    EXPECT_EQ(g.alerts->currentIndex().row(), 0);
    EXPECT_EQ(g.game.state.Cash, 2000);

    ClickRow(g.alerts, 1);
    Click(g.screen, "Command8");  // a back-tax penalty is a tax too
    EXPECT_EQ(g.Lines().size(), 2u);

    // The last request ignored empties the list.
    g.Show({kRepair}, 2000);
    ClickRow(g.alerts, 0);
    Click(g.screen, "Command8");
    EXPECT_TRUE(g.Lines().empty());
    EXPECT_EQ(TextOf(g.screen, "AlertMessage"), "Request has been ignored!");
}

// ------------------------------------------------------- a year in it --

TEST(BuyingLife, BuyMoveInAndLiveAYearWithTaxesAndAppreciation) {
    AlertScreen g;
    g.game.state.MonthlyIncome = "4800";
    g.game.state.Cash = 40000;  // a life's savings so far
    WriteListing(g.shell, "5", With(SampleHouse(), "MAJOR13", "0"));  // sound: tenants come
    MainScreen* screen = g.screen;

    // Through the agent to the banker, and the deal.
    Click(screen, "Command4");
    // The agent button opened the browser, and storing it here makes BankerFor and ScrollTo work
    // on that window.
    g.browser = g.registry.Find<ListingBrowserWindow>();
    ASSERT_NE(g.browser, nullptr);
    BankerWindow* banker = g.BankerFor("5");
    ASSERT_NE(banker, nullptr);
    Click(banker, "Command1");
    g.Settle();
    ASSERT_EQ(g.game.ledger.Count(), 1u);
    // Cash falls by the same 23690 the Market tests found for this listing.
    EXPECT_EQ(g.game.state.Cash, 40000 - 23690);

    // Into the first unit of the new home.
    Click(screen, "Command2");
    HomeWindow* home = g.registry.Find<HomeWindow>();
    ASSERT_NE(home, nullptr);
    ClickRow(Control<QListWidget>(home, "ListHomes"), 0);
    Click(home, "Command3");
    MoveInWindow* units = g.registry.Find<MoveInWindow>();
    ASSERT_NE(units, nullptr);
    Click(units, "Command1");
    g.Settle();
    EXPECT_EQ(g.game.ledger.Row(0).units,
              (std::vector<UnitState>{UnitState::Living, UnitState::Unrented}));
    EXPECT_EQ(g.game.state.LivingCost, 1150);  // rent 700 and half of the utilities
    EXPECT_EQ(g.game.state.Cash, 15310);
    EXPECT_FALSE(Control<QLabel>(screen, "HOMELESSPIC")->isVisible());

    // Each month: the vacant unit's draw (a tenant moves in at once, then
    // stays), ten market draws that all land on the owned listing (so the
    // market stands still), and a repair draw for the let unit: one request,
    // of 523, in June.
    const std::int64_t kOwnListing = 6;  // listing "5" is draw 6 of 80
    // The fake random source gets exactly the draws one month uses, in the order they are used.
    // The Remaining check after each month fails if the month took more or fewer.
    for (int month = 1; month <= 12; ++month) {
        g.shell.random.Push(month == 1 ? 1 : 2);
        for (int i = 0; i < 10; ++i) g.shell.random.Push(kOwnListing);
        g.shell.random.Push(month == 5 ? 3 : 5);
        if (month == 5) g.shell.random.Push(423);
        Click(screen, "Command1");
        ASSERT_EQ(g.shell.random.Remaining(), 0u) << "month " << month;
        if (month == 1) {
            EXPECT_EQ(g.game.ledger.Row(0).units[1], UnitState::Rented);
            // In month 1, a month of 8% interest on 88580 is 590.53, so the 641.95 payment cuts
            // the principal by 51.42, from 88580 to 88529. CF is 4800 + 1400 − 641.95 − 1150 =
            // 4408.05, kept as 4408.
            EXPECT_EQ(g.game.ledger.Row(0).principal, 88529);
            EXPECT_EQ(TextOf(screen, "CF"), "$4,408");
            EXPECT_EQ(TextOf(screen, "Label8"), "$1,400");
        }
    }

    // The calendar has turned: taxes are due, the request has grown by 3%.
    EXPECT_EQ(TextOf(screen, "CurrentDateDisplay"), "January 2027");
    ASSERT_EQ(g.game.alerts.size(), 2u);
    // The repair request grew by 3%: 523 × 1.03 = 538.69, kept as 538.
    EXPECT_EQ(g.game.alerts[0].amount, 538);
    EXPECT_EQ(g.game.alerts[1].text, "(2026) Taxes are due for 12  Elm Street");
    EXPECT_EQ(g.game.alerts[1].amount, 1060);
    EXPECT_EQ(g.Lines(), (std::vector<std::string>{"Renter Demands Repairs!",
                                                   "(2026) Taxes are due for 12  Elm Street"}));

    // The home, its neighbourhood and its rent have appreciated.
    const OwnedHome& owned = g.game.ledger.Row(0);
    // At 3%, the value 106090 becomes 109272, the neighbourhood 123456 becomes 127159, and the
    // rent 700 becomes 721. The purchase value stays as it was bought.
    EXPECT_EQ(owned.value, 109272);
    EXPECT_EQ(owned.purchaseValue, 106090);
    EXPECT_EQ(owned.neighbourhood, 127159);
    EXPECT_EQ(owned.rent, 721);
    EXPECT_EQ(owned.waitPeriod, 0);
    EXPECT_EQ(g.game.state.AppreciationYears, 1);
    EXPECT_EQ(g.game.state.PlayerAge, "31");

    // Eleven months of 1400 rent and one of 1442, less 641.95 and 1150 each;
    // every month starts from the whole dollars of the month before.
    const double cash = 15310 + 11 * 4408 + 4450.05;
    // The last month gives 4800 + 1442 − 641.95 − 1150 = 4450.05. The total is compared with a
    // tolerance because of the cents.
    EXPECT_NEAR(CashOf(g.game.state), cash, 1e-6);
    EXPECT_EQ(TextOf(screen, "CashBar"), Format(cash, "$###,###"));
    EXPECT_EQ(TextOf(screen, "Label8"), "$1,442");

    // The dialogs come in order: the approval, the move, and the yearly increase.
    EXPECT_EQ(g.shell.dialogs.Texts(),
              (std::vector<std::string>{
                  kApproved, "Enjoy your move!",
                  "Congratulations, your homes have increased in value this year by $3,183\r\n"
                  "Rent has increased by: $21"}));

    // The browser, still open, shows the home as taken.
    g.ScrollTo("5");
    // The browser stored during the purchase still shows the owned listing as sold.
    EXPECT_TRUE(Control<QLabel>(g.browser, "SOLDIMAGE")->isVisible());

    // The taxes are paid from the main screen.
    ClickRow(g.alerts, 1);
    // Row 1 is the tax. Paying its 1060 leaves only the repair request.
    Click(screen, "Command6");
    EXPECT_NEAR(CashOf(g.game.state), cash - 1060, 1e-6);
    EXPECT_EQ(g.Lines(), std::vector<std::string>{"Renter Demands Repairs!"});
}

}  // namespace
}  // namespace deedwell::testing
