// The month close's screens on the board: the calendar step, the board's
// redraws and the offers window, behind the model's interface.
#pragma once

#include "game/game_state.h"
#include "game/month_close.h"

namespace shell {

struct BoardMonthCloseUi : game::MonthCloseUi {
  void AdvanceMonth(game::GameState& g) override;
  void PricesChanged() override;
  void ShowOffers(game::GameState& g) override;
};

// The month close of the process-wide game, with these screens.
void RunMonthClose();

}  // namespace shell
