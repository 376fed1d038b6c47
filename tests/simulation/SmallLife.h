#pragma once
// Four months of a small life played through the rules: a purchase; bills
// paid, an equity loan and an extra payment; a second purchase and a new
// kitchen; the first home sold. Tenants take every unit at once. After each month the test may look
// at the game; what the player did before it is kept for comparing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/Borrowing.h"
#include "finance/ExtraPayment.h"
#include "finance/ListingFiles.h"
#include "finance/Purchase.h"
#include "finance/RentingPlayer.h"
#include "property/Improvements.h"
#include "selling/CloseSale.h"
#include "simulation/Tenants.h"
#include "turn/MonthAdvance.h"

namespace deedwell::testing {

class SmallLife : public ::testing::Test {
  protected:
    // What the player did between two months.
    using Done = MonthTally;

    SmallLife() {
        InitDefaults(t.game.state);
        MakeRentingPlayer(t, t.game.state);
        t.game.state.Cash = 60000;
        WriteListing(t, "6",
                     With(With(With(With(SampleHouse(), "MAJOR13", "0"), "PRICE", "40000"),
                               "APRAISE", "41000"),
                          "ADDRESS", "3 Oak Lane"));
    }

    void Buy(const std::string& listing, Done& done) {
        const double cash = CashOf(t.game.state);
        const BankerView view = LoadBanker(t.game, listing, 1, 0);
        ASSERT_TRUE(Deal(t.game, view.snapshot, 1, 0).ShowTo(t.game.dialogs));
        done.closingCash += cash - CashOf(t.game.state);
        done.homesBought += 1;
    }

    // Plays the four months; `afterMonth` looks at the game after each, with
    // what was done before it.
    void Play(const std::function<void(const Done&)>& afterMonth) {
        Done first;
        Buy("5", first);
        Month(first, afterMonth);

        Done second;
        t.game.alerts.push_back({"Renter Demands Repairs!", 250, Alert::kRepair, "5"});
        t.game.alerts.push_back({"(2026) Taxes are due for 12  Elm Street", 1030, 0, "5"});
        ASSERT_TRUE(PayAlert(t.game, static_cast<int>(t.game.alerts.size()) - 1));
        ASSERT_TRUE(PayAlert(t.game, static_cast<int>(t.game.alerts.size()) - 1));
        second.taxesPaid = 1030;
        second.repairsPaid = 250;
        ASSERT_TRUE(SignThePapers(t.game, 0, "$10,000").ShowTo(t.game.dialogs));
        second.loansTaken = 10000;
        second.loanFees = 200;
        ASSERT_TRUE(ApplyExtraPayment(t.game, 0, "3000").ShowTo(t.game.dialogs));
        second.extraPayments = 3000;
        Month(second, afterMonth);

        Done third;
        Buy("6", third);
        t.random.Push(20);  // the kitchen raises the value by 2.4 times its cost
        ASSERT_TRUE(UpgradeKitchen(t.game, 1).ShowTo(t.game.dialogs));
        third.improvements = 4100;
        Month(third, afterMonth);

        Done fourth;
        fourth.sales = 150000;
        fourth.saleDebtRepaid = t.game.ledger.Row(0).principal;
        fourth.homesSold = 1;
        ASSERT_TRUE(CloseSale(t.game, 0, 150000).ShowTo(t.game.dialogs));
        Month(fourth, afterMonth);
    }

    // Every unit is let at once and stays let.
    void Month(const Done& done, const std::function<void(const Done&)>& afterMonth) {
        for (const OwnedHome& home : t.game.ledger.Rows())
            for (UnitState unit : home.units)
                if (unit != UnitState::Living) t.random.Push(unit == UnitState::Rented ? 2 : 1);
        ASSERT_TRUE(NextMonth(t.game));
        for (const OwnedHome& home : t.game.ledger.Rows()) {
            if (home.listing != "5") continue;
            rentOfFirst += RentOf(home);
            paymentsOfFirst += home.payment;
        }
        afterMonth(done);
    }

    TestGame t;
    // The first home's rent and payments, month by month, read off the ledger.
    double rentOfFirst = 0;
    double paymentsOfFirst = 0;
};

}  // namespace deedwell::testing
