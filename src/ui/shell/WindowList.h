#pragma once
// Every window of the game, by class.
//
// The window registry opens, finds and closes only the classes listed here
// (it refuses any other when the program is built), and the widget tests go
// through this list to hold each window to what all windows promise: texts
// from records and from the player shown as the characters they are, and no
// window bigger than the screen. A new window is added here, in the order
// of the alphabet, or it cannot be opened.

#include <type_traits>

namespace deedwell::ui {

class AddOnsWindow;
class BankerWindow;
class BorrowingWindow;
class ConstructionManagerWindow;
class ExtraPaymentWindow;
class GoalMissedWindow;
class GoalReachedWindow;
class HintWindow;
class HistoryWindow;
class HomeWindow;
class LifeReportWindow;
class ListingBrowserWindow;
class LoadingWindow;
class LoanScheduleWindow;
class MainScreen;
class MarketTableWindow;
class MoveInWindow;
class MusicPlayerWindow;
class NewGameWindow;
class OfferWindow;
class PortfolioWindow;
class RealtorWindow;
class RentalsWindow;
class RewindWindow;
class SaleWindow;
class SplashWindow;

template <class... Windows>
struct WindowTypes {};

using EveryWindow =
    WindowTypes<AddOnsWindow, BankerWindow, BorrowingWindow, ConstructionManagerWindow,
                ExtraPaymentWindow, GoalMissedWindow, GoalReachedWindow, HintWindow, HistoryWindow,
                HomeWindow, LifeReportWindow, ListingBrowserWindow, LoadingWindow,
                LoanScheduleWindow, MainScreen, MarketTableWindow, MoveInWindow, MusicPlayerWindow,
                NewGameWindow, OfferWindow, PortfolioWindow, RealtorWindow, RentalsWindow,
                RewindWindow, SaleWindow, SplashWindow>;

template <class W, class List>
struct IsListed;
template <class W, class... Windows>
struct IsListed<W, WindowTypes<Windows...>>
    : std::bool_constant<(std::is_same_v<W, Windows> || ...)> {};

// Whether W is one of the game's windows.
template <class W>
inline constexpr bool kIsWindow = IsListed<W, EveryWindow>::value;

}  // namespace deedwell::ui
