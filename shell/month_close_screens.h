// The month close's screens on the board: the calendar step and the offers
// window, behind the model's interface.
#pragma once

#include "game/game_state.h"
#include "game/month_close.h"

namespace shell {

struct BoardMonthCloseUi : game::MonthCloseUi {
  void AdvanceMonth(game::GameState& g) override;
  void ShowOffers(game::GameState& g) override;
};

}  // namespace shell
