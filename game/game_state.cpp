/*
 * Pairs each company with its name and share count by table index; other fields keep their
 * defaults.
 */
#include "game/game_state.h"

namespace game {

std::array<Company, COMPANY_COUNT> InitialCompanies() {
  std::array<Company, COMPANY_COUNT> companies;
  for (int i = 0; i < COMPANY_COUNT; ++i) {
    companies[i].name = COMPANY_NAMES[i];
    companies[i].sharesIssued = COMPANY_SHARES_ISSUED[i];
  }
  return companies;
}

}  // namespace game
