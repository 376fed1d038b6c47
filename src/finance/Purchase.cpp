/*
 * Drives the listing browser and the banker's window, and books a purchase. ShowListing and
 * LoadBanker read a listing record and format its figures grown to the current year; LoadBanker
 * also keeps the record's raw money texts in a BankerSnapshot, and Deal rereads the record and
 * refuses if any of them changed. TermsOfDeal turns a snapshot plus the chosen rate and term
 * options into the required cash, the loan, both payments and the OwnedHome to append, so the
 * analysis and the purchase share one set of numbers. Deal checks cash and the payment allowance
 * before moving cash and booking the home.
 */
#include "finance/Purchase.h"

#include <array>
#include <filesystem>
#include <vector>

#include "common/Numbers.h"
#include "finance/CreditCheck.h"
#include "finance/Loans.h"
#include "market/Listings.h"
#include "simulation/History.h"

namespace deedwell {

namespace {

// Closing costs are 6 % of the price; they are added both to the cash required and to the loan.
constexpr double kClosingShare = 0.06;
// The figures on the agreement, and the stored payment, always assume the
// standard 20% down whatever option is picked.
constexpr double kShownDownShare = 0.2;

// Each rate option picks a rate and a down share by the same index: 5 % needs 25 % down, 8 % needs
// 20 %, and 10 % needs 10 %.
constexpr std::array<double, 3> kRates = {5, 8, 10};
constexpr std::array<double, 3> kDownShares = {0.25, 0.2, 0.1};
// Term options in years; option 0 is 30 years and is also the fallback.
constexpr std::array<double, 4> kTerms = {30, 15, 10, 5};

constexpr const char* kNotOnMarketMessage = "This listing is no longer on the market.";
constexpr const char* kChangedMessage = "This listing has changed.  Please review the new figures.";
constexpr const char* kNoCashMessage =
    "We are sorry but you must be able to afford the downpayment and closing costs to this "
    "home before we can give you this loan.  Return with the downpayment at another time.";
constexpr const char* kApprovedMessage =
    "The bank has approved your mortgage loan. \r\n\r\nCongratulations on your new home.  Be "
    "sure not to miss any mortgage payments in the near future.";

// The allowance is inserted as the text stored in PaymentAllowance, unformatted.
std::string DeniedMessage(const std::string& allowance) {
    return "We are sorry to inform you that your mortgage has been denied by the bank.  We "
           "believe that additional debt at this point could hurt your ability to pay.  However, "
           "we feel that you may be able to handle a mortgage in the amount of " +
           allowance + " or less a month if you care to apply for the mortgage.";
}

// Any option outside 0 to 2 falls back to kDefaultRateOption, so a rate and its down share always
// come from the same row.
std::size_t RateIndex(int option) {
    return option >= 0 && option < static_cast<int>(kRates.size()) ? static_cast<std::size_t>(option)
                                                                    : kDefaultRateOption;
}

// Codes other than 1 to 3 are shown exactly as stored.
std::string ConditionText(const std::string& value) {
    if (value == "1") return "Bad";
    if (value == "2") return "Average";
    if (value == "3") return "Excellent";
    return value;
}

// Picture paths are built only from the checked stage and category numbers,
// so a hand-edited file cannot point outside the picture folders.
std::string HousePicture(const RecordStore& records, const Listing& listing) {
    if (!listing.usable) return {};
    return HousePicturePath(records, listing.category, listing.stage);
}

// The kitchen number goes straight into the file name: kitchen 4 gives
// homecreation/kitchen/ks_4.jpg under the record root. BathPicture builds bathroom names the same
// way.
std::string KitchenPicture(const RecordStore& records, const Listing& listing) {
    if (!listing.usable) return {};
    return (records.Root() / "homecreation" / "kitchen" /
            ("ks_" + std::to_string(listing.kitchen) + ".jpg"))
        .string();
}

std::string BathPicture(const RecordStore& records, const Listing& listing) {
    if (!listing.usable) return {};
    return (records.Root() / "homecreation" / "bathroom" /
            ("bath_" + std::to_string(listing.bathStage) + ".jpg"))
        .string();
}

// A money value of the file, grown to the current year, as a number.
double Grown(const Game& game, const std::string& stored) {
    // CurrentListingPrice gives text; NumberOf turns it back into a number for arithmetic.
    return NumberOf(CurrentListingPrice(game, stored));
}

// Sums of money as the game keeps them (15 significant digits), so that cash
// equal to what is required is enough and no binary dust reaches the books.
double AsWritten(double value) { return NumberOf(NumberText(value)); }

// Down payment, less equity above the price, plus closing costs. For example, share 0.2, price
// 100,000 and appraisal 110,000 give 20,000 - 10,000 + 6,000 = 16,000. An appraisal of 130,000
// gives -4,000, which is raised to 0.
double Required(double share, double price, double appraisal) {
    const double required = AsWritten(share * price - (appraisal - price) + kClosingShare * price);
    return required < 0 ? 0 : required;
}

// The loan as the agreement shows it, always at 20 % down: a price of 100,000 gives 100,000 +
// 6,000 - 20,000 = 86,000.
double ShownLoan(double price) {
    return price + kClosingShare * price - kShownDownShare * price;
}

// Figured at kStandardLoanRate, never at the chosen rate.
std::string ShownPayment(double price, double years) {
    return LoanPayment(ShownLoan(price), kStandardLoanRate, years);
}

// Compares the raw stored texts, not grown values, so only a rewritten record counts as a change,
// not the calendar moving on.
bool SameFigures(const BankerSnapshot& snapshot, const Listing& now) {
    return snapshot.price == now.Value("PRICE") && snapshot.appraisal == now.Value("APRAISE") &&
           snapshot.units == now.Value("UNITS") && snapshot.rent == now.Value("ERENT") &&
           snapshot.neighbourhood == now.Value("NVALUE");
}

// The payment uses the standard rate on the loan actually taken (at the chosen down share), while
// rate keeps the chosen rate. Value starts at the grown appraisal, not the price, rent is the rent
// grown when the snapshot was taken, and the unit count comes from the snapshot's UNITS text, with
// every unit unrented.
OwnedHome NewHome(const Game& game, const BankerSnapshot& snapshot, const Listing& listing,
                  double loan, double rate, double years) {
    OwnedHome home;
    home.listing = snapshot.listing;
    home.payment = NumberOf(LoanPayment(loan, kStandardLoanRate, years));
    home.principal = AsWritten(loan);
    home.rate = rate;
    home.term = years;
    home.purchaseValue = Grown(game, snapshot.appraisal);
    home.value = home.purchaseValue;
    home.kitchen = listing.kitchen;
    home.bathroom = listing.bathStage;
    home.category = listing.category;
    home.stage = listing.stage;
    home.neighbourhood = Int(Grown(game, snapshot.neighbourhood));
    home.needsRepair = listing.majors;
    home.forSale = false;
    home.offerWaiting = false;
    home.rent = NumberOf(snapshot.rentShown);
    home.waitPeriod = 6;
    home.condition = listing.condition;
    home.units.assign(static_cast<std::size_t>(NumberOf(snapshot.units)), UnitState::Unrented);
    return home;
}

}  // namespace

// A negative or past-the-end position gives an empty listing number.
std::string ListingAtPosition(const Game& game, int position) {
    if (position < 0) return {};
    const std::vector<std::string> names = game.records.ListRecords("realestate");
    const auto at = static_cast<std::size_t>(position);
    return at < names.size() ? names[at] : std::string();
}

// Cash is filled even when there is no listing; everything else keeps its default, and the address
// shows kNoListingText.
ListingView ShowListing(const Game& game, int position) {
    ListingView view;
    view.cash = Format(CashOf(game.state), "$#,##0");
    view.number = ListingAtPosition(game, position);
    const Listing listing = ReadListing(game.records, view.number);
    if (!listing.usable) {
        view.address = kNoListingText;
        return view;
    }
    view.hasListing = true;
    view.canTalkToBanker = true;
    // A listing the player owns is still shown, only marked as sold.
    view.sold = game.ledger.IsOwned(view.number);

    view.housePicture = HousePicture(game.records, listing);
    view.kitchenPicture = KitchenPicture(game.records, listing);
    view.bathPicture = BathPicture(game.records, listing);

    view.neighbourhood = Format(CurrentListingPrice(game, listing.Value("NVALUE")), "$0,000");
    const std::string price = CurrentListingPrice(game, listing.Value("PRICE"));
    view.address = listing.Value("ADDRESS");
    view.squareFeet = listing.Value("SF") + " sf";
    view.beds = listing.Value("BR");
    view.baths = listing.Value("BATH");
    view.description = listing.Value("DESC");
    view.type = listing.Value("TYPE");
    view.units = listing.Value("UNITS");
    view.rent = CurrentListingPrice(game, listing.Value("ERENT"));
    const std::string appraisal = CurrentListingPrice(game, listing.Value("APRAISE"));
    // The stored text already ends in " Acre(s)"; the label has always added
    // its own word as well.
    view.land = listing.Value("LAND") + " Acres";
    view.condition = ConditionText(listing.Value("CONDITION"));
    view.askingPrice = Format(price, "$#,###");

    // Worked on grown appraisal and price; equity of exactly zero keeps the default tone.
    const double equity = NumberOf(appraisal) - NumberOf(price);
    if (equity > 0) view.equityTone = EquityTone::Positive;
    if (equity < 0) view.equityTone = EquityTone::Negative;
    view.instantEquity = Format(equity, "$#,###");
    view.appraisal = Format(appraisal, "$#,###");
    return view;
}

// Unlike ShowListing, this records the shown number as the game's current house.
ListingView BrowseTo(Game& game, int position) {
    ListingView view = ShowListing(game, position);
    game.state.CurrentHouseNo = view.number;
    return view;
}

// Opens the banker only for a shown listing the player does not own; owning it shows
// kOwnListingMessage and gives false.
bool TalkWithYourBanker(Game& game, const ListingView& view) {
    if (!view.hasListing) return false;
    if (game.ledger.IsOwned(view.number)) {
        game.dialogs.ShowMessage(kOwnListingMessage);
        return false;
    }
    return true;
}

// RateOf and DownShareOf go through the same RateIndex, so an out-of-range option still gives a
// matching pair.
double RateOf(int rateOption) { return kRates[RateIndex(rateOption)]; }

double DownShareOf(int rateOption) { return kDownShares[RateIndex(rateOption)]; }

// An out-of-range term option gives 30 years, not the default rate's index.
double TermYearsOf(int termOption) {
    if (termOption < 0 || termOption >= static_cast<int>(kTerms.size())) return kTerms[0];
    return kTerms[static_cast<std::size_t>(termOption)];
}

// Keeps the raw texts Deal later compares. rentShown is grown now, and NewHome makes it the home's
// rent.
BankerSnapshot SnapshotOf(const Game& game, const Listing& listing) {
    BankerSnapshot snapshot;
    snapshot.listing = listing.number;
    snapshot.usable = listing.usable;
    snapshot.price = listing.Value("PRICE");
    snapshot.appraisal = listing.Value("APRAISE");
    snapshot.units = listing.Value("UNITS");
    snapshot.rent = listing.Value("ERENT");
    snapshot.neighbourhood = listing.Value("NVALUE");
    snapshot.rentShown = CurrentListingPrice(game, snapshot.rent);
    return snapshot;
}

BankerView LoadBanker(const Game& game, const std::string& listingNumber, int rateOption,
                      int termOption) {
    BankerView view;
    const Listing listing = ReadListing(game.records, listingNumber);
    view.snapshot = SnapshotOf(game, listing);
    // The snapshot always carries the number that was asked for, whatever ReadListing filled in.
    view.snapshot.listing = listingNumber;
    const BankerSnapshot& snapshot = view.snapshot;

    view.housePicture = HousePicture(game.records, listing);
    view.cost = "$" + CurrentListingPrice(game, snapshot.price);
    view.address = listing.Value("ADDRESS");
    view.squareFeet = listing.Value("SF") + " sf";
    view.beds = listing.Value("BR");
    view.baths = listing.Value("BATH");
    view.type = listing.Value("TYPE");
    view.units = snapshot.units;
    view.rent = snapshot.rentShown;
    view.appraisal = "$" + CurrentListingPrice(game, snapshot.appraisal);
    view.land = listing.Value("LAND") + " Acres";
    view.condition = ConditionText(listing.Value("CONDITION"));
    view.cash = Format(CashOf(game.state), "$#,##0");
    RefreshAgreement(game, view, rateOption, termOption);
    return view;
}

// Run again whenever rate or term changes. Only the required figure follows the chosen down share;
// the down payment, loan and monthly payment lines always assume 20 % down at the standard rate,
// though interestRate shows the chosen rate.
void RefreshAgreement(const Game& game, BankerView& view, int rateOption, int termOption) {
    const BankerSnapshot& snapshot = view.snapshot;
    const double appraisal = Grown(game, snapshot.appraisal);
    const double price = Grown(game, snapshot.price);
    const double cash = CashOf(game.state);

    view.downPayment = Format(kShownDownShare * price, "$0");
    view.askingPrice = Format(price, "$0");
    view.equityTowards = "$" + Format(appraisal - price, "0");
    view.neighbourhood = Format(Int(Grown(game, snapshot.neighbourhood)), "$#,###");
    const double closing = kClosingShare * price;
    view.closingCosts = Format(closing, "$0");
    const double required = Required(DownShareOf(rateOption), price, appraisal);
    view.required = Format(required, "$0");
    // The same comparison Deal uses to refuse for lack of cash.
    view.requiredAboveCash = required > cash;
    const double shownLoan = ShownLoan(price);
    view.loanAmount = Format(shownLoan, "$0");
    view.interestRate = NumberText(RateOf(rateOption)) + "%";
    view.yourCash = Format(cash, "$###,###");
    view.monthlyPayment = ShownPayment(price, TermYearsOf(termOption));
}

// For example, option 0 at price 100,000 and appraisal 100,000 gives 5 % with 25 % down: required
// 25,000 + 6,000 = 31,000, and loan 100,000 + 6,000 - 25,000 = 81,000.
DealTerms TermsOfDeal(const Game& game, const BankerSnapshot& snapshot, const Listing& listing,
                      int rateOption, int termOption) {
    DealTerms terms;
    terms.rate = RateOf(rateOption);
    terms.downShare = DownShareOf(rateOption);
    terms.years = TermYearsOf(termOption);
    terms.appraisal = Grown(game, snapshot.appraisal);
    terms.price = Grown(game, snapshot.price);
    terms.required = Required(terms.downShare, terms.price, terms.appraisal);
    // An appraisal above the price lowers only the cash required, never the loan.
    terms.loan = terms.price + kClosingShare * terms.price - terms.downShare * terms.price;
    // The bank judges the payment at the rate chosen ...
    terms.askedPayment = LoanPayment(terms.loan, terms.rate, terms.years);
    terms.shownPayment = ShownPayment(terms.price, terms.years);
    // ... while the books carry the payment at the standard rate.
    terms.home = NewHome(game, snapshot, listing, terms.loan, terms.rate, terms.years);
    return terms;
}

// Each refusal returns with one message and no change, checked in order: already owned, gone from
// the market, figures rewritten (the screens also redraw the listing), cash short, then payment
// above the allowance.
Outcome Deal(Game& game, const BankerSnapshot& snapshot, int rateOption, int termOption) {
    Outcome outcome;
    // The browser stays usable while the banker is open, and the market turns
    // over every month: make sure the house is still the one the player saw.
    if (IsListingNumber(snapshot.listing) && game.ledger.IsOwned(snapshot.listing)) {
        outcome.told.Message(kOwnListingMessage);
        return outcome;
    }
    const Listing listing = ReadListing(game.records, snapshot.listing);
    if (!snapshot.usable || !listing.usable) {
        outcome.told.Message(kNotOnMarketMessage);
        return outcome;
    }
    if (!SameFigures(snapshot, listing)) {
        game.screens.GameChanged(Change::ListingRewritten);
        outcome.told.Message(kChangedMessage);
        return outcome;
    }

    const DealTerms terms = TermsOfDeal(game, snapshot, listing, rateOption, termOption);
    if (terms.required > CashOf(game.state)) {
        outcome.told.Message(kNoCashMessage);
        return outcome;
    }
    // Runs only once the cash suffices, just before PaymentAllowance is read.
    CreditCheck(game);
    // The bank judges the chosen-rate payment, though the home stores the standard-rate one.
    if (NumberOf(terms.askedPayment) > NumberOf(game.state.PaymentAllowance)) {
        outcome.told.Message(DeniedMessage(game.state.PaymentAllowance));
        return outcome;
    }

    // Rounded as the game keeps cash, so cash exactly equal to the required amount lands on 0.
    game.state.Cash = AsWritten(CashOf(game.state) - terms.required);
    // The stored row that Append gives back is the one passed to BookPurchase.
    const OwnedHome& home = game.ledger.Append(terms.home);
    BookPurchase(game, home, terms.price, terms.required);

    game.screens.GameChanged(Change::Figures);
    game.screens.GameChanged(Change::ListingBought);
    game.screens.GameChanged(Change::HomeBought);
    game.Changed();
    outcome.done = true;
    // The approval message comes after every screen has been told of the purchase.
    outcome.told.Message(kApprovedMessage);
    return outcome;
}

}  // namespace deedwell
